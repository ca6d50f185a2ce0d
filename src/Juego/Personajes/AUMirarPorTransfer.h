// The action that lets a character lean out of a passage and look into the scene beyond it
// (action 28): a window, a door, a ladder (one of its three kinds) or a ladder access. The
// character walks to the passage, takes the posture it asks for, turns to it, plays the looking
// animation and then leaves the far scene to the camera: the main camera follows into it, or,
// when the far scene is shown as a separate view, an inset view of the passage opens. The
// character then stays at the passage; the same action takes the orders that follow: stop
// looking, squeeze through, or climb out of a window onto a ladder, the ground, a facade, a
// grappling hook or a cable.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/SalidasVentana.h"

class AUMirarPorTransfer : public AccionUsuario {
public:
    static constexpr int32_t ID = 28;

    enum EstadoMirar : int32_t {
        MIRAR_QUIETO = 0,
        MIRAR_ANDANDO = 1,  // walking to the passage
        MIRAR_GIRANDO = 2,  // turning to it
        MIRAR_POSTURA = 3,  // taking the posture, then turning
        MIRAR_MIRANDO = 4,  // the looking animation
        MIRAR_PARANDO = 6,  // the walk stopped by order 21
        MIRAR_COLANDOSE = 7,  // squeezing through a window
        MIRAR_PUERTA = 8,  // passing a door
        MIRAR_EN_ESCALA = 9,  // placed at a ladder
        MIRAR_ACCESO = 10,  // getting onto a ladder from an access
        MIRAR_PAUSA_ESCALA = 11,  // paused on a ladder
        MIRAR_ESCALANDO = 12,  // climbing after order 66 or 67
        MIRAR_SALIENDO = 13,  // leaving a window by a motor exit
        MIRAR_SOLTANDO = 14,  // letting go on a ladder
    };

    void Aborta() override;
    // The fields reset, the base configuration, then the switches "FACHADA", "CANALON", "CALLE",
    // "CABLE", "ESCALA", "GANCHO" and "IMPULSO" (false when missing).
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 121, 122, 124 and 173, 290 to 294, 21, 65, 66 and 67.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != MIRAR_QUIETO; }
    bool IsCancelable() override;
    int32_t GetIdAccion() override { return ID; }
    // The base delivery; the passage still in use as `bichoAccion`, the looking bit in state 4,
    // and bit 0x8 of the third possible-actions word while there is a passage in hand.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields, then the state, the reserved words, the scenario seen, the window-opened,
    // posture-change and reserved bytes, the view request, the seven switches and the inset-view
    // byte, field by field, then the passage by reference. A state read outside 0 to 14 fails.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetTransfer() const { return transfer; }
    int32_t GetIdVista() const { return idVista; }
    bool IsVistaInsertada() const { return vistaInsertada != 0; }
    bool IsVentanaAbierta() const { return ventanaAbierta != 0; }
    // The animation of looking through that passage: a diving door of an underwater hatch is
    // looked through as a ladder access.
    static int32_t GetAnimacionMirar(const Bicho* paso);

private:
    void Asomate(Bicho* paso, const Orden& orden);
    // The passage's kind as this action groups them (1 window, 2 door, 3 ladder, 54 access; 0
    // for anything else).
    static int32_t TipoPaso(const Bicho* paso);
    bool IsUsable(Bicho* paso) const;
    bool IsEnUso(const Bicho* paso) const;
    // The scenario beyond the passage, and whether it is shown as a separate view.
    bool IsLejosAparte() const;
    void EmpiezaAMirar();
    void EstableceVista();
    void DejaDeMirar(bool camaraVuelve);
    void CruzaVentana();
    void CruzaPuerta();
    void CruzaEscala();
    void CruzaAccesoEscala();
    void SalDeVentana(Bicho* ventana, int32_t tipo);
    void QuitaVista();
    void ReiniciaCampos();
    // The character's scenario changed: `escenarioVisto` follows it; whether it changed.
    bool CambioEscenario();

    int32_t estado = MIRAR_QUIETO;
    int32_t reservado = -1;
    uint8_t reservados[16] = {};
    int32_t escenarioVisto = -1;
    uint8_t ventanaAbierta = 0;  // this action opened the window
    uint8_t cambioPostura = 0;  // a posture change was asked for on arrival
    uint8_t reservadoByte = 0;
    int32_t idVista = -1;  // the inset view request
    SalidasVentana salidas;
    uint8_t vistaInsertada = 0;  // an inset view of the far scene is open
    Bicho* transfer = nullptr;  // the passage
};
