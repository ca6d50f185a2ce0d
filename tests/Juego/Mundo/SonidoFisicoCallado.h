// A physical sound manager for tests that plays nothing: every sound is refused (0) and every
// other request is ignored. Tests derive from it and override only what they watch.
#pragma once

#include <cstdint>
#include <string>

#include "Juego/Bichos/SonidosMundo.h"

class SonidoFisicoCallado : public CaraSonidoFisico {
public:
    uint32_t Reproduce(GestorSndFis*, uint32_t, int32_t, float, float, int32_t) override { return 0; }
    uint32_t ReproduceEnPosicion(GestorSndFis*, uint32_t, const Vector3D&, int32_t, float, int32_t,
                                 const char*) override
    {
        return 0;
    }
    int32_t ReproduceRegistrado(GestorSndFis*, uint32_t, int32_t, float, float, int32_t) override { return 0; }
    int32_t ReproduceEnPunto(GestorSndFis*, uint32_t, const Vector3D&, int32_t, float, int32_t) override { return 0; }
    int32_t ReproduceEnPuntos(GestorSndFis*, uint32_t, const Vector3D*, int32_t, int32_t, float, int32_t) override
    {
        return 0;
    }
    void Para(GestorSndFis*, int32_t) override {}
    void SetVolumen(GestorSndFis*, int32_t, float) override {}
    void SetFrecuencia(GestorSndFis*, int32_t, float) override {}
    void SetPosicion(GestorSndFis*, int32_t, const Vector3D&, int32_t, float) override {}
    void SetEscenarioVolumenPan(GestorSndFis*, int32_t, int32_t, float, float) override {}
    bool IsRegistradoActivo(GestorSndFis*, int32_t) override { return false; }
    void ParaSonidoStatic(uint32_t) override {}
    int32_t PrecargaSonido(GestorSndFis*, uint32_t) override { return 0; }

    // A sound code as its four characters.
    static std::string Texto(uint32_t codigo)
    {
        const char t[5] = {char(codigo >> 24), char(codigo >> 16), char(codigo >> 8), char(codigo), 0};
        return t;
    }
};
