// What lies ahead of an observer: the two lines through its position at its heading plus and
// minus 20 degrees, and a wider wedge of plus and minus 60 degrees whose sides start 20 units out.
// The world gathers with them the bichos that lie in front of a bicho, and the area queries test
// the openings and facades in front of an observer.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

// Binary angles: a full turn is 2^32.
constexpr uint32_t ANGULO_LATERAL = 238609294u;  // 20 degrees
constexpr uint32_t ANGULO_CUNA = 1431655765u;  // 120 degrees: the whole wedge
constexpr float DISTANCIA_LADO_CUNA = 20.0f;

struct DireccionesLaterales {
    Punto2D posicion;
    // The unit vectors (-sin, cos) at the heading plus and minus 20 degrees: the left-hand
    // normals of the two lateral lines.
    Punto2D lateralMas, lateralMenos;
    // The same at the heading plus and minus half the wedge, and the points 20 units out along
    // those two directions where the wedge's sides start.
    Punto2D cunaMas, cunaMenos;
    Punto2D ladoMas, ladoMenos;
};

// The directions of an observer at `posicion` facing `angulo`.
DireccionesLaterales CalculaDireccionesLaterales(Punto2D posicion, uint32_t angulo);
// Whether the point lies between the two lateral lines, on the side the observer faces (both
// lines included).
bool IsEntreLaterales(const DireccionesLaterales& d, Punto2D punto);
// Whether the point lies between the lateral lines and on the inner side of both wedge sides.
bool IsEnCuna(const DireccionesLaterales& d, Punto2D punto);
