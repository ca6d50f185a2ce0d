#include "Juego/Motores/Peaton/TablaPosturas.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

namespace {

const TransicionPostura s_transicionDefecto = {0, -1};
const RegistroPostura s_registroDefecto = {};

// One allowed change: from, to, and its animation (-1 for a change without one).
struct Cambio {
    int8_t desde;
    int8_t hacia;
    int32_t animacion;
};

// Every allowed pair; the rest are refused.
const Cambio s_cambios[] = {
    // Standing.
    {PI_DE_PIE, PI_ARRODILLADO, ANIM_DE_PIE_A_ARROD},
    {PI_DE_PIE, PI_EN_TIERRA, ANIM_DE_PIE_A_EN_TIERRA},
    {PI_DE_PIE, PI_VENTANA_ABAJO, ANIM_DE_PIE_A_VA},
    {PI_DE_PIE, PI_VENTANA_LATERAL, ANIM_DE_PIE_A_VL},
    {PI_DE_PIE, PI_AGACHADO, ANIM_DE_PIE_A_EN_TIERRA},
    {PI_DE_PIE, PI_MEDIA_ALTURA, ANIM_DE_PIE_A_MA},
    {PI_DE_PIE, PI_PARAPETADO_ABAJO, ANIM_DE_PIE_A_PA},
    {PI_DE_PIE, PI_PARAPETADO_ALTO, ANIM_DE_PIE_A_APO_ALT},
    {PI_DE_PIE, PI_BV, ANIM_DE_PIE_A_BV},
    {PI_DE_PIE, PI_DE_PIE, -1},
    {PI_DE_PIE, PI_NADAR, -1},
    {PI_DE_PIE, PI_LLEVANDO, -1},
    {PI_DE_PIE, PI_VIGILANDO_VENTANA, -1},
    // Swimming.
    {PI_NADAR, PI_DE_PIE, ANIM_NADAR_A_DE_PIE},
    {PI_NADAR, PI_NADAR, -1},
    {PI_NADAR, PI_BUCEO, -1},
    {PI_NADAR, PI_ARRODILLADO, -1},
    {PI_NADAR, PI_EN_TIERRA, -1},
    {PI_NADAR, PI_VENTANA_ABAJO, -1},
    {PI_NADAR, PI_VENTANA_LATERAL, -1},
    {PI_NADAR, PI_AGACHADO, -1},
    {PI_NADAR, PI_MEDIA_ALTURA, -1},
    {PI_NADAR, PI_PARAPETADO_ABAJO, -1},
    {PI_NADAR, PI_PARAPETADO_ALTO, -1},
    // Diving.
    {PI_BUCEO, PI_NADAR, -1},
    {PI_BUCEO, PI_BUCEO, -1},
    // Kneeling.
    {PI_ARRODILLADO, PI_DE_PIE, ANIM_ARROD_A_DE_PIE},
    {PI_ARRODILLADO, PI_EN_TIERRA, ANIM_ARROD_A_EN_TIERRA},
    {PI_ARRODILLADO, PI_AGACHADO, ANIM_ARROD_A_EN_TIERRA},
    {PI_ARRODILLADO, PI_MEDIA_ALTURA, ANIM_ARROD_A_MA},
    {PI_ARRODILLADO, PI_PARAPETADO_ALTO, ANIM_ARROD_A_APO_ALT},
    {PI_ARRODILLADO, PI_NADAR, -1},
    {PI_ARRODILLADO, PI_ARRODILLADO, -1},
    {PI_ARRODILLADO, PI_VENTANA_ABAJO, -1},
    {PI_ARRODILLADO, PI_VENTANA_LATERAL, -1},
    {PI_ARRODILLADO, PI_PARAPETADO_ABAJO, -1},
    {PI_ARRODILLADO, PI_LLEVANDO, -1},
    {PI_ARRODILLADO, PI_VIGILANDO_VENTANA, -1},
    {PI_ARRODILLADO, PI_BV, -1},
    // Lying.
    {PI_EN_TIERRA, PI_DE_PIE, ANIM_EN_TIERRA_A_DE_PIE},
    {PI_EN_TIERRA, PI_ARRODILLADO, ANIM_EN_TIERRA_A_ARROD},
    {PI_EN_TIERRA, PI_VENTANA_ABAJO, ANIM_EN_TIERRA_A_VA},
    {PI_EN_TIERRA, PI_MEDIA_ALTURA, ANIM_EN_TIERRA_A_MA},
    {PI_EN_TIERRA, PI_PARAPETADO_ABAJO, ANIM_EN_TIERRA_A_PA},
    {PI_EN_TIERRA, PI_PARAPETADO_ALTO, ANIM_EN_TIERRA_A_APO_ALT},
    {PI_EN_TIERRA, PI_NADAR, -1},
    {PI_EN_TIERRA, PI_EN_TIERRA, -1},
    {PI_EN_TIERRA, PI_VENTANA_LATERAL, -1},
    {PI_EN_TIERRA, PI_AGACHADO, -1},
    {PI_EN_TIERRA, PI_LLEVANDO, -1},
    {PI_EN_TIERRA, PI_VIGILANDO_VENTANA, -1},
    {PI_EN_TIERRA, PI_BV, -1},
    // Low at a window.
    {PI_VENTANA_ABAJO, PI_DE_PIE, ANIM_VA_A_DE_PIE},
    {PI_VENTANA_ABAJO, PI_ARRODILLADO, ANIM_VA_A_ARROD},
    {PI_VENTANA_ABAJO, PI_EN_TIERRA, ANIM_VA_A_EN_TIERRA},
    {PI_VENTANA_ABAJO, PI_VENTANA_LATERAL, ANIM_DE_PIE_A_VL},
    {PI_VENTANA_ABAJO, PI_AGACHADO, ANIM_VA_A_EN_TIERRA},
    {PI_VENTANA_ABAJO, PI_MEDIA_ALTURA, ANIM_VA_A_MA},
    {PI_VENTANA_ABAJO, PI_PARAPETADO_ALTO, ANIM_VA_A_APO_ALT},
    {PI_VENTANA_ABAJO, PI_NADAR, -1},
    {PI_VENTANA_ABAJO, PI_VENTANA_ABAJO, -1},
    {PI_VENTANA_ABAJO, PI_PARAPETADO_ABAJO, -1},
    {PI_VENTANA_ABAJO, PI_LLEVANDO, -1},
    {PI_VENTANA_ABAJO, PI_VIGILANDO_VENTANA, -1},
    {PI_VENTANA_ABAJO, PI_BV, -1},
    // At the side of a window.
    {PI_VENTANA_LATERAL, PI_DE_PIE, ANIM_VL_A_DE_PIE},
    {PI_VENTANA_LATERAL, PI_ARRODILLADO, ANIM_DE_PIE_A_ARROD},
    {PI_VENTANA_LATERAL, PI_EN_TIERRA, ANIM_VL_A_EN_TIERRA},
    {PI_VENTANA_LATERAL, PI_VENTANA_ABAJO, ANIM_DE_PIE_A_VA},
    {PI_VENTANA_LATERAL, PI_MEDIA_ALTURA, ANIM_VL_A_MA},
    {PI_VENTANA_LATERAL, PI_PARAPETADO_ALTO, ANIM_VL_A_APO_ALT},
    {PI_VENTANA_LATERAL, PI_NADAR, -1},
    {PI_VENTANA_LATERAL, PI_VENTANA_LATERAL, -1},
    {PI_VENTANA_LATERAL, PI_AGACHADO, -1},
    {PI_VENTANA_LATERAL, PI_PARAPETADO_ABAJO, -1},
    {PI_VENTANA_LATERAL, PI_LLEVANDO, -1},
    {PI_VENTANA_LATERAL, PI_VIGILANDO_VENTANA, -1},
    {PI_VENTANA_LATERAL, PI_BV, -1},
    // Crouched: the lying animations.
    {PI_AGACHADO, PI_DE_PIE, ANIM_EN_TIERRA_A_DE_PIE},
    {PI_AGACHADO, PI_ARRODILLADO, ANIM_EN_TIERRA_A_ARROD},
    {PI_AGACHADO, PI_VENTANA_ABAJO, ANIM_EN_TIERRA_A_VA},
    {PI_AGACHADO, PI_VENTANA_LATERAL, ANIM_DE_PIE_A_VL},
    {PI_AGACHADO, PI_MEDIA_ALTURA, ANIM_EN_TIERRA_A_MA},
    {PI_AGACHADO, PI_PARAPETADO_ABAJO, ANIM_EN_TIERRA_A_PA},
    {PI_AGACHADO, PI_PARAPETADO_ALTO, ANIM_EN_TIERRA_A_APO_ALT},
    {PI_AGACHADO, PI_NADAR, -1},
    {PI_AGACHADO, PI_EN_TIERRA, -1},
    {PI_AGACHADO, PI_AGACHADO, -1},
    {PI_AGACHADO, PI_LLEVANDO, -1},
    {PI_AGACHADO, PI_VIGILANDO_VENTANA, -1},
    {PI_AGACHADO, PI_BV, -1},
    // Hunched.
    {PI_MEDIA_ALTURA, PI_DE_PIE, ANIM_MA_A_DE_PIE},
    {PI_MEDIA_ALTURA, PI_ARRODILLADO, ANIM_MA_A_ARROD},
    {PI_MEDIA_ALTURA, PI_EN_TIERRA, ANIM_MA_A_EN_TIERRA},
    {PI_MEDIA_ALTURA, PI_VENTANA_ABAJO, ANIM_MA_A_VA},
    {PI_MEDIA_ALTURA, PI_VENTANA_LATERAL, ANIM_MA_A_VL},
    {PI_MEDIA_ALTURA, PI_NADAR, -1},
    {PI_MEDIA_ALTURA, PI_AGACHADO, -1},
    {PI_MEDIA_ALTURA, PI_MEDIA_ALTURA, -1},
    {PI_MEDIA_ALTURA, PI_PARAPETADO_ABAJO, -1},
    {PI_MEDIA_ALTURA, PI_LLEVANDO, -1},
    {PI_MEDIA_ALTURA, PI_VIGILANDO_VENTANA, -1},
    {PI_MEDIA_ALTURA, PI_BV, -1},
    // Low behind cover.
    {PI_PARAPETADO_ABAJO, PI_DE_PIE, ANIM_PA_A_DE_PIE},
    {PI_PARAPETADO_ABAJO, PI_AGACHADO, ANIM_PA_A_EN_TIERRA},
    {PI_PARAPETADO_ABAJO, PI_NADAR, -1},
    {PI_PARAPETADO_ABAJO, PI_ARRODILLADO, -1},
    {PI_PARAPETADO_ABAJO, PI_EN_TIERRA, -1},
    {PI_PARAPETADO_ABAJO, PI_VENTANA_ABAJO, -1},
    {PI_PARAPETADO_ABAJO, PI_VENTANA_LATERAL, -1},
    {PI_PARAPETADO_ABAJO, PI_MEDIA_ALTURA, -1},
    {PI_PARAPETADO_ABAJO, PI_PARAPETADO_ABAJO, -1},
    {PI_PARAPETADO_ABAJO, PI_PARAPETADO_ALTO, -1},
    {PI_PARAPETADO_ABAJO, PI_LLEVANDO, -1},
    {PI_PARAPETADO_ABAJO, PI_VIGILANDO_VENTANA, -1},
    {PI_PARAPETADO_ABAJO, PI_BV, -1},
    // High behind cover.
    {PI_PARAPETADO_ALTO, PI_DE_PIE, ANIM_APO_ALT_A_DE_PIE},
    {PI_PARAPETADO_ALTO, PI_ARRODILLADO, ANIM_APO_ALT_A_ARROD},
    {PI_PARAPETADO_ALTO, PI_EN_TIERRA, ANIM_APO_ALT_A_EN_TIERRA},
    {PI_PARAPETADO_ALTO, PI_VENTANA_ABAJO, ANIM_APO_ALT_A_VA},
    {PI_PARAPETADO_ALTO, PI_VENTANA_LATERAL, ANIM_APO_ALT_A_VL},
    {PI_PARAPETADO_ALTO, PI_AGACHADO, ANIM_APO_ALT_A_EN_TIERRA},
    {PI_PARAPETADO_ALTO, PI_NADAR, -1},
    {PI_PARAPETADO_ALTO, PI_MEDIA_ALTURA, -1},
    {PI_PARAPETADO_ALTO, PI_PARAPETADO_ABAJO, -1},
    {PI_PARAPETADO_ALTO, PI_PARAPETADO_ALTO, -1},
    {PI_PARAPETADO_ALTO, PI_LLEVANDO, -1},
    {PI_PARAPETADO_ALTO, PI_VIGILANDO_VENTANA, -1},
    {PI_PARAPETADO_ALTO, PI_BV, -1},
};

// Postures each of these may change to at once, never with an animation: carrying a body, in a
// cabin, watching from a window. Only carrying never goes to the water's surface.
const int8_t s_desdeLlevando[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
const int8_t s_desdeHabitaculo[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
const int8_t s_desdeVigilando[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};

}  // namespace

int32_t GetIndicePostura(int32_t estadoFisico)
{
    switch (estadoFisico) {
    case FST_ANDANDO: return PI_DE_PIE;
    case FST_NADANDO: return PI_NADAR;
    case FST_BUCEANDO: return PI_BUCEO;
    case FST_ARRODILLADO: return PI_ARRODILLADO;
    case FST_TUMBADO: return PI_EN_TIERRA;
    case FST_VENTANA_ABAJO: return PI_VENTANA_ABAJO;
    case FST_VENTANA_LATERAL:
    case FST_PARAPETADO_LATERAL: return PI_VENTANA_LATERAL;
    case FST_AGACHADO: return PI_AGACHADO;
    case FST_ENCORVADO: return PI_MEDIA_ALTURA;
    case FST_PARAPETADO_ABAJO: return PI_PARAPETADO_ABAJO;
    case FST_PARAPETADO_ALTO: return PI_PARAPETADO_ALTO;
    case FST_LLEVANDO_ALGO: return PI_LLEVANDO;
    case FST_ENHABITACULO:
    case FST_ENTRANDO_HABITACULO:
    case FST_SALIENDO_HABITACULO: return PI_HABITACULO;
    case FST_EN_EXTERIOR_HABITACULO: return PI_EXTERIOR_HABITACULO;
    case FST_VIGILANDO_VENTANA: return PI_VIGILANDO_VENTANA;
    default: return NUM_POSTURAS;
    }
}

const TransicionPostura& TablaPosturas::GetTransicion(int32_t desde, int32_t hacia) const
{
    const int32_t i = GetIndicePostura(desde);
    const int32_t j = GetIndicePostura(hacia);
    if (i >= NUM_POSTURAS || j >= NUM_POSTURAS) return s_transicionDefecto;
    return transiciones[i][j];
}

const RegistroPostura& TablaPosturas::GetRegistro(int32_t estadoFisico) const
{
    return GetRegistroIndice(GetIndicePostura(estadoFisico));
}

const RegistroPostura& TablaPosturas::GetRegistroIndice(int32_t indice) const
{
    if (indice < 0 || indice >= NUM_POSTURAS) return s_registroDefecto;
    return registros[indice];
}

void TablaPosturas::CreaTransicionesPostura()
{
    for (auto& fila : transiciones)
        for (TransicionPostura& t : fila) t = s_transicionDefecto;
    for (const Cambio& c : s_cambios) transiciones[c.desde][c.hacia] = {1, c.animacion};
    for (int8_t j : s_desdeLlevando) transiciones[PI_LLEVANDO][j] = {1, -1};
    for (int8_t j : s_desdeHabitaculo) transiciones[PI_HABITACULO][j] = {1, -1};
    for (int8_t j : s_desdeVigilando) transiciones[PI_VIGILANDO_VENTANA][j] = {1, -1};
}

void TablaPosturas::CreaRegistrosPostura()
{
    // Heights, cylinder selection, applied at start, dummy, radius, offset, activity.
    const RegistroPostura valores[NUM_POSTURAS] = {
        {50, 50, 0, 0, 0, 12, 0, ACT_LIBRE},  // standing
        {10, 10, 1, 0, 0, 17, -5, ACT_LIBRE},  // swimming
        {10, 10, 0, 0, 0, 12, 0, ACT_BUCEO},  // diving
        {25, 25, 0, 0, 0, 12, 0, ACT_POSTURA_ESTATICA},  // kneeling
        {10, 10, 1, 1, 0, 18, -6, ACT_POSTURA_ESTATICA},  // lying
        {25, 25, 0, 0, 1, 12, 0, ACT_POSTURA_ESTATICA},  // low at a window
        {50, 50, 0, 0, 1, 12, 0, ACT_POSTURA_ESTATICA},  // at the side of a window
        {10, 10, 1, 1, 0, 18, -6, ACT_LIBRE},  // crouched
        {40, 40, 0, 0, 0, 12, 0, ACT_LIBRE},  // hunched
        {25, 25, 0, 0, 0, 12, 0, ACT_POSTURA_ESTATICA},  // low behind cover
        {40, 40, 0, 0, 0, 12, 0, ACT_POSTURA_ESTATICA},  // high behind cover
        {50, 50, 0, 0, 0, 12, 0, ACT_LIBRE},  // carrying
        {0, 0, 0, 0, 0, 12, 0, ACT_HABITACULO},  // in a cabin
        {50, 50, 0, 0, 0, 12, 0, ACT_MONTADO},  // outside a cabin
        {50, 50, 0, 0, 1, 12, 0, ACT_POSTURA_ESTATICA},  // watching from a window
        {50, 50, 0, 0, 1, 12, 0, ACT_POSTURA_ESTATICA},  // at a window, from standing only
    };
    for (int32_t i = 0; i < NUM_POSTURAS; ++i) registros[i] = valores[i];
}

const TablaPosturas& GetTablaPosturas()
{
    static const TablaPosturas tabla = [] {
        TablaPosturas t;
        t.CreaTransicionesPostura();
        t.CreaRegistrosPostura();
        return t;
    }();
    return tabla;
}
