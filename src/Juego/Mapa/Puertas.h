// The leaves of a door: one leaf (or two, for a double door) of a given height hinged at P1 (and
// P2), each turned to the angle the door's behaviour writes. The leaf width is the distance
// between the hinges; the centre point is the middle of the box around the closed door.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class Puertas : public FormaVolumen {
public:
    // "ALTURA", "P1", "P2" (all required), "OCULTAR_INVERTIDO", "DOBLE". 1 when one is missing or
    // the hinges coincide.
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return FORMA_PUERTAS; }
    bool IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                        PuntoPantalla centro) override;
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    // Leaf 1 only.
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    PuntoPantalla GetPuntoPantallaCentro(const GETransformacion& vista) override;

    // The box around both hinges, the closed leaf's far edge and the same raised by the height.
    void CalculaCentro();
    // The hinge, the leaf's free edge at the angle, both raised by the height, projected.
    void GetCuadrilateroHoja(const GETransformacion& vista, const float bisagra[3], int32_t anguloHoja,
                             ArrayPuntosPequeno& salida) const;

    uint8_t doble = 0;
    float bisagra1[3] = {0.0f, 0.0f, 0.0f};
    float bisagra2[3] = {0.0f, 0.0f, 0.0f};
    float centroCaja[3] = {0.0f, 0.0f, 0.0f};
    int32_t anguloHoja1 = 0;
    int32_t anguloHoja2 = 0;
    uint8_t ocultarInvertido = 0;
    float anchura = 0.0f;
    float altura = 0.0f;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;

private:
    bool EnAlgunaHoja(const GETransformacion& vista, bool (*prueba)(const ArrayPuntosPequeno&, const void*),
                      const void* dato) const;
};
