// The sniper rifle (action 42): the character draws and holsters the rifle (the carried item of
// kind 13), turns toward a direction, puts the scope into a window (an inset view then looks
// through it) and takes it out again, and fires at a creature, a dummy or a world position,
// standing, crouched or holding a pole, each posture with its own animations.
//
// A shot is one call of the action geometry, which checks the geometry again, turns the shooter
// and delivers the impact: there is no projectile and no miss. Whether a shot may be fired is the
// interaction test of kind 2, which also asks for the rounds this action reports each tick; one
// round is spent per shot. The weapon handler of the other firearms is not used.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class Dummy;

class AUDispararRifle : public AccionUsuario {
public:
    static constexpr int32_t ID = 42;

    enum EstadoRifle : int32_t {
        RIFLE_GIRANDO_A_VENTANA = 0,  // turning to a window before putting the scope in
        RIFLE_EN_VENTANA = 1,  // the scope in a window, its view request held
        RIFLE_DESENFUNDANDO = 2,
        RIFLE_GIRANDO_A_BICHO = 3,
        RIFLE_GIRANDO_A_DUMMY = 4,
        RIFLE_GIRANDO_A_POSICION = 5,
        RIFLE_DISPARANDO = 6,
        RIFLE_LISTO = 7,  // drawn, no scope in a window
        RIFLE_ENFUNDANDO = 8,
        RIFLE_GIRANDO = 9,  // turning toward a direction
        RIFLE_SOLTANDO_POSTE = 10,  // the grip ran out on a pole
        RIFLE_INACTIVO = 11,
    };
    // What runs when the draw ends: nothing, or putting the scope into `ventana`.
    static constexpr int32_t PENDIENTE_NADA = 0;
    static constexpr int32_t PENDIENTE_VENTANA = 4;
    // The collision height while the rifle is up standing, and a crouched character's.
    static constexpr float ALTURA_APUNTANDO = 23.0f;
    static constexpr float ALTURA_AGACHADO = 10.0f;
    static constexpr int32_t EVENTO_SIN_AGARRE = 177;
    // The view request kind of a scope put into a window.
    static constexpr int32_t PETICION_VISTA_MIRA = 4;

    ~AUDispararRifle() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    // The base binding; keeps the collision height; a sniper or spy without a rifle loses its model.
    int32_t Engancha(Bicho* personaje, ComporUsuario* comporUsuario) override;
    void Paso() override;
    // Orders 3, 4, 7, 10, 13 to 18, 21 and 295; every one is taken, also when the state ignores it.
    bool ProcesaOrden(const Orden* orden) override;
    // Event 177 (the grip ran out): on a pole the character lets go; the rest to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != RIFLE_INACTIVO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields, then the state, the pending step, the saved height, the reserved byte, the
    // view request and the in-window byte, field by field; then the window, the creature, the
    // dummy and the position. A state or pending step read out of range fails.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    int32_t GetPendiente() const { return pendiente; }
    float GetAlturaGuardada() const { return alturaGuardada; }
    int32_t GetPeticionVista() const { return peticionVista; }
    bool IsEnVentana() const { return enVentana != 0; }
    Bicho* GetVentana() const { return ventana; }
    Bicho* GetObjetivo() const { return objetivo; }
    Dummy* GetDummy() const { return dummy; }
    const PosMundo& GetPosicion() const { return posicion; }

private:
    enum Blanco { BLANCO_BICHO, BLANCO_DUMMY, BLANCO_POSICION };

    void ReiniciaCampos();
    bool IsEnPoste() const;
    // Whether the rifle can still be held: carried, outside any vehicle, standing, crouched or on
    // a pole.
    bool IsArmaEnCondiciones() const;
    // The animation of a use (0 draw, 1 fire, 2 holster) in the posture of the moment.
    int32_t Animacion(int32_t uso) const;
    void EmpiezaApuntar();
    void Gira(const Vector3D& punto);
    bool GiroTerminado();
    void EmpiezaEnfundar();
    void PideVistaVentana();
    void QuitaVistaVentana();
    // The firing steps for the stored target of that kind; whether the shot was fired.
    bool Dispara(Blanco blanco);
    // Orders 7, 10, 13 and their raw twins once the target is stored.
    void OrdenDisparo(Blanco blanco, bool enAngulo, int32_t estadoGiro, const Vector3D& punto);
    void OrdenVentana(Bicho* nueva);
    void PonAltura(float altura);

    int32_t estado = RIFLE_INACTIVO;
    int32_t pendiente = PENDIENTE_NADA;
    float alturaGuardada = 0.0f;
    uint8_t reservado = 0;
    int32_t peticionVista = -1;
    uint8_t enVentana = 0;
    Bicho* ventana = nullptr;
    Bicho* objetivo = nullptr;
    Dummy* dummy = nullptr;
    PosMundo posicion;
};
