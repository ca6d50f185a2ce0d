// A disc on the ground around the position: the usual selection zone of characters and creatures.
// On the screen it is the disc's ellipse; its centre point is the disc's centre on the ground.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class Charco : public FormaVolumen {
public:
    // "RADIO" (an integer, 0), "POSFIJA".
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return FORMA_CHARCO; }
    bool IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                        PuntoPantalla centro) override;
    // Inside the ellipse of the disc on the screen, its border included.
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    int32_t GetNumPuntosMuestra() const override { return 5; }
    void GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista) override;
    float GetMargenOcultacion() const override { return 0.0f; }
    float GetAlturaCentro() const override { return 0.0f; }
    // Releases the disc and makes it one of radius R, initialised, with the common fields 0; 0.
    int32_t Reinicia(int32_t radioDisco) override;

    int32_t radioDisco = 0;  // world units

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;
};
