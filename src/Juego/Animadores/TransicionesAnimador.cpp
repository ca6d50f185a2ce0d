// The transition lists and request animations of the human and animal animators, written once as
// data. Animation names are resolved to indices on first use.
#include "Juego/Animadores/TransicionesAnimador.h"

#include "Juego/Animadores/NombresAnimacion.h"

#include <iterator>
#include <type_traits>
#include <vector>

namespace {

constexpr bool S = true;  // synchronised
constexpr bool N = false;  // from the start

struct FilaAA {
    const char* origen;
    const char* destino;
    int32_t frames;
    bool sincronizada;
};
struct FilaAT {
    const char* origen;
    int32_t destino;
    int32_t frames;
    bool sincronizada;
};
struct FilaTA {
    int32_t origen;
    const char* destino;
    int32_t frames;
    bool sincronizada;
};
struct FilaTT {
    int32_t origen;
    int32_t destino;
    int32_t frames;
    bool sincronizada;
};

// ---- Human lists ----

const FilaAA kLibreDeLibre[] = {
    {"CONDUCE_WILLIS", "CONDUCE_WILLIS_MA", 5, S},
    {"CONDUCE_WILLIS_MA", "CONDUCE_WILLIS", 5, S},
    {"CONDUCE_KUBEL", "CONDUCE_KUBEL_MA", 5, S},
    {"CONDUCE_KUBEL_MA", "CONDUCE_KUBEL", 5, S},
    {"CONDUCE_LANCHA_MOTORA", "CONDUCE_LANCHA_MOTORA_MA", 5, S},
    {"CONDUCE_LANCHA_MOTORA_MA", "CONDUCE_LANCHA_MOTORA", 5, S},
    {"VA_APUNTAR_FUSIL", "VA_A_EN_TIERRA", 5, S},
    {"NADAR_A_QUIETO_NADAR", "QUIETO_NADAR_A_NADAR", 5, S},
    {"QUIETO_NADAR_A_NADAR", "NADAR_A_QUIETO_NADAR", 5, S},
    {"CORRER_FRENADA", "SALTO_BARANDA_T1", 3, S},
    {"CORRER_FRENADA", "SALTITO", 0, S},
    {"CORRER_FRENADA", "ENCARAMARSE", 0, S},
};

const FilaTA kLibreDeAvance[] = {
    {26, "CORRER_FRENADA", 5, N},
    {27, "CORRER_FRENADA", 5, N},
    {22, "CORRER_FRENADA", 5, N},
    {29, "CORRER_FRENADA", 5, N},
    {22, "SALTITO", 0, N},
    {1, "SALTITO", 0, N},
    {1, "INC_ESCALA_DESDE_ABAJO", 5, N},
    {21, "SALTITO", 0, N},
    {21, "INC_ESCALA_DESDE_ABAJO", 5, N},
    {22, "INC_ESCALA_DESDE_ABAJO", 5, N},
    {1, "EMPIEZA_SUBIR_PALO", 5, N},
    {21, "EMPIEZA_SUBIR_PALO", 5, N},
    {22, "EMPIEZA_SUBIR_PALO", 5, N},
    {30, "NADAR_A_QUIETO_NADAR", 10, N},
    {41, "NADAR_A_QUIETO_NADAR", 5, N},
    {42, "NADAR_A_QUIETO_NADAR", 5, N},
    {41, "NADAR_A_DE_PIE", 5, N},
    {42, "NADAR_A_DE_PIE", 5, N},
    {32, "SAL_MURO_POR_VALLA", 5, N},
    {32, "SAL_MURO_POR_ARRIBA", 5, N},
    {35, "COLARSE_VENTANA_T1", 4, N},
    {1, "DE_CABEZA", 3, N},
    {21, "DE_CABEZA", 3, N},
    {22, "DE_CABEZA", 3, N},
    {43, "BUCEANDO_PARAR", 7, N},
    {44, "BUCEANDO_PARAR", 7, N},
    {39, "SAL_PALO_POR_ARRIBA", 8, N},
    {38, "SAL_DE_BARRA_A_POSTE", 5, N},
    {53, "CORRER_GIRO_IZQ", 5, N},
    {30, "ATONTAR_EN_TIERRA_A_EN_TIERRA", 3, N},
    {22, "CORRER_FRENADA", 5, N},
    {26, "CORRER_FRENADA", 5, N},
    {27, "CORRER_FRENADA", 5, N},
};

const FilaTA kLibreDeQuieto[] = {
    {1, "SALTITO", 0, N},
    {1, "EMPIEZA_SUBIR_PALO", 5, N},
    {5, "NADAR_A_QUIETO_NADAR", 10, N},
    {1, "DE_CABEZA", 3, N},
    {7, "SALTITO", 0, N},
    {7, "EMPIEZA_SUBIR_PALO", 5, N},
    {7, "DE_CABEZA", 3, N},
    {5, "ATONTAR_EN_TIERRA_A_EN_TIERRA", 3, N},
    {11, "SALTO_BARANDA_T3", 3, N},
    {12, "COLARSE_VENTANA_T1", 4, N},
};

const FilaAT kGiroDeLibre[] = {
    {"CORRER_FRENADA", 5, 3, N},
    {"CORRER_FRENADA", 6, 3, N},
    {"ENCARAMARSE", 5, 0, N},
    {"ENCARAMARSE", 6, 0, N},
};

const FilaTT kGiroDeAvance[] = {
    {1, 1, 3, N},   {1, 2, 3, N},   {1, 5, 3, N},   {1, 6, 3, N},   {21, 1, 3, N},  {21, 2, 3, N},  {21, 5, 3, N},
    {21, 6, 3, N},  {16, 12, 3, N}, {16, 13, 3, N}, {18, 16, 3, N}, {18, 17, 3, N}, {19, 18, 3, N}, {19, 19, 3, N},
    {17, 14, 3, N}, {17, 15, 3, N}, {45, 20, 3, N}, {45, 21, 3, N}, {38, 11, 3, N},
};

const FilaTT kGiroDeQuieto[] = {
    {14, 11, 3, N},
    {15, 11, 3, N},
};

const FilaAT kAvanceDeLibre[] = {
    {"EMPIEZA_SUBIR_PALO", 39, 5, N}, {"CORRER_FRENADA", 22, 5, N}, {"CORRER_FRENADA", 1, 5, N},
    {"CORRER_FRENADA", 21, 5, N},     {"BUCEANDO_PARAR", 43, 5, N}, {"SAL_PALO_POR_ARRIBA", 38, 5, N},
    {"ENCARAMARSE", 1, 0, N},         {"ENCARAMARSE", 22, 0, N},
};

const FilaTT kAvanceDeAvance[] = {
    {1, 22, 3, S},  {1, 21, 5, S},  {1, 20, 5, S},   {1, 29, 5, S},   {1, 13, 3, S},  {1, 12, 3, S},  {21, 1, 5, S},
    {21, 22, 3, S}, {21, 20, 5, S}, {21, 29, 5, S},  {21, 13, 3, S},  {21, 12, 3, S}, {43, 44, 3, S}, {44, 43, 3, S},
    {13, 1, 3, S},  {13, 21, 3, S}, {13, 15, 3, S},  {12, 21, 3, S},  {12, 14, 3, S}, {31, 33, 3, N}, {33, 31, 3, N},
    {35, 36, 3, N}, {36, 35, 3, N}, {15, 22, 3, S},  {15, 13, 3, S},  {14, 22, 3, S}, {14, 12, 3, S}, {29, 22, 5, S},
    {29, 20, 5, S}, {20, 1, 5, S},  {20, 21, 5, S},  {20, 29, 5, S},  {22, 29, 5, S}, {22, 1, 5, S},  {22, 21, 5, S},
    {22, 15, 3, S}, {22, 14, 3, S}, {22, 53, 5, S},  {41, 30, 5, S},  {42, 30, 5, S}, {41, 42, 5, S}, {42, 41, 5, S},
    {39, 40, 3, S}, {40, 39, 3, S}, {26, 22, 10, S}, {27, 22, 10, S}, {26, 29, 5, S}, {27, 29, 5, S}, {26, 53, 5, S},
    {27, 53, 5, S},
};

const FilaTT kAvanceDeQuieto[] = {
    {9, 43, 10, N}, {9, 44, 10, N}, {10, 45, 10, N}, {8, 41, 5, N},  {8, 42, 5, N},  {11, 31, 5, N}, {11, 33, 5, N},
    {12, 35, 5, N}, {12, 36, 5, N}, {13, 32, 5, N},  {13, 34, 5, N}, {1, 1, 5, N},   {1, 21, 5, N},  {1, 20, 5, N},
    {1, 22, 5, N},  {1, 29, 5, N},  {7, 1, 5, N},    {7, 21, 5, N},  {7, 20, 5, N},  {7, 22, 5, N},  {7, 29, 5, N},
    {5, 30, 5, N},  {14, 38, 5, N}, {15, 38, 5, N},  {25, 16, 3, N}, {27, 18, 3, N}, {28, 19, 3, N}, {26, 17, 3, N},
    {31, 39, 3, N}, {31, 40, 3, N}, {32, 60, 5, N},  {32, 59, 5, N},
};

const FilaAT kQuietoDeLibre[] = {
    {"CORRER_FRENADA", 1, 5, N},     {"NADAR_A_QUIETO_NADAR", 8, 5, N},
    {"BUCEANDO_PARAR", 9, 5, N},     {"DE_PIE_A_EN_TIERRA", 21, 5, N},
    {"DE_PIE_A_EN_TIERRA", 5, 5, N}, {"FACHADA_PEGAR_POR_VALLA", 30, 0, N},
    {"HABLAR_1", 1, 5, N},           {"HABLAR_2", 1, 5, N},
    {"HABLAR_3", 1, 5, N},           {"HABLAR_4", 1, 5, N},
    {"HABLAR_5", 1, 5, N},           {"TAMBALEO_BORRACHO", 1, 5, N},
};

const FilaTT kQuietoDeAvance[] = {
    {1, 1, 5, N},   {21, 1, 5, N},  {20, 1, 5, N},  {1, 7, 5, N},   {21, 7, 5, N},  {20, 7, 5, N},  {31, 11, 5, N},
    {33, 11, 5, N}, {35, 12, 5, N}, {36, 12, 5, N}, {32, 13, 5, N}, {34, 13, 5, N}, {22, 1, 5, N},  {29, 1, 5, N},
    {26, 1, 5, N},  {27, 1, 5, N},  {41, 8, 5, N},  {42, 8, 5, N},  {30, 5, 5, N},  {38, 14, 5, N}, {41, 5, 5, N},
    {42, 5, 5, N},  {43, 9, 7, N},  {44, 9, 7, N},  {45, 10, 7, N}, {16, 25, 3, N}, {18, 27, 3, N}, {19, 28, 3, N},
    {17, 26, 3, N}, {39, 31, 3, N}, {40, 31, 3, N}, {40, 1, 5, N},  {13, 1, 5, S},  {12, 1, 5, S},  {15, 1, 5, S},
    {14, 1, 5, S},  {41, 11, 5, N}, {42, 11, 5, N}, {33, 8, 5, N},  {59, 32, 4, N}, {60, 32, 4, N},
};

const FilaTT kQuietoDeQuieto[] = {
    {21, 5, 5, N}, {5, 21, 5, N}, {8, 11, 5, N}, {11, 8, 5, N}, {8, 30, 6, N},
};

// ---- Animal lists ----

const FilaTT kAnimalAvanceDeAvance[] = {
    {1, 2, 5, S},  {1, 3, 5, S},  {1, 7, 5, S}, {1, 4, 5, S},  {1, 5, 5, S},  {1, 6, 5, S},  {8, 9, 5, S},
    {8, 10, 5, S}, {8, 11, 5, S}, {9, 8, 5, S}, {9, 10, 5, S}, {10, 8, 5, S}, {10, 9, 5, S}, {2, 1, 5, S},
    {2, 3, 5, S},  {2, 4, 5, S},  {2, 5, 5, S}, {2, 6, 5, S},  {3, 1, 5, S},  {3, 2, 5, S},  {3, 4, 5, S},
    {3, 5, 5, S},  {3, 6, 5, S},  {7, 1, 5, S}, {7, 4, 5, S},  {4, 5, 5, S},  {4, 6, 5, S},  {4, 7, 5, S},
    {4, 1, 5, S},  {4, 2, 5, S},  {4, 3, 5, S}, {5, 4, 5, S},  {5, 6, 5, S},  {5, 1, 5, S},  {5, 2, 5, S},
    {5, 3, 5, S},  {6, 4, 5, S},  {6, 5, 5, S}, {6, 1, 5, S},  {6, 2, 5, S},  {6, 3, 5, S},
};

const FilaTT kAnimalAvanceDeQuieto[] = {
    {1, 1, 3, N}, {1, 2, 3, N}, {1, 3, 3, N}, {1, 4, 3, N},  {1, 5, 3, N},  {1, 6, 3, N},
    {1, 7, 3, N}, {2, 8, 3, N}, {2, 9, 3, N}, {2, 10, 3, N}, {2, 11, 3, N},
};

const FilaTT kAnimalQuietoDeAvance[] = {
    {1, 1, 10, N}, {2, 1, 10, N}, {3, 1, 10, N}, {4, 1, 15, N}, {5, 1, 15, N}, {6, 1, 15, N}, {7, 1, 15, N},
};

int32_t Indice(const char* nombre) { return GetIndiceAnimacion(nombre); }

template <class Fila, size_t n>
std::vector<EntradaTransicion> Resuelve(const Fila (&filas)[n], int32_t fin)
{
    std::vector<EntradaTransicion> v;
    v.reserve(n + 1);
    for (const Fila& f : filas) {
        EntradaTransicion e{};
        if constexpr (std::is_pointer_v<decltype(f.origen)>)
            e.origen = Indice(f.origen);
        else
            e.origen = f.origen;
        if constexpr (std::is_pointer_v<decltype(f.destino)>)
            e.destino = Indice(f.destino);
        else
            e.destino = f.destino;
        e.frames = f.frames;
        e.sincronizada = f.sincronizada;
        v.push_back(e);
    }
    v.push_back({fin, 0, 0, false});
    return v;
}

struct Listas {
    // [target][source] over the five human states.
    std::vector<EntradaTransicion> humano[5][5];
    // [target][source] over the four animal states.
    std::vector<EntradaTransicion> animal[4][4];

    Listas()
    {
        humano[HUMANO_LIBRE][HUMANO_LIBRE] = Resuelve(kLibreDeLibre, -1);
        humano[HUMANO_LIBRE][HUMANO_AVANCE] = Resuelve(kLibreDeAvance, 0);
        humano[HUMANO_LIBRE][HUMANO_QUIETO] = Resuelve(kLibreDeQuieto, 0);
        humano[HUMANO_GIRO][HUMANO_LIBRE] = Resuelve(kGiroDeLibre, -1);
        humano[HUMANO_GIRO][HUMANO_AVANCE] = Resuelve(kGiroDeAvance, 0);
        humano[HUMANO_GIRO][HUMANO_QUIETO] = Resuelve(kGiroDeQuieto, 0);
        humano[HUMANO_AVANCE][HUMANO_LIBRE] = Resuelve(kAvanceDeLibre, -1);
        humano[HUMANO_AVANCE][HUMANO_AVANCE] = Resuelve(kAvanceDeAvance, 0);
        humano[HUMANO_AVANCE][HUMANO_QUIETO] = Resuelve(kAvanceDeQuieto, 0);
        humano[HUMANO_QUIETO][HUMANO_LIBRE] = Resuelve(kQuietoDeLibre, -1);
        humano[HUMANO_QUIETO][HUMANO_AVANCE] = Resuelve(kQuietoDeAvance, 0);
        humano[HUMANO_QUIETO][HUMANO_QUIETO] = Resuelve(kQuietoDeQuieto, 0);
        animal[ANIMAL_LIBRE][ANIMAL_LIBRE] = humano[HUMANO_LIBRE][HUMANO_LIBRE];
        animal[ANIMAL_AVANCE][ANIMAL_AVANCE] = Resuelve(kAnimalAvanceDeAvance, 0);
        animal[ANIMAL_AVANCE][ANIMAL_QUIETO] = Resuelve(kAnimalAvanceDeQuieto, 0);
        animal[ANIMAL_QUIETO][ANIMAL_AVANCE] = Resuelve(kAnimalQuietoDeAvance, 0);
    }
};

const Listas& GetListas()
{
    static const Listas listas;
    return listas;
}

ListaTransiciones Vista(const std::vector<EntradaTransicion>& v)
{
    if (v.empty()) return {};
    return {v.data(), int32_t(v.size()), v.back().origen};
}

// A name table indexed by type, resolved once to animation indices (-1 for an empty name).
template <size_t n>
std::vector<int32_t> ResuelveNombres(const char* const (&nombres)[n])
{
    std::vector<int32_t> v;
    for (const char* nombre : nombres) v.push_back(nombre != nullptr ? Indice(nombre) : -1);
    return v;
}

int32_t PorTipo(const std::vector<int32_t>& indices, int32_t tipo)
{
    return tipo < 0 || size_t(tipo) >= indices.size() ? -1 : indices[size_t(tipo)];
}

const char* const kQuietos[] = {
    nullptr,
    "QUIETO_DE_PIE",
    "QUIETO_DE_PIE_CON_LINTERNA",
    "QUIETO_CON_DETECTOR",
    "ANDAR_AMENAZANTE",
    "QUIETO_EN_TIERRA",
    "PEGADO_PARED",
    "QUIETO_DE_PIE",
    "QUIETO_NADAR",
    "QUIETO_BUCEANDO",
    nullptr,
    "QUIETO_EN_ESCALA",
    "QUIETO_EN_GARFIO",
    "QUIETO_EN_MURO",
    "QUIETO_EN_BARRA",
    "QUIETO_EN_BARRA",
    "MA_QUIETO",
    "ARROD_QUIETO",
    "VENTANA_LATERAL",
    "VENTANA_ABAJO",
    "VIGILAR_VENTANA",
    "TUMBADO_ABAJO",
    "PARAPETADO_ABAJO",
    "APO_ALT_QUIETO",
    "VENTANA_LATERAL",
    "LLEVAR_MUERTO_QUIETO",
    "ARRASTRAR_MUERTO_QUIETO",
    "LLEVAR_CAJA_QUIETO",
    "LLEVAR_BIDON_QUIETO",
    "MA_QUIETO",
    "FACHADA_QUIETO_EN_FACHADA",
    "QUIETO_EN_PALO",
    "QUIETO_CON_CABLE_GARFIO",
    nullptr,
    "LLEVAR_CAJA_QUIETO",
    "QUIETO_PRESO",
};

const char* const kAvances[] = {
    nullptr,
    "ANDAR",
    "ANDAR_SUBIR_ESCALON",
    "ANDAR_CON_LINTERNA",
    "ANDAR_CON_DETECTOR",
    "ANDAR_AMENAZANTE",
    "ANDAR_HACIA_IZQ",
    "ANDAR_HACIA_DER",
    "ANDAR_HACIA_IZQ",
    "ANDAR_HACIA_DER",
    "ANDAR_LADO_PARED_DRH",  // 10
    "ANDAR_LADO_PARED_IZQ",
    "BAJAR_ESCALERAS",
    "SUBIR_ESCALERAS",
    "CORRER_BAJAR_ESCALERAS",
    "CORRER_SUBIR_ESCALERAS",
    "LLEVAR_MUERTO_ANDAR",
    "ARRASTRAR_MUERTO_ANDAR",
    "LLEVAR_CAJA_ANDAR",
    "LLEVAR_BIDON_ANDAR",
    "ANDAR_AGUA",  // 20
    "ANDAR_SIGILO",
    "CORRER",
    "CORRER_CON_LINTERNA",
    "CORRER",
    "ANDAR_AMENAZANTE",
    "CORRER",
    "CORRER",
    nullptr,
    "CORRER_AGUA",
    "ARRASTRARSE",  // 30
    "SUBIR_ESCALA",
    "SUBIR_MURO",
    "BAJAR_ESCALA",
    "BAJAR_MURO",
    "SUBIR_GARFIO",
    "BAJAR_GARFIO",
    "ESCALAR",
    "PASAR_BARRA",
    "SUBIR_PALO",
    "BAJAR_PALO",  // 40
    "NADAR_LENTO",
    "NADAR",
    "BUCEAR",
    "BUCEAR",
    nullptr,
    "MA_ANDAR",
    "MA_CORRER",
    nullptr,
    "FACHADA_MUEVE_ARRIBA",
    "FACHADA_MUEVE_ABAJO",  // 50
    "FACHADA_MUEVE_LATERAL_DERECHA",
    "FACHADA_MUEVE_LATERAL_IZQUIERDA",
    "CORRER_GIRO_IZQ",
    "BUCEAR",
    "BUCEAR",
    "BUCEAR",
    "NADAR_LENTO",
    "NADAR_LENTO",
    "RETROCEDER_CON_CABLE_GARFIO",
    "RETROCEDER_CON_CABLE_GARFIO",  // 60
    "LLEVAR_CAJA_ANDAR",
    "MOVERSE_IZ_CON_AMETRALLADORA",
    "MOVERSE_DER_CON_AMETRALLADORA",
    "ANDAR_MARCIAL",
    "ANDAR_PRESO",
};

struct FilaGiro {
    const char* derecha;
    const char* izquierda;
    int32_t grados;
};

const FilaGiro kGiros[] = {
    {nullptr, nullptr, 0},
    {"QUIETO_GIRO_90_DRH", "QUIETO_GIRO_90_IZQ", 90},
    {"QUIETO_GIRO_180_DRH", "QUIETO_GIRO_180_IZQ", 180},
    {"ARRASTRARSE_GIRO_90_DRH", "ARRASTRARSE_GIRO_90_IZQ", 90},
    {"ARRASTRARSE_GIRO_180_DRH", "ARRASTRARSE_GIRO_180_IZQ", 180},
    {"COMIENZA_ANDAR_GIRO_90_DRH", "COMIENZA_ANDAR_GIRO_90_IZQ", 90},
    {"COMIENZA_ANDAR_GIRO_180_DRH", "COMIENZA_ANDAR_GIRO_180_IZQ", 180},
    {"COMZA_ANDAR_GIRO_90_DRH_DETEC", "COMZA_ANDAR_GIRO_90_IZQ_DETEC", 90},
    {"COMZA_ANDAR_GIRO_180_DRH_DETEC", "COMZA_ANDAR_GIRO_180_IZQ_DETEC", 180},
    {"ANDAR_AMENAZANTE", "ANDAR_AMENAZANTE", 90},
    {"ANDAR_AMENAZANTE", "ANDAR_AMENAZANTE", 180},
    {"GIRAR_180_BARRA", "GIRAR_180_BARRA", 180},
    {"COMZA_ANDAR_GIRO_90_DRH_MUERTO", "COMZA_ANDAR_GIRO_90_IZQ_MUERTO", 90},
    {"COMZA_ANDAR_GIRO_180_DRH_MUERTO", "COMZA_ANDAR_GIRO_180_IZQ_MUERTO", 180},
    {"COMZA_ANDAR_GIRO_90_DRH_ARRMUE", "COMZA_ANDAR_GIRO_90_IZQ_ARRMUE", 90},
    {"COMZA_ANDAR_GIRO_180_DRH_ARRMUE", "COMZA_ANDAR_GIRO_180_IZQ_ARRMUE", 180},
    {"COMZA_ANDAR_GIRO_90_DRH_CAJA", "COMZA_ANDAR_GIRO_90_IZQ_CAJA", 90},
    {"COMZA_ANDAR_GIRO_180_DRH_CAJA", "COMZA_ANDAR_GIRO_180_IZQ_CAJA", 180},
    {"COMZA_ANDAR_GIRO_90_DRH_BIDON", "COMZA_ANDAR_GIRO_90_IZQ_BIDON", 90},
    {"COMZA_ANDAR_GIRO_180_DRH_BIDON", "COMZA_ANDAR_GIRO_180_IZQ_BIDON", 180},
    {nullptr, nullptr, 0},
    {nullptr, nullptr, 0},
    {"COMZA_ANDARMARC_GIRO_90_DRH", "COMZA_ANDARMARC_GIRO_90_IZQ", 90},
    {"COMZA_ANDARMARC_GIRO_180_DRH", "COMZA_ANDARMARC_GIRO_180_IZQ", 180},
};

struct Animaciones {
    std::vector<int32_t> quietos = ResuelveNombres(kQuietos);
    std::vector<int32_t> avances = ResuelveNombres(kAvances);
    std::vector<int32_t> girosDerecha, girosIzquierda;
    int32_t correrGiroIzq = Indice("CORRER_GIRO_IZQ"), correrGiroDrh = Indice("CORRER_GIRO_DRH");
    int32_t andar = Indice("ANDAR"), nadar = Indice("NADAR"), quietoDePie = Indice("QUIETO_DE_PIE"),
            quietoAgua = Indice("QUIETO_EN_AGUA_ELEFANTE");

    Animaciones()
    {
        for (const FilaGiro& g : kGiros) {
            girosDerecha.push_back(g.derecha != nullptr ? Indice(g.derecha) : -1);
            girosIzquierda.push_back(g.izquierda != nullptr ? Indice(g.izquierda) : -1);
        }
    }
};

const Animaciones& GetAnimaciones()
{
    static const Animaciones animaciones;
    return animaciones;
}

}  // namespace

ListaTransiciones GetTransicionesHumano(int32_t destino, int32_t origen)
{
    if (destino < 0 || destino > 4 || origen < 0 || origen > 4) return {};
    return Vista(GetListas().humano[destino][origen]);
}

ListaTransiciones GetTransicionesAnimal(int32_t destino, int32_t origen)
{
    if (destino < 0 || destino > 3 || origen < 0 || origen > 3) return {};
    return Vista(GetListas().animal[destino][origen]);
}

ResultadoTransicion BuscaTransicion(const ListaTransiciones& lista, int32_t origen, int32_t destino)
{
    for (int32_t i = 0; i < lista.numero; ++i) {
        const EntradaTransicion& e = lista.entradas[i];
        if (e.origen == lista.fin) break;
        if (e.origen == origen && e.destino == destino) return {true, e.frames != 0, e.frames, e.sincronizada};
    }
    return {};
}

int32_t GetClaseAvanceHumano(int32_t tipo)
{
    switch (tipo) {
    case 0: return 0;
    case 8:
    case 9:
    case 10:
    case 11: return 1;
    case 1:
    case 2:
    case 6:
    case 7:
    case 12:
    case 13:
    case 20:
    case 21:
    case 46:
    case 61:
    case 62:
    case 63:
    case 64:
    case 65: return 2;
    case 14:
    case 15:
    case 22:
    case 26:
    case 27:
    case 29:
    case 47:
    case 53:
    case 59:
    case 60: return 3;
    case 3:
    case 4:
    case 5:
    case 16:
    case 17:
    case 18:
    case 19:
    case 23:
    case 24:
    case 25:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 49:
    case 50:
    case 51:
    case 52:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58: return 5;
    default: return 1;
    }
}

int32_t GetAnimacionQuietoHumano(int32_t tipo) { return PorTipo(GetAnimaciones().quietos, tipo); }

int32_t GetAnimacionAvanceHumano(int32_t tipo, int32_t* capa)
{
    const Animaciones& a = GetAnimaciones();
    if (capa != nullptr) *capa = tipo == 26 ? a.correrGiroIzq : tipo == 27 ? a.correrGiroDrh : -1;
    return PorTipo(a.avances, tipo);
}

bool GetGiroHumano(int32_t tipo, int32_t& derecha, int32_t& izquierda, int32_t& grados)
{
    derecha = izquierda = -1;
    grados = 0;
    if (tipo < 0 || size_t(tipo) >= std::size(kGiros) || kGiros[tipo].derecha == nullptr) return false;
    derecha = GetAnimaciones().girosDerecha[size_t(tipo)];
    izquierda = GetAnimaciones().girosIzquierda[size_t(tipo)];
    grados = kGiros[tipo].grados;
    return true;
}

int32_t GetAnimacionGiroAnimal(int32_t tipo)
{
    if (tipo == 1 || tipo == 2) return GetAnimaciones().andar;
    if (tipo == 3 || tipo == 4) return GetAnimaciones().nadar;
    return -1;
}

int32_t GetAnimacionAvanceAnimal(int32_t tipo, float* paso)
{
    struct Fila {
        const char* nombre;
        float paso;
    };
    static const Fila kFilas[] = {{nullptr, 0.0f},   {"ANDAR", 80.0f},      {"ANDAR", 60.0f},
                                  {"ANDAR", 60.0f},  {"CORRER", 80.0f},     {"CORRER", 60.0f},
                                  {"CORRER", 60.0f}, {"RETROCEDER", 80.0f}, {"NADAR", 80.0f},
                                  {"NADAR", 60.0f},  {"NADAR", 60.0f},      {"NADAR_HACIA_ATRAS", 80.0f}};
    if (paso != nullptr) *paso = 0.0f;
    if (tipo < 1 || size_t(tipo) >= std::size(kFilas)) return -1;
    static const std::vector<int32_t> indices = [] {
        std::vector<int32_t> v;
        for (const Fila& f : kFilas) v.push_back(f.nombre != nullptr ? Indice(f.nombre) : -1);
        return v;
    }();
    if (paso != nullptr) *paso = kFilas[tipo].paso;
    return indices[size_t(tipo)];
}

int32_t GetAnimacionQuietoAnimal(int32_t tipo)
{
    if (tipo == 1) return GetAnimaciones().quietoDePie;
    if (tipo == 2) return GetAnimaciones().quietoAgua;
    return -1;
}
