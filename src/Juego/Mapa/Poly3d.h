// A polygonal prism standing on the position, turned by the angle: the zone of polygonal props
// and of zones built by code. On the screen it is the silhouette of its base and top outlines.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

constexpr float ALTURA_POLY3D_DEFECTO = 50.0f;

class Poly3d : public FormaVolumen {
public:
    Poly3d() = default;

    uint8_t Libera() override;
    // "ALTURA" (50), then "RECT" with "ANCHURA" and "LONGITUD" (a 2 x 2 square when either is
    // not positive), or else "VERTICES" made counter-clockwise (1 when missing or degenerate);
    // then "POSFIJA".
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return FORMA_POLY3D; }
    bool IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                        PuntoPantalla centro) override;
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    void SetAngulo(int32_t nuevo) override { angulo = nuevo; }
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    int32_t GetNumPuntosMuestra() const override { return 2 * static_cast<int32_t>(contornoLocal.cuenta) + 1; }
    void GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista) override;

    // The outline's world points at a height offset, projected onto the screen.
    void ProyectaContorno(const GETransformacion& vista, float dz, ArrayPuntosPequeno& salida) const;
    // The silhouette of the base and top outlines.
    void GetSilueta(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;

    ArrayPuntos contornoLocal;  // local coordinates, counter-clockwise
    int32_t angulo = 0;
    float altura = 0.0f;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;
};

// Joins a base and a top outline of n points each, as seen on the screen: the base from its
// leftmost to its rightmost point going forward (wrapping), then the top from the rightmost to
// the leftmost going forward. Leftmost and rightmost are taken on the base, a larger y winning
// between equal x.
void UneSilueta(const ArrayPuntosPequeno& base, const ArrayPuntosPequeno& techo, ArrayPuntosPequeno& salida);
