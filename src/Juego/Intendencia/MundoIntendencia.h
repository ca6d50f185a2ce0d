// What the mission logic asks of the running world (`g_Mundo`) beyond the entities' queries: the
// face of its sector changes (null without a world or before they exist), the kind and the polygon
// of a noise (0 and null for a null noise), the start of the world's event scripts of a key, and
// the hiding of the characters standing in a zone of a scenario, and the world's scenery effect
// objects: one by key (nothing without a world); handing one over is the effects' own
// `AnadeObjetoEfectoMundo` (Armas/ExplosionesMundoEnCurso.h).
// Declared beside the mission logic; the world defines them (Mundo/AccesosMundoEntidades.cpp).
#pragma once

#include <cstdint>

#include "Juego/Armas/ExplosionesMundoEnCurso.h"

class CaraCambiosSectores;
class ObjetoEfecto;
class PoligonoMapa;
class Ruido;

CaraCambiosSectores* GetCaraCambiosSectoresMundo();
int32_t GetTipoRuido(const Ruido* ruido);
PoligonoMapa* GetPoligonoRuido(const Ruido* ruido);
void LanzaScriptsEventosMundo(uint32_t clave);
void OcultaBichosEnZonaMundo(int32_t escenario, const char* zona);
ObjetoEfecto* BuscaObjetoEfectoMundo(int32_t clave);
