// Picking up (action 6): a player character walks to an object lying in the world, turns to it,
// plays the pick-up animation and, at the animation's first time mark, takes it into its carried
// items: weapons, ammunition (merged into a carried stack), tools, suits, backpacks (emptied into
// the character's own), boxes of grenades (emptied as far as room allows, never taken),
// collectibles (marked in the mission's collection and deleted) and the portable ladders and
// grappling hooks, which must first agree to be handed over.
//
// The object is held through a tracked reference, so one deleted meanwhile reads null and ends
// the action. An order that replaces a started pick-up still completes it.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/EnlaceLista.h"

class AUCoger : public AccionUsuario {
public:
    static constexpr int32_t ID = 6;

    enum EstadoCoger : int32_t {
        COGER_QUIETO = 0,
        COGER_ANDANDO = 1,
        COGER_ANIMANDO = 2,
        COGER_PARANDO = 3,
        COGER_ENCARANDO = 4,
        COGER_ESPERANDO_ENTREGA = 5,  // a ladder or hook is to be handed over
    };

    // The kinds the action treats apart.
    static constexpr int32_t TIPO_CAJA_GRANADAS = 63;
    static constexpr int32_t TIPO_ESCALA_PORTATIL = 70;
    static constexpr int32_t TIPO_ESCALA_SABANA = 122;
    static constexpr int32_t TIPO_TRAJE = 80;
    static constexpr int32_t TIPO_MOCHILA = 81;
    static constexpr int32_t TIPO_GANCHO = 105;
    static constexpr int32_t TIPO_COLECCIONABLE = 123;
    static constexpr int32_t TIPO_BOMBA_VIGILADA = 7;
    // The suit type a character may put on from the ground.
    static constexpr int32_t TRAJE_PONIBLE = 5;

    // The pick-up classes every character with this action advertises.
    static constexpr uint32_t MASCARA_COGER = 0xefffe;
    // The object's class bit that picks the boat's pick-up animation.
    static constexpr uint32_t CLASE_ZODIAK = 0x8;
    // Its bit in the status record's fifth ability word.
    static constexpr uint32_t PUEDE_COGER = 0x8;

    // Events: the object is about to be taken; a ladder or hook agreed to be handed over, or is
    // told the hand-over is off; a mine being taken.
    static constexpr int32_t EVENTO_VA_A_COGERSE = 109;
    static constexpr int32_t EVENTO_ESCALA_ENTREGADA = 67;
    static constexpr int32_t EVENTO_ESCALA_CANCELADA = 66;
    static constexpr int32_t EVENTO_GANCHO_ENTREGADO = 74;
    static constexpr int32_t EVENTO_GANCHO_CANCELADO = 73;
    static constexpr int32_t EVENTO_MINA_COGIDA = 125;

    ~AUCoger() override;
    // Unlinks the object and clears the fields, then the base; `mascara` gets the pick-up classes.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 21, 44 and 342.
    bool ProcesaOrden(const Orden* orden) override;
    // Events 67 and 74 mark the hand-over; every event then goes to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // A pick-up already under way is completed at once, whatever the reason.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != COGER_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured 19 bytes of fields and the object's reference.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    int32_t GetFramesRestantes() const { return framesRestantes; }
    bool IsCogido() const { return cogido != 0; }
    bool IsAnimando() const { return animando != 0; }
    uint32_t GetMascara() const { return mascara; }
    Bicho* GetObjeto() const;

    // Whether the object may be taken now.
    bool PuedeCoger();
    // The pick-up animation for the character's posture and the object; -1 for none.
    int32_t GetAnimacionCoger() const;

private:
    void IniciaCoger(const Orden& orden);
    void IniciaEnVentana(Bicho* objeto, Bicho* ventana);
    // On arrival (facing the object): ladders and hooks are asked for, the rest taken.
    void TrasEncarar();
    void EmpiezaCoger();
    void CogeAhora();
    // Takes the object now: a collectible is collected, anything else carried.
    void TomaObjeto();
    void RecogeColeccionable(Bicho* objeto);
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = COGER_QUIETO;
    int32_t framesRestantes = 0;
    uint8_t animando = 0;
    uint32_t mascara = 0;
    uint8_t escalaEntregada = 0;
    uint8_t ganchoEntregado = 0;
    uint8_t cogido = 0;
    EnlaceLista objeto;
};
