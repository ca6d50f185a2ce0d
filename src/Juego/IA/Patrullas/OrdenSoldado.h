// The order a patrol gives one of its soldiers: an order kind (0..37) and the parameters that kind
// uses (an angle, a count of ticks or a random value, a movement or posture option, a world
// position, a speed and a run flag, a character or object, a target, a scenic pose, a jail
// index). The patrol builds one on the stack, hands it to a member and throws it away; the
// soldier's patroller behaviour keeps its own copy and carries it out.
//
// Every constructor clears the whole record and sets the defaults (option -1, everything else
// zero, no object, empty target) before the fields it is given. The kinds that carry only one
// integer (angle, option, value, jail index) are built with the named makers below, since the
// four would read alike as overloads.
//
// The object and the target are tracked links: once the character or object is destroyed they
// read null, in this record and in every copy of it.
//
// Members that are not patrol soldiers cannot take orders; they are told some kinds as events
// (`GetEventoNoPatrullero`).
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Motores/Ruta.h"
#include "Juego/Personajes/AUDetenido.h"
#include "base/EnlaceLista.h"

class Bicho;
class FlujoGrabaCarga;

// The order kinds as the patrol sends them.
enum TipoOrdenSoldado : uint32_t {
    ORDEN_NINGUNA = 0,  // marks the order done
    ORDEN_INVISIBLE = 1,  // script "SET_INVISIBLE" with a true argument
    ORDEN_VISIBLE = 2,  // script "SET_INVISIBLE" with a false argument
    ORDEN_VIGILAR = 3,  // watch the target
    ORDEN_IR = 4,  // go to the position
    ORDEN_SEGUIR = 5,  // follow the target character
    ORDEN_PASAR = 6,  // go through the passage object
    ORDEN_IR_A_PUNTO = 7,  // move to a route point
    ORDEN_IR_Y_ENCARAR = 8,  // go to the position and face the angle
    ORDEN_GUARDAR_ARMA = 9,
    ORDEN_REGISTRAR = 10,
    ORDEN_ENCARAR = 11,  // turn to the angle
    ORDEN_MIRAR = 12,  // turn to the position
    ORDEN_MIRAR_MUERTO = 13,
    ORDEN_DISPARAR_POS = 14,  // script "DISPARA_POS"
    ORDEN_POSTURA = 15,  // option: 0 standing, 1 kneeling, 5 crouching
    ORDEN_PARAR = 16,
    ORDEN_FANTASMA = 17,
    ORDEN_NO_FANTASMA = 18,
    ORDEN_PERSECUCION = 21,  // target and a random value 0..8
    ORDEN_ATACAR = 22,
    ORDEN_ATACAR_CONOCIDO = 23,
    ORDEN_ESPERAR = 24,  // value: ticks (-1 for ever)
    ORDEN_BUSCAR = 25,
    ORDEN_PATADA = 26,  // object: the character kicked
    ORDEN_REPRENDER = 27,
    ORDEN_ESCANEAR = 29,
    ORDEN_DEJAR_ESCANEAR = 30,
    ORDEN_COGER = 31,  // object: the item picked up
    ORDEN_BUSQUEDA = 32,
    ORDEN_POSE = 33,  // the pose of a "POSE_COSTUMBRISTA" step
    ORDEN_FIN_RUTA = 34,
    ORDEN_GRITAR_ALARMA = 35,
    ORDEN_A_CARCEL = 36,  // last value: the jail index
    ORDEN_ALARMA = 37,
    NUM_TIPOS_ORDEN = 38,
};

// The events members that are not patrol soldiers are told instead of orders (the held
// character's action reads them).
constexpr int32_t EVENTO_ORDEN_A_CARCEL = AUDetenido::EVENTO_A_CARCEL;  // 54: the jail index
constexpr int32_t EVENTO_ORDEN_PARA = AUDetenido::EVENTO_PARA;  // 55: no parameter
constexpr int32_t EVENTO_ORDEN_SIGUE = AUDetenido::EVENTO_SIGUE;  // 57: the position
constexpr int32_t EVENTO_ORDEN_A_FILA = AUDetenido::EVENTO_A_FILA;  // 58: {position, angle}

// An order told as an event: its code and the parameter, which points into this record (or into
// the order it came from), so it lives as long as both.
struct EventoOrden {
    int32_t codigo = EVENTO_ORDEN_PARA;
    void* parametro = nullptr;
    PuntoFilaPatrulla fila;  // event 58's record
};

class OrdenSoldado {
public:
    // The speed value that means the soldier's own speed: walking, or running when the run flag
    // is set.
    static constexpr float VELOCIDAD_PROPIA = 1e8f;
    static constexpr float VELOCIDAD_ANDANDO = 3.5f;
    static constexpr float VELOCIDAD_CORRIENDO = 6.5f;
    // The option when none is given.
    static constexpr int32_t SIN_OPCION = -1;

    // Kind only.
    explicit OrdenSoldado(uint32_t tipo = ORDEN_NINGUNA);
    OrdenSoldado(uint32_t tipo, const PosMundo& posicion);
    OrdenSoldado(uint32_t tipo, Bicho* objeto);
    OrdenSoldado(uint32_t tipo, const PosMundo& posicion, uint32_t angulo, float velocidad, uint8_t corre,
                 int32_t opcion);
    OrdenSoldado(uint32_t tipo, const PosMundo& posicion, float velocidad, uint8_t corre, int32_t opcion);
    OrdenSoldado(uint32_t tipo, Bicho* objeto, float velocidad, uint8_t corre, int32_t opcion);
    OrdenSoldado(uint32_t tipo, const ReferenciaObjetivo& objetivo, float velocidad, uint8_t corre, int32_t opcion);
    OrdenSoldado(uint32_t tipo, const ReferenciaObjetivo& objetivo);
    OrdenSoldado(uint32_t tipo, const PoseRuta& pose);
    // Every field; the copy's object and target are linked to the same character and object.
    OrdenSoldado(const OrdenSoldado& otra);
    OrdenSoldado& operator=(const OrdenSoldado& otra);
    ~OrdenSoldado() = default;

    // The one-integer kinds.
    static OrdenSoldado ConAngulo(uint32_t tipo, uint32_t angulo);
    static OrdenSoldado ConOpcion(uint32_t tipo, int32_t opcion);
    static OrdenSoldado ConValor(uint32_t tipo, int32_t valor);
    static OrdenSoldado ConUltimoValor(uint32_t tipo, int32_t ultimoValor);

    // Back to a record of the kind with the defaults.
    void Limpia(uint32_t nuevoTipo);

    // The speed the soldier moves at: the order's own, or for `VELOCIDAD_PROPIA` the walking
    // speed (3.5), or the running one (6.5) when the run flag is set.
    float GetVelocidadReal() const;
    // Whether the kind is one of the target kinds (19, 21, 22, 23, 32), whose acceptance the
    // soldier marks until its next tick.
    static bool IsTipoObjetivo(uint32_t tipo);
    // The event a member that is not a patrol soldier is told: kinds 4 and 7 event 57 with the
    // position, kind 8 event 58 with the position and the angle, kind 36 event 54 with the jail
    // index, every other kind event 55 without parameter. The parameter points into this order or
    // into `salida`.
    void GetEventoNoPatrullero(EventoOrden& salida) const;

    // Field by field the same record: kind, angle, value, option, position, speed, run flag,
    // object, target (the same character, the same dummy, the same cached positions), pose and
    // last value.
    bool IsIgual(const OrdenSoldado& otra) const;

    // Saves (non-zero) or loads (0): kind, speed and run flag, then angle, value, option and last
    // value, the position, the object by name, the target reference, the pose's position and its
    // angle, two animations and share. A kind outside 0..37 or a run flag other than 0 or 1 fails
    // the load. 0, or 1 when the stream fails.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint32_t GetTipo() const { return tipo; }
    uint32_t GetAngulo() const { return angulo; }
    int32_t GetValor() const { return valor; }
    int32_t GetOpcion() const { return opcion; }
    const PosMundo& GetPosicion() const { return posicion; }
    float GetVelocidad() const { return velocidad; }
    uint8_t GetCorre() const { return corre; }
    // The character or object; null once destroyed.
    Bicho* GetObjeto() const;
    const ReferenciaObjetivo& GetObjetivo() const { return objetivo; }
    ReferenciaObjetivo& GetObjetivo() { return objetivo; }
    const PoseRuta& GetPose() const { return pose; }
    int32_t GetUltimoValor() const { return ultimoValor; }

    void SetTipo(uint32_t valorTipo) { tipo = valorTipo; }
    void SetAngulo(uint32_t valorAngulo) { angulo = valorAngulo; }
    void SetValor(int32_t nuevoValor) { valor = nuevoValor; }
    void SetOpcion(int32_t valorOpcion) { opcion = valorOpcion; }
    void SetPosicion(const PosMundo& valorPosicion) { posicion = valorPosicion; }
    void SetVelocidad(float valorVelocidad) { velocidad = valorVelocidad; }
    void SetCorre(uint8_t valorCorre) { corre = valorCorre; }
    void SetObjeto(Bicho* bicho);
    void SetUltimoValor(int32_t valorUltimo) { ultimoValor = valorUltimo; }

private:
    uint32_t tipo = ORDEN_NINGUNA;
    uint32_t angulo = 0;
    int32_t valor = 0;
    int32_t opcion = SIN_OPCION;
    PosMundo posicion;
    float velocidad = 0.0f;
    uint8_t corre = 0;
    Enlace<Bicho> objeto;
    ReferenciaObjetivo objetivo;
    PoseRuta pose{};
    int32_t ultimoValor = 0;
};
