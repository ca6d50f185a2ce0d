// A zone drawn as polygons: offsets from the centre point, or, with "ABSOLUTO" 1, fixed screen
// coordinates around their own centroid (the zone then never moves). Its outline is the third
// polygon of its list; with fewer than three it has none. Its polygons are saved with it.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Mapa/FormaVolumen.h"

class PolySapelo : public FormaVolumen {
public:
    uint8_t Libera() override;
    // "ABSOLUTO" (1) and "POLIGONOS" (required): one element per polygon, its "VERTICES".
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return FORMA_POLY_SAPELO; }
    // Ignored entirely for screen coordinates.
    void SetPosicion(float x, float y, float z, float nuevaAlturaDueno) override;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    // The centroid for screen coordinates.
    PuntoPantalla GetPuntoPantallaCentro(const GETransformacion& vista) override;

    int32_t numPoligonos = 0;
    std::unique_ptr<ArrayPuntos[]> poligonos;
    int32_t centroX = 0, centroY = 0;
    uint8_t absoluto = 0;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;

private:
    void CalculaCentroYRadio();
};
