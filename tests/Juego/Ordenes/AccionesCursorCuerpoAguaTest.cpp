// The cursor actions of a character that carries a body, that swims or that dives, with targets:
// the orders of clicks on water, floor, doors, windows and loose objects, the door cursors they
// share, and the way out of the water (a click crouched, a double click standing) carried by the
// order alone.
#include <string>

#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Ordenes/AccionCursorAgua.h"
#include "Juego/Ordenes/AccionCursorTiraMuerto.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "Juego/Personajes/ComporUsuario.h"

namespace {

using namespace prueba_acciones;

constexpr int32_t CAPACIDAD_PUERTAS = 66;
constexpr int32_t RATON_OTRO = 513;

// Capability n of the character: bit n mod 32 of word n div 32.
void DaCapacidad(Personaje& p, int32_t n) { p.Palabra(n / 32) |= 1u << (n % 32); }

class CuerpoAgua : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        ASSERT_EQ(tira.InicializaFila(FilasAccionesCursor[AccionCursorTiraMuerto::INDICE].parametros), 0);
        ASSERT_EQ(nada.InicializaFila(FilasAccionesCursor[AccionCursorNadaAPunto::INDICE].parametros), 0);
        ASSERT_EQ(bucea.InicializaFila(FilasAccionesCursor[AccionCursorBucea::INDICE].parametros), 0);
        // Scene 0: plain floor, water, under water. Scene 1: plain floor, floor nobody walks on.
        GetPoligono(0, 1)->tipoTerreno = TERRENO_CURSOR_AGUA;
        GetPoligono(0, 2)->tipoTerreno = TERRENO_CURSOR_BAJO_AGUA;
        p.bicho.SetPoligono(GetPoligono(0, 1));
        // The body he carries.
        cuerpo.SetEstado(PALABRA_ENTIDAD, VIDA_FUERA_DE_COMBATE);
        p.parametros.cuerpoLlevado = &cuerpo;
        DaCapacidad(p, CAPACIDAD_PUERTAS);
        // A door that is closed and unlocked.
        datosPuerta.inutilizada = 0;
        puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datosPuerta);
        puerta.SetPoligono(GetPoligono(0, 1));
        ventana.SetTipoCompor(1, nullptr);
    }
    Orden Clic(AccionCursor& accion, int32_t evento, int32_t poligono, Bicho* bicho = nullptr)
    {
        accion.ProcesaRaton(Evento(evento, Punto(poligono * 10.0f + 5.0f, 5, 0, poligono, bicho)), &p.bicho);
        return Enviada();
    }

    AccionCursorTiraMuerto tira;
    AccionCursorNadaAPunto nada;
    AccionCursorBucea bucea;
    Personaje p;
    Bicho cuerpo;
    Bicho puerta;
    DatosPuerta datosPuerta;
    Bicho ventana;
};

// Carrying a body: water takes it (72 with the point), floor walks there with it (20), and so does
// a click where no floor was hit, with a null polygon; a body that is not dead walks on water too.
TEST_F(CuerpoAgua, CarryingABodyWaterThrowsItAndFloorWalks)
{
    const struct {
        const char* caso;
        int32_t poligono;
        bool muerto;
        int32_t tipo;
    } casos[] = {
        {"open water", 1, true, V_TIRA_MUERTO_A_POS},
        {"under water", 2, true, V_TIRA_MUERTO_A_POS},
        {"floor", 0, true, V_VETE_A_PUNTO},
        {"no floor", -1, true, V_VETE_A_PUNTO},
        {"water, the body alive", 1, false, V_VETE_A_PUNTO},
    };
    for (const auto& c : casos) {
        cuerpo.SetEstado(PALABRA_ENTIDAD, c.muerto ? VIDA_FUERA_DE_COMBATE : 0);
        for (int32_t evento : {RATON_CLIC, RATON_DOBLE_CLIC}) {
            const Orden o = Clic(tira, evento, c.poligono);
            EXPECT_EQ(o.tipo, c.tipo) << c.caso;
            EXPECT_EQ(o.correr, evento == RATON_DOBLE_CLIC ? 1 : 0) << c.caso;
            ASSERT_NE(o.Get<ParametrosPunto>(), nullptr) << c.caso;
            EXPECT_EQ(o.Get<ParametrosPunto>()->pos.poligono, c.poligono < 0 ? nullptr : GetPoligono(0, c.poligono))
                << c.caso;
            EXPECT_EQ(o.Get<ParametrosPunto>()->pos.x, c.poligono * 10.0f + 5.0f) << c.caso;
        }
    }
    cuerpo.SetEstado(PALABRA_ENTIDAD, VIDA_FUERA_DE_COMBATE);
    EXPECT_EQ(tira.GetCursor(Punto(15, 5, 0, 1), &p.bicho), 18) << "water, carrying a body";
    EXPECT_EQ(Clic(tira, RATON_SUELTA_DERECHO, 0).tipo, V_DEJA_DE_IR);
    EXPECT_EQ(Clic(tira, RATON_OTRO, 0).tipo, V_NULO);
    EXPECT_FALSE(tira.IsCancelablePorClicDerecho(&p.bicho));
}

// Carrying a body, a closed unlocked door is passed (43) and an open one sends nothing; with an
// invulnerability switch on, 43 for any door the action accepts. A window or ladder access is a
// target only while a body rides in the towed list; then the click throws the body there (71).
TEST_F(CuerpoAgua, CarryingABodyDoorsAndWindows)
{
    EXPECT_EQ(Clic(tira, RATON_CLIC, 0, &puerta).tipo, V_USA_TRANSFER);
    datosPuerta.bloqueada = 1;  // open
    EXPECT_EQ(Clic(tira, RATON_CLIC, 0, &puerta).tipo, V_NULO);
    servicios.invulnerable = true;
    EXPECT_EQ(Clic(tira, RATON_CLIC, 0, &puerta).tipo, V_USA_TRANSFER);
    servicios.invulnerable = false;
    datosPuerta.bloqueada = 0;
    datosPuerta.cerradaConLlave = 1;
    EXPECT_EQ(Clic(tira, RATON_CLIC, 0, &puerta).tipo, V_NULO) << "locked with a key";
    datosPuerta.cerradaConLlave = 0;
    // A door only for small characters.
    datosPuerta.soloCanijos = 1;
    EXPECT_FALSE(tira.IsValidoSobreBicho(&puerta, &p.bicho));
    datosPuerta.soloCanijos = 0;

    EXPECT_FALSE(tira.IsValidoSobreBicho(&ventana, &p.bicho)) << "no body in the towed list";
    EXPECT_EQ(Clic(tira, RATON_CLIC, 0, &ventana).tipo, V_VETE_A_PUNTO);
    auto* remolque = new OcupantesRemolque;
    remolque->Inicializa(&p.bicho);
    p.bicho.SetOcupantes(remolque);
    remolque->GetLista().Anade(new EntradaOcupante{&cuerpo, 0});
    EXPECT_TRUE(tira.IsValidoSobreBicho(&ventana, &p.bicho));
    EXPECT_FALSE(tira.IsValidoSobreBicho(&p.bicho, &p.bicho)) << "never the character itself";
    EXPECT_EQ(tira.GetCursor(Punto(5, 5, 0, 0, &ventana), &p.bicho), 18);
    const Orden o = Clic(tira, RATON_CLIC, 0, &ventana);
    EXPECT_EQ(o.tipo, V_TIRA_MUERTO);
    ASSERT_NE(o.Get<ParametrosBicho>(), nullptr);
    EXPECT_EQ(o.Get<ParametrosBicho>()->bicho, &ventana);
    p.bicho.SetOcupantes(nullptr);
}

// Diving, a left click on a window always goes through it (90), though the window is no target
// of the action; a loose object that neither fits the backpack nor merges shows 17 and a click
// on it sends nothing, while one that fits shows 16 and is taken (44), a body taken as one (70).
TEST_F(CuerpoAgua, DivingWindowsAndLooseObjects)
{
    EXPECT_FALSE(bucea.IsValidoSobreBicho(&ventana, &p.bicho));
    for (int32_t evento : {RATON_CLIC, RATON_DOBLE_CLIC}) {
        const Orden o = Clic(bucea, evento, 2, &ventana);
        EXPECT_EQ(o.tipo, V_USA_TRANSFER_SUMERGIDO);
        EXPECT_EQ(o.correr, evento == RATON_DOBLE_CLIC ? 1 : 0);
    }

    Bicho objeto;
    objeto.SetDimCuadricula(new DimCuadricula{3, 3, 0});
    objeto.SetEstado(PALABRA_INTERFAZ, 0x2);
    p.Palabra(PALABRA_HABILIDADES_COGER) = 0x2;
    EXPECT_EQ(bucea.GetCursor(Punto(25, 5, 0, 2, &objeto), &p.bicho), 17) << "no room in the backpack";
    EXPECT_EQ(Clic(bucea, RATON_CLIC, 2, &objeto).tipo, V_NULO);
    objeto.SetDimCuadricula(nullptr);
    EXPECT_EQ(bucea.GetCursor(Punto(25, 5, 0, 2, &objeto), &p.bicho), 16) << "no footprint";
    EXPECT_EQ(Clic(bucea, RATON_CLIC, 2, &objeto).tipo, V_COGE_BICHO);
    objeto.SetEstado(PALABRA_INTERFAZ, 0x3);
    p.Palabra(PALABRA_HABILIDADES_COGER) = 0x3;
    EXPECT_EQ(Clic(bucea, RATON_CLIC, 2, &objeto).tipo, V_COGE_CADAVER);
    objeto.SetEstado(PALABRA_INTERFAZ, 0x10002);
    EXPECT_FALSE(bucea.IsValidoSobreBicho(&objeto, &p.bicho)) << "not taken diving";
    EXPECT_EQ(Clic(bucea, RATON_SUELTA_DERECHO, 2).tipo, V_DEJA_DE_IR);
    EXPECT_TRUE(bucea.IsCancelablePorClicDerecho(&p.bicho));
    // No bicho: a dive to a point of the diver's own scene only.
    EXPECT_EQ(Clic(bucea, RATON_CLIC, 2).tipo, V_VETE_A_PUNTO);
    bucea.ProcesaRaton(Evento(RATON_CLIC, Punto(105, 5, 1, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO) << "another scene";
}

// Swimming, a right click always stops swimming and never ends the action; a double click sends
// what a click sends, with `correr` 1. Climbing out onto walkable floor (75) the click asks to
// come out crouched and the double click standing only through `correr`: the cursor leaves the
// character's crouch bit alone, for the swimming action to set where it applies the order.
TEST_F(CuerpoAgua, SwimmingClicksAndTheWayOutOfTheWater)
{
    EXPECT_FALSE(nada.IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_EQ(Clic(nada, RATON_SUELTA_DERECHO, 1).tipo, V_PARA_NADAR);
    const struct {
        const char* caso;
        int32_t poligono;
        int32_t tipo;
    } casos[] = {
        {"water", 1, V_NADA_A_PUNTO},
        {"under water", 2, V_NADA_A_PUNTO},
        {"walkable floor", 0, V_SAL_DEL_AGUA_EN_PUNTO},
        {"no floor", -1, V_NULO},
    };
    for (const auto& c : casos) {
        for (const bool agachado : {false, true}) {
            if (agachado)
                p.bicho.PonEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
            else
                p.bicho.QuitaEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
            const Orden clic = Clic(nada, RATON_CLIC, c.poligono);
            const Orden doble = Clic(nada, RATON_DOBLE_CLIC, c.poligono);
            EXPECT_EQ(clic.tipo, c.tipo) << c.caso;
            EXPECT_EQ(doble.tipo, c.tipo) << c.caso;
            if (c.tipo != V_NULO) {
                EXPECT_EQ(clic.correr, 0) << c.caso << ": out crouched";
                EXPECT_EQ(doble.correr, 1) << c.caso << ": out standing";
                EXPECT_EQ(clic.Get<ParametrosPunto>()->pos, doble.Get<ParametrosPunto>()->pos) << c.caso;
            }
            EXPECT_EQ(p.bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO), agachado) << c.caso;
        }
    }
    EXPECT_EQ(nada.GetCursor(Punto(15, 5, 0, 1), &p.bicho), 27);
    EXPECT_EQ(nada.GetCursor(Punto(5, 5, 0, 0), &p.bicho), 0);
}

// Swimming targets: a boat boarded from the water, a ladder, and a closed water door.
TEST_F(CuerpoAgua, SwimmingTargets)
{
    Bicho bote;
    bote.SetPoligono(GetPoligono(0, 1));
    servicios.palabras[&bote].hayHabitaculo = true;
    servicios.palabras[&bote].habitaculo.tipo = 1;
    servicios.palabras[&bote].vehiculo = 0x4;
    p.Palabra(PALABRA_HABILIDADES_VEHICULO) = 0x4;
    EXPECT_EQ(nada.GetCursor(Punto(15, 5, 0, 1, &bote), &p.bicho), 67);
    EXPECT_EQ(Clic(nada, RATON_CLIC, 1, &bote).tipo, V_MONTA_VEHICULO);
    servicios.palabras[&bote].habitaculo.pasajerosAlemanes = 1;
    EXPECT_FALSE(nada.IsValidoSobreBicho(&bote, &p.bicho)) << "an enemy aboard";
    EXPECT_EQ(Clic(nada, RATON_CLIC, 1, &bote).tipo, V_NADA_A_PUNTO);

    Bicho escala;
    escala.SetTipoCompor(3, nullptr);
    EXPECT_EQ(nada.GetCursor(Punto(15, 5, 0, 1, &escala), &p.bicho), 71);
    EXPECT_EQ(Clic(nada, RATON_CLIC, 1, &escala).tipo, V_USA_ESCALA);

    EXPECT_TRUE(nada.IsValidoSobreBicho(&puerta, &p.bicho));
    EXPECT_EQ(Clic(nada, RATON_CLIC, 1, &puerta).tipo, V_USA_TRANSFER_ACUATICO);
    puerta.SetPoligono(GetPoligono(0, 0));
    EXPECT_FALSE(nada.IsValidoSobreBicho(&puerta, &p.bicho)) << "a door on dry floor";
}

// Sector doors publish their record; no character has data, so none may open one.
class SectoresPrueba : public ServiciosInteraccion {
public:
    const DatosPuertaSector* GetDatosPuertaSector(const Bicho* b) override { return b == puerta ? &datos : nullptr; }
    const Bicho* puerta = nullptr;
    DatosPuertaSector datos;
};

// The door cursors of the body-carrying action: a padlocked door never looks at the door type; a
// padlocked sector door the character cannot open shows by its type (type 0 gives 61). A click on
// an interior door opens or closes it (218) with an invulnerability switch on, when padlocked only
// with the padlock ability, and otherwise unless it is closed by an event or blocked.
TEST_F(CuerpoAgua, DoorsOfTheBodyCarrier)
{
    datosPuerta.candada = 1;
    for (int32_t tipo : {PUERTA_NORMAL, PUERTA_AGUJERO, PUERTA_AVION}) {
        datosPuerta.tipoPuerta = tipo;
        EXPECT_EQ(tira.GetCursor(Punto(15, 5, 0, 1, &puerta), &p.bicho), 104) << tipo;
    }

    SectoresPrueba sectores;
    ServiciosInteraccion* antes = &GetServiciosInteraccion();
    PonServiciosInteraccion(&sectores);
    Bicho sector;
    sector.SetTipoCompor(TIPO_COMPOR_PUERTA_SECTOR, nullptr);
    sectores.puerta = &sector;
    EXPECT_FALSE(tira.IsValidoSobreBicho(&sector, &p.bicho)) << "without the sector-door ability";
    DaCapacidad(p, 86);
    sectores.datos.candada = 1;
    sectores.datos.tipoPuerta = PUERTA_NORMAL;
    EXPECT_EQ(tira.GetCursor(Punto(15, 5, 0, 1, &sector), &p.bicho), 61);
    sectores.datos.tipoPuerta = PUERTA_TRAMPILLA_SUBMARINA;
    EXPECT_EQ(tira.GetCursor(Punto(15, 5, 0, 1, &sector), &p.bicho), 68);
    const struct {
        const char* caso;
        uint8_t candada, cerradaPorEvento, bloqueada;
        bool candados, invulnerable;
        int32_t tipo;
    } casos[] = {
        {"padlocked", 1, 0, 0, false, false, V_NULO},
        {"padlocked, with the padlock ability", 1, 0, 0, true, false, V_ABRE_CIERRA_PUERTA_INTERIOR},
        {"free", 0, 0, 0, false, false, V_ABRE_CIERRA_PUERTA_INTERIOR},
        {"closed by an event", 0, 1, 0, false, false, V_NULO},
        {"blocked", 0, 0, 1, false, false, V_NULO},
        {"blocked, invulnerable", 0, 0, 1, false, true, V_ABRE_CIERRA_PUERTA_INTERIOR},
    };
    for (const auto& c : casos) {
        sectores.datos.candada = c.candada;
        sectores.datos.cerradaPorEvento = c.cerradaPorEvento;
        sectores.datos.bloqueada = c.bloqueada;
        servicios.invulnerable = c.invulnerable;
        p.Palabra(CAPACIDAD_CANDADOS / 32) &= ~(1u << (CAPACIDAD_CANDADOS % 32));
        if (c.candados) DaCapacidad(p, CAPACIDAD_CANDADOS);
        EXPECT_EQ(Clic(tira, RATON_CLIC, 1, &sector).tipo, c.tipo) << c.caso;
    }
    servicios.invulnerable = false;
    PonServiciosInteraccion(antes);
}

}  // namespace
