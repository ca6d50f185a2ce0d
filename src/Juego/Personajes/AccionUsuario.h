// The base of the user actions: what a player character does on an order (walk, crouch, stab,
// climb...). The character's behaviour (`ComporUsuario`) creates its actions by class name from
// its data (`RegistroAU`), binds them to the character and runs at most one at a time. This base
// fixes the protocol of every action: configured, bound, started by an order or an event,
// stepped once a tick, told to end, asked whether it may be interrupted, how it reports an order's
// result to the status record, how it takes an impact, and how it is saved.
//
// Life: created by name (unconfigured) -> `Configura` -> `Engancha` -> idle until `Comienza` or
// `ComienzaPorMensaje` -> current while `IsActiva`: `Paso` every tick, events and further orders
// offered -> ends on its own or through `Finaliza` -> `Aborta` and the destructor when the
// behaviour is released.
#pragma once

#include <cstdint>

class Bicho;
class ComporUsuario;
class FlujoGrabaCarga;
class Motor;
class NodoDatos;
struct Orden;
struct ParametrosPersonaje;

// Why an action is told to end.
enum MotivoFinAccion : int32_t {
    FIN_MUERTE = 0,  // the character's life reached zero
    FIN_ORDEN = 1,  // replaced by an order
    FIN_TELETRANSPORTE = 2,
    FIN_ORDEN_CORRIENDO = 3,  // replaced by a run order (flag word 1)
    FIN_PROPIO = 4,  // ended by itself or by the behaviour
};

// The order results handed to the status record.
constexpr int32_t RESULTADO_ACEPTADA = 2;
constexpr int32_t RESULTADO_RECHAZADA = 5;

// The voice codes of the spoken replies.
enum VozRespuesta : int32_t {
    VOZ_MOVER = 1,
    VOZ_EMPEZAR = 2,
    VOZ_RECHAZO = 3,
    VOZ_HECHO = 4,
    VOZ_AGOTADO = 8,
};

// The motor of `b`, null without one; its movement state, blocked without a motor.
Motor* MotorDe(Bicho* b);
int32_t EstadoDelMotor(Bicho* b);

class AccionUsuario {
public:
    AccionUsuario() = default;
    AccionUsuario(const AccionUsuario&) = delete;
    AccionUsuario& operator=(const AccionUsuario&) = delete;

    // ---- Virtual operations, in slot order ----
    // Clears both bindings and the configured flag.
    virtual ~AccionUsuario();
    // Clears the bindings and the configured flag; a class first undoes its own effects when
    // configured.
    virtual void Aborta();
    // Marks the action configured and clears bindings, hit flag and result; 0.
    virtual int32_t Configura(const NodoDatos* nodo);
    // Binds the character and its behaviour: 1 when either is null, else 0.
    virtual int32_t Engancha(Bicho* bicho, ComporUsuario* compor);
    virtual int32_t Desengancha();
    // One tick of the running action; the base only clears the hit state (`Limpia`).
    virtual void Paso();
    // An order offered to the running action: whether it took it.
    virtual bool ProcesaOrden(const Orden* orden);
    // An event the behaviour passes on: whether the action handled it. The base takes the impact
    // (event 5) and nothing else.
    virtual bool ProcesaMensaje(int32_t codigo, void* datos);
    virtual void Comienza(const Orden* orden);
    virtual void ComienzaPorMensaje(int32_t codigo, void* datos);
    virtual void Finaliza(int32_t motivo);
    virtual bool IsActiva();
    // Whether a new order may end the action.
    virtual bool IsCancelable();
    // Whether a go-to order with flag word 1 may end it even when it is not cancelable.
    virtual bool IsCancelableCorriendo();
    // Whether the action survives a teleport.
    virtual bool IsIninterrumpible();
    virtual void AlTeletransportar();
    // Unless the hit flag is set, the interface plays the spoken reply for the bicho.
    virtual void NotificaMundo(Bicho* bicho, int32_t voz);
    // The action's id: its position in the action-name table; 0 in the base.
    virtual int32_t GetIdAccion();
    // Hands a pending result once to the record's order result and answers it; else 0.
    virtual int32_t EntregaResultado(ParametrosPersonaje* parametros);
    // `Serializa`, then on load binds the behaviour.
    virtual int32_t SerializaYReengancha(int32_t direccion, FlujoGrabaCarga* flujo, ComporUsuario* compor);
    // The world's save and load pass visits the character: a class that saved an entity by name
    // resolves it here.
    virtual void AlGrabarMundo();
    virtual void AlEntrarEnMundo();
    // Saves (1) or loads (0) the base fields: the configured flag and, when set, the character by
    // name, the hit flag, the result and its pending flag. 0, or 1 on failure. A class appends
    // its own fields when this part succeeded and the action is configured.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // Once the behaviour's impact state reads 2: clears the hit flag and the record's hit bit.
    virtual void Limpia();

    // ---- Helpers for the classes ----
    // The order is accepted: the spoken reply plays when the health manager allows, then result
    // 2, pending. Callers pass voice 1 (move) or 2 (start).
    void AceptaOrden(Bicho* bicho, int32_t voz);
    // The same with result 5; callers pass voice 3.
    void RechazaOrden(Bicho* bicho, int32_t voz);
    // The base part of every destructor.
    void Reinicia();
    // The first step of every class's load: bindings, hit flag and result cleared.
    void LimpiaAlCargar();
    void LimpiaEnlaces();

    bool IsConfigurada() const { return configurada != 0; }
    Bicho* GetBicho() const { return bicho; }
    ComporUsuario* GetCompor() const { return compor; }
    bool IsGolpeada() const { return golpeada != 0; }
    int32_t GetResultado() const { return resultado; }
    bool IsResultadoPendiente() const { return resultadoPendiente != 0; }

protected:
    // ---- Fields, in their order ----
    uint8_t configurada = 0;
    Bicho* bicho = nullptr;
    ComporUsuario* compor = nullptr;
    uint8_t golpeada = 0;  // the action handled an impact
    int32_t resultado = 0;
    uint8_t resultadoPendiente = 0;

private:
    void EntregaOrden(Bicho* personaje, int32_t voz, int32_t codigo);
};
