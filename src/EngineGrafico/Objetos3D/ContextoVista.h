// What a view hands to the projection of sorting references and to the parts of graphic objects:
// its camera (rotation, tilt and transform), the zoom record parts compute their rectangles with,
// and the origin and zoom that turn view units into canvas pixels.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include <cstdint>

struct GETransformacion;

// Views an object can be projected into.
constexpr int32_t NUM_VISTAS_OBJETO = 8;

inline bool IsVistaValida(int32_t vista) { return vista >= 0 && vista < NUM_VISTAS_OBJETO; }

// The camera of a view. The projection reads only the rotation and the transform; the tilt is
// carried for the renderer.
struct ContextoVista {
    int32_t rotacion = 0;  // binary angle
    int32_t inclinacion = 0;  // binary angle
    const GETransformacion* transformacion = nullptr;
    int32_t nivelDetalleMalla = 0;  // the renderer's adaptive detail level for mesh drawings, 0 to 3
};

// The zoom a part computes its view rectangle with; `refresco` tells it to compute it again.
struct EscalaVista {
    uint8_t refresco = 0;
    float zoom = 1.0f;
    float inverso = 1.0f;
};

// A point (x, y) of view units that goes to the canvas's top-left corner, and the zoom from view
// units to pixels: canvas = (view - origin) x zoom.
struct OrigenVista {
    float x = 0.0f, y = 0.0f;
    float zoom = 1.0f;
};

// The empty screen rectangle.
constexpr GERect RECT_VACIO{2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1};

// Whether two rectangles overlap as half-open ranges on both axes (an empty one never does).
inline bool IsRectsSolapados(const GERect& a, const GERect& b)
{
    if (a.ancho <= 0 || a.alto <= 0 || b.ancho <= 0 || b.alto <= 0) return false;
    return int64_t(a.x) < int64_t(b.x) + b.ancho && int64_t(b.x) < int64_t(a.x) + a.ancho &&
           int64_t(a.y) < int64_t(b.y) + b.alto && int64_t(b.y) < int64_t(a.y) + a.alto;
}
