#include "Juego/Bichos/TablasAliados.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "data/Dificultad.h"

namespace {

constexpr int32_t N = NUM_IDENTIDADES_ALIADO;
constexpr MochilaAliado MOCHILA = {4, 6, 0};

// clang-format off
constexpr FilaAliado TablaAliados[N] = {
    {"NULO", 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, {0, 0, GRAFICO_SIN_MOCHILA}},
    {"COMANDO", CodigoCuatro("CCOM"), 300, 200, 1000, 1300, 1600, 2000, 1000, 130000, 400, 150, MOCHILA},
    {"FRANCOTIRADOR", CodigoCuatro("CFCT"), 250, 175, 200, 260, 320, 2000, 1000, 80000, 400, 75, MOCHILA},
    {"CONDUCTOR", CodigoCuatro("CCTR"), 200, 150, 200, 260, 320, 2000, 1000, 80000, 400, 75, MOCHILA},
    {"ARTIFICIERO", CodigoCuatro("CART"), 250, 175, 200, 260, 320, 2000, 1000, 80000, 400, 75, MOCHILA},
    {"ESPIA", CodigoCuatro("CSPY"), 200, 150, 200, 260, 320, 2000, 1000, 80000, 400, 75, MOCHILA},
    {"LANCHERO", CodigoCuatro("CLCH"), 200, 150, 200, 260, 320, 2000, 1000, 80000, 400, 75, MOCHILA},
    {"MIRELDA", CodigoCuatro("CMIR"), 200, 150, 200, 260, 320, 2000, 1000, 80000, 400, 75, MOCHILA},
    {"RATERO", CodigoCuatro("CRAT"), 200, 150, 200, 260, 320, 2000, 1000, 80000, 400, 75, MOCHILA},
    {"BRUNDO", CodigoCuatro("CBRU"), -1, 75, -1, -1, -1, -1, -1, 15000, -1, 75, {4, 3, 1}},
    {"TARBEK", CodigoCuatro("CTRB"), 200, 150, 200, 260, 320, 2000, -1, 80000, 400, 75, MOCHILA},
    {"CHUSMA", CodigoCuatro("CCHU"), 200, 150, 200, 260, 320, -1, 1000, 80000, 400, 75, MOCHILA},
};

#define NOMBRES_FILAS "NULO", "COMANDO", "FRANCOTIRADOR", "CONDUCTOR", "ARTIFICIERO", "ESPIA", "LANCHERO", \
                      "MIRELDA", "RATERO", "BRUNDO", "TARBEK", "CHUSMA"
constexpr const char* NOMBRES[N] = {NOMBRES_FILAS};
#undef NOMBRES_FILAS

using Velocidades = float[NUM_VELOCIDADES_ALIADO];
constexpr Velocidades NADA = {-1, -1, -1, -1, -1, -1, -1, -1};
constexpr Velocidades P1 = {3.2f, 8, 1.5f, 2, 3.5f, 2, 3, 1.5f};
constexpr Velocidades P2 = {3.2f, 6.5f, 1.5f, 2, 3.5f, 1.5f, 1.5f, -1};  // rows 2 to 7 and 11
constexpr Velocidades P8 = {4, 12, 3, 2, 3.5f, 1.5f, 1.5f, 1.5f};
constexpr Velocidades P9 = {4, 12, 3, 2, 3.5f, 1.5f, 1.5f, -1};  // rows 9 and 10
constexpr Velocidades Q6 = {3.2f, 6.5f, 1.5f, 3, 4.5f, 2.5f, 3.5f, -1};
constexpr Velocidades R0 = {-1, -1, -1, 2, 3.5f, -1, -1, -1};
constexpr Velocidades S0 = {-1, -1, -1, -1, -1, -1, 2, -1};
constexpr Velocidades S6 = {3.2f, 6.5f, 1.5f, -1, -1, -1, 1.5f, -1};
constexpr Velocidades S11 = {-1, -1, -1, -1, 3.5f, 1.5f, 1.5f, -1};
constexpr Velocidades T7 = {3.2f, 6.5f, 1.5f, 2, 3.5f, 1.5f, 1.5f, -1};

// The five speed tables, each a list of 12 rows of speeds.
const float* const TABLA_P[N] = {NADA, P1, P2, P2, P2, P2, P2, P2, P8, P9, P9, P2};
const float* const TABLA_Q[N] = {NADA, NADA, NADA, NADA, NADA, NADA, Q6, NADA, NADA, NADA, NADA, NADA};
const float* const TABLA_R[N] = {R0, P1, P2, P2, P2, P2, P2, P2, P8, NADA, NADA, NADA};
const float* const TABLA_S[N] = {S0, P1, P2, P2, P2, P2, S6, P2, P8, NADA, NADA, S11};
const float* const TABLA_T[N] = {NADA, NADA, NADA, NADA, NADA, NADA, NADA, T7, NADA, NADA, NADA, NADA};
// clang-format on

constexpr int32_t NUM_MODOS = 7;
constexpr int32_t NUM_TABLAS_PARAM = 5;
const float* const* const TABLAS_PARAM[NUM_TABLAS_PARAM] = {TABLA_P, TABLA_Q, TABLA_R, TABLA_S, TABLA_T};
// Which table each movement mode uses: modes 2 and 6 P, 1 Q, 4 R, 0 and 5 S, 3 T.
constexpr int32_t TABLA_DE_MODO[NUM_MODOS] = {3, 1, 0, 4, 2, 3, 0};
constexpr int32_t MODO_POR_DEFECTO = 2;

// The speed rows as records with their names, built once from the tables above.
struct TablasParam {
    FilaParamAliado filas[NUM_TABLAS_PARAM][N] = {};
    TablasParam()
    {
        for (int32_t t = 0; t < NUM_TABLAS_PARAM; ++t)
            for (int32_t i = 0; i < N; ++i) {
                FilaParamAliado& f = filas[t][i];
                for (int32_t c = 0; NOMBRES[i][c] != '\0'; ++c) f.nombre[c] = NOMBRES[i][c];
                for (int32_t c = 0; c < NUM_VELOCIDADES_ALIADO; ++c) f.velocidades[c] = TABLAS_PARAM[t][i][c];
            }
    }
};

const FilaParamAliado& FilaParam(int32_t modo, int32_t identidad)
{
    static const TablasParam tablas;
    return tablas.filas[TABLA_DE_MODO[modo]][identidad];
}

FuncionModoMovimiento s_modoMovimiento = nullptr;

}  // namespace

void PonFuncionModoMovimiento(FuncionModoMovimiento funcion) { s_modoMovimiento = funcion; }

int32_t GetModoMovimiento(const Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetParametrosPersonaje() == nullptr || s_modoMovimiento == nullptr) return -1;
    return s_modoMovimiento(bicho->GetParametrosPersonaje());
}

// ---- Ally rows ----

const FilaAliado& GetFilaAliado(const Bicho* bicho) { return TablaAliados[GetIdentidadBicho(bicho)]; }
const FilaAliado& GetFilaAliadoPorNombre(const char* nombre) { return TablaAliados[GetIdentidadPorNombre(nombre)]; }
uint32_t GetTextoAyudaAliado(const Bicho* bicho) { return GetFilaAliado(bicho).textoAyuda; }
uint32_t GetTextoAyudaAliadoPorNombre(const char* nombre) { return GetFilaAliadoPorNombre(nombre).textoAyuda; }
int32_t GetVidaAliado(const Bicho* bicho) { return GetFilaAliado(bicho).vida; }
int32_t GetVidaAliadoPorNombre(const char* nombre) { return GetFilaAliadoPorNombre(nombre).vida; }
int32_t GetValorAliadoSinUso(const Bicho* bicho) { return GetFilaAliado(bicho).valorA; }
int32_t GetValorAliadoSinUsoPorNombre(const char* nombre) { return GetFilaAliadoPorNombre(nombre).valorA; }

namespace {
float CargaSegunDificultad(const FilaAliado& f)
{
    switch (GetDificultadDatos()) {
    case 0: return f.cargaFacil;
    case 1: return f.cargaNormal;
    case 2: return f.cargaDificil;
    default: return 0.0f;
    }
}
}  // namespace

float GetCargaMaximaAliado(const char* nombre) { return CargaSegunDificultad(GetFilaAliadoPorNombre(nombre)); }
float GetCargaMaximaAliadoBicho(const Bicho* bicho) { return CargaSegunDificultad(GetFilaAliado(bicho)); }
float GetResistenciaAliado(const Bicho* bicho) { return GetFilaAliado(bicho).resistencia; }
float GetResistenciaAliadoPorNombre(const char* nombre) { return GetFilaAliadoPorNombre(nombre).resistencia; }
float GetResistenciaFrioAliado(const Bicho* bicho) { return GetFilaAliado(bicho).resistenciaFrio; }
float GetResistenciaFrioAliadoPorNombre(const char* nombre) { return GetFilaAliadoPorNombre(nombre).resistenciaFrio; }
float GetTercerValorAliado(const Bicho* bicho) { return GetFilaAliado(bicho).tercerValor; }
float GetTercerValorAliadoPorNombre(const char* nombre) { return GetFilaAliadoPorNombre(nombre).tercerValor; }
int32_t GetValorEventoAliado(const Bicho* bicho) { return GetFilaAliado(bicho).valorEvento; }
int32_t GetValorEventoAliadoPorNombre(const char* nombre) { return GetFilaAliadoPorNombre(nombre).valorEvento; }
float GetOtroValorAliado(const Bicho* bicho) { return GetFilaAliado(bicho).valorB; }
MochilaAliado GetMochilaPorDefectoAliado(const Bicho* bicho) { return GetFilaAliado(bicho).mochila; }
MochilaAliado GetMochilaPorDefectoAliadoPorNombre(const char* nombre) { return GetFilaAliadoPorNombre(nombre).mochila; }

// ---- Speeds ----

const FilaParamAliado* TablaParamAliado(const Bicho* bicho)
{
    const int32_t modo = GetModoMovimiento(bicho);
    if (modo < 0 || modo >= NUM_MODOS) return nullptr;
    return &FilaParam(modo, GetIdentidadBicho(bicho));
}

const FilaParamAliado& GetParamAliadoPorNombre(const char* nombre)
{
    const int32_t identidad = GetIdentidadPorNombre(nombre);
    const int32_t modo = GetModoMovimiento(GetBichoPlantilla(identidad));
    return FilaParam(modo >= 0 && modo < NUM_MODOS ? modo : MODO_POR_DEFECTO, identidad);
}

namespace {
float VelocidadBicho(const Bicho* bicho, ColumnaVelocidad c)
{
    const FilaParamAliado* f = TablaParamAliado(bicho);
    return f != nullptr ? f->velocidades[c] : -1.0f;
}
float VelocidadNombre(const char* nombre, ColumnaVelocidad c) { return GetParamAliadoPorNombre(nombre).velocidades[c]; }
}  // namespace

float GetVelocidadAliadoAndar(const Bicho* b) { return VelocidadBicho(b, VEL_ANDAR); }
float GetVelocidadAliadoCorrer(const Bicho* b) { return VelocidadBicho(b, VEL_CORRER); }
float GetVelocidadAliadoAgachado(const Bicho* b) { return VelocidadBicho(b, VEL_AGACHADO); }
float GetVelocidadAliadoNadar(const Bicho* b) { return VelocidadBicho(b, VEL_NADAR); }
float GetVelocidadAliadoNadarRapido(const Bicho* b) { return VelocidadBicho(b, VEL_NADAR_RAPIDO); }
float GetVelocidadAliadoBucear(const Bicho* b) { return VelocidadBicho(b, VEL_BUCEAR); }
float GetVelocidadAliadoBucearRapido(const Bicho* b) { return VelocidadBicho(b, VEL_BUCEAR_RAPIDO); }
float GetVelocidadAliadoExtra(const Bicho* b) { return VelocidadBicho(b, VEL_EXTRA); }
float GetVelocidadAliadoAndarPorNombre(const char* n) { return VelocidadNombre(n, VEL_ANDAR); }
float GetVelocidadAliadoCorrerPorNombre(const char* n) { return VelocidadNombre(n, VEL_CORRER); }
float GetVelocidadAliadoAgachadoPorNombre(const char* n) { return VelocidadNombre(n, VEL_AGACHADO); }
float GetVelocidadAliadoNadarPorNombre(const char* n) { return VelocidadNombre(n, VEL_NADAR); }
float GetVelocidadAliadoNadarRapidoPorNombre(const char* n) { return VelocidadNombre(n, VEL_NADAR_RAPIDO); }
float GetVelocidadAliadoBucearPorNombre(const char* n) { return VelocidadNombre(n, VEL_BUCEAR); }
float GetVelocidadAliadoBucearRapidoPorNombre(const char* n) { return VelocidadNombre(n, VEL_BUCEAR_RAPIDO); }
float GetVelocidadAliadoExtraPorNombre(const char* n) { return VelocidadNombre(n, VEL_EXTRA); }

float GetValorNulo1() { return 0.0f; }
float GetValorNulo2() { return 0.0f; }
float GetValorNulo3() { return 0.0f; }
float GetValorNulo4() { return 0.0f; }
