// The graphic masks of a camera view's occluders, whose coverage is delta-coded row by row. This
// base holds what every kind shares: the part of the mask that a rectangle about to be drawn
// sees (RecortaRect). The kinds supply the row operations.
#pragma once

#include "EngineGrafico/Grafico2D/GEMascara.h"

class GEMascaraGraficaDelta : public GEMascara {
public:
    // Clips the mask's rectangle against r: the visible part, made relative to r, and where it
    // starts inside the mask. The vertical values are left as they were when nothing is visible
    // across. 0.
    int32_t RecortaRect(const GERect& r);

    int32_t visibleX = 0, visibleY = 0;
    int32_t visibleAncho = 0, visibleAlto = 0;
    int32_t desplazamientoX = 0, desplazamientoY = 0;  // of the visible part inside the mask
};
