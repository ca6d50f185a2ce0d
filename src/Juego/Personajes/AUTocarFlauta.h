// The pilot's small trumpet (action 97): he takes it out, plays it (a noise "TRBK" that distracts
// whoever hears it, with its sound) for "TICKS_TOCANDO_TARBEK" ticks and puts it away. Another
// order to play while playing plays a full time more; any other order while playing puts the
// trumpet away first, and the noise ends at once.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionRuidoSostenido.h"

class AUTocarFlauta : public AccionRuidoSostenido {
public:
    static constexpr int32_t ID = 97;
    static constexpr int32_t CAPACIDAD_TROMPETILLA = 374;

    enum EstadoTrompetilla : int32_t {
        TROMPETILLA_INACTIVA = 0,
        TROMPETILLA_TOCANDO = 1,
        TROMPETILLA_SACANDO = 2,
        TROMPETILLA_GUARDANDO = 3,
    };

    AUTocarFlauta();
    // The fields cleared, "TICKS_TOCANDO_TARBEK" read, the sound preloaded, then the base.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // 340 plays (or plays longer); the answer is always false.
    bool ProcesaOrden(const Orden* orden) override;
    // Ended by an order while playing, the trumpet is put away first (the action stays active).
    void Finaliza(int32_t motivo) override;
    int32_t GetIdAccion() override { return ID; }
    // Only the trumpet's capability bit, on every call.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;

private:
    // The animation of the three steps, by the logical posture.
    int32_t Animacion(int32_t normal, int32_t enTierra) const;
    void Guarda();
};
