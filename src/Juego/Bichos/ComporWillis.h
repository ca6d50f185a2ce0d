// The behaviour of the light cross-country car ("WILLIS", "KUBEL", "SCOUT"). It does not move the
// car: the car's motor does. It keeps the engine states and their sounds (`GestorEstadosVehiculo`)
// in step with what the motor and the cabin do: the engine starts when a driver sits down or when
// the car enters the world already running, idles when the motor stops with a driver aboard, takes
// the speed asked for by the driving keys (a drop in speed waits for its countdown) and shuts down
// when the driver's seat is left. It takes impacts through its impact receiver and becomes a
// neutral wreck when the receiver reports it destroyed. Published as kind 23, with the vehicle
// record as kind data.
//
// Life: created by name -> `Inicializa` (0, or 1 and nothing kept) -> `SetDueno` -> `PostActualiza`
// each time the car is made ready to enter the world -> `Actualiza` every tick -> `Libera`.
// A car that starts as a ghost ("EMPIEZA_FANTASMA") leaves the world lists and is hidden when it is
// made ready, until something brings it in.
#pragma once

#include <cstdint>

#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/GestorEstadosVehiculo.h"
#include "Juego/Bichos/MarcoLocal.h"
#include "base/Vectores.h"

class Motor;
class ReceptorImpactos;
struct OcupacionPlaza;

// The car as others read it through the owner's kind data.
struct RegistroVehiculo {
    int32_t codigo = 0;  // the model: 0 "WILLIS", 1 "KUBEL", 2 "SCOUT"
    uint8_t enMovimiento = 0;  // the motor's speed exceeds 0.5
    Bicho* dueno = nullptr;
};

class ComporWillis : public Compor {
public:
    static constexpr int32_t EVENTO_IMPACTO = 5;
    static constexpr int32_t EVENTO_PARA = 9;
    static constexpr int32_t EVENTO_TECLAS = 17;  // parameter: 7 bytes of keys
    static constexpr int32_t EVENTO_ORDEN_MOTOR = 19;  // parameter: an int32_t command
    static constexpr int32_t EVENTO_SENTADO = 20;  // parameter: the bicho that took a seat
    static constexpr int32_t EVENTO_PLAZA_DEJADA = 21;  // parameter: the seat's occupant record
    static constexpr int32_t EVENTO_REPARA = 30;
    // How many quiet ticks in a row start the wait before the car is marked never highlighted.
    static constexpr int32_t TICKS_QUIETO = 6;

    ComporWillis() = default;
    ~ComporWillis() override;

    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // 1, with nothing kept, for an unknown "TIPO_EXACTO", no "VEL", an impact receiver that is
    // missing or does not read, engine states that do not configure, or an animation or
    // passenger manager asked for ("GESTOR_ANIMACIONES", "GESTOR_PASAJEROS"): this car has none.
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void PostActualiza() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    GestorEstadosVehiculo& GetEstados() { return estados; }
    const RegistroVehiculo& GetRegistro() const { return registro; }
    ReceptorImpactos* GetReceptor() const { return receptor; }
    bool IsVivo() const { return vivo != 0; }
    bool IsMarchaAtras() const { return marchaAtras != 0; }
    bool IsEstropeado() const { return estropeado != 0; }
    bool IsFantasma() const { return empiezaFantasma != 0; }
    bool IsBajadaPendiente() const { return bajadaPendiente != 0; }
    int32_t GetEleccionVelocidad() const { return eleccionVelocidad; }
    float GetVelocidad(int32_t eleccion) const { return eleccion >= 0 && eleccion < 3 ? velocidades[eleccion] : 0.0f; }
    uint32_t GetGiro() const { return giro; }
    bool IsUltimoQuieto() const { return ultimoQuieto != 0; }

private:
    void Vacia();
    Motor* GetMotorDueno() const;
    OcupacionPlaza* GetConductor() const;
    void CompruebaMarchaAtras(OcupacionPlaza* conductor);
    void PruebaQuietud();
    void Teclas(const uint8_t* teclas);
    void OrdenMotor(int32_t orden);
    void Impacto(void* parametro);
    void PonAnimacionConductor(OcupacionPlaza* conductor, bool atras);
    int32_t SerializaCampos(int32_t d, FlujoGrabaCarga* f);

    uint8_t empiezaFantasma = 0;  // "EMPIEZA_FANTASMA"
    float velocidades[3] = {};  // "VEL": "NORMAL", "RAPIDA", "SUPER_RAPIDA"
    uint32_t giro = 0;  // "VEL"."GIRO" as a binary angle
    uint8_t controlManual = 0;
    int32_t eleccionVelocidad = 0;  // 0 normal, 1 fast, 2 super fast
    int32_t tipoReceptor = 0;  // 1 energy, 2 exact
    ReceptorImpactos* receptor = nullptr;
    uint8_t marchaAtras = 0;
    Vector3D ultimaPosicion;
    uint32_t ultimoAngulo = 0;
    GestorEstadosVehiculo estados;
    int32_t cuentaBajada = 0;
    int32_t ticksBajada = 0;  // "TICKS_PETICION_LARGA_A_CORTA"
    uint8_t bajadaPendiente = 0;
    uint8_t bajaANormal = 0;  // the pending change gives ST_MOVIENDOSE, else ST_MOVIENDOSE_RAPIDO
    uint8_t vivo = 0;
    uint8_t muriendo = 0;
    int32_t estadoPausa = 0;
    uint8_t marchaAtrasPausa = 0;
    uint8_t railes = 0;  // "RAILES"
    RegistroVehiculo registro;
    uint8_t comienzaArrancado = 0;  // "COMIENZAARRANCADO" (not saved)
    uint8_t esperaQuieto = 0;
    int32_t cuentaQuieto = 0;
    uint8_t ultimoQuieto = 0;
    uint8_t estropeado = 0;  // "ESTROPEADO"
    uint8_t desapareceAlMorir = 0;  // "DESAPARECE_AL_MORIR"
};
