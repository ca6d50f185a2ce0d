// The selection zone of a stretched line (a trip wire): a band 16 units wide from its owner's
// current position, raised 20, to an end point. It follows the owner at every test.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class Bicho;

class FormaLinea : public FormaVolumen {
public:
    uint8_t Libera() override;
    int32_t GetTipo() const override { return FORMA_LINEA; }
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;

    // Binds the zone to the owner with an end point and a value (the radius stays 0 until
    // `SetExtremo`); 0.
    int32_t SetLinea(Bicho* nuevoDueno, float x, float y, float z, int32_t nuevoValor);
    // Moves the end and sizes the zone from the owner to it.
    void SetExtremo(const float punto[3]);
    // The band on the screen; false without an owner.
    bool GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;

    Bicho* dueno = nullptr;
    float extremo[3] = {0.0f, 0.0f, 0.0f};
    int32_t valor = -1;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;
};
