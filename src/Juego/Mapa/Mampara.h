// A flat upright panel between two base points A and B, a given height tall: the selection zone
// of scenery dummies and of breakable walls. Unless two-sided it answers a point only when seen
// from its front (A to the left of B on the screen); a selection rectangle finds it either way.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class Mampara : public FormaVolumen {
public:
    int32_t GetTipo() const override { return FORMA_MAMPARA; }
    bool IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                        PuntoPantalla centro) override;
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    void GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista) override;

    // Stores the panel, centres the shape on it and initialises it; 0.
    int32_t SetMampara(const float a[3], const float b[3], float altura, bool dosCaras);
    // A, B, B raised by the height, A raised by it, projected.
    void GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;

    float puntoA[3] = {0.0f, 0.0f, 0.0f};
    float puntoB[3] = {0.0f, 0.0f, 0.0f};
    float alturaPanel = 0.0f;
    uint8_t dosCaras = 0;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;
};
