#include "Juego/Interfaz/TablasBotones.h"

#include <cstddef>
#include <iterator>

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Ordenes/TablaItems.h"

namespace {

struct FilaOrden {
    const char* nombre;
    int32_t clave;
    const char* elemento;
    int32_t orden;
};

struct FilaCursor {
    const char* nombre;
    int32_t clave;
    const char* elemento;
    int32_t accion;  // cursor action
    int32_t ordenSoltar;  // 0 none
};

struct FilaOrdenCursor {
    const char* nombre;
    int32_t clave;
    const char* elemento;
    int32_t ordenPulsar;
    int32_t ordenSoltar;  // 0 none
    int32_t accion;  // cursor action
};

// Single-character set. Cursor actions are indices of the 93-entry table of cursor actions.
const FilaOrden s_OrdenesIndividuales[] = {
    {"IT_AGACHARSE_S", 4, "AGACHARSE", V_AGACHATE},
    {"IT_LEVANTARSE_NORMAL_S", 5, "LEVANTARSE_NORMAL", V_LEVANTATE},
    {"IT_LEVANTARSE_SIGILO_S", 6, "LEVANTARSE_SIGILO", V_LEVANTATE},
    {"IT_AGACHARSE_LEVANTARSE_S", 7, "AGACHARSE_LEVANTARSE", V_AGACHA_LEVANTA},
    {"IT_SALIR_S", 8, "SALIR", V_SAL_DE_VEHICULO},
    {"IT_SENUELOON_S", 10, "SENUELOON", V_DESACTIVA_SENUELO},
    {"IT_SENUELOOFF_S", 11, "SENUELOOFF", V_ACTIVA_SENUELO},
    {"IT_ZODIAK_S", 12, "ZODIAK", V_SUELTA_BICHO_DESDE_JUEGO},
    {"IT_RIFLE_ASOMADO_S", 15, "RIFLE_ASOMADO", V_APUNTA_RIFLE_POR_VENTANA},
    {"IT_TECLADOON_S", 16, "TECLADOON", V_TERMINA_CONTROL_POR_TECLADO},
    {"IT_TECLADOOFF_S", 17, "TECLADOOFF", V_EMPIEZA_CONTROL_POR_TECLADO},
    {"IT_DISFRAZSOLDADO_S", 18, "DISFRAZSOLDADO", V_USA_DISFRAZ_SOLDADO},
    {"IT_DISFRAZCABO_S", 20, "DISFRAZCABO", V_USA_DISFRAZ_CABO},
    {"IT_DISFRAZOFICIAL_S", 21, "DISFRAZOFICIAL", V_USA_DISFRAZ_OFICIAL},
    {"IT_DISFRAZSOLDADONIEVE_S", 22, "DISFRAZSOLDADO", V_USA_DISFRAZ_SOLDADONIEVE},
    {"IT_DISFRAZCABONIEVE_S", 24, "DISFRAZCABO", V_USA_DISFRAZ_CABONIEVE},
    {"IT_DISFRAZOFICIALNIEVE_S", 25, "DISFRAZOFICIAL", V_USA_DISFRAZ_OFICIALNIEVE},
    {"IT_DISFRAZCIVIL_S", 26, "DISFRAZCIVIL", V_QUITAR_TRAJE},
    {"IT_EMERGER_S", 32, "EMERGER", V_EMERGE},
    {"IT_PEGARSE_S", 34, "PEGARSE", V_PEGATE_A_PARED},
    {"IT_DESPEGARSE_S", 35, "DESPEGARSE", V_DESPEGATE_DE_PARED},
    {"IT_AP_DEPIE_S", 62, "AP_DEPIE", V_SET_AP_DEPIE},
    {"IT_AP_ARRODILLADO_S", 64, "AP_ARRODILLADO", V_SET_AP_ARRODILLADO},
    {"IT_AP_TUMBADO_S", 63, "AP_TUMBADO", V_SET_AP_TUMBADO},
    {"IT_INT_EXT_VEHICULO_S", 41, "INT_EXT_VEHICULO", V_INTERIOR_EXTERIOR_VEHICULO},
    {"IT_SILBATO_S", 48, "SILBATO", V_USA_SILBATO},
    {"IT_PONER_TRAJE_BUZO_S", 56, "PONER_TRAJE_BUZO", V_PONTE_TRAJE_BUZO},
    {"IT_QUITAR_TRAJE_BUZO_S", 57, "QUITAR_TRAJE_BUZO", V_QUITAR_TRAJE},
    {"IT_ATACAR_S", 66, "ATACAR", V_PONTE_EN_MODO_ATAQUE},
    {"IT_NO_ATACAR_S", 67, "NOATACAR", V_PONTE_EN_MODO_NO_ATAQUE},
    {"IT_PONER_VESTIDOMIRELDA_S", 74, "PONER_VESTIDOMIRELDA", V_PONTE_VESTIDOMIRELDA},
    {"IT_PONER_VESTIDOMIRELDA_JAPO_S", 75, "PONER_VESTIDOMIRELDA_JAPO", V_PONTE_VESTIDOMIRELDA},
    {"IT_QUITAR_VESTIDOMIRELDA_S", 76, "QUITAR_VESTIDOMIRELDA", V_QUITAR_TRAJE},
    {"IT_PONER_TRAJENIEVE_S", 77, "PONER_TRAJENIEVE", V_PONTE_TRAJENIEVE},
    {"IT_QUITAR_TRAJENIEVE_S", 78, "QUITAR_TRAJENIEVE", V_QUITAR_TRAJE},
    {"IT_PONER_TRAJEPRESO_S", 79, "PONER_TRAJE_PRESO", V_PONTE_TRAJE_PRESO},
    {"IT_QUITAR_TRAJEPRESO_S", 80, "QUITAR_TRAJE_PRESO", V_QUITAR_TRAJE},
    {"IT_APVEN_ALIADO_S", 89, "APVEN_ALIADO", V_VIGILA_EN_VENTANA},
    {"IT_LATA_COMIDA_S", 90, "LATA_COMIDA", V_COME_LATA},
    {"IT_APOSTAR_NOMAS_S", 91, "APOSTAR_NOMAS", V_VIGILA_COMO_ESTES},
    {"IT_LADRAR_DISTRAER_S", 92, "LADRAR_DISTRAER", V_LADRA_DISTRAE},
    {"IT_ACTIVADOR_1_S", 96, "ACTIVADOR_1", V_ACTIVA_BOMBA_1},
    {"IT_ACTIVADOR_2_S", 97, "ACTIVADOR_2", V_ACTIVA_BOMBA_2},
    {"IT_ACTIVADOR_3_S", 98, "ACTIVADOR_3", V_ACTIVA_BOMBA_3},
    {"IT_ACTIVADOR_4_S", 99, "ACTIVADOR_4", V_ACTIVA_BOMBA_4},
    {"IT_ACTIVADOR_5_S", 100, "ACTIVADOR_5", V_ACTIVA_BOMBA_5},
    {"IT_ASOMAR_BUCEANDO_S", 101, "ASOMAR_BUCEANDO", V_ASOMA_BUCEANDO},
    {"IT_DESASOMAR_BUCEANDO_S", 102, "DESASOMAR_BUCEANDO", V_DESASOMA_BUCEANDO},
    {"IT_TRAJE_NIEVE_ALIADO_S", 106, "TRAJE_NIEVE_ALIADO", V_PONTE_TRAJE_NIEVE_ALIADO},
    {"IT_SOLTAR_A_BRUNDO_S", 107, "SOLTAR_A_BRUNDO", V_SUELTA_A_BRUNDO},
    {"IT_DESPEGAR_S", 111, "DESPEGAR", V_DESPEGA},
    {"IT_ATERRIZAR_S", 112, "ATERRIZAR", V_ATERRIZA},
    {"IT_FLAUTA_S", 113, "FLAUTA", V_TOCAR_FLAUTA},
    {"IT_DISFRAZSOLDADOJAPONES_S", 115, "DISFRAZSOLDADOJAPO", V_USA_DISFRAZ_SOLDADO_JAPONES},
};

const FilaCursor s_CursoresIndividuales[] = {
    {"IT_CUCHILLO_S", 2, "CUCHILLO", 10, 0},
    {"IT_CUCHILLO_LANZABLE_S", 3, "CUCHILLO_LANZABLE", 83, 0},
    {"IT_SENUELO_S", 9, "SENUELO", 77, 0},
    {"IT_INSIGNIA_S", 27, "INSIGNIA", 18, 0},
    {"IT_PINTALABIOS_S", 28, "PINTALABIOS", 19, V_DEJA_DE_DISTRAER},
    {"IT_ESPIAMIRAR_S", 29, "ESPIAMIRAR", 73, 0},
    {"IT_ESPIAIRA_S", 30, "ESPIAIRA", 74, 0},
    {"IT_EXAMINAR_S", 33, "EXAMINAR", 22, 0},
    {"IT_SELECALICHUSMA_S", 61, "SELECCIONAR", 23, 0},
    {"IT_REPARAR_S", 37, "REPARAR", 24, 0},
    {"IT_GRANADA_S", 38, "GRANADA", 25, 0},
    {"IT_APVEN_S", 65, "APVEN", 39, 0},
    {"IT_BOTIQUIN_S", 42, "BOTIQUIN", 40, 0},
    {"IT_TENAZAS_S", 43, "TENAZAS", 41, 0},
    {"IT_SOPLETE_S", 44, "SOPLETE", 42, 0},
    {"IT_PRISMATICOS_S", 47, "PRISMATICOS", 47, V_GUARDA_PRISMATICOS},
    {"IT_BOMBA_ACT_S", 49, "BOMBA_ACT", 48, 0},
    {"IT_BOMBA_TIEMPO_S", 50, "BOMBA", 49, 0},
    {"IT_MINA_S", 51, "MINA", 50, 0},
    {"IT_MINACONTRACARRO_S", 52, "MINACONTRACARRO", 51, 0},
    {"IT_GANZUA_S", 53, "GANZUA", 52, 0},
    {"IT_JERINGUILLA_S", 55, "JERINGUILLA", 55, 0},
    {"IT_ENTERRARSE_S", 58, "ENTERRARSE", 56, 0},
    {"IT_GOLPEAR_S", 59, "GOLPEAR", 57, 0},
    {"IT_MOLOTOV_S", 60, "MOLOTOV", 58, 0},
    {"IT_PEGARSE_A_BICHO_S", 69, "PEGARSE_A_BICHO", 62, 0},
    {"IT_COMIDAPERRO_S", 70, "COMIDAPERRO", 63, 0},
    {"IT_USARCOMIDAPECES_S", 71, "COMIDAPECES", 64, 0},
    {"IT_LANZARTABACO_S", 73, "LANZARTABACO", 66, 0},
    {"IT_ESCALA_ENROLLABLE_S", 82, "ESCALA_ENROLLABLE", 68, 0},
    {"IT_CEPO_S", 84, "CEPO", 70, 0},
    {"IT_PALA_S", 85, "PALA", 71, 0},
    {"IT_CABLETRAMPA_S", 86, "CABLETRAMPA", 72, 0},
    {"IT_INTERROGAR_S", 87, "INTERROGAR", 75, V_DEJA_DE_IR},
    {"IT_MUNECO_S", 88, "MUNECO", 76, 0},
    {"IT_NARCOTICOS_S", 93, "NARCOTICOS", 78, 0},
    {"IT_BOTELLA_S", 94, "BOTELLA", 79, 0},
    {"IT_COGER_ZODIAK_S", 95, "COGER_ZODIAK", 80, 0},
    {"IT_GOLPEAR_CON_BOTELLA_S", 103, "GOLPEAR_CON_BOTELLA", 82, 0},
    {"IT_GARFIO_S", 104, "GARFIO", 86, 0},
    {"IT_BOMBA_HUMO_S", 105, "BOMBA_HUMO", 87, 0},
    {"IT_BOMBA_GAS_S", 108, "BOMBA_GAS", 88, 0},
    {"IT_BOTELLA_NARCOTIZADA_S", 109, "BOTELLA_NARCOTIZADA", 90, 0},
    {"IT_COMIDA_PERRO_NARCOTIZADA_S", 110, "COMIDA_PERRO_NARCOTIZADA", 91, 0},
    {"IT_ESCALA_DE_SABANAS_S", 114, "ESCALA_DE_SABANAS", 92, 0},
};

const FilaOrdenCursor s_OrdenCursorIndividuales[] = {
    {"IT_PISTOLA_S", 1, "PISTOLA", V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA, 6},
    {"IT_RIFLE_S", 14, "RIFLE", V_DESENFUNDA_RIFLE, V_ENFUNDA_ARMA, 17},
    {"IT_SUMERGIR_S", 31, "SUMERGIR", V_SUMERGETE, 0, 20},
    {"IT_LANZALLAMAS_S", 45, "LANZALLAMAS", V_DESENFUNDA_LANZALLAMAS, V_ENFUNDA_LANZALLAMAS, 45},
    {"IT_BAZOOKA_S", 46, "BAZOOKA", V_DESENFUNDA_BAZOOKA, V_ENFUNDA_BAZOOKA, 46},
    {"IT_DETECTOR_S", 39, "DETECTOR", V_DETECTA_EXPLOSIVOS, V_GUARDA_DETECTOR, 26},
    {"IT_DISPARAR_ARPON_S", 72, "ARPON", V_DESENFUNDA_ARPON, V_ENFUNDA_ARPON, 65},
    {"IT_METRALLETA_S", 81, "METRALLETA", V_DESENFUNDA_METRALLETA, V_ENFUNDA_METRALLETA, 7},
    {"IT_RIFLECORTO_S", 83, "RIFLECORTO", V_DESENFUNDA_RIFLECORTO, V_ENFUNDA_RIFLECORTO, 8},
};

// Multiple-selection set: no cursor buttons. Cursor actions are indices of the 9-entry table of
// group cursor actions.
const FilaOrden s_OrdenesMultiples[] = {
    {"IT_AGACHARSE_M", 2, "AGACHARSEM", V_AGACHATE},
    {"IT_LEVANTARSE_M", 3, "LEVANTARSEM", V_LEVANTATE},
    {"IT_SALIR_M", 5, "SALIR", V_SAL_DE_VEHICULO},
    {"IT_TECLADOON_M", 6, "TECLADOON", V_TERMINA_CONTROL_POR_TECLADO},
    {"IT_TECLADOOFF_M", 7, "TECLADOOFF", V_EMPIEZA_CONTROL_POR_TECLADO},
    {"IT_AGACHARSE_LEVANTARSE_M", 4, "AGACHARSE_LEVANTARSE", V_AGACHA_LEVANTA},
    {"IT_ATACAR_M", 8, "ATACAR", V_PONTE_EN_MODO_ATAQUE},
    {"IT_NO_ATACAR_M", 9, "NOATACAR", V_PONTE_EN_MODO_NO_ATAQUE},
    {"IT_AP_DEPIE_M", 10, "AP_DEPIE", V_SET_AP_DEPIE},
    {"IT_AP_ARRODILLADO_M", 12, "AP_ARRODILLADO", V_SET_AP_ARRODILLADO},
    {"IT_AP_TUMBADO_M", 11, "AP_TUMBADO", V_SET_AP_TUMBADO},
    {"IT_SUMERGIR_M", 13, "SUMERGIR", V_SUMERGETE},
    {"IT_EMERGER_M", 14, "EMERGER", V_EMERGE},
};

const FilaOrdenCursor s_OrdenCursorMultiples[] = {
    {"IT_PISTOLA_M", 1, "PISTOLA", V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA, 3},
};

template <size_t NO, size_t NOC>
int32_t Llena(TablaItems& tabla, const FilaOrden (&ordenes)[NO], const FilaCursor* cursores, size_t numCursores,
              const FilaOrdenCursor (&ordenCursor)[NOC])
{
    tabla.Vacia();
    int32_t rechazadas = 0;
    for (const FilaOrden& f : ordenes)
        rechazadas |= tabla.AnadeItemOrden(f.nombre, f.clave, GetIndiceElementoInterfaz(f.elemento), f.orden);
    for (size_t i = 0; i < numCursores; ++i) {
        const FilaCursor& f = cursores[i];
        rechazadas |=
            tabla.AnadeItemCursor(f.nombre, f.clave, GetIndiceElementoInterfaz(f.elemento), f.accion, f.ordenSoltar);
    }
    for (const FilaOrdenCursor& f : ordenCursor)
        rechazadas |= tabla.AnadeItemOrdenCursor(f.nombre, f.clave, GetIndiceElementoInterfaz(f.elemento),
                                                 f.ordenPulsar, f.ordenSoltar, f.accion);
    return rechazadas != 0 ? 1 : 0;
}

}  // namespace

int32_t CreaTablaItemsIndividuales()
{
    return Llena(GetTablaItemsIndividuales(), s_OrdenesIndividuales, s_CursoresIndividuales,
                 std::size(s_CursoresIndividuales), s_OrdenCursorIndividuales);
}

int32_t CreaTablaItemsMultiples()
{
    return Llena(GetTablaItemsMultiples(), s_OrdenesMultiples, nullptr, 0, s_OrdenCursorMultiples);
}
