// The movement engine of a bicho: the abstract base of every motor (pedestrians, animals, vehicles,
// boats, rail vehicles, lifts, mines, the shark, the balloon). It keeps the physical movement state
// of its owner: where it stood at the start of this tick and of the previous one, the state word
// that movement commands poll (`GetEstadoMovimiento`, EstadosMovimiento.h), the contacts of the
// tick, the manual-control keys and the run-over warning zones it owns. Everything that drives a
// motor (route followers, the path tool, the movement manager, the user actions) goes through the
// wide virtual interface of OperacionesMotor.inc; the base answers nearly all of it with "nothing".
//
// Motors are made by class name only (`RegistroMotor`), then bound and configured by `Configura`;
// only a configured motor does anything. The operations that need the whole entity are defined
// with the motors (src/Juego/Motores), the scenery step checks in MotorEscenario.cpp there.
#pragma once

#include <cstdint>

#include "Juego/Geometria/RejillaPoligonos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/CArrayDin.h"
#include "base/Vectores.h"

class AvisoAtropello;
class Bicho;
class Cable;
class Escenario;
class DescripcionFachada;
class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;
class TramoPoligono;
class VolumenColision;
class VolumenEspecial;
struct AristaManiobras;
struct NodoManiobras;
struct PosMundo;

// Bits of a motor's flag word that the base reads; the others belong to the concrete motors.
constexpr uint32_t MOTOR_CONTROL_MANUAL = 0x10;  // manual control is on
constexpr uint32_t MOTOR_AVISO_ATROPELLO = 0x40;  // run-over warning zones present

// Manual-control bits (`ControlManual`): two opposite pairs of keys, a side pair and two actions.
constexpr uint32_t CONTROL_ADELANTE = 0x01;
constexpr uint32_t CONTROL_ATRAS = 0x02;
constexpr uint32_t CONTROL_GIRA_IZQUIERDA = 0x04;
constexpr uint32_t CONTROL_GIRA_DERECHA = 0x08;
constexpr uint32_t CONTROL_LATERAL_IZQUIERDA = 0x10;
constexpr uint32_t CONTROL_LATERAL_DERECHA = 0x20;
constexpr uint32_t CONTROL_ACCION = 0x40;
constexpr uint32_t CONTROL_ACCION2 = 0x80;

// `marcaEmpuje` after a reset and after every load: a value no collision pass has yet.
constexpr int32_t MARCA_EMPUJE_INICIAL = 69;

// Motor kind codes (`colisionActiva`); non-zero takes part in body-against-body collisions.
enum TipoColisionMotor : int32_t {
    MOTOR_SIN_COLISION = 0,  // the pedestrian and the bounce motor
    MOTOR_TIPO_ORUGAS = 1,
    MOTOR_TIPO_RUEDAS = 2,
    MOTOR_TIPO_ZODIAC = 3,
    MOTOR_TIPO_OBJETO = 4,
    MOTOR_TIPO_RAILES = 5,
    MOTOR_TIPO_PUNTOS = 6,
    MOTOR_TIPO_MINA = 7,
    MOTOR_TIPO_TIBURON = 8,
    MOTOR_TIPO_ANIMAL = 10,
    MOTOR_TIPO_LANCHA_MOTORA = 11,
    MOTOR_TIPO_MAQUINA_TREN = 12,
    MOTOR_TIPO_GLOBO = 13,
};

// A contact the world's contact code hands a motor. The base keeps and saves all but the two
// further words; their meaning is the contact code's.
struct ContactoMotor {
    int32_t palabra1 = 0;
    int32_t palabra2 = 0;
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    int32_t palabra3 = 0;
    int32_t palabra4 = 0;
    uint8_t tipo = 0;  // 0 from AnadeContacto, 1 from AnadeContactoB
};

// A motor's proposed step for one tick, committed only once the scenery and collision checks
// accept it.
struct Desplazamiento {
    uint32_t angulo = 0;  // the new heading (binary angle)
    int32_t pasoAngulo = 0;  // the heading step of this tick
    Vector3D destino;
    PoligonoMapa* poligono = nullptr;  // the destination polygon
    int32_t palabra = 0;
    float dx = 0.0f;  // the step
    float dy = 0.0f;
};
// Field by field: heading, heading step, destination, polygon, the word, dx, dy.
int32_t GrabaCargaDesplazamiento(int32_t direccion, Desplazamiento* paso, FlujoGrabaCarga* flujo);

// A push one body gives another (`Empuja`).
struct Empuje {
    Bicho* bicho = nullptr;  // who pushes
    Vector3D posicion;
    float dx = 0.0f;
    float dy = 0.0f;
};

class Motor {
public:
    Motor();
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;
    // Releases the warning zones and the lists when configured, then frees the lists' storage.
    virtual ~Motor();

#define BRDL_OPERACION_MOTOR(Resultado, Nombre, Parametros, Cuerpo) virtual Resultado Nombre Parametros Cuerpo
#include "Juego/Navegacion/OperacionesMotor.inc"
#undef BRDL_OPERACION_MOTOR

    // ---- The base's own operations ------------------------------------------------------------

    // Everything back to its unbound state; the zones are forgotten, not freed (`Libera` frees
    // them). The lists keep their storage.
    void Reinicia();
    // Frees the warning zones when present (flag 0x40 cleared) and empties the three bicho and
    // special-volume lists.
    void LiberaZonasAtropello();
    // Appends the other bicho unless the owner's contact rank is below the other's.
    void AnadeContactoActivo(Bicho* otro);
    void AnadeContactoPasivo(Bicho* otro);
    // Appends a copy of the record with kind 0 (`AnadeContacto`) or 1 (`AnadeContactoB`); false
    // when the list cannot grow.
    bool AnadeContacto(const ContactoMotor* contacto);
    bool AnadeContactoB(const ContactoMotor* contacto);
    // Turns manual control on from a clean state; false when it was on already.
    bool EmpiezaControlManual();
    // One tick of manual control with the keys held now: calls the control operations the keys
    // ask for and keeps the quick-turn state; answers the bits.
    uint32_t ControlManual(uint32_t bits);

    // The keys of the last call (`control`) and of the one before (`controlAnterior`): a key of a
    // pair counts only without its opposite.
    bool IsAdelante() const { return Solo(control, CONTROL_ADELANTE, CONTROL_ATRAS); }
    bool IsAtras() const { return Solo(control, CONTROL_ATRAS, CONTROL_ADELANTE); }
    bool IsGiraIzquierda() const { return Solo(control, CONTROL_GIRA_IZQUIERDA, CONTROL_GIRA_DERECHA); }
    bool IsGiraDerecha() const { return Solo(control, CONTROL_GIRA_DERECHA, CONTROL_GIRA_IZQUIERDA); }
    bool IsLateralIzquierda() const { return Solo(control, CONTROL_LATERAL_IZQUIERDA, CONTROL_LATERAL_DERECHA); }
    bool IsLateralDerecha() const { return Solo(control, CONTROL_LATERAL_DERECHA, CONTROL_LATERAL_IZQUIERDA); }
    bool IsAccion() const { return (control & CONTROL_ACCION) != 0; }
    bool IsAccion2() const { return (control & CONTROL_ACCION2) != 0; }
    bool IsAdelanteAnterior() const { return Solo(controlAnterior, CONTROL_ADELANTE, CONTROL_ATRAS); }
    bool IsAtrasAnterior() const { return Solo(controlAnterior, CONTROL_ATRAS, CONTROL_ADELANTE); }
    bool IsGiraIzquierdaAnterior() const { return Solo(controlAnterior, CONTROL_GIRA_IZQUIERDA, CONTROL_GIRA_DERECHA); }
    bool IsGiraDerechaAnterior() const { return Solo(controlAnterior, CONTROL_GIRA_DERECHA, CONTROL_GIRA_IZQUIERDA); }
    bool IsLateralIzquierdaAnterior() const
    {
        return Solo(controlAnterior, CONTROL_LATERAL_IZQUIERDA, CONTROL_LATERAL_DERECHA);
    }
    bool IsLateralDerechaAnterior() const
    {
        return Solo(controlAnterior, CONTROL_LATERAL_DERECHA, CONTROL_LATERAL_IZQUIERDA);
    }
    bool IsAccionAnterior() const { return (controlAnterior & CONTROL_ACCION) != 0; }
    bool IsAccion2Anterior() const { return (controlAnterior & CONTROL_ACCION2) != 0; }
    bool IsGiroRapido() const { return giroRapido != 0; }

    // Whether the owner could stand at the point on the polygon, with its own heading or with the
    // given one: a valid destination for this motor that no other bicho occupies.
    bool IsLugarLibre(const Vector3D& punto, PoligonoMapa* poligono);
    bool IsLugarLibreConRumbo(const Vector3D& punto, PoligonoMapa* poligono, uint32_t rumbo);

    // ---- Scenery step checks (MotorEscenario.cpp) ---------------------------------------------

    // The vehicle-like motors' second chance for a refused step: by the owner's collision volume
    // (cylinder, polygon or point), the step is tested against the scene and, where blocked, slid
    // along the obstacle. True when the step, possibly corrected, is acceptable.
    bool CompruebaPasoEscenario(Desplazamiento* paso);
    // The point check with a polygon filter (also the pedestrian's state handlers).
    bool CompruebaMovimientoEscenario(Desplazamiento* paso, VolumenColision* volumen, FiltroPoligono filtro);
    // The plain slide over walkable polygons, without filter (the pedestrian's state handlers).
    bool CompruebaLimiteEscenario(Desplazamiento* paso, VolumenColision* volumen);
    bool CompruebaCilindroEscenario(Desplazamiento* paso, VolumenColision* volumen);
    bool CompruebaPoligonoEscenario(Desplazamiento* paso, VolumenColision* volumen);
    // Turns the step's heading away from nearby walls before the step is checked (the tracked,
    // wheeled and motorboat motors).
    void AjustaRumboParedes(Desplazamiento* paso, const uint32_t* rumboMovimiento, uint32_t* rumboDestino);

    // ---- State ---------------------------------------------------------------------------------

    bool IsConfigurado() const { return configurado != 0; }
    Bicho* GetBicho() const { return bicho; }
    uint32_t GetFlags() const { return flags; }
    int32_t GetColisionActiva() const { return colisionActiva; }
    bool IsDestruible() const { return destruible != 0; }
    bool IsDestruye() const { return destruye != 0; }
    bool IsAtropellaSiempre() const { return atropellaSiempre != 0; }
    int32_t GetMarcaEmpuje() const { return marcaEmpuje; }
    int32_t GetTicksEspera() const { return ticksEspera; }
    int32_t GetTicksGiro() const { return ticksGiro; }
    // Whether the owner was carried to another scene within the last two ticks, and the floor
    // polygon it landed on (null when not).
    bool IsCambioEscenario() const { return (marcaCambioEscenario & 1) != 0; }
    PoligonoMapa* GetPoligonoCambioEscenario() const { return poligonoCambioEscenario; }
    uint32_t GetControl() const { return control; }
    uint32_t GetControlAnterior() const { return controlAnterior; }
    const Vector3D& GetPosAnterior() const { return posAnterior; }
    const Vector3D& GetPosActual() const { return posActual; }
    float GetTolerancia1() const { return tolerancia1; }
    float GetTolerancia2() const { return tolerancia2; }
    FiltroPoligono GetFiltroPoligono() const { return filtroPoligono; }
    // The warning zones; null unless flag 0x40 is set.
    AvisoAtropello* GetAvisoAtropello() const { return (flags & MOTOR_AVISO_ATROPELLO) ? avisoAtropello : nullptr; }
    const CArrayDin<ContactoMotor>& GetContactos() const { return contactos; }
    const CArrayDin<Bicho*>& GetContactosActivos() const { return contactosActivos; }
    const CArrayDin<Bicho*>& GetContactosPasivos() const { return contactosPasivos; }
    int32_t GetNumVolumenesEspeciales() const { return volumenesEspeciales.GetCuenta(); }

    // The world's collision pass counter: the vehicle motors advance it once per step
    // computation, and a motor pushes another body at most once per value.
    static int32_t GetPasadaColision() { return s_pasadaColision; }
    static void AvanzaPasadaColision() { ++s_pasadaColision; }

protected:
    static bool Solo(uint32_t bits, uint32_t tecla, uint32_t opuesta)
    {
        return (bits & tecla) != 0 && (bits & opuesta) == 0;
    }
    // The base save block, which every concrete motor's `Serializa` runs first: 0, or 1 with the
    // lists and zones released and the motor unconfigured. A load always ends with `marcaEmpuje`
    // at its initial value.
    int32_t SerializaBase(int32_t guardando, FlujoGrabaCarga* flujo);
    // The contacts of the last contact pass and the special volumes forgotten. The base start of
    // tick does it first; a motor that reads them in its own tick does it last.
    void VaciaContactos();
    // The rest of the base start of tick: the owner's positions, the wait count, the marked floor,
    // the turn keys, the scene-change mark's count.
    void ArrancaTick();

    // ---- Fields, in their order ----------------------------------------------------------------
    uint8_t configurado = 0;  // bound to an owner
    int32_t estado = MOV_PARADO;  // the state word
    int32_t colisionActiva = MOTOR_SIN_COLISION;
    uint32_t flags = 0;
    float tolerancia1 = 1e-6f;  // the height limits of the scenery checks' walks
    float tolerancia2 = 1e-6f;
    int32_t ticksEspera = 0;  // lowered by InicioTick while positive
    Vector3D posAnterior;  // the owner's position at the start of the previous tick
    Vector3D posActual;  // and of this one
    uint8_t destruible = 0;  // "DESTRUIBLE_POR_COLISION"
    uint8_t destruye = 0;  // "DESTRUYE_POR_COLISION"
    uint8_t atropellaSiempre = 0;  // set by the tracked-vehicle motor
    Bicho* bicho = nullptr;  // the owner (not owned)
    FiltroPoligono filtroPoligono = nullptr;  // the concrete motor's polygon acceptance; data is the motor
    CArrayDin<ContactoMotor> contactos;
    int32_t marcaEmpuje = MARCA_EMPUJE_INICIAL;  // the collision pass in which it last pushed
    AvisoAtropello* avisoAtropello = nullptr;  // owned while flag 0x40 is set
    CArrayDin<Bicho*> contactosActivos;  // bichos the owner touched in the last contact pass
    CArrayDin<Bicho*> contactosPasivos;  // bichos that touched the owner
    CArrayDin<VolumenEspecial*> volumenesEspeciales;
    uint32_t controlAnterior = 0;
    uint32_t control = 0;
    int32_t tickControlAnterior = 0;
    int32_t tickControl = 0;
    uint8_t giroRapido = 0;
    int32_t ticksGiro = 0;  // 2 after a turn key; lowered by InicioTick under manual control
    // The scene-change mark: bit 0 set when the owner has just been carried to another scene,
    // kept for `ticksCambioEscenario` starts of tick with the floor polygon it landed on.
    uint8_t marcaCambioEscenario = 0;
    uint8_t ticksCambioEscenario = 0;
    PoligonoMapa* poligonoCambioEscenario = nullptr;

    static const Punto2D vectorCero;
    static int32_t s_pasadaColision;

private:
    int32_t SerializaCuerpo(int32_t guardando, FlujoGrabaCarga* flujo);
    int32_t SerializaContactos(int32_t guardando, FlujoGrabaCarga* flujo);
    // The destruction a collision with another moving body may cause (an impact to the
    // destructible one), and the push that follows: true when the step stays blocked.
    void ResuelveDestruccion(const Desplazamiento* paso, Bicho* otro, Motor* suyo);
    bool Empujar(const Desplazamiento* paso, Bicho* otro, Motor* suyo);
};

// The names of the operations of the interface in slot order, the destructor first.
inline constexpr const char* NOMBRES_OPERACIONES_MOTOR[] = {
    "~Motor",
#define BRDL_OPERACION_MOTOR(Resultado, Nombre, Parametros, Cuerpo) #Nombre,
#include "Juego/Navegacion/OperacionesMotor.inc"
#undef BRDL_OPERACION_MOTOR
};
constexpr uint32_t NUM_OPERACIONES_MOTOR = sizeof(NOMBRES_OPERACIONES_MOTOR) / sizeof(NOMBRES_OPERACIONES_MOTOR[0]);
static_assert(NUM_OPERACIONES_MOTOR == 228);
