// The action that takes a character out of a building through a window (action 30): it walks up
// to the window, stands up when needed, turns to face out and hands the exit to the motor, which
// jumps down with a run-up, climbs out onto the window's ladder or cable, or jumps onto the
// gutter in front of the window and hangs there; from the gutter the character lets go or climbs
// back in. The order chooses only the approach and the run-up; the exit taken is the first the
// window offers and the action's data switches allow, in the order run-up, hook, ladder, cable,
// facade, gutter.
//
// Every tick it also publishes, through the status record, the window exits its data switch on,
// which the window-exit tests of the other actions read.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/SalidasVentana.h"

class AUSaltarPorTransfer : public AccionUsuario {
public:
    static constexpr int32_t ID = 30;

    enum EstadoSalto : int32_t {
        SALTO_QUIETO = 0,
        SALTO_ANDANDO = 1,  // walking up to the window
        SALTO_GIRANDO = 2,  // turning to face out
        SALTO_LEVANTANDOSE = 3,  // standing up
        SALTO_SALIENDO = 4,  // a motor exit in progress
        SALTO_EN_CANALON = 5,  // hanging at the gutter
        SALTO_SOLTANDO = 6,  // letting go of the gutter
        SALTO_IMPULSO = 7,  // jumping out with a run-up
        SALTO_VOLVIENDO = 8,  // climbing back in from the gutter
        SALTO_PARANDO = 9,  // the walk stopped by order 21
    };

    void Aborta() override;
    // The fields reset, the base configuration, then the switches "FACHADA", "CANALON", "CALLE",
    // "CABLE", "ESCALA", "GANCHO" and "IMPULSO" (false when missing).
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comporUsuario) override;
    void Paso() override;
    // Orders 307 to 312 (the jumps), 132 (let go of the gutter), 133 (back in from it) and 21.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // An impact while hanging at the gutter lets go when the floor below allows it.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != SALTO_QUIETO; }
    bool IsCancelable() override;
    int32_t GetIdAccion() override { return ID; }
    // The base delivery, then bit 0x20 of the third possible-actions word while cancelable and
    // one window-exit bit per switch that is on (bits are only set here).
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields, the state (4 bytes), the window by reference, then the scenario seen (4),
    // the state mark, the seven switches and the run-up flag (1 byte each). A state read outside
    // 0 to 9 fails the load.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // The exits, in their order of priority.
    enum SalidaVentana : int32_t {
        SALIDA_NINGUNA = 0,
        SALIDA_POR_IMPULSO = 1,
        SALIDA_POR_GANCHO = 2,
        SALIDA_POR_ESCALA = 3,
        SALIDA_POR_CABLE = 4,
        SALIDA_POR_FACHADA = 5,
        SALIDA_POR_CANALON = 6,
    };
    // The first exit the window offers and the switches allow: the run-up (when ordered), the
    // hook on the far-side clone, the ladder, the cable, the facade, the gutter.
    int32_t EligeSalida(const Bicho* ventana) const;

    int32_t GetEstado() const { return estado; }
    Bicho* GetTransfer() const { return transfer; }
    int32_t GetEscenarioVisto() const { return escenarioVisto; }
    bool IsConImpulso() const { return conImpulso != 0; }

private:
    void EmpiezaSalto(const Orden& orden, int32_t aproximacion);
    // The exit the window and the switches allow, handed to the motor.
    void SaltaPorVentana();
    void Encara();
    // The character's scenario changed during an exit: the camera follows through the window.
    bool SigueCambioEscenario();
    void ReiniciaCampos();

    int32_t estado = SALTO_QUIETO;
    Bicho* transfer = nullptr;  // the window
    int32_t escenarioVisto = -1;
    uint8_t marcaEstado = 0;  // the character's state flags showed bit 0x4 during the action
    // The window exits its data switch on.
    SalidasVentana salidas;
    uint8_t conImpulso = 0;  // ordered with a run-up (order 307)
};
