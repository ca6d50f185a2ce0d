// The approach data, the logical state and the aimed-firing record of a bicho as its faces' own
// answers give them: made and saved by the save face (`ServiciosGrabaBicho`), made from the
// bicho's definition, released and stepped by its parts face (`ServiciosNavegacionBicho`), and
// read by the shooter, the health part and the watcher through theirs. Beside them, the reader of
// a named position's logical state that the game hands to the positions (`PonLeeEstadoLogico`).
#pragma once

#include <cstdint>

#include "Juego/Bichos/ServiciosGrabaBicho.h"

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;

// A new record of the part for the bicho; null for another part or when it cannot be had.
void* CreaPartePostura(ParteGrabada tipo, Bicho* bicho);
// The part's own record, saved (non-zero) or loaded; 0, or 1 on failure or for another part.
int32_t GrabaPartePostura(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho* bicho);
// The child "ESTADO_LOGICO" of a named position's node.
int32_t LeeEstadoLogicoPosicion(const NodoDatos* nodo, int32_t& indice, const char* contexto);
