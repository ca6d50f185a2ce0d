// The pistol action of a player character (action 3): it draws the pistol, turns the character to
// its target and has the character's weapon handler fire at a bicho, at a bicho's dummy or at a
// point; it aims in a direction and holsters the pistol. A firing order given before the pistol is
// out is kept and carried out when the draw ends; an order to end the action holsters the pistol
// first, so the action stays current until the holster has run (unless the character goes on to
// post itself with the weapon).
//
// Without a weapon handler (none is made until the weapons part is in play) every order that needs
// one is refused.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/Vectores.h"
#include "Juego/Personajes/AccionUsuario.h"

class Dummy;
struct Orden;

class AUDispararArma : public AccionUsuario {
public:
    static constexpr int32_t ID = 3;
    // Published while a pistol is carried (`accionesPosibles1`), and the state bits (`banderasEstado`).
    static constexpr uint32_t BIT_PISTOLA = 0x40;
    static constexpr uint32_t BANDERA_ACTIVA = 0x20000;
    static constexpr uint32_t BANDERA_DESENFUNDANDO = 0x8000;
    static constexpr uint32_t BANDERA_ENFUNDANDO = 0x10000;
    // Ticks between the holster request and the holster wait's end.
    static constexpr int32_t TICKS_ESPERA_ENFUNDAR = 3;

    enum EstadoArma : int32_t {
        ARMA_QUIETA = 0,
        ARMA_DESENFUNDANDO = 1,
        ARMA_LISTA = 2,
        ARMA_GIRANDO_BICHO = 3,
        ARMA_GIRANDO_DUMMY = 4,
        ARMA_GIRANDO_POSICION = 5,
        ARMA_DISPARANDO_BICHO = 6,
        ARMA_DISPARANDO_DUMMY = 7,
        ARMA_DISPARANDO_POSICION = 8,
        ARMA_APUNTANDO = 9,
        ARMA_ESPERA_ENFUNDAR = 10,
        ARMA_ENFUNDANDO = 11,
    };

    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != ARMA_QUIETA; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields; state, holster pending, holster ticks, the bicho and dummy targets by
    // reference and the target point. A state outside 0-11 or a reference that fails fails the load.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    bool IsEnfundadoPendiente() const { return enfundadoPendiente != 0; }

private:
    enum TipoObjetivo : int32_t { OBJETIVO_BICHO = 0, OBJETIVO_DUMMY = 1, OBJETIVO_POSICION = 2 };

    void LimpiaCampos();
    void LimpiaObjetivos();
    // The character stands or crouches, is not carried and carries a pistol.
    bool IsPistolaUsable() const;
    bool TieneObjetivo(int32_t tipo) const;
    Vector3D PuntoObjetivo(int32_t tipo) const;
    bool MiraAlObjetivo(int32_t tipo) const;
    // Fires at the stored target of the kind (the order, or the draw that ended).
    void Dispara(int32_t tipo);
    // The handler's shot at the stored target: 0 started, 1 refused.
    int32_t Lanza(int32_t tipo);
    void Enfunda();

    int32_t estado = ARMA_QUIETA;
    uint8_t enfundadoPendiente = 0;
    Bicho* objetivoBicho = nullptr;
    Dummy* objetivoDummy = nullptr;
    PosMundo objetivoPosicion;  // none while its polygon is null
    int32_t ticksEnfundar = 0;
};
