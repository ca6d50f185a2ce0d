// A mission object that stands as the running one (`g_Mision`) while it lives, with the
// application's developer switches as the test sets them. Nothing is loaded: it answers its
// switches, its request word and its requested scenario.
#pragma once

#include <array>
#include <cstdint>

#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "comun/TablaAccionesCursorPrueba.h"

namespace prueba_mision {

class MisionEnCurso : public AplicacionMision {
public:
    MisionEnCurso()
    {
        mision.SetAplicacion(this);
        anterior = g_Mision;
        InstalacionJuego::PublicaMision(&mision);
    }
    ~MisionEnCurso() override
    {
        InstalacionJuego::PublicaMision(anterior);
        mision.SetAplicacion(nullptr);
    }
    MisionEnCurso(const MisionEnCurso&) = delete;
    MisionEnCurso& operator=(const MisionEnCurso&) = delete;

    // Switches 1 to 5: invulnerable, the player's characters invulnerable, invisible, under
    // cover, no distance check.
    bool GetInterruptor(int32_t numero) override { return numero >= 1 && numero <= 5 && interruptores[size_t(numero)]; }
    void SetInterruptor(int32_t numero, bool activo) override
    {
        if (numero >= 1 && numero <= 5) interruptores[size_t(numero)] = activo;
    }

    TablaAccionesCursorPrueba accionesCursor;
    Mision mision;
    std::array<bool, 6> interruptores{};

private:
    Mision* anterior = nullptr;
};

}  // namespace prueba_mision
