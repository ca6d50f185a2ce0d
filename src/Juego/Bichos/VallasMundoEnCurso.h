// What the fences ask of the running world (`g_Mundo`): whether the mission's list
// "VALLAS_ELECTRIFICADAS" names a fence, the world's record of sector flag changes (which the
// save keeps), and a named position of the world's bank. Without a world: false, no change and
// null. Declared here, below the world, which defines them (Mundo/AccesosMundoVallas.cpp).
#pragma once

#include <cstdint>

class PoligonoMapa;
class PosicionNombrada;

bool IsVallaElectrificadaMundo(const char* nombre);
void PonFlagsSectorMundo(PoligonoMapa* poligono, uint32_t flags);
void QuitaFlagsSectorMundo(PoligonoMapa* poligono, uint32_t flags);
PosicionNombrada* BuscaPosicionNombradaMundo(const char* nombre);
