// The dog's bark (action 85): a noise "BRUN" that distracts the enemies who hear it, held for
// "TICKS_LADRANDO" ticks. A bark while barking ends the first noise and starts the count again.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionRuidoSostenido.h"

class AULadrarDistraer : public AccionRuidoSostenido {
public:
    static constexpr int32_t ID = 85;
    static constexpr int32_t CAPACIDAD_LADRAR = 371;

    enum EstadoLadrido : int32_t { LADRIDO_INACTIVO = 0, LADRANDO = 1 };

    AULadrarDistraer();
    // The fields cleared, "TICKS_LADRANDO" read, then the base.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // 289 barks, 21 ends the bark; the answer is always false.
    bool ProcesaOrden(const Orden* orden) override;
    void Finaliza(int32_t motivo) override;
    int32_t GetIdAccion() override { return ID; }
    // Only the bark's capability bit, on every call.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
};
