// A screen rectangle placed relative to the centre point, set by code (`SetRect`). Read from data
// it has an empty rectangle and behaves as a circle of 20 pixels.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class Bitmap : public FormaVolumen {
public:
    // Ignores the node: an empty rectangle, radius 20.
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return FORMA_BITMAP; }
    // The rectangle's corners offset by the centre point.
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    // Stores the rectangle; the bounding radius becomes 1.5 times its farthest coordinate.
    void SetRect(int32_t x, int32_t y, int32_t ancho, int32_t alto);

    int32_t rectX = 0, rectY = 0, rectAncho = 0, rectAlto = 0;
};
