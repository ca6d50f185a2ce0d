// Throwing (action 26): a player character throws a carried grenade, Molotov cocktail or gas bomb
// at a point or through a passage (window, door, ladder, ladder access), or sets a smoke canister
// down at its feet or on the far side of the window it walks to. The object leaves the hand at the
// throwing animation's release moment; a thrown item receives event 129 with `DatosLanzamiento`
// and flies on its own. A throw cut short by another order is still thrown.
#pragma once

#include <cstdint>

#include "Juego/Bichos/DatosLanzamiento.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class AULanzarGranada : public AccionUsuario {
public:
    static constexpr int32_t ID = 26;

    enum EstadoLanzar : int32_t {
        LANZAR_QUIETO = 0,
        LANZAR_ANIMANDO = 1,  // the throwing animation, before the release
        LANZAR_SOLTADO = 2,  // after the release
        LANZAR_VOLVIENDO_A_VENTANA = 3,  // back to looking out of the window
        LANZAR_A_VENTANA = 4,  // walking to a window with a smoke bomb
        LANZAR_LEVANTANDOSE = 5,
        LANZAR_BOTE_EN_VENTANA = 6,  // setting the canister down at the window
        LANZAR_PARANDO = 7,  // the walk stopped by order 21
    };

    static constexpr int32_t EVENTO_LANZADO = 129;
    // Within this binary angle of the heading the character throws without turning (5 degrees).
    static constexpr uint32_t ANGULO_SIN_GIRO = 59652323u;
    // Capabilities published while a stack of the kind is carried: grenades, gas bombs, smoke
    // bombs, Molotovs (their units go into the record's counts of the same names). They are the
    // equipment bits the interface's items and the pad's item menu ask for.
    static constexpr int32_t CAPACIDAD_GRANADAS = 23;
    static constexpr int32_t CAPACIDAD_BOMBAS_GAS = 61;
    static constexpr int32_t CAPACIDAD_BOMBAS_HUMO = 58;
    static constexpr int32_t CAPACIDAD_MOLOTOVS = 33;

    ~AULanzarGranada() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != LANZAR_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    int32_t GetTipoObjeto() const { return tipoObjeto; }
    const PosMundo& GetDestino() const { return destino; }
    Bicho* GetTransfer() const { return transfer; }
    bool IsSoltado() const { return soltado != 0; }
    // The throwing animation for the item kind and the character's logical state; -1 when none.
    int32_t GetAnimacionLanzar() const;

private:
    void LanzaAPosicion(const Orden& orden);
    void LanzaPorTransfer(const Orden& orden);
    void BombaHumoEnVentana(const Orden& orden);
    void EncaraDestino(bool porTransfer);
    bool HaSoltado();
    void SueltaObjeto();
    void ColocaBoteHumo(Bicho* bomba, bool porTransfer);
    void PideVistaDestino();
    bool IsEnVentana() const;
    int32_t EstadoLogicoActual() const;
    void LimpiaCampos();

    int32_t estado = LANZAR_QUIETO;
    int32_t tipoObjeto = 37;
    PosMundo destino;
    uint8_t soltado = 0;
    uint8_t reservado = 0;  // saved and loaded, never used
    uint8_t pideVista = 0;
    Bicho* transfer = nullptr;
};
