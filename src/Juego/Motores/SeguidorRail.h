// The follower of a rail patrol: a computer-driven vehicle's driver owns one, configures it from its
// "RECPATRULLA_RAIL" data (`BancoRutasRail`), binds the vehicle, the vehicle route support and the
// turret controller, starts it and steps it every tick. It runs the current route's steps one
// after the other, each until it completes, and talks to the vehicle by events.
#pragma once

#include <cstdint>

#include "Juego/Motores/RutasRail.h"
#include "base/Vectores.h"

class Bicho;
class SoporteRutaVehiculo;
class TorretaRail;

// The follower's states.
enum EstadoSeguidorRail : int32_t {
    SEGUIDOR_RAIL_NINGUNO = 0,
    SEGUIDOR_RAIL_FALLO = 1,  // the configuration failed
    SEGUIDOR_RAIL_TERMINADO = 2,
    SEGUIDOR_RAIL_CONDUCIENDO = 3,
    SEGUIDOR_RAIL_ESPERANDO = 4,
    SEGUIDOR_RAIL_GIRANDO_TORRETA = 5,
    SEGUIDOR_RAIL_DISPARANDO = 6,
    SEGUIDOR_RAIL_CONFIGURADO = 7,
    SEGUIDOR_RAIL_ESPERANDO_EVENTO = 8,
};

// The events the follower sends the vehicle (what it does with them is its driver's and motor's).
constexpr int32_t EVENTO_RAIL_DISPARA = 11;  // parameter: the target, a Vector3D
constexpr int32_t EVENTO_RAIL_DEJA_DISPARAR = 12;
constexpr int32_t EVENTO_RAIL_MARCHA = 19;  // parameter: the gear, an int32_t (3 stops)
constexpr int32_t EVENTO_RAIL_CONDUCTOR = 20;  // parameter: the bicho in the driver's seat
// The event the follower receives: a mission event, its code the parameter.
constexpr int32_t EVENTO_RAIL_EVENTO_MISION = 50;

// Wait bits.
constexpr uint32_t ESPERA_RAIL_LLEGADA = 0x1;
constexpr uint32_t ESPERA_RAIL_TORRETA = 0x2;

class SeguidorRail {
public:
    // Reads "RECPATRULLA_RAIL" of the data node: state 7 and paused when it holds routes, else 1.
    int32_t Configura(const NodoDatos* nodo);
    void SetSoporteRuta(SoporteRutaVehiculo* soporte) { soporteRuta = soporte; }
    void SetGeometria(TorretaRail* torreta) { geometria = torreta; }
    // Binds the vehicle and queues its driver with the mission logic for every awaited event: the
    // driver given (the behaviour that owns the follower knows its own bicho), else the one seated
    // in the vehicle's cabin.
    void SetVehiculo(Bicho* nuevo, Bicho* nuevoConductor = nullptr);
    // The same after a load: the mission logic kept its own queue of awaited events, so nothing is
    // queued again.
    void VinculaTrasCargar(Bicho* nuevo, Bicho* nuevoConductor)
    {
        vehiculo = nuevo;
        conductor = nuevoConductor;
    }
    Bicho* GetVehiculo() const { return vehiculo; }
    // Hands the vehicle its driver (event 20), then runs from the next step.
    void Arranca();
    // Selects the route by name and runs it from its head; 1 when there is no such route.
    int32_t SetRuta(const char* nombre);
    void Actualiza();
    void Pausa();
    void ContinuaPaso();
    // Event 50 carrying exactly the awaited code ends an event wait.
    void RecibeEvento(int32_t codigo, uint32_t parametro);

    int32_t GetEstado() const { return estado; }
    bool IsPausado() const { return pausado != 0; }
    uint32_t GetEsperas() const { return esperas; }
    int32_t GetContador() const { return contador; }
    int32_t GetPalabraFin() const { return palabraFin; }
    uint32_t GetEventoEsperado() const { return eventoEsperado; }
    BancoRutasRail& GetBanco() { return banco; }
    // The save block, one routine both ways: the configured and paused flags, the wait flags, the
    // state, the end word, the route bank (`BancoRutasRail::Graba`), the wait counter, the fire
    // pending flag and target, the event received flag, the awaited code and the reversing flags.
    // The vehicle, its route support and the turret are bound again by the owner. A load that
    // fails (a state out of range, a bad bank) leaves the follower empty in state 1 (1).
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

private:
    // Runs the current step and those that end at once, until one must wait or the route ends.
    void EjecutaPaso();
    void AvanzaYEjecuta();
    void OrdenaTorreta(const PasoRutaRail& paso);
    void EnviaMarcha(int32_t marcha);
    void EnviaConductor();
    bool IsTorretaLista() const;

    uint8_t configurado = 0;
    uint8_t pausado = 0;
    uint32_t esperas = 0;
    int32_t estado = SEGUIDOR_RAIL_NINGUNO;
    int32_t palabraFin = 0;  // 3 when the route ends, 4 when paused
    Bicho* vehiculo = nullptr;
    Bicho* conductor = nullptr;
    SoporteRutaVehiculo* soporteRuta = nullptr;
    BancoRutasRail banco;
    TorretaRail* geometria = nullptr;
    int32_t contador = 0;
    uint8_t disparoPendiente = 0;
    Vector3D objetivoDisparo;
    uint8_t eventoRecibido = 0;
    uint32_t eventoEsperado = 0;
    uint32_t flagsMarcha = 1;  // bit 0: reversing allowed
};
