// The enemy soldier's codes (top-level states, flags, roles), the block he publishes to his bicho
// and the records his activities, events and save carry.
#pragma once

#include <cstdint>

#include "Juego/Bichos/DatosDispositivos.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "base/EnlaceLista.h"

class Bicho;

// The behaviour kind code of an enemy soldier.
constexpr int32_t TIPO_COMPOR_SOLDADO = 30;

// The top-level states.
enum EstadoSoldado : int32_t {
    SOLDADO_RECIEN_ATADO = 1,  // just bound: the first tick runs
    SOLDADO_ACTIVIDAD = 2,
    SOLDADO_COMANDO = 3,
    SOLDADO_CAIDO = 4,
    SOLDADO_INVASION = 5,
    SOLDADO_DESVANECIDO = 6,
    SOLDADO_ESPERA_PETICION = 7,
    SOLDADO_PUESTO = 8,
    SOLDADO_ATONTADO = 9,
    SOLDADO_DERRIBADO = 10,
    SOLDADO_AMORDAZADO = 11,
    SOLDADO_HUYENDO = 12,
    SOLDADO_SIN_USO = 13,
    SOLDADO_YENDO_A_PUNTO = 14,
    SOLDADO_ENFUNDANDO = 15,
    SOLDADO_EN_TRAMPA = 16,
    SOLDADO_ESPERA_17 = 17,
    SOLDADO_ESPERA_18 = 18,
};

// The soldier's flags (`flags`).
constexpr uint32_t SOLDADO_SIN_SCRIPT_ALERTA = 0x1;
constexpr uint32_t SOLDADO_FANTASMA = 0x2;
constexpr uint32_t SOLDADO_PUEDE_IRSE = 0x4;
constexpr uint32_t SOLDADO_VUELVE_A_RUTA = 0x8;
constexpr uint32_t SOLDADO_NO_ESCANEA = 0x10;
constexpr uint32_t SOLDADO_PERCEPCION_INVASION = 0x20;
constexpr uint32_t SOLDADO_PARTES_PAUSADAS = 0x40;
constexpr uint32_t SOLDADO_MAPA_INVASION = 0x80;
constexpr uint32_t SOLDADO_ATADO = 0x100;
constexpr uint32_t SOLDADO_ATONTADO_FLAG = 0x200;
constexpr uint32_t SOLDADO_RESERVADO = 0x400;
constexpr uint32_t SOLDADO_CARGADO = 0x1000;
constexpr uint32_t SOLDADO_SCRIPT_PENDIENTE = 0x2000;
constexpr uint32_t SOLDADO_DERRIBADO_FLAG = 0x8000;
constexpr uint32_t SOLDADO_EN_TRAMPA_FLAG = 0x10000;
constexpr uint32_t SOLDADO_OCUPADO = 0x80000;
constexpr uint32_t SOLDADO_DORMIDO = 0x400000;
constexpr uint32_t SOLDADO_BEBIDA = 0x1000000;
constexpr uint32_t SOLDADO_SENTADO_POR_SCRIPT = 0x2000000;
constexpr uint32_t SOLDADO_PIDE_DORMIR = 0x4000000;
constexpr uint32_t SOLDADO_SIN_ARMA = 0x8000000;
constexpr uint32_t SOLDADO_MURIENDO = 0x80000000;
// The soldier cannot react now: tied, stunned, the reserved bit, knocked down, in a pit trap,
// asleep after a drugged drink.
constexpr uint32_t SOLDADO_NO_REACCIONA = 0x418700;

// The roles (`rol`).
enum RolSoldado : int32_t {
    ROL_NINGUNO = -1,
    ROL_VIGIA = 0,
    ROL_FRANCOTIRADOR = 1,
    ROL_TORTURADOR = 2,
    ROL_ARTILLERO = 3,
    ROL_CONDUCTOR_ARMA_ESTATICA = 4,
    ROL_DORMILON = 5,
};

// The first of these keys that is true gives the role beside it.
struct ClaveRol {
    const char* clave;
    int32_t rol;
};
inline constexpr ClaveRol CLAVES_ROL[] = {
    {"SOY_FRANCOTIRADOR", ROL_FRANCOTIRADOR},
    {"SOY_VIGIA", ROL_VIGIA},
    {"SOY_ARTILLERO", ROL_ARTILLERO},
    {"SOY_TORTURADOR", ROL_TORTURADOR},
    {"SOY_CONDUCTOR_ARMA_ESTATICA", ROL_CONDUCTOR_ARMA_ESTATICA},
    {"SOY_UN_DORMILON", ROL_DORMILON},
};

// The idle gesture comes back after 1300 to 1700 ticks.
constexpr int32_t TICKS_GESTO_MINIMO = 1300;
constexpr int32_t TICKS_GESTO_VARIACION = 401;
// The events the idle gesture sends to the soldier's bicho.
constexpr int32_t EVENTO_GESTO_BEBER = 248;
constexpr int32_t EVENTO_GESTO = 249;

// The most route events a definition or a save may give.
constexpr int32_t MAX_EVENTOS_RUTA = 1024;

// What the soldier publishes to its bicho, in this order (other code reads it through the bicho).
struct BloquePublicoSoldado {
    uint32_t flagsPublicos = 0;  // bit 0 alerted, bit 1 armed
    int32_t tipoArma = 0;
    int32_t estado = 0;
    int32_t actividad = 0;
    int32_t tipoComando = 0;
    int32_t tipoEstado5 = 0;
    int32_t tipoEstado8 = 0;
    int32_t faseActividad = 0;
    int32_t faseComando = 0;
    int32_t valorEstado5 = 0;
};

// The search record of activity 15: the object, the angle it points at in degrees, two words
// handed on unchanged, and where it is.
struct RegistroBusqueda {
    Bicho* bicho = nullptr;
    float angulo = 0.0f;
    int32_t palabras[2] = {};
    PosicionObjetivo posicion;
};

// A target record as the save carries it: a tracked bicho reference and a position.
struct RegistroObjetivoSoldado {
    EnlaceLista enlace;
    PosicionObjetivo pos;
};
// A target with two positions and a word.
struct RegistroObjetivoPos {
    Bicho* bicho = nullptr;
    PosicionObjetivo pos1;
    PosicionObjetivo pos2;
    int32_t palabra = 0;
};
// Five words, a position and a bicho.
struct Registro40 {
    int32_t palabras[5] = {};
    PosicionObjetivo pos;
    Bicho* bicho = nullptr;
};
// The idle routine of a script order: animations as indices (-1 for none), counts drawn per cycle.
// It lives in the soldier's habit record (`Argumentos::habito`), which the save carries.
struct DatosAnimCostumbrista {
    int32_t duracion = 0;
    int32_t animBucle = -1;
    int32_t minBucle = 1, maxBucle = 1;
    int32_t conSegunda = 0, animSegunda = -1;
    int32_t minSegunda = 1, maxSegunda = 1;
    int32_t conApertura = 0, animApertura = -1;
    int32_t conCierre = 0, animCierre = -1;
};
// The routine's counters (`Argumentos::habitoEstado`).
struct EstadoAnimCostumbrista {
    int32_t ticksDuracion = 0;
    int32_t ticksFrames = 0;
    int32_t restantesBucle = 0;
    int32_t restantesSegunda = 0;
};
// A tracked reference and the position copied when the request was made.
struct RefBichoPos {
    EnlaceLista enlace;
    PosicionObjetivo pos;
};

// The parameters of the events that carry a record rather than a bicho.
// Event 233: another asks where the undressed soldier last saw the intruder.
struct PreguntaRecuerdo {
    Bicho* quien = nullptr;
    int32_t estado = 0;  // 2 answered; bit 0 with the place
    PosicionObjetivo posicion;
    int32_t veces = 0;
};
// Event 241: a telephone message, a number and the place it names.
// Event 85: who distracts the soldier; 87 goes back to him when refused.
constexpr int32_t EVENTO_DISTRACCION_RECHAZADA = 87;
