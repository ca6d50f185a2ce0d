// The pole-and-cable action of a player character (action 61): walk to a pole and climb it, go
// over its top onto the cable it carries, move along the cable to its ends, to a pole or to a
// window on its way, peek into or slip through that window, and get off the cable or the pole
// again. The action moves nothing itself: it starts the pedestrian motor's pole and cable
// operations and the behaviour's movement commands, and watches their status words every tick.
//
// A character that no enemy saw while it grabbed and climbed a pole is taken out of the world's
// visible list until it lets go, drops or the action ends.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUTreparCable : public AccionUsuario {
public:
    static constexpr int32_t ID = 61;
    // The grip ran out (sent by the behaviour's grip step).
    static constexpr int32_t EVENTO_SIN_AGARRE = 177;
    static constexpr int32_t EVENTO_IMPACTO = 5;

    enum EstadoCable : int32_t {
        CABLE_INACTIVA = 0,
        CABLE_ANDANDO_A_POSTE = 1,
        CABLE_LEVANTANDOSE = 2,
        CABLE_SUBIENDO = 3,
        CABLE_DE_CABLE_A_POSTE = 4,
        CABLE_SOLTANDOSE = 5,
        CABLE_TRAS_ZAMBULLIDA = 6,
        CABLE_GOLPEADO = 7,
        CABLE_SOLTANDO_POSTE = 8,
        CABLE_MOVIENDOSE = 9,
        CABLE_QUIETO = 10,
        CABLE_MIRANDO = 11,
        CABLE_FRENANDO = 12,
        CABLE_BAJANDO = 13,
        CABLE_AGARRANDO = 14,
        CABLE_EN_CIMA = 15,
        CABLE_A_POSTE = 16,
        CABLE_A_VENTANA_PARA_MIRAR = 17,
        CABLE_A_VENTANA_PARA_PASAR = 18,
        CABLE_PASANDO_VENTANA = 19,
    };

    // Capabilities written into the status record.
    static constexpr int32_t CAPACIDAD_USA_POSTE = 56;
    static constexpr int32_t CAPACIDAD_USA_POSTE_2 = 330;
    static constexpr int32_t CAPACIDAD_SOLTAR_POSTE = 295;

    ~AUTreparCable() override = default;
    // Reads "USO_CABLES" (true by default) once the base configuration succeeded.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 105 to 115 and 295, and the walking orders 21 and 22; 113 is answered false, as is
    // every order that is not this action's.
    bool ProcesaOrden(const Orden* orden) override;
    // Event 5 (a hit) marks the hit and goes on to the base; event 177 (the grip ran out) lets go.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != CABLE_INACTIVA; }
    // Only while idle, walking to the pole, climbing, or resting at the top.
    bool IsCancelable() override;
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state, the peek byte, the pole, the window, the seen
    // latch, "USO_CABLES", the countdown with the cable's scenario, and the view request.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetPoste() const { return poste; }
    Bicho* GetVentana() const { return ventana; }
    bool IsVentanaAbierta() const { return ventanaAbierta != 0; }
    bool IsVisto() const { return visto != 0; }
    bool IsUsoCables() const { return usoCables != 0; }
    int32_t GetCuentaAtras() const { return cuentaAtras; }
    int32_t GetEscenaCable() const { return escenaCable; }
    int32_t GetPeticionVista() const { return peticionVista; }

private:
    void UsaPoste(const Orden& orden);
    void VaAExtremo(bool alFinal);
    void DejaCable();
    void VaAVentana(const Orden& orden);
    void CuelaAsomado(const Orden& orden);
    void AvanzaSegunPad(const Orden& orden);
    // Grabs the pole: state 14 with the seen bit latched; the action ends when the pole is gone.
    void Agarra();
    void SueltaDeCable();
    bool IsConCable() const;
    void Reaparece();
    void CierraVista();
    void LatchVisto();
    void Aterriza();
    bool IsEscenaVentanaActiva() const;

    int32_t estado = CABLE_INACTIVA;
    Bicho* poste = nullptr;
    Bicho* ventana = nullptr;
    uint8_t ventanaAbierta = 0;
    int32_t cuentaAtras = 0;
    int32_t escenaCable = -1;
    int32_t peticionVista = -1;
    uint8_t visto = 0;
    uint8_t usoCables = 1;
};
