// The transition lists and request animations of the human and animal animators, written once as
// data.
#include "Juego/Animadores/TransicionesAnimador.h"

#include "Juego/Animadores/IndicesAnimacion.h"

#include <iterator>
#include <vector>

namespace {

constexpr bool S = true;  // synchronised
constexpr bool N = false;  // from the start

struct Fila {
    int32_t origen;
    int32_t destino;
    int32_t frames;
    bool sincronizada;
};

// ---- Human lists ----

const Fila kLibreDeLibre[] = {
    {ANIM_CONDUCE_WILLIS, ANIM_CONDUCE_WILLIS_MA, 5, S},
    {ANIM_CONDUCE_WILLIS_MA, ANIM_CONDUCE_WILLIS, 5, S},
    {ANIM_CONDUCE_KUBEL, ANIM_CONDUCE_KUBEL_MA, 5, S},
    {ANIM_CONDUCE_KUBEL_MA, ANIM_CONDUCE_KUBEL, 5, S},
    {ANIM_CONDUCE_LANCHA_MOTORA, ANIM_CONDUCE_LANCHA_MOTORA_MA, 5, S},
    {ANIM_CONDUCE_LANCHA_MOTORA_MA, ANIM_CONDUCE_LANCHA_MOTORA, 5, S},
    {ANIM_VA_APUNTAR_FUSIL, ANIM_VA_A_EN_TIERRA, 5, S},
    {ANIM_NADAR_A_QUIETO_NADAR, ANIM_QUIETO_NADAR_A_NADAR, 5, S},
    {ANIM_QUIETO_NADAR_A_NADAR, ANIM_NADAR_A_QUIETO_NADAR, 5, S},
    {ANIM_CORRER_FRENADA, ANIM_SALTO_BARANDA_T1, 3, S},
    {ANIM_CORRER_FRENADA, ANIM_SALTITO, 0, S},
    {ANIM_CORRER_FRENADA, ANIM_ENCARAMARSE, 0, S},
};

const Fila kLibreDeAvance[] = {
    {26, ANIM_CORRER_FRENADA, 5, N},
    {27, ANIM_CORRER_FRENADA, 5, N},
    {22, ANIM_CORRER_FRENADA, 5, N},
    {29, ANIM_CORRER_FRENADA, 5, N},
    {22, ANIM_SALTITO, 0, N},
    {1, ANIM_SALTITO, 0, N},
    {1, ANIM_INC_ESCALA_DESDE_ABAJO, 5, N},
    {21, ANIM_SALTITO, 0, N},
    {21, ANIM_INC_ESCALA_DESDE_ABAJO, 5, N},
    {22, ANIM_INC_ESCALA_DESDE_ABAJO, 5, N},
    {1, ANIM_EMPIEZA_SUBIR_PALO, 5, N},
    {21, ANIM_EMPIEZA_SUBIR_PALO, 5, N},
    {22, ANIM_EMPIEZA_SUBIR_PALO, 5, N},
    {30, ANIM_NADAR_A_QUIETO_NADAR, 10, N},
    {41, ANIM_NADAR_A_QUIETO_NADAR, 5, N},
    {42, ANIM_NADAR_A_QUIETO_NADAR, 5, N},
    {41, ANIM_NADAR_A_DE_PIE, 5, N},
    {42, ANIM_NADAR_A_DE_PIE, 5, N},
    {32, ANIM_SAL_MURO_POR_VALLA, 5, N},
    {32, ANIM_SAL_MURO_POR_ARRIBA, 5, N},
    {35, ANIM_COLARSE_VENTANA_T1, 4, N},
    {1, ANIM_DE_CABEZA, 3, N},
    {21, ANIM_DE_CABEZA, 3, N},
    {22, ANIM_DE_CABEZA, 3, N},
    {43, ANIM_BUCEANDO_PARAR, 7, N},
    {44, ANIM_BUCEANDO_PARAR, 7, N},
    {39, ANIM_SAL_PALO_POR_ARRIBA, 8, N},
    {38, ANIM_SAL_DE_BARRA_A_POSTE, 5, N},
    {53, ANIM_CORRER_GIRO_IZQ, 5, N},
    {30, ANIM_ATONTAR_EN_TIERRA_A_EN_TIERRA, 3, N},
    {22, ANIM_CORRER_FRENADA, 5, N},
    {26, ANIM_CORRER_FRENADA, 5, N},
    {27, ANIM_CORRER_FRENADA, 5, N},
};

const Fila kLibreDeQuieto[] = {
    {1, ANIM_SALTITO, 0, N},
    {1, ANIM_EMPIEZA_SUBIR_PALO, 5, N},
    {5, ANIM_NADAR_A_QUIETO_NADAR, 10, N},
    {1, ANIM_DE_CABEZA, 3, N},
    {7, ANIM_SALTITO, 0, N},
    {7, ANIM_EMPIEZA_SUBIR_PALO, 5, N},
    {7, ANIM_DE_CABEZA, 3, N},
    {5, ANIM_ATONTAR_EN_TIERRA_A_EN_TIERRA, 3, N},
    {11, ANIM_SALTO_BARANDA_T3, 3, N},
    {12, ANIM_COLARSE_VENTANA_T1, 4, N},
};

const Fila kGiroDeLibre[] = {
    {ANIM_CORRER_FRENADA, 5, 3, N},
    {ANIM_CORRER_FRENADA, 6, 3, N},
    {ANIM_ENCARAMARSE, 5, 0, N},
    {ANIM_ENCARAMARSE, 6, 0, N},
};

const Fila kGiroDeAvance[] = {
    {1, 1, 3, N},   {1, 2, 3, N},   {1, 5, 3, N},   {1, 6, 3, N},   {21, 1, 3, N},  {21, 2, 3, N},  {21, 5, 3, N},
    {21, 6, 3, N},  {16, 12, 3, N}, {16, 13, 3, N}, {18, 16, 3, N}, {18, 17, 3, N}, {19, 18, 3, N}, {19, 19, 3, N},
    {17, 14, 3, N}, {17, 15, 3, N}, {45, 20, 3, N}, {45, 21, 3, N}, {38, 11, 3, N},
};

const Fila kGiroDeQuieto[] = {
    {14, 11, 3, N},
    {15, 11, 3, N},
};

const Fila kAvanceDeLibre[] = {
    {ANIM_EMPIEZA_SUBIR_PALO, 39, 5, N}, {ANIM_CORRER_FRENADA, 22, 5, N}, {ANIM_CORRER_FRENADA, 1, 5, N},
    {ANIM_CORRER_FRENADA, 21, 5, N},     {ANIM_BUCEANDO_PARAR, 43, 5, N}, {ANIM_SAL_PALO_POR_ARRIBA, 38, 5, N},
    {ANIM_ENCARAMARSE, 1, 0, N},         {ANIM_ENCARAMARSE, 22, 0, N},
};

const Fila kAvanceDeAvance[] = {
    {1, 22, 3, S},  {1, 21, 5, S},  {1, 20, 5, S},   {1, 29, 5, S},   {1, 13, 3, S},  {1, 12, 3, S},  {21, 1, 5, S},
    {21, 22, 3, S}, {21, 20, 5, S}, {21, 29, 5, S},  {21, 13, 3, S},  {21, 12, 3, S}, {43, 44, 3, S}, {44, 43, 3, S},
    {13, 1, 3, S},  {13, 21, 3, S}, {13, 15, 3, S},  {12, 21, 3, S},  {12, 14, 3, S}, {31, 33, 3, N}, {33, 31, 3, N},
    {35, 36, 3, N}, {36, 35, 3, N}, {15, 22, 3, S},  {15, 13, 3, S},  {14, 22, 3, S}, {14, 12, 3, S}, {29, 22, 5, S},
    {29, 20, 5, S}, {20, 1, 5, S},  {20, 21, 5, S},  {20, 29, 5, S},  {22, 29, 5, S}, {22, 1, 5, S},  {22, 21, 5, S},
    {22, 15, 3, S}, {22, 14, 3, S}, {22, 53, 5, S},  {41, 30, 5, S},  {42, 30, 5, S}, {41, 42, 5, S}, {42, 41, 5, S},
    {39, 40, 3, S}, {40, 39, 3, S}, {26, 22, 10, S}, {27, 22, 10, S}, {26, 29, 5, S}, {27, 29, 5, S}, {26, 53, 5, S},
    {27, 53, 5, S},
};

const Fila kAvanceDeQuieto[] = {
    {9, 43, 10, N}, {9, 44, 10, N}, {10, 45, 10, N}, {8, 41, 5, N},  {8, 42, 5, N},  {11, 31, 5, N}, {11, 33, 5, N},
    {12, 35, 5, N}, {12, 36, 5, N}, {13, 32, 5, N},  {13, 34, 5, N}, {1, 1, 5, N},   {1, 21, 5, N},  {1, 20, 5, N},
    {1, 22, 5, N},  {1, 29, 5, N},  {7, 1, 5, N},    {7, 21, 5, N},  {7, 20, 5, N},  {7, 22, 5, N},  {7, 29, 5, N},
    {5, 30, 5, N},  {14, 38, 5, N}, {15, 38, 5, N},  {25, 16, 3, N}, {27, 18, 3, N}, {28, 19, 3, N}, {26, 17, 3, N},
    {31, 39, 3, N}, {31, 40, 3, N}, {32, 60, 5, N},  {32, 59, 5, N},
};

const Fila kQuietoDeLibre[] = {
    {ANIM_CORRER_FRENADA, 1, 5, N},     {ANIM_NADAR_A_QUIETO_NADAR, 8, 5, N},
    {ANIM_BUCEANDO_PARAR, 9, 5, N},     {ANIM_DE_PIE_A_EN_TIERRA, 21, 5, N},
    {ANIM_DE_PIE_A_EN_TIERRA, 5, 5, N}, {ANIM_FACHADA_PEGAR_POR_VALLA, 30, 0, N},
    {ANIM_HABLAR_1, 1, 5, N},           {ANIM_HABLAR_2, 1, 5, N},
    {ANIM_HABLAR_3, 1, 5, N},           {ANIM_HABLAR_4, 1, 5, N},
    {ANIM_HABLAR_5, 1, 5, N},           {ANIM_TAMBALEO_BORRACHO, 1, 5, N},
};

const Fila kQuietoDeAvance[] = {
    {1, 1, 5, N},   {21, 1, 5, N},  {20, 1, 5, N},  {1, 7, 5, N},   {21, 7, 5, N},  {20, 7, 5, N},  {31, 11, 5, N},
    {33, 11, 5, N}, {35, 12, 5, N}, {36, 12, 5, N}, {32, 13, 5, N}, {34, 13, 5, N}, {22, 1, 5, N},  {29, 1, 5, N},
    {26, 1, 5, N},  {27, 1, 5, N},  {41, 8, 5, N},  {42, 8, 5, N},  {30, 5, 5, N},  {38, 14, 5, N}, {41, 5, 5, N},
    {42, 5, 5, N},  {43, 9, 7, N},  {44, 9, 7, N},  {45, 10, 7, N}, {16, 25, 3, N}, {18, 27, 3, N}, {19, 28, 3, N},
    {17, 26, 3, N}, {39, 31, 3, N}, {40, 31, 3, N}, {40, 1, 5, N},  {13, 1, 5, S},  {12, 1, 5, S},  {15, 1, 5, S},
    {14, 1, 5, S},  {41, 11, 5, N}, {42, 11, 5, N}, {33, 8, 5, N},  {59, 32, 4, N}, {60, 32, 4, N},
};

const Fila kQuietoDeQuieto[] = {
    {21, 5, 5, N}, {5, 21, 5, N}, {8, 11, 5, N}, {11, 8, 5, N}, {8, 30, 6, N},
};

// ---- Animal lists ----

const Fila kAnimalAvanceDeAvance[] = {
    {1, 2, 5, S},  {1, 3, 5, S},  {1, 7, 5, S}, {1, 4, 5, S},  {1, 5, 5, S},  {1, 6, 5, S},  {8, 9, 5, S},
    {8, 10, 5, S}, {8, 11, 5, S}, {9, 8, 5, S}, {9, 10, 5, S}, {10, 8, 5, S}, {10, 9, 5, S}, {2, 1, 5, S},
    {2, 3, 5, S},  {2, 4, 5, S},  {2, 5, 5, S}, {2, 6, 5, S},  {3, 1, 5, S},  {3, 2, 5, S},  {3, 4, 5, S},
    {3, 5, 5, S},  {3, 6, 5, S},  {7, 1, 5, S}, {7, 4, 5, S},  {4, 5, 5, S},  {4, 6, 5, S},  {4, 7, 5, S},
    {4, 1, 5, S},  {4, 2, 5, S},  {4, 3, 5, S}, {5, 4, 5, S},  {5, 6, 5, S},  {5, 1, 5, S},  {5, 2, 5, S},
    {5, 3, 5, S},  {6, 4, 5, S},  {6, 5, 5, S}, {6, 1, 5, S},  {6, 2, 5, S},  {6, 3, 5, S},
};

const Fila kAnimalAvanceDeQuieto[] = {
    {1, 1, 3, N}, {1, 2, 3, N}, {1, 3, 3, N}, {1, 4, 3, N},  {1, 5, 3, N},  {1, 6, 3, N},
    {1, 7, 3, N}, {2, 8, 3, N}, {2, 9, 3, N}, {2, 10, 3, N}, {2, 11, 3, N},
};

const Fila kAnimalQuietoDeAvance[] = {
    {1, 1, 10, N}, {2, 1, 10, N}, {3, 1, 10, N}, {4, 1, 15, N}, {5, 1, 15, N}, {6, 1, 15, N}, {7, 1, 15, N},
};

template <size_t n>
std::vector<EntradaTransicion> Resuelve(const Fila (&filas)[n], int32_t fin)
{
    std::vector<EntradaTransicion> v;
    v.reserve(n + 1);
    for (const Fila& f : filas) v.push_back({f.origen, f.destino, f.frames, f.sincronizada});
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

// An animation table indexed by type (-1 for a type without one).
template <size_t n>
int32_t PorTipo(const int32_t (&indices)[n], int32_t tipo)
{
    return tipo < 0 || size_t(tipo) >= n ? -1 : indices[size_t(tipo)];
}

const int32_t kQuietos[] = {
    -1,
    ANIM_QUIETO_DE_PIE,
    ANIM_QUIETO_DE_PIE_CON_LINTERNA,
    ANIM_QUIETO_CON_DETECTOR,
    ANIM_ANDAR_AMENAZANTE,
    ANIM_QUIETO_EN_TIERRA,
    ANIM_PEGADO_PARED,
    ANIM_QUIETO_DE_PIE,
    ANIM_QUIETO_NADAR,
    ANIM_QUIETO_BUCEANDO,
    -1,
    ANIM_QUIETO_EN_ESCALA,
    ANIM_QUIETO_EN_GARFIO,
    ANIM_QUIETO_EN_MURO,
    ANIM_QUIETO_EN_BARRA,
    ANIM_QUIETO_EN_BARRA,
    ANIM_MA_QUIETO,
    ANIM_ARROD_QUIETO,
    ANIM_VENTANA_LATERAL,
    ANIM_VENTANA_ABAJO,
    ANIM_VIGILAR_VENTANA,
    ANIM_TUMBADO_ABAJO,
    ANIM_PARAPETADO_ABAJO,
    ANIM_APO_ALT_QUIETO,
    ANIM_VENTANA_LATERAL,
    ANIM_LLEVAR_MUERTO_QUIETO,
    ANIM_ARRASTRAR_MUERTO_QUIETO,
    ANIM_LLEVAR_CAJA_QUIETO,
    ANIM_LLEVAR_BIDON_QUIETO,
    ANIM_MA_QUIETO,
    ANIM_FACHADA_QUIETO_EN_FACHADA,
    ANIM_QUIETO_EN_PALO,
    ANIM_QUIETO_CON_CABLE_GARFIO,
    -1,
    ANIM_LLEVAR_CAJA_QUIETO,
    ANIM_QUIETO_PRESO,
};

const int32_t kAvances[] = {
    -1,
    ANIM_ANDAR,
    ANIM_ANDAR_SUBIR_ESCALON,
    ANIM_ANDAR_CON_LINTERNA,
    ANIM_ANDAR_CON_DETECTOR,
    ANIM_ANDAR_AMENAZANTE,
    ANIM_ANDAR_HACIA_IZQ,
    ANIM_ANDAR_HACIA_DER,
    ANIM_ANDAR_HACIA_IZQ,
    ANIM_ANDAR_HACIA_DER,
    ANIM_ANDAR_LADO_PARED_DRH,  // 10
    ANIM_ANDAR_LADO_PARED_IZQ,
    ANIM_BAJAR_ESCALERAS,
    ANIM_SUBIR_ESCALERAS,
    ANIM_CORRER_BAJAR_ESCALERAS,
    ANIM_CORRER_SUBIR_ESCALERAS,
    ANIM_LLEVAR_MUERTO_ANDAR,
    ANIM_ARRASTRAR_MUERTO_ANDAR,
    ANIM_LLEVAR_CAJA_ANDAR,
    ANIM_LLEVAR_BIDON_ANDAR,
    ANIM_ANDAR_AGUA,  // 20
    ANIM_ANDAR_SIGILO,
    ANIM_CORRER,
    ANIM_CORRER_CON_LINTERNA,
    ANIM_CORRER,
    ANIM_ANDAR_AMENAZANTE,
    ANIM_CORRER,
    ANIM_CORRER,
    -1,
    ANIM_CORRER_AGUA,
    ANIM_ARRASTRARSE,  // 30
    ANIM_SUBIR_ESCALA,
    ANIM_SUBIR_MURO,
    ANIM_BAJAR_ESCALA,
    ANIM_BAJAR_MURO,
    ANIM_SUBIR_GARFIO,
    ANIM_BAJAR_GARFIO,
    ANIM_ESCALAR,
    ANIM_PASAR_BARRA,
    ANIM_SUBIR_PALO,
    ANIM_BAJAR_PALO,  // 40
    ANIM_NADAR_LENTO,
    ANIM_NADAR,
    ANIM_BUCEAR,
    ANIM_BUCEAR,
    -1,
    ANIM_MA_ANDAR,
    ANIM_MA_CORRER,
    -1,
    ANIM_FACHADA_MUEVE_ARRIBA,
    ANIM_FACHADA_MUEVE_ABAJO,  // 50
    ANIM_FACHADA_MUEVE_LATERAL_DERECHA,
    ANIM_FACHADA_MUEVE_LATERAL_IZQUIERDA,
    ANIM_CORRER_GIRO_IZQ,
    ANIM_BUCEAR,
    ANIM_BUCEAR,
    ANIM_BUCEAR,
    ANIM_NADAR_LENTO,
    ANIM_NADAR_LENTO,
    ANIM_RETROCEDER_CON_CABLE_GARFIO,
    ANIM_RETROCEDER_CON_CABLE_GARFIO,  // 60
    ANIM_LLEVAR_CAJA_ANDAR,
    ANIM_MOVERSE_IZ_CON_AMETRALLADORA,
    ANIM_MOVERSE_DER_CON_AMETRALLADORA,
    ANIM_ANDAR_MARCIAL,
    ANIM_ANDAR_PRESO,
};

struct FilaGiro {
    int32_t derecha;
    int32_t izquierda;
    int32_t grados;
};

const FilaGiro kGiros[] = {
    {-1, -1, 0},
    {ANIM_QUIETO_GIRO_90_DRH, ANIM_QUIETO_GIRO_90_IZQ, 90},
    {ANIM_QUIETO_GIRO_180_DRH, ANIM_QUIETO_GIRO_180_IZQ, 180},
    {ANIM_ARRASTRARSE_GIRO_90_DRH, ANIM_ARRASTRARSE_GIRO_90_IZQ, 90},
    {ANIM_ARRASTRARSE_GIRO_180_DRH, ANIM_ARRASTRARSE_GIRO_180_IZQ, 180},
    {ANIM_COMIENZA_ANDAR_GIRO_90_DRH, ANIM_COMIENZA_ANDAR_GIRO_90_IZQ, 90},
    {ANIM_COMIENZA_ANDAR_GIRO_180_DRH, ANIM_COMIENZA_ANDAR_GIRO_180_IZQ, 180},
    {ANIM_COMZA_ANDAR_GIRO_90_DRH_DETEC, ANIM_COMZA_ANDAR_GIRO_90_IZQ_DETEC, 90},
    {ANIM_COMZA_ANDAR_GIRO_180_DRH_DETEC, ANIM_COMZA_ANDAR_GIRO_180_IZQ_DETEC, 180},
    {ANIM_ANDAR_AMENAZANTE, ANIM_ANDAR_AMENAZANTE, 90},
    {ANIM_ANDAR_AMENAZANTE, ANIM_ANDAR_AMENAZANTE, 180},
    {ANIM_GIRAR_180_BARRA, ANIM_GIRAR_180_BARRA, 180},
    {ANIM_COMZA_ANDAR_GIRO_90_DRH_MUERTO, ANIM_COMZA_ANDAR_GIRO_90_IZQ_MUERTO, 90},
    {ANIM_COMZA_ANDAR_GIRO_180_DRH_MUERTO, ANIM_COMZA_ANDAR_GIRO_180_IZQ_MUERTO, 180},
    {ANIM_COMZA_ANDAR_GIRO_90_DRH_ARRMUE, ANIM_COMZA_ANDAR_GIRO_90_IZQ_ARRMUE, 90},
    {ANIM_COMZA_ANDAR_GIRO_180_DRH_ARRMUE, ANIM_COMZA_ANDAR_GIRO_180_IZQ_ARRMUE, 180},
    {ANIM_COMZA_ANDAR_GIRO_90_DRH_CAJA, ANIM_COMZA_ANDAR_GIRO_90_IZQ_CAJA, 90},
    {ANIM_COMZA_ANDAR_GIRO_180_DRH_CAJA, ANIM_COMZA_ANDAR_GIRO_180_IZQ_CAJA, 180},
    {ANIM_COMZA_ANDAR_GIRO_90_DRH_BIDON, ANIM_COMZA_ANDAR_GIRO_90_IZQ_BIDON, 90},
    {ANIM_COMZA_ANDAR_GIRO_180_DRH_BIDON, ANIM_COMZA_ANDAR_GIRO_180_IZQ_BIDON, 180},
    {-1, -1, 0},
    {-1, -1, 0},
    {ANIM_COMZA_ANDARMARC_GIRO_90_DRH, ANIM_COMZA_ANDARMARC_GIRO_90_IZQ, 90},
    {ANIM_COMZA_ANDARMARC_GIRO_180_DRH, ANIM_COMZA_ANDARMARC_GIRO_180_IZQ, 180},
};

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

int32_t GetAnimacionQuietoHumano(int32_t tipo) { return PorTipo(kQuietos, tipo); }

int32_t GetAnimacionAvanceHumano(int32_t tipo, int32_t* capa)
{
    if (capa != nullptr) *capa = tipo == 26 ? ANIM_CORRER_GIRO_IZQ : tipo == 27 ? ANIM_CORRER_GIRO_DRH : -1;
    return PorTipo(kAvances, tipo);
}

bool GetGiroHumano(int32_t tipo, int32_t& derecha, int32_t& izquierda, int32_t& grados)
{
    derecha = izquierda = -1;
    grados = 0;
    if (tipo < 0 || size_t(tipo) >= std::size(kGiros) || kGiros[tipo].derecha == -1) return false;
    derecha = kGiros[tipo].derecha;
    izquierda = kGiros[tipo].izquierda;
    grados = kGiros[tipo].grados;
    return true;
}

int32_t GetAnimacionGiroAnimal(int32_t tipo)
{
    if (tipo == 1 || tipo == 2) return ANIM_ANDAR;
    if (tipo == 3 || tipo == 4) return ANIM_NADAR;
    return -1;
}

int32_t GetAnimacionAvanceAnimal(int32_t tipo, float* paso)
{
    struct Fila {
        int32_t animacion;
        float paso;
    };
    static const Fila kFilas[] = {{-1, 0.0f},           {ANIM_ANDAR, 80.0f},      {ANIM_ANDAR, 60.0f},
                                  {ANIM_ANDAR, 60.0f},  {ANIM_CORRER, 80.0f},     {ANIM_CORRER, 60.0f},
                                  {ANIM_CORRER, 60.0f}, {ANIM_RETROCEDER, 80.0f}, {ANIM_NADAR, 80.0f},
                                  {ANIM_NADAR, 60.0f},  {ANIM_NADAR, 60.0f},      {ANIM_NADAR_HACIA_ATRAS, 80.0f}};
    if (paso != nullptr) *paso = 0.0f;
    if (tipo < 1 || size_t(tipo) >= std::size(kFilas)) return -1;
    if (paso != nullptr) *paso = kFilas[tipo].paso;
    return kFilas[tipo].animacion;
}

int32_t GetAnimacionQuietoAnimal(int32_t tipo)
{
    if (tipo == 1) return ANIM_QUIETO_DE_PIE;
    if (tipo == 2) return ANIM_QUIETO_EN_AGUA_ELEFANTE;
    return -1;
}
