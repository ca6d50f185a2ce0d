// The selection zone of a facade: its outline on the screen, answering only while the facade
// faces the view, and a point only where the world point under it lies on the facade.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class DescripcionFachada;

class FormaFachada : public FormaVolumen {
public:
    uint8_t Libera() override;
    int32_t GetTipo() const override { return FORMA_FACHADA; }
    bool IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                        PuntoPantalla centro) override;
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    int32_t GetNumPuntosMuestra() const override { return 0; }
    void GetPuntosMuestra(PuntoMuestra*, const GETransformacion&) override {}

    // Binds the zone to the description and centres it; 1 for a null or not valid description.
    int32_t SetFachada(DescripcionFachada* nueva);
    // The outline projected (raised from point 2 on when the facade's zone grows); false without
    // a description. `deFrente` tells whether it faces the view.
    bool Proyecta(const GETransformacion& vista, ArrayPuntosPequeno& salida, bool& deFrente) const;

    uint8_t ligada = 0;
    DescripcionFachada* descripcion = nullptr;
    int32_t i0 = 0, i1 = 1, i2 = 2;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;

private:
    void EligeVertices();
    void CalculaCentroYRadio();
};
