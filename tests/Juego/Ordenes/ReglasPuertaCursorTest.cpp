// The door rules shared by the cursor actions: which cursor a door and a sector door show, and which
// order a click on one gives, for every lock, padlock, latch and door type.
#include <gtest/gtest.h>

#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"

namespace {

struct Puerta {
    bool hayDatos = true;
    uint8_t candada = 0, forzable = 0, cerradaConLlave = 0, conSoplete = 0;
    int32_t tipo = PUERTA_NORMAL;
};

TEST(ReglasPuertaCursor, ElCursorDeUnaPuertaSigueSuCerraduraYSuTipo)
{
    const struct {
        const char* caso;
        Puerta puerta;
        bool abre, forzar, conEscala;
        int32_t cursor;
    } casos[] = {
        {"without its record", {false}, true, true, true, 61},
        {"padlocked, may open", {true, 1}, true, false, false, 103},
        {"padlocked, may not open", {true, 1}, false, true, false, 104},
        {"padlocked: the type does not count", {true, 1, 0, 0, 0, PUERTA_AVION}, false, false, false, 104},
        {"forceable, with the ability", {true, 0, 1}, false, true, false, 101},
        {"forceable, without it", {true, 0, 1}, true, false, false, 61},
        {"a plain door", {}, true, false, false, 60},
        {"a plain door it may not open", {}, false, false, false, 61},
        {"locked with a key, even when it may open", {true, 0, 0, 1}, true, false, false, 61},
        {"underwater hatch", {true, 0, 0, 0, 0, PUERTA_TRAMPILLA_SUBMARINA}, true, false, false, 67},
        {"underwater hatch, closed", {true, 0, 0, 0, 0, PUERTA_TRAMPILLA_SUBMARINA}, false, false, false, 68},
        {"between interiors", {true, 0, 0, 0, 0, PUERTA_PASO_ENTRE_INTERIORES}, true, false, false, 64},
        {"between interiors, closed", {true, 0, 0, 0, 0, PUERTA_PASO_ENTRE_INTERIORES}, false, false, false, 60},
        {"a hole", {true, 0, 0, 0, 0, PUERTA_AGUJERO}, true, false, false, 62},
        {"a water door, closed", {true, 0, 0, 0, 0, PUERTA_TIPO_ACUATICA}, false, false, false, 63},
        {"a plane cut with the blowtorch", {true, 0, 0, 0, 1, PUERTA_AVION}, true, false, false, 81},
        {"a plane to cut, closed", {true, 0, 0, 0, 1, PUERTA_AVION}, false, false, false, 83},
        {"a plane's door", {true, 0, 0, 0, 0, PUERTA_AVION}, true, false, false, 69},
        {"a plane's door, closed", {true, 0, 0, 0, 0, PUERTA_AVION}, false, false, false, 70},
        {"a crouching underwater door", {true, 0, 0, 0, 0, PUERTA_SUBMARINA_AGACHADO}, false, false, false, 60},
        {"a ladder door where it counts", {true, 0, 0, 0, 0, PUERTA_ESCALA}, false, false, true, 71},
        {"a ladder door where it does not", {true, 0, 0, 0, 0, PUERTA_ESCALA}, true, false, false, 60},
        {"an unknown type", {true, 0, 0, 0, 0, 99}, false, false, false, 60},
    };
    for (const auto& c : casos) {
        DatosPuerta datos;
        datos.candada = c.puerta.candada;
        datos.forzable = c.puerta.forzable;
        datos.cerradaConLlave = c.puerta.cerradaConLlave;
        datos.abribleConSoplete = c.puerta.conSoplete;
        datos.tipoPuerta = c.puerta.tipo;
        EXPECT_EQ(GetCursorPuerta(c.puerta.hayDatos ? &datos : nullptr, c.abre, c.forzar, c.conEscala), c.cursor)
            << c.caso;
    }
}

struct PuertaSector {
    bool hayDatos = true;
    uint8_t candada = 0, cerrada = 0, forzable = 0, bloqueada = 0;
    int32_t tipo = PUERTA_NORMAL;
};

DatosPuertaSector Datos(const PuertaSector& p)
{
    DatosPuertaSector d;
    d.candada = p.candada;
    d.cerradaPorEvento = p.cerrada;
    d.forzable = p.forzable;
    d.bloqueada = p.bloqueada;
    d.tipoPuerta = p.tipo;
    return d;
}

TEST(ReglasPuertaCursor, ElCursorDeUnaPuertaDeSectorSigueSuCandadoSuPestilloYSuTipo)
{
    const struct {
        const char* caso;
        PuertaSector puerta;
        bool abre, forzar;
        int32_t cursor;
    } casos[] = {
        {"without its record", {false}, true, true, 60},
        {"padlocked, may open", {true, 1}, true, false, 103},
        {"padlocked, may not open: the type still decides", {true, 1}, false, false, 61},
        {"padlocked, may not open, a type that keeps the cursor", {true, 1, 0, 0, 0, 5}, false, false, 104},
        {"latched: forcing does not count", {true, 0, 1, 1}, true, true, 60},
        {"forceable, with the ability, may open", {true, 0, 0, 1}, true, true, 101},
        {"forceable, with the ability, may not open",
         {true, 0, 0, 1, 0, PUERTA_PASO_ENTRE_INTERIORES},
         false,
         true,
         101},
        {"forceable, without the ability: closed to it", {true, 0, 0, 1}, true, false, 61},
        {"a plain one", {}, true, false, 60},
        {"a hatch, closed", {true, 0, 0, 0, 0, PUERTA_TRAMPILLA_SUBMARINA}, false, false, 68},
        {"a hole", {true, 0, 0, 0, 0, PUERTA_AGUJERO}, true, false, 62},
        {"a plane's door", {true, 0, 0, 0, 0, PUERTA_AVION}, false, false, 70},
        {"a ladder door keeps the start value", {true, 0, 0, 0, 0, PUERTA_ESCALA}, true, false, 60},
    };
    for (const auto& c : casos) {
        const DatosPuertaSector datos = Datos(c.puerta);
        EXPECT_EQ(GetCursorPuertaSector(c.puerta.hayDatos ? &datos : nullptr, c.abre, c.forzar), c.cursor) << c.caso;
    }
}

TEST(ReglasPuertaCursor, UnClicEnUnaPuertaAbreConLlaveOPasaSoloConLaHabilidad)
{
    DatosPuerta candada, normal;
    candada.candada = 1;
    const struct {
        const char* caso;
        const DatosPuerta* datos;
        bool candados, cerradura;
        int32_t orden;
    } casos[] = {
        {"padlocked, with the padlock ability", &candada, true, false, V_ABRE_CON_LLAVE},
        {"padlocked, without it", &candada, false, true, V_NULO},
        {"its lock opens for the character", &normal, false, true, V_USA_TRANSFER},
        {"its lock does not", &normal, true, false, V_NULO},
        {"without its record, the lock decides", nullptr, false, true, V_USA_TRANSFER},
    };
    for (const auto& c : casos) EXPECT_EQ(GetOrdenPuerta(c.datos, c.candados, c.cerradura), c.orden) << c.caso;
}

TEST(ReglasPuertaCursor, UnClicEnUnaPuertaDeSectorLaFuerzaOLaAbreSegunSuEstado)
{
    const struct {
        const char* caso;
        PuertaSector puerta;
        bool invulnerable, forzar, candados;
        int32_t orden;
    } casos[] = {
        {"an invulnerability switch opens anything",
         {true, 1, 1, 1, 1},
         true,
         false,
         false,
         V_ABRE_CIERRA_PUERTA_INTERIOR},
        {"without its record", {false}, false, true, true, V_NULO},
        {"forceable, with the ability", {true, 0, 0, 1}, false, true, false, V_FUERZA_CERRADURA},
        {"forceable, without it", {true, 0, 0, 1}, false, false, true, V_NULO},
        {"padlocked, with the padlock ability", {true, 1}, false, false, true, V_ABRE_CIERRA_PUERTA_INTERIOR},
        {"padlocked, without it", {true, 1}, false, true, false, V_NULO},
        {"free", {}, false, false, false, V_ABRE_CIERRA_PUERTA_INTERIOR},
        {"latched", {true, 0, 1}, false, true, true, V_NULO},
        {"blocked", {true, 0, 0, 0, 1}, false, true, true, V_NULO},
    };
    for (const auto& c : casos) {
        const DatosPuertaSector datos = Datos(c.puerta);
        EXPECT_EQ(GetOrdenPuertaSector(c.puerta.hayDatos ? &datos : nullptr, c.invulnerable, c.forzar, c.candados),
                  c.orden)
            << c.caso;
    }
}

}  // namespace
