// Four world points projected through a view into an outline: the screen quadrilateral of the
// flat selection zones (panels, extruded lines, door leaves). Also the padded flag byte that
// their save blocks keep in front of 32-bit fields.
#pragma once

#include <cstdint>

#include "base/ArrayPuntos.h"

class FlujoGrabaCarga;
struct GETransformacion;

// Fills `salida` with the projections of the four points, in order; false when the outline
// cannot hold them.
bool ProyectaCuadrilatero(const GETransformacion& vista, const float esquinas[4][3], ArrayPuntosPequeno& salida);

// A flag byte followed by three zero bytes; loading ignores the three. 0 on success.
int32_t GrabaCargaBytePadding(int32_t guardando, uint8_t* valor, FlujoGrabaCarga* flujo);
