// Arrays of 2D points, and polygons kept as plain point arrays.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class ArrayPuntos {
public:
    ArrayPuntos() = default;
    ~ArrayPuntos() { delete[] puntos; }
    ArrayPuntos(const ArrayPuntos&) = delete;
    ArrayPuntos& operator=(const ArrayPuntos&) = delete;

    // A block of n points when n differs from the count (contents are not kept). Non-zero when
    // the array is empty afterwards (n 0, or the allocation refused).
    int Redimensiona(uint32_t n);

    // out[i] = (origin.x + x cos a + y sin a, origin.y + x sin a - y cos a), angle a in radians.
    // The out array must already hold as many points; answers the count, 0 when it does not.
    uint32_t Transforma(ArrayPuntos& salida, Punto2D origen, float angulo) const;

    // Puts a convex polygon in counter-clockwise (or clockwise) order, reversing it when
    // needed; false, and the points untouched, when it is degenerate or not convex.
    bool OrientaAntihorario();
    bool OrientaHorario();

    uint32_t cuenta = 0;
    Punto2D* puntos = nullptr;
};

// A polygon as a plain point array.
class Poligono2DSimple : public ArrayPuntos {};

// A point array with room for 20 points inside: small arrays need no allocation.
class ArrayPuntosPequeno {
public:
    static constexpr uint32_t CAPACIDAD_INTERNA = 20;

    ArrayPuntosPequeno() = default;
    ~ArrayPuntosPequeno() { LiberaBloque(); }
    ArrayPuntosPequeno(const ArrayPuntosPequeno&) = delete;
    ArrayPuntosPequeno& operator=(const ArrayPuntosPequeno&) = delete;

    int Redimensiona(uint32_t n);
    bool IsInterno() const { return puntos == interno; }

    uint32_t cuenta = 0;
    Punto2D* puntos = nullptr;

private:
    void LiberaBloque();
    Punto2D interno[CAPACIDAD_INTERNA];
};

// The sign of the winding of a convex polygon: positive counter-clockwise, negative clockwise,
// 0 when degenerate (fewer than 3 points) or not convex.
float OrientacionConvexa(const Punto2D* p, uint32_t n);
