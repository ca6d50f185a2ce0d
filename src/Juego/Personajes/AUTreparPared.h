// The facade-climbing action of a player character (action 55): walk, swim or step from a fence or
// the top edge onto a climbable facade, move over it along a facade route, peek into and slip
// through the windows set in it, and get off it again. The action moves nothing itself: it starts
// the pedestrian motor's facade operations, the facade path request and the behaviour's movement
// commands, and watches their status words every tick.
//
// Without crampons ("CRAMPEA") a character only passes a facade: from the ground or the water it
// climbs up and out over the top, from a fence or the top edge it climbs down and steps off. With
// them it stays on the facade and waits for move, peek, pass and leave orders.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class DescripcionFachada;
class PeticionCamino;

class AUTreparPared : public AccionUsuario {
public:
    static constexpr int32_t ID = 55;
    // The grip ran out (sent by the behaviour's grip step).
    static constexpr int32_t EVENTO_SIN_AGARRE = 177;

    enum EstadoTrepar : int32_t {
        TREPAR_INACTIVA = 0,
        TREPAR_ANDANDO_A_BASE = 1,
        TREPAR_NADANDO_A_BASE = 2,
        TREPAR_ANDANDO_A_VALLA = 3,
        TREPAR_LEVANTANDOSE = 4,
        TREPAR_PEGANDOSE = 5,  // from the ground or the water
        TREPAR_PEGANDOSE_DESDE_VALLA = 6,
        TREPAR_MOVIENDOSE = 7,
        TREPAR_FRENANDO = 8,
        TREPAR_SOLTANDOSE = 9,
        TREPAR_RESERVADO = 10,  // counted as moving by `IsCancelable`, never entered
        TREPAR_A_VENTANA_PARA_PASAR = 11,
        TREPAR_PASANDO_VENTANA = 12,
        TREPAR_A_VENTANA_PARA_MIRAR = 13,
        TREPAR_EMPEZANDO_A_MIRAR = 14,
        TREPAR_MIRANDO = 15,
        TREPAR_SALIENDO = 16,
        TREPAR_SUBIENDO_FUERA = 17,
        TREPAR_BAJANDO_FUERA = 18,
        TREPAR_PASO_PAD = 19,
        TREPAR_ANDANDO_A_CIMA = 20,
        TREPAR_PEGANDOSE_POR_ARRIBA = 21,
        TREPAR_TRAS_CAER_AL_AGUA = 22,
    };

    // Capabilities written into the status record. Climbing is the facades' use ability (word 2 of
    // the record, bit 0x40000), the bit the climbing rules of the cursor and the pad test.
    static constexpr int32_t CAPACIDAD_TREPAR = 82;
    static constexpr int32_t CAPACIDAD_SIN_VENTANA = 35;
    static constexpr int32_t CAPACIDAD_CRAMPONES = 331;
    static constexpr int32_t CAPACIDAD_ESCALA = 332;

    ~AUTreparPared() override;
    // Releases the path request and clears the bindings when configured.
    void Aborta() override;
    // Reads "CRAMPEA" and "ESCALA" (both false by default) with the base configuration, then takes
    // a path request from the pool: 0, or non-zero when either fails.
    int32_t Configura(const NodoDatos* nodo) override;
    // The base, then the path request, bound to the character.
    int32_t Engancha(Bicho* bicho, ComporUsuario* compor) override;
    void Paso() override;
    // Orders 199 to 212 and 304 (206 answered false); every other order is not this action's.
    bool ProcesaOrden(const Orden* orden) override;
    // Event 177 (the grip ran out): the character lets go; the rest to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != TREPAR_INACTIVA; }
    // Not while the character moves over the facade, to a window or off it.
    bool IsCancelable() override;
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured the state, the facade's index, the window, the last scene,
    // the fence, the four flag bytes, the view request, the countdown, and the path request's
    // presence word with its configured byte.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    DescripcionFachada* GetFachada() const { return fachada; }
    Bicho* GetVentana() const { return ventana; }
    Bicho* GetValla() const { return valla; }
    PeticionCamino* GetPeticion() const { return peticion; }
    bool IsCrampea() const { return crampea != 0; }
    bool IsVentanaAbierta() const { return ventanaAbierta != 0; }
    int32_t GetCuentaAtras() const { return cuentaAtras; }

    // The pad step of a binary angle: whether it is vertical and whether it goes the positive way
    // (up, or toward 0 degrees along the facade).
    static void SectorPad(int32_t anguloBinario, bool& vertical, bool& positivo);

private:
    void IniciaTrepar(const Orden& orden);
    void IniciaValla(const Orden& orden);
    void IniciaDesdeAgua(const Orden& orden);
    void IniciaMovimiento(const Orden& orden);
    void IniciaSalida(const Orden& orden);
    void IniciaVentana(const Orden& orden);
    void DejaDeTrepar();
    void DejaDeMirar();
    void CuelaAsomado(const Orden& orden);
    // The view request removed, the window's door part closed and the dummy taken out.
    void CierraVista();
    // Lets go of the facade: a started drop gives state 9, otherwise the action ends.
    void Suelta();
    void TerminaCalladamente();
    // The path request's block read back on load; false when it fails (nothing kept).
    bool CargaPeticion(FlujoGrabaCarga* flujo);
    void LiberaPeticion();
    float VelocidadFachada() const;
    DescripcionFachada* FachadaActual() const;
    bool IsEscenaVentanaActiva() const;
    void MarcaEscenaDestino();

    int32_t estado = TREPAR_INACTIVA;
    DescripcionFachada* fachada = nullptr;
    PeticionCamino* peticion = nullptr;
    Bicho* ventana = nullptr;
    int32_t escenaAnterior = -1;
    Bicho* valla = nullptr;
    uint8_t crampea = 0;
    uint8_t escala = 0;
    uint8_t ventanaAbierta = 0;
    uint8_t pulsoPad = 0;
    int32_t peticionVista = -1;
    int32_t cuentaAtras = 0;
};
