// The riding action of a player character (action 4): walk up to a vehicle or another carrier with
// a cabin and board it, stay aboard as driver or passenger, pass the driving and gun orders on to
// the vehicle as events, change suits aboard, and get off again. The seats, the engine and the
// gun are the vehicle's: the action reaches the passenger part of the character and the cabin of
// the vehicle through `ServiciosPasajeros`, keyboard driving and the balloon through
// `ServiciosPersonajes`, and only sends events to the vehicle entity.
//
// Ending the action never takes the character out of the vehicle: it stays seated.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/EnlaceLista.h"

struct Orden;

// The record of event 7 (drive to a point) a vehicle receives: x, y, z, a word left unfilled and
// the run word.
struct DestinoVehiculo {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    int32_t reservado = 0;
    int32_t correr = 0;
};

// The events a vehicle or a seat receives from the riding actions.
enum EventoVehiculo : int32_t {
    EV_VEHICULO_CONDUCE_A_PUNTO = 7,
    EV_VEHICULO_PARA = 9,
    EV_VEHICULO_DISPARA_BICHO = 10,
    EV_VEHICULO_DISPARA_POSICION = 11,
    EV_VEHICULO_TANQUE_MONTADO = 15,  // a tank's cabin, on boarding
    EV_VEHICULO_TECLADO_SI = 16,
    EV_VEHICULO_TECLAS = 17,  // 7 bytes
    EV_VEHICULO_TECLADO_NO = 18,
    EV_GLOBO_ATERRIZA = 260,
    EV_GLOBO_DESPEGA = 261,
    EV_GLOBO_PARA = 262,
    EV_GLOBO_VE_A_PUNTO = 263,
};

// The 7 key bytes of a keyboard-driving order, in the order the vehicle reads them.
void TeclasConduccion(const Orden& orden, uint8_t (&teclas)[7]);

class AUUsarVehiculo : public AccionUsuario {
public:
    static constexpr int32_t ID = 4;

    enum EstadoVehiculo : int32_t {
        VEHICULO_INACTIVA = 0,
        VEHICULO_ANDANDO = 1,  // walking to the vehicle
        VEHICULO_A_BORDO = 2,
        VEHICULO_LEVANTANDOSE = 4,  // standing up before boarding
        VEHICULO_BAJANDO = 5,
        VEHICULO_PARANDO = 6,  // the walk being stopped
    };

    // Cabin types that change what the action does.
    static constexpr int32_t HABITACULO_TANQUE = 4;
    // The balloon's states that take a destination.
    static constexpr int32_t GLOBO_EN_VUELO = 3;
    static constexpr int32_t GLOBO_PARADO = 4;

    // Bits published into the status record.
    static constexpr uint32_t BANDERA_CONDUCE_TECLADO = 0x20;
    static constexpr uint32_t BANDERA_A_BORDO = 0x40;
    static constexpr uint32_t BANDERA_BAJANDO = 0x4000;
    static constexpr uint32_t POSIBLE_DISPARAR_VEHICULO = 0x1000000;

    // The events the character's behaviour passes on.
    static constexpr int32_t EVENTO_CHOQUE = 38;  // data: the entity collided with
    static constexpr int32_t EVENTO_EMPIEZA_A_BORDO = 243;

    ~AUUsarVehiculo() override;
    void Aborta() override;
    // Every field cleared; the base's; "PUEDE_DISPARAR". 0, or 1 when the base fails.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // Events 38 and 243 are taken; the rest goes to the base.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    // The same for every reason: the walk stopped, keyboard driving off; the character stays seated.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != VEHICULO_INACTIVA; }
    // Getting off cannot be cut short.
    bool IsCancelable() override { return estado != VEHICULO_BAJANDO; }
    // Only the walk to the vehicle is ended by a teleport.
    bool IsIninterrumpible() override { return estado != VEHICULO_ANDANDO; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; then the state and the three flags (7 bytes), the vehicle by name, the suit
    // reference and the shooting flag.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetVehiculo() const { return vehiculo; }
    bool IsControlTeclado() const { return controlTeclado != 0; }
    bool IsContactoVehiculo() const { return contactoVehiculo != 0; }
    bool IsBajadaAlAgua() const { return bajadaAlAgua != 0; }
    bool IsPuedeDisparar() const { return puedeDisparar != 0; }

private:
    void LimpiaCampos();
    void Monta(const Orden& orden);
    // The character takes a seat in the vehicle.
    void SubeA(Bicho* v);
    void Baja();
    void ConduceAPunto(const Orden& orden);
    void DejaDeConducir();
    void EmpiezaTeclado();
    void TerminaTeclado();
    // The first carried suit of that sub-kind and variant is put on (a worn one taken off first).
    void PonTraje(int32_t subtipo, int32_t variante);
    bool IsConductor() const;
    bool IsConducible(const Bicho* v) const;

    int32_t estado = VEHICULO_INACTIVA;
    uint8_t controlTeclado = 0;  // keyboard driving switched on by this action
    uint8_t contactoVehiculo = 0;  // the last collision named the vehicle
    uint8_t bajadaAlAgua = 0;
    Bicho* vehiculo = nullptr;
    EnlaceLista traje;  // the suit found for a suit order, only while it is handled
    uint8_t puedeDisparar = 0;  // "PUEDE_DISPARAR"
};
