// What a ladder and its access points ask of the running world (`g_Mundo`): linking the ladder's
// two edges for the route search and unlinking them, and entering an access point in the index of
// ladder accesses by floor polygon and taking it out; marking the two edges of a hook's rope over a
// wall (`TRAMO_GANCHO_USADO`) and clearing them. Without a world, or for a null argument: false
// and nothing changes.
// Declared beside the ladder behaviours; the world defines them (Mundo/EscalasMundoEnCurso.cpp).
#pragma once

class Bicho;
class PoligonoMapa;

bool ConectaEscalaMundo(Bicho* escala);
bool DesconectaEscalaMundo(Bicho* escala);
bool AnadeAccesoEscalaMundo(PoligonoMapa* poligono, Bicho* acceso);
bool QuitaAccesoEscalaMundo(PoligonoMapa* poligono, Bicho* acceso);
bool ConectaCuerdaMundo(Bicho* gancho);
bool DesconectaCuerdaMundo(Bicho* gancho);
