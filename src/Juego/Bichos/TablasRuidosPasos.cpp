// The step-noise rows of the squad's specialists, by movement mode.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/TablasAliados.h"

namespace {

constexpr int32_t N = NUM_IDENTIDADES_ALIADO;
constexpr uint32_t AN10 = CodigoCuatro("AN10");
constexpr uint32_t AN20 = CodigoCuatro("AN20");
constexpr uint32_t AN30 = CodigoCuatro("AN30");
constexpr uint32_t NA10 = CodigoCuatro("NA10");
constexpr uint32_t NA20 = CodigoCuatro("NA20");
constexpr uint32_t NA30 = CodigoCuatro("NA30");
constexpr uint32_t PAPE = CodigoCuatro("PAPE");
constexpr uint32_t AR10 = CodigoCuatro("AR10");
constexpr uint32_t ERR = RUIDO_ERR;

// Columns: running, walking, swimming, swimming fast, crouched; flag.
constexpr FilaRuidosPasos CERO = {0, 0, 0, 0, 0, 0};
constexpr FilaRuidosPasos ERR0 = {ERR, ERR, ERR, ERR, ERR, 0};
constexpr FilaRuidosPasos ERR1 = {ERR, ERR, ERR, ERR, ERR, 1};

// clang-format off
// Modes 0, 2, 5 and 6.
constexpr FilaRuidosPasos TABLA_U[N] = {
    CERO,
    {AN30, 0, NA10, NA30, 0, 1},
    {AN20, AN10, NA10, NA20, 0, 0},
    {AN20, AN10, NA10, NA30, 0, 0},
    {AN30, AN10, NA10, NA30, 0, 0},
    {AN20, AN10, NA10, NA30, 0, 0},
    {AN30, 0, NA10, NA30, 0, 0},
    {AN20, AN10, NA10, NA30, 0, 0},
    {AN20, 0, NA10, NA20, 0, 1},
    {PAPE, PAPE, NA10, NA10, 0, 0},
    {AN20, 0, NA10, NA20, 0, 1},
    {AN20, AN10, NA10, NA30, AR10, 0},
};
// Mode 4.
constexpr FilaRuidosPasos TABLA_V[N] = {
    CERO, TABLA_U[1], TABLA_U[2], TABLA_U[3], TABLA_U[4], CERO,
    {AN30, AN10, NA10, NA30, 0, 0},
    TABLA_U[7],
    {AN20, 0, NA10, NA30, 0, 1},
    {AN20, 0, NA10, NA30, 0, 1},
    ERR1, ERR0,
};
// Mode 1.
constexpr FilaRuidosPasos TABLA_W[N] = {
    CERO, ERR1, ERR0, ERR0, ERR0, ERR0,
    {AN30, AN10, 0, 0, 0, 1},
    ERR0,
    {ERR, 0, ERR, ERR, 0, 1},
    {ERR, 0, ERR, ERR, 0, 1},
    ERR1, ERR0,
};
// Mode 3.
constexpr FilaRuidosPasos TABLA_X[N] = {
    CERO, ERR1, ERR0, ERR0, ERR0, ERR0, ERR0,
    {0, 0, ERR, ERR, ERR, 0},
    ERR1, ERR1, ERR1, ERR0,
};
// clang-format on

constexpr int32_t NUM_MODOS = 7;
const FilaRuidosPasos* const TABLA_DE_MODO[NUM_MODOS] = {TABLA_U, TABLA_W, TABLA_U, TABLA_X, TABLA_V, TABLA_U, TABLA_U};

const FilaRuidosPasos* TablaDeBicho(const Bicho* bicho)
{
    const int32_t modo = GetModoMovimiento(bicho);
    return modo >= 0 && modo < NUM_MODOS ? TABLA_DE_MODO[modo] : TABLA_U;
}

}  // namespace

const FilaRuidosPasos& GetFilaRuidosPasos(const Bicho* bicho) { return TablaDeBicho(bicho)[GetIdentidadBicho(bicho)]; }

const FilaRuidosPasos& GetFilaRuidosPasosPorNombre(const char* nombre)
{
    const int32_t identidad = GetIdentidadPorNombre(nombre);
    return TablaDeBicho(GetBichoPlantilla(identidad))[identidad];
}

uint32_t GetRuidoCorrer(const Bicho* bicho) { return GetFilaRuidosPasos(bicho).correr; }
uint32_t GetRuidoAndar(const Bicho* bicho) { return GetFilaRuidosPasos(bicho).andar; }
uint32_t GetRuidoNadar(const Bicho* bicho) { return GetFilaRuidosPasos(bicho).nadar; }
uint32_t GetRuidoNadarRapido(const Bicho* bicho) { return GetFilaRuidosPasos(bicho).nadarRapido; }
uint32_t GetRuidoAgachado(const Bicho* bicho) { return GetFilaRuidosPasos(bicho).agachado; }
uint8_t GetMarcaRuidosPasos(const Bicho* bicho) { return GetFilaRuidosPasos(bicho).marca; }
uint8_t GetMarcaRuidosPasosPorNombre(const char* nombre) { return GetFilaRuidosPasosPorNombre(nombre).marca; }

uint32_t GetRuidoPasoPorEstado(const FilaRuidosPasos& fila, int32_t estadoFisico, bool corriendo)
{
    constexpr int32_t ANDANDO = 1, NADANDO = 5, AGACHADO = 11, ESTADO_27 = 27;
    switch (estadoFisico) {
    case ANDANDO:
    case ESTADO_27: return corriendo ? fila.correr : fila.andar;
    case NADANDO: return corriendo ? fila.nadarRapido : fila.nadar;
    case AGACHADO: return fila.agachado;
    default: return 0;
    }
}
