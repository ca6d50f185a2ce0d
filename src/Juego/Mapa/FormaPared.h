// The selection zone of a wall section: an edge of a floor polygon between its own polygon (the
// lower surface) and the polygon across it (the upper surface). Seen from the low side it is the
// upright face between the two surfaces; seen edge-on or from above, a strip 20 units wide on the
// higher surface. It reads the edge at every test.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class TramoPoligono;

class FormaPared : public FormaVolumen {
public:
    uint8_t Libera() override;
    int32_t GetTipo() const override { return FORMA_PARED; }
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    int32_t GetNumPuntosMuestra() const override { return 0; }
    void GetPuntosMuestra(PuntoMuestra*, const GETransformacion&) override {}

    // Binds the zone to the edge and centres it; 1 (not initialised) when the two surfaces cross.
    int32_t SetTramo(TramoPoligono* nuevo);
    // The face or the top strip, projected; false without an edge.
    bool GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;

    TramoPoligono* tramo = nullptr;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;
};
