// The selection zone of a fence bicho: the box 6 units thick that stands on the fence's line, its
// screen silhouette made of the bottom corners seen from the left to the right end and the top
// corners back. It reads the fence's published record at every test.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class Bicho;
struct DatosValla;

class FormaValla : public FormaVolumen {
public:
    uint8_t Libera() override;
    int32_t GetTipo() const override { return FORMA_VALLA; }
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;

    // Binds the zone to a fence and centres it on the fence (a null bicho or one that is no fence
    // leaves it initialised with radius 0); 0.
    int32_t SetValla(Bicho* nuevo);
    // The fence's published record, or null.
    const DatosValla* GetDatosValla() const;
    // The silhouette on the screen; false without a fence.
    bool GetSilueta(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;

    Bicho* valla = nullptr;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;
};
