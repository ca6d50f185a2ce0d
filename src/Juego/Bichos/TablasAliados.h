// The constant tables of the squad's specialists, one row per ally identity 0 to 11 (row 0
// "NULO" stands for no member): loads, life, endurance, help tip and default backpack; speeds by
// movement mode; step noises by movement mode. Each lookup comes by bicho (its identity from
// `GetIdentidadBicho`) and by token name (`GetIdentidadPorNombre`); a name that is no roster
// name reads row 0. -1 in a value means "none" to its readers.
#pragma once

#include <cstdint>

class Bicho;
struct ParametrosPersonaje;

constexpr int32_t TAM_NOMBRE_FILA_ALIADO = 32;

// A four-character code as a bicho's text identifiers hold it: the first character in the most
// significant byte.
constexpr uint32_t CodigoCuatro(const char (&c)[5])
{
    return (uint32_t{static_cast<uint8_t>(c[0])} << 24) | (uint32_t{static_cast<uint8_t>(c[1])} << 16) |
           (uint32_t{static_cast<uint8_t>(c[2])} << 8) | uint32_t{static_cast<uint8_t>(c[3])};
}
// The noise code that stands where a movement mode has no noise of its own.
constexpr uint32_t RUIDO_ERR = CodigoCuatro("ERR ");

// A backpack: its grid size and grid graphic (5: no backpack).
struct MochilaAliado {
    int32_t columnas;
    int32_t filas;
    int32_t grafico;
};
constexpr int32_t GRAFICO_SIN_MOCHILA = 5;

struct FilaAliado {
    char nombre[TAM_NOMBRE_FILA_ALIADO];
    uint32_t textoAyuda;  // four-character text identifier, 0 none
    int32_t valorA;
    int32_t vida;
    float cargaDificil;
    float cargaNormal;
    float cargaFacil;
    float resistencia;  // while climbing and hanging
    float resistenciaFrio;  // in freezing scenes
    float tercerValor;
    int32_t valorEvento;  // the parameter one user action sends with event 146
    float valorB;
    MochilaAliado mochila;
};

// The columns of a speed row.
enum ColumnaVelocidad : int32_t {
    VEL_ANDAR = 0,
    VEL_CORRER,
    VEL_AGACHADO,
    VEL_NADAR,
    VEL_NADAR_RAPIDO,
    VEL_BUCEAR,
    VEL_BUCEAR_RAPIDO,
    VEL_EXTRA,
    NUM_VELOCIDADES_ALIADO
};

struct FilaParamAliado {
    char nombre[TAM_NOMBRE_FILA_ALIADO];
    float velocidades[NUM_VELOCIDADES_ALIADO];  // -1: cannot move that way in that mode
};

struct FilaRuidosPasos {
    uint32_t correr;  // four-character noise codes, 0 none
    uint32_t andar;
    uint32_t nadar;
    uint32_t nadarRapido;
    uint32_t agachado;
    uint8_t marca;  // the player behaviour sets bit 0x40 of the first state word when set
};

// The movement mode (0 to 6) of a bicho's character parameters. Those parameters belong to the
// player-character behaviour, which hands its reader over when it is built; until then no
// bicho has a mode and the by-bicho speed lookups find no table.
using FuncionModoMovimiento = int32_t (*)(const ParametrosPersonaje* parametros);
void PonFuncionModoMovimiento(FuncionModoMovimiento funcion);
// The mode of the bicho's character parameters; -1 without parameters or without the reader.
int32_t GetModoMovimiento(const Bicho* bicho);

// ---- Ally rows ----
const FilaAliado& GetFilaAliado(const Bicho* bicho);
const FilaAliado& GetFilaAliadoPorNombre(const char* nombre);
uint32_t GetTextoAyudaAliado(const Bicho* bicho);
uint32_t GetTextoAyudaAliadoPorNombre(const char* nombre);
int32_t GetVidaAliado(const Bicho* bicho);
int32_t GetVidaAliadoPorNombre(const char* nombre);
int32_t GetValorAliadoSinUso(const Bicho* bicho);
int32_t GetValorAliadoSinUsoPorNombre(const char* nombre);
// The maximum load of the current difficulty (0 easy, 1 normal, 2 hard).
float GetCargaMaximaAliado(const char* nombre);
float GetCargaMaximaAliadoBicho(const Bicho* bicho);
float GetResistenciaAliado(const Bicho* bicho);
float GetResistenciaAliadoPorNombre(const char* nombre);
float GetResistenciaFrioAliado(const Bicho* bicho);
float GetResistenciaFrioAliadoPorNombre(const char* nombre);
float GetTercerValorAliado(const Bicho* bicho);
float GetTercerValorAliadoPorNombre(const char* nombre);
int32_t GetValorEventoAliado(const Bicho* bicho);
int32_t GetValorEventoAliadoPorNombre(const char* nombre);
float GetOtroValorAliado(const Bicho* bicho);
MochilaAliado GetMochilaPorDefectoAliado(const Bicho* bicho);
MochilaAliado GetMochilaPorDefectoAliadoPorNombre(const char* nombre);

// ---- Speeds ----
// The speed row of the bicho's identity in the table of its movement mode; null when the bicho
// has no character parameters or its mode is outside 0 to 6.
const FilaParamAliado* TablaParamAliado(const Bicho* bicho);
// The row of the name's identity in the table of the movement mode of the roster's bicho of
// that identity; the first table (modes 2 and 6) when the roster has none or it has no mode.
const FilaParamAliado& GetParamAliadoPorNombre(const char* nombre);
// By bicho: -1 when the bicho has no speed row (no parameters, or a mode outside 0 to 6).
float GetVelocidadAliadoAndar(const Bicho* bicho);
float GetVelocidadAliadoCorrer(const Bicho* bicho);
float GetVelocidadAliadoAgachado(const Bicho* bicho);
float GetVelocidadAliadoNadar(const Bicho* bicho);
float GetVelocidadAliadoNadarRapido(const Bicho* bicho);
float GetVelocidadAliadoBucear(const Bicho* bicho);
float GetVelocidadAliadoBucearRapido(const Bicho* bicho);
float GetVelocidadAliadoExtra(const Bicho* bicho);
float GetVelocidadAliadoAndarPorNombre(const char* nombre);
float GetVelocidadAliadoCorrerPorNombre(const char* nombre);
float GetVelocidadAliadoAgachadoPorNombre(const char* nombre);
float GetVelocidadAliadoNadarPorNombre(const char* nombre);
float GetVelocidadAliadoNadarRapidoPorNombre(const char* nombre);
float GetVelocidadAliadoBucearPorNombre(const char* nombre);
float GetVelocidadAliadoBucearRapidoPorNombre(const char* nombre);
float GetVelocidadAliadoExtraPorNombre(const char* nombre);

// ---- Step noises ----
// The row of the table of the bicho's movement mode; the first table (modes 0, 2, 5, 6) when
// the bicho has no mode.
const FilaRuidosPasos& GetFilaRuidosPasos(const Bicho* bicho);
// By name: through the roster's bicho of that identity, the first table when there is none.
const FilaRuidosPasos& GetFilaRuidosPasosPorNombre(const char* nombre);
uint32_t GetRuidoCorrer(const Bicho* bicho);
uint32_t GetRuidoAndar(const Bicho* bicho);
uint32_t GetRuidoNadar(const Bicho* bicho);
uint32_t GetRuidoNadarRapido(const Bicho* bicho);
uint32_t GetRuidoAgachado(const Bicho* bicho);
uint8_t GetMarcaRuidosPasos(const Bicho* bicho);
uint8_t GetMarcaRuidosPasosPorNombre(const char* nombre);
// The step noise of a physical state: walking (1) and state 27 the running noise while running,
// else the walking noise; swimming (5) the fast or plain swimming noise; crouched (11) the
// crouched noise; any other state none (0).
uint32_t GetRuidoPasoPorEstado(const FilaRuidosPasos& fila, int32_t estadoFisico, bool corriendo);

// Four getters that answer 0.
float GetValorNulo1();
float GetValorNulo2();
float GetValorNulo3();
float GetValorNulo4();
