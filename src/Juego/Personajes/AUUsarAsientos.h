// Four small actions that give a player character a place inside a vehicle: climb into its
// interior (34), take the driver's seat and drive (35), take the gunner's seat and fire (36), leave
// through a hatch (37). They share one pattern: walk up to the target entity, stand up when
// crouched, send the target a request event whose answer says whether the character is admitted,
// then wait for the target's message that the move is complete. The interior, the seats and the
// hatch are behaviours of the vehicle; the actions only send them events.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

struct Orden;

// The record sent with a request event; the receiver writes the answer (0 admitted).
struct PeticionAsiento {
    Bicho* personaje = nullptr;
    int32_t respuesta = 0;
};

// The record of event 7 a driver's seat receives.
struct DestinoAsiento {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint8_t correr = 0;
};

// The record of event 11 a gunner's seat receives.
struct PosicionAsiento {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    int32_t escenario = -1;
};

// The events between a character and the interior, seats and hatches.
enum EventoAsiento : int32_t {
    EV_PIDE_INTERIOR = 102,
    EV_EN_INTERIOR = 103,
    EV_PIDE_ASIENTO = 104,
    EV_EN_ASIENTO = 105,
    EV_DEJA_ASIENTO_VEHICULO = 106,
    EV_PIDE_ESCOTILLA = 107,
    EV_FUERA_POR_ESCOTILLA = 108,
};

// The shared walk, stand-up and request steps. Each class says which of its states walks, waits
// for the answer and stands up, and which events it sends and expects.
class AUAccesoVehiculo : public AccionUsuario {
public:
    static constexpr int32_t ESTADO_LEVANTANDOSE = 3;

    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    bool IsActiva() override { return estado != 0; }
    // A state, the target (by name) and the class's own bytes.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }

protected:
    AUAccesoVehiculo(int32_t andando, int32_t esperando, int32_t peticion, int32_t ultimoEstado)
        : estadoAndando(andando), estadoEsperando(esperando), eventoPeticion(peticion), estadoMaximo(ultimoEstado)
    {}
    // Walks to the target with approach kind 2: false when the walk is refused.
    bool Aproxima(Bicho* destino, const Orden& orden);
    // The target is asked to admit the character: waits for the answer, or ends when refused.
    void Pide();
    // The class's fields after the state and the target; its own bytes.
    virtual void LimpiaPropios() {}
    virtual int32_t SerializaPropios(int32_t, FlujoGrabaCarga*) { return 0; }
    // Whether a failed load clears the bindings (every class but the driver's).
    virtual bool IsLimpiaAlFallar() const { return true; }
    // The states a load accepts.
    virtual bool IsEstadoValido(int32_t e) const { return e >= 0 && e <= estadoMaximo; }
    void LimpiaCampos();

    int32_t estado = 0;
    Bicho* objetivo = nullptr;  // the interior, seat or hatch

private:
    const int32_t estadoAndando;
    const int32_t estadoEsperando;
    const int32_t eventoPeticion;
    const int32_t estadoMaximo;
};

class AUUsarInteriorVehiculo : public AUAccesoVehiculo {
public:
    static constexpr int32_t ID = 34;
    enum : int32_t { INTERIOR_DENTRO = 1, INTERIOR_ANDANDO = 2, INTERIOR_PARANDO = 4 };
    static constexpr uint32_t POSIBLE_INTERIOR_3 = 0x2;
    static constexpr uint32_t POSIBLE_INTERIOR_4 = 0x80000000u;
    static constexpr uint32_t BANDERA_DENTRO = 0x4000;

    AUUsarInteriorVehiculo() : AUAccesoVehiculo(INTERIOR_ANDANDO, INTERIOR_DENTRO, EV_PIDE_INTERIOR, INTERIOR_PARANDO)
    {}
    // Orders 37 and 21.
    bool ProcesaOrden(const Orden* orden) override;
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Paso() override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return estado != INTERIOR_DENTRO; }
    bool IsIninterrumpible() override
    {
        return estado == 0 || estado == ESTADO_LEVANTANDOSE || estado == INTERIOR_PARANDO;
    }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
};

// What the driver's and the gunner's seats share: walking, waiting and the seated state.
class AUUsarAsiento : public AUAccesoVehiculo {
public:
    enum : int32_t { ASIENTO_ANDANDO = 1, ASIENTO_ESPERANDO = 2, ASIENTO_SENTADO = 5 };

    bool IsCancelable() override { return estado != ASIENTO_ESPERANDO; }
    bool IsIninterrumpible() override
    {
        return estado != ASIENTO_ANDANDO && estado != ASIENTO_ESPERANDO && estado != ASIENTO_SENTADO;
    }

protected:
    AUUsarAsiento() : AUAccesoVehiculo(ASIENTO_ANDANDO, ASIENTO_ESPERANDO, EV_PIDE_ASIENTO, ASIENTO_SENTADO) {}
    // Orders 38 and 39: a seat in the character's scene, unless already seated.
    void Sientate(const Orden& orden, bool yaSentado);
    // Order 42: the main view between the character and the vehicle carrying it.
    void CambiaVista();
    void PublicaPosible(ParametrosPersonaje* parametros, uint32_t bit) const;
    // The seats have no state 4.
    bool IsEstadoValido(int32_t e) const override { return e != 4 && AUAccesoVehiculo::IsEstadoValido(e); }
};

class AUUsarAsientoConductor : public AUUsarAsiento {
public:
    static constexpr int32_t ID = 35;
    static constexpr uint32_t POSIBLE_CONDUCTOR = 0x2000;

    bool ProcesaOrden(const Orden* orden) override;
    // Message 105: driving; keyboard driving starts by itself for the selected character.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Finaliza(int32_t motivo) override;
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;

    bool IsConduciendo() const { return conduciendo != 0; }
    bool IsControlTeclado() const { return controlTeclado != 0; }

private:
    bool IsSentadoConduciendo() const { return estado == ASIENTO_SENTADO && conduciendo != 0; }
    void LimpiaPropios() override { conduciendo = controlTeclado = 0; }
    int32_t SerializaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;
    bool IsLimpiaAlFallar() const override { return false; }

    uint8_t conduciendo = 0;
    uint8_t controlTeclado = 0;
};

class AUUsarAsientoArtillero : public AUUsarAsiento {
public:
    static constexpr int32_t ID = 36;
    static constexpr uint32_t POSIBLE_ARTILLERO = 0x4000;

    bool ProcesaOrden(const Orden* orden) override;
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Finaliza(int32_t motivo) override;
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;

    bool IsSentado() const { return sentado != 0; }

private:
    void LimpiaPropios() override { sentado = 0; }
    int32_t SerializaPropios(int32_t direccion, FlujoGrabaCarga* flujo) override;

    uint8_t sentado = 0;
};

class AUUsarEscotilla : public AUAccesoVehiculo {
public:
    static constexpr int32_t ID = 37;
    enum : int32_t { ESCOTILLA_ANDANDO = 1, ESCOTILLA_ESPERANDO = 2 };
    static constexpr uint32_t POSIBLE_ESCOTILLA = 0x8000;

    AUUsarEscotilla() : AUAccesoVehiculo(ESCOTILLA_ANDANDO, ESCOTILLA_ESPERANDO, EV_PIDE_ESCOTILLA, ESTADO_LEVANTANDOSE)
    {}
    bool ProcesaOrden(const Orden* orden) override;
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Finaliza(int32_t motivo) override;
    bool IsCancelable() override { return estado != ESCOTILLA_ESPERANDO; }
    bool IsIninterrumpible() override { return estado != ESCOTILLA_ANDANDO && estado != ESCOTILLA_ESPERANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
};
