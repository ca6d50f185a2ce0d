// Throwing a switch (action 69): the character walks to the switch's handling point (or, already
// within reach, only turns to it), faces it, shows the switch's view when it names one, and plays
// the switch animation; the switch is used (event 46 with the character) on the animation's first
// time mark, or at its end when it has none. Cut short while operating, the switch is still used.
// The switch's own behaviour does the rest.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionCuerpoACuerpo.h"

class AUUsarInterruptor : public AccionCuerpoACuerpo {
public:
    static constexpr int32_t ID = 69;
    static constexpr int32_t EVENTO_USADO = 46;
    static constexpr int32_t MANEJO_INTERRUPTOR = 2;
    static constexpr int32_t CAPACIDAD_INTERRUPTORES = 90;
    static constexpr int32_t CAPACIDAD_USANDO = 317;

    enum EstadoInterruptor : int32_t {
        INTERRUPTOR_INACTIVA = 1,
        INTERRUPTOR_ACERCANDOSE = 2,
        INTERRUPTOR_ENCARANDO = 3,
        INTERRUPTOR_USANDO = 4,
    };

    AUUsarInterruptor() { estado = INTERRUPTOR_INACTIVA; }
    ~AUUsarInterruptor() override;
    void Aborta() override;
    // "INTERRUPTORES": the switch kinds ("RUEDA", "PALANCA", "GENERICO"; "NULO" adds none); the
    // generic kind is always among them.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // Not even an impact is taken while a switch is thrown.
    bool ProcesaMensaje(int32_t, void*) override { return false; }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != INTERRUPTOR_INACTIVA; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return estado != INTERRUPTOR_USANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    Bicho* GetObjetivo() const { return victima; }
    uint32_t GetMascara() const { return mascaraInterruptores; }
    bool IsEfectoAplicado() const { return efectoAplicado != 0; }
    // The animation for the character's posture.
    int32_t Animacion() const;

private:
    void LimpiaCampos();
    void Empieza(const Orden& orden);
    void Encara();
    void Acciona();
    void Usa();

    uint32_t mascaraInterruptores = 0;
    uint8_t efectoAplicado = 0;
};
