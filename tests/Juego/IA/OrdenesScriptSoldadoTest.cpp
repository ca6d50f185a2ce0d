// The soldier's script orders that keep him busy or use his weapon and wire cutters: binoculars,
// idle routines, firing at a point, sentry bursts, cutting a wire fence, a posture at a window;
// and the walk variation a script selects. A test fence and a test post stand in for the parts of
// the game that own them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Geometria/ZonaNombrada.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/ServiciosOrdenesSoldado.h"
#include "Juego/IA/TiposEstimulo.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/VariacionesAndar.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "ScriptSoldadoPrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

constexpr const char* ARMADO =
    ".ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ] .MUERTE [ ]";

const char* const kGrupo = R"([ .LISTA_GRUPOS ( [ .NOMBRE PRUEBA .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_INFINITO ) ]
  .SCRIPTS (
    [ .NOMBRE Prismaticos .ORDENES ( ! PONTE_EN_MODO_ESPECIAL MODO_VIGIA 4 ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Costumbre .ORDENES ( ! PON_ANIM_COSTUMBRISTA 9 QUIETO 3 3 ANDAR 2 2 * * ! ESPERAR_INFINITO ) ]
    [ .NOMBRE CostumbreCorta .ORDENES ( ! PON_ANIM_COSTUMBRISTA 1 QUIETO 3 3 * 1 1 * ANDAR ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Dispara .ORDENES ( ! DISPARA_POS ( 300 250 0 EXTERIOR ) ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Centinela .ORDENES ( ! VIGILA_ZONAPOSACT ! ESPERAR_INFINITO ) ]
    [ .NOMBRE CentinelaCorto .ORDENES ( ! VIGILA_ZONAPOSACT 3 ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Variacion .ORDENES ( ! PON_VARIACION_ANDAR variacion_andar_preso ! ESPERAR_INFINITO ) ]
  ) ] ) ])";

// A wire fence as its own behaviour keeps it: busy while a soldier comes to cut it (event 156 with
// 1, cleared with 0), cut on event 46; a cutting place and waiting points.
class ComporAlambradaPrueba : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* p) override
    {
        eventos.push_back(codigo == EVENTO_ALAMBRADA_OCUPADA ? codigo * 10 + *static_cast<int32_t*>(p) : codigo);
        if (codigo == EVENTO_ALAMBRADA_OCUPADA) ocupada = *static_cast<int32_t*>(p) != 0;
        if (codigo == EVENTO_ALAMBRADA_CORTADA) cortada = true;
    }
    std::vector<int32_t> eventos;  // 1561 / 1560 for the busy event with 1 / 0
    bool ocupada = false;
    bool cortada = false;
    PosicionObjetivo corte;
    bool esperaLibre = true;
};

class ServiciosPrueba : public ServiciosOrdenesSoldado {
public:
    ComporAlambradaPrueba* De(const Bicho* b) const
    {
        return b == valla ? static_cast<ComporAlambradaPrueba*>(valla->GetCompor()) : nullptr;
    }
    bool IsAlambrada(const Bicho* b) override { return De(b) != nullptr; }
    bool IsCortada(const Bicho* b) override { return De(b) != nullptr && De(b)->cortada; }
    bool IsOcupada(const Bicho* b) override { return De(b) != nullptr && De(b)->ocupada; }
    bool GetPosicionCorte(const Bicho* b, PosicionObjetivo& p) override
    {
        if (De(b) == nullptr) return false;
        p = De(b)->corte;
        return true;
    }
    PosicionNombrada* BuscaUltimaEsperaLibre(Bicho*) override { return espera; }
    Bicho* valla = nullptr;
    PosicionNombrada* espera = nullptr;
};

// Records the events its bicho is handed.
class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

class OrdenesScriptSoldadoTest : public prueba_ia::MundoSoldadoScript {
protected:
    void SetUp() override
    {
        CargaGrupo(kGrupo);
        valla.SetNombre("Valla");
        valla.SetEscenario(0);
        valla.PonPosicion({150.0f, 200.0f, 0.0f});
        valla.SetPoligono(escenas.Suelo(0));
        alambrada = new ComporAlambradaPrueba;
        alambrada->corte = {{150.0f, 210.0f, 0.0f}, escenas.Suelo(0)};
        valla.PonCompor(alambrada);
        alambrada->SetDueno(&valla);
        servicios.valla = &valla;
        PonServiciosOrdenesSoldado(&servicios);
        victima.SetNombre("Victima");
        victima.SetEscenario(0);
        victima.PonPosicion({300.0f, 250.0f, 0.0f});
        victima.SetPoligono(escenas.Suelo(0));
        victima.PonCompor(oyente);
        oyente->SetDueno(&victima);
    }
    void TearDown() override
    {
        PonServiciosOrdenesSoldado(nullptr);
        MundoSoldadoScript::TearDown();
    }
    // Ticks while the order of that kind runs, at most `maximo`; how many.
    static int32_t Mientras(ComporAlemanScript& s, int32_t tipo, int32_t maximo)
    {
        int32_t n = 0;
        while (s.GetBloque().estado == SOLDADO_COMANDO && s.GetBloque().tipoComando == tipo && n < maximo) {
            s.Actualiza();
            ++n;
        }
        return n;
    }

    Bicho valla;
    ComporAlambradaPrueba* alambrada = nullptr;
    ServiciosPrueba servicios;
    Bicho victima;
    ComporOyente* oyente = new ComporOyente;
};

TEST(VariacionesAndar, NamesSelectTheirRowRegardlessOfCaseAndAnUnknownNameRowZero)
{
    struct Caso {
        const char* nombre;
        int32_t fila;
    } const casos[] = {
        {"VARIACION_ANDAR_NORMAL", 0},
        {"variacion_andar_linterna", 1},
        {"Variacion_Andar_Detector", 2},
        {"VARIACION_ANDAR_AMENAZANTE", 3},
        {"VARIACION_ANDAR_CON_CAJA_PUERTO", 4},
        {"VARIACION_ANDAR_MARCIAL", 5},
        {"VARIACION_ANDAR_PRESO", 6},
        {"VARIACION_ANDAR_SALTARINA", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(BuscaVariacionAndar(c.nombre), c.fila) << (c.nombre ? c.nombre : "null");
    // The prisoner's walk: its moving, stopped and walk-cycle states.
    EXPECT_EQ(TablaVariacionesAndar[6][COL_ANDAR], 65);
    EXPECT_EQ(TablaVariacionesAndar[6][COL_CORRER], 22);
    EXPECT_EQ(TablaVariacionesAndar[6][COL_QUIETO], 35);
}

// Binoculars for D ticks: out, watched through, put away on the tick after the count passed 0, and
// the script goes on when the put-away animation ends. Without a drawn weapon the order starts at once.
TEST_F(OrdenesScriptSoldadoTest, BinocularsForADurationAreTakenOutWatchedThroughAndPutAway)
{
    ComporAlemanScript& s = CreaSoldado(ARMADO);
    Lanza(s, "Prismaticos");
    ASSERT_EQ(s.GetBloque().estado, SOLDADO_COMANDO);
    EXPECT_EQ(s.GetBloque().tipoComando, 3);
    EXPECT_EQ(s.args.vigiaByte, 0);
    EXPECT_EQ(s.animacionEspecial, GetIndiceAnimacion("SACAR_PRISMATICOS"));
    std::vector<int32_t> fases;
    for (int32_t i = 0; i < 12 && s.GetBloque().tipoComando == 3; ++i) {
        s.Actualiza();
        fases.push_back(s.args.vigiaPalabras[0]);
    }
    // Each animation lasts one frame here: out (tick 1 ends it), then looking while the four ticks
    // run out, then put away; its end lets the script go on.
    EXPECT_EQ(fases, (std::vector<int32_t>{1, 1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(Comando(s), 36);
}

// A lookout's binoculars never end by themselves; sightings of kinds 4, 6, 7 and 8 make him
// attack, routine kinds are ignored.
TEST_F(OrdenesScriptSoldadoTest, ALookoutWatchesForEverUntilAnEnemyIsSeen)
{
    ComporAlemanScript& s = CreaSoldado(ARMADO);
    ASSERT_TRUE(s.IniciaOrdenPrismaticos(-1));
    EXPECT_EQ(s.args.vigiaByte, 1);
    Ticks(s, 300);
    EXPECT_EQ(s.GetBloque().tipoComando, 3);
    EXPECT_EQ(s.args.vigiaPalabras[0], 1) << "still looking";
    struct Caso {
        int32_t tipo;
        bool sigue;
    } const casos[] = {{19, true}, {30, true}, {36, true}, {4, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Estimulo e;
        e.tipo = c.tipo;
        e.clase = GetTipoEstimulo(c.tipo).clase;
        e.objetivo.SetBicho(&victima);
        s.GetSentidos()->cola.Vacia();
        ASSERT_TRUE(s.GetSentidos()->cola.AnadeAlFinal(e));
        s.GetSentidos()->frenteNuevo = 1;
        s.Actualiza();
        EXPECT_EQ(s.GetBloque().estado == SOLDADO_COMANDO && s.GetBloque().tipoComando == 3, c.sigue);
    }
}

// The idle routine with equal counts: the loop animation exactly three times, the second exactly
// twice, again and again until the duration is over; then the script goes on.
TEST_F(OrdenesScriptSoldadoTest, AnIdleRoutineWithEqualCountsRepeatsEachAnimationExactlyThatManyTimes)
{
    ComporAlemanScript& s = CreaSoldado(ARMADO);
    Lanza(s, "Costumbre");
    ASSERT_EQ(s.GetBloque().tipoComando, 20);
    std::vector<int32_t> pasos{s.GetBloque().faseComando};
    while (s.GetBloque().tipoComando == 20 && pasos.size() < 40) {
        s.Actualiza();
        pasos.push_back(s.GetBloque().tipoComando == 20 ? s.GetBloque().faseComando : -1);
    }
    // 26 three times, 27 twice, a new draw, 26 three times, 27... until 9 ticks have passed: no
    // closing animation, the routine is over.
    const std::vector<int32_t> esperado{26, 26, 26, 27, 27, 26, 26, 26, 27, -1};
    EXPECT_EQ(std::vector<int32_t>(pasos.begin(), pasos.begin() + long(std::min(pasos.size(), esperado.size()))),
              esperado);
    EXPECT_EQ(Comando(s), 36) << "the script goes on";
}

// A routine whose duration runs out in the middle of an animation lets that animation end before
// the closing one plays.
TEST_F(OrdenesScriptSoldadoTest, AnIdleRoutineEndingMidAnimationFinishesItThenCloses)
{
    ComporAlemanScript& s = CreaSoldado(ARMADO);
    Lanza(s, "CostumbreCorta");
    ASSERT_EQ(s.GetBloque().faseComando, 26);
    EXPECT_EQ(s.animacionEspecial, GetIndiceAnimacion("QUIETO"));
    s.Actualiza();
    EXPECT_EQ(s.GetBloque().faseComando, 28) << "duration and frames out together: the closing animation";
    EXPECT_EQ(s.animacionEspecial, GetIndiceAnimacion("ANDAR"));
    s.Actualiza();
    EXPECT_EQ(Comando(s), 36);
}

// Firing at a point: the cone turns, the weapon is drawn and fires, is holstered, and the script
// goes on. With an entity, the entity is hit (event 5) with the shot whatever the aim.
TEST_F(OrdenesScriptSoldadoTest, FiringAtAPointAndKillingATarget)
{
    for (bool mata : {false, true}) {
        SCOPED_TRACE(mata);
        oyente->eventos.clear();
        ComporAlemanScript& s = CreaSoldado(ARMADO);
        Lanza(s, "Dispara");
        if (mata) s.IniciaOrdenDisparaPos({}, &victima);
        ASSERT_EQ(s.GetBloque().tipoComando, 4);
        EXPECT_EQ(s.GetBloque().faseComando, 1);
        EXPECT_FLOAT_EQ(s.args.posComando4.posicion.x, 300.0f);
        s.GetConoVision()->Detiene();
        Disparador& d = *s.GetDisparador();
        for (int32_t i = 0; i < 5 && s.GetBloque().faseComando == 1; ++i) s.Actualiza();
        EXPECT_EQ(s.GetBloque().faseComando, 2);
        d.estado = DISPARADOR_LISTO;
        s.Actualiza();
        EXPECT_EQ(std::count(oyente->eventos.begin(), oyente->eventos.end(), 5), mata ? 1 : 0);
        d.estado = DISPARADOR_REPOSO;
        s.Actualiza();
        EXPECT_EQ(s.GetBloque().faseComando, 3);
        d.estado = DISPARADOR_APUNTADO_TERMINADO;
        s.Actualiza();
        EXPECT_EQ(Comando(s), 36);
    }
}

// A sentry with duration -1 fires bursts of one to three shots at every intruder for ever; with a
// duration he ends once it is over and no burst is under way.
TEST_F(OrdenesScriptSoldadoTest, ASentryFiresBurstsAtIntrudersForEver)
{
    ComporAlemanScript& s = CreaSoldado(ARMADO);
    Lanza(s, "Centinela");
    ASSERT_EQ(s.GetBloque().tipoComando, 14);
    EXPECT_EQ(s.args.comando14Byte, 1);
    EXPECT_EQ(s.GetBloque().faseComando, 8);
    Disparador& d = *s.GetDisparador();
    // His post is the named position he reserves; the world sets bit 0 of its zone while an ally
    // stands in it.
    ZonaNombrada zona;
    zona.InicializaConNombre("PUESTO");
    PosicionNombrada puesto;
    puesto.zona = &zona;
    s.GetDueno()->FuerzaReservaPaso(&puesto);
    zona.estado = 2;
    Ticks(s, 40);
    EXPECT_EQ(s.GetBloque().faseComando, 8) << "enemies alone in the zone are no intruders";
    zona.estado = 1;
    int32_t rafagas = 0;
    for (int32_t tick = 0; tick < 2000; ++tick) {
        const int32_t antes = s.GetBloque().faseComando;
        // The shooter answers at once: drawn, a shot fired, holstered.
        if (antes == 12) d.estado = DISPARADOR_LISTO;
        if (antes == 11) d.estado = DISPARADOR_REPOSO;
        if (antes == 10) d.estado = DISPARADOR_APUNTADO_TERMINADO;
        s.Actualiza();
        ASSERT_EQ(s.GetBloque().tipoComando, 14) << tick;
        if (antes == 12 && s.GetBloque().faseComando == 11) {
            ++rafagas;
            EXPECT_GE(s.args.comando14Palabras[1], 1);
            EXPECT_LE(s.args.comando14Palabras[1], 3);
        }
    }
    EXPECT_GT(rafagas, 20);

    s.GetDueno()->LiberaReservaPaso();
    ComporAlemanScript& t = CreaSoldado(ARMADO);
    Lanza(t, "CentinelaCorto");
    EXPECT_EQ(Mientras(t, 14, 50), 4);
    EXPECT_EQ(Comando(t), 36);
}

// Cutting a fence: the soldier runs there marking it busy, cuts it, and the script goes on; a fence
// already busy has him wait until it is released (event 156 with 0), and a fence cut by another
// while he waits ends the order; interrupted on his way, he releases it.
TEST_F(OrdenesScriptSoldadoTest, CuttingAFence)
{
    struct Caso {
        const char* nombre;
        bool ocupada;  // when the order starts
        int32_t paso;  // the sub-step it starts in
        std::function<void(ComporAlemanScript&)> luego;
        std::vector<int32_t> eventos;  // what the fence receives from the order's start on
        bool sigue;  // the order still runs
        int32_t pasoFinal;
    };
    int32_t cero = 0;
    const Caso casos[] = {
        {"interrupted on his way, he releases the fence",
         false,
         13,
         [](ComporAlemanScript& s) { s.IniciaOrdenPrismaticos(10); },
         {1561, 1560},
         false,
         0},
        {"busy: he waits; its release sends him to cut it",
         true,
         14,
         [&](ComporAlemanScript& s) {
             valla.RecibeEvento(EVENTO_ALAMBRADA_OCUPADA, &cero);
             s.Actualiza();
         },
         {1560, 1561},
         true,
         13},
        {"cut by another while he waits: the order ends",
         true,
         14,
         [&](ComporAlemanScript& s) {
             alambrada->cortada = true;
             s.Actualiza();
         },
         {},
         false,
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        alambrada->eventos.clear();
        alambrada->ocupada = c.ocupada;
        alambrada->cortada = false;
        ComporAlemanScript& s = CreaSoldado(ARMADO);
        ASSERT_TRUE(s.IniciaOrdenCortaAlambrada(&valla));
        EXPECT_EQ(s.GetBloque().tipoComando, 17);
        EXPECT_EQ(s.GetBloque().faseComando, c.paso);
        c.luego(s);
        EXPECT_EQ(alambrada->eventos, c.eventos);
        const bool sigue = s.GetBloque().estado == SOLDADO_COMANDO && s.GetBloque().tipoComando == 17;
        EXPECT_EQ(sigue, c.sigue);
        if (sigue) EXPECT_EQ(s.GetBloque().faseComando, c.pasoFinal);
    }
}

TEST_F(OrdenesScriptSoldadoTest, NoFenceMeansNoOrder)
{
    PonServiciosOrdenesSoldado(nullptr);
    EXPECT_FALSE(GetServiciosOrdenesSoldado().IsAlambrada(&valla)) << "no part fills the fences yet";
}

TEST_F(OrdenesScriptSoldadoTest, AnOrderSavedMidwayGoesOnAfterLoading)
{
    ComporAlemanScript& s = CreaSoldado(ARMADO);
    Lanza(s, "Costumbre");
    Ticks(s, 2);
    const std::vector<uint8_t> bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return s.Serializa(d, f); });
    ComporAlemanScript cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(cargado.GetBloque().tipoComando, 20);
    EXPECT_EQ(cargado.GetAnimCostumbrista().animBucle, s.GetAnimCostumbrista().animBucle);
    EXPECT_EQ(cargado.GetAnimCostumbrista().maxSegunda, 2);
    EXPECT_EQ(cargado.GetEstadoAnimCostumbrista().restantesBucle, s.GetEstadoAnimCostumbrista().restantesBucle);
    EXPECT_EQ(cargado.GetEstadoAnimCostumbrista().ticksDuracion, s.GetEstadoAnimCostumbrista().ticksDuracion);
}

// The invasion route: the soldier runs at 5.5 between nodes, or walks crouched at 3.0 while his
// crouch lasts; a walk that fails at once (this world has no paths) leads to the pause, and a fence
// he was going to cut is released; a busy fence without a free crossing point is skipped; a fence
// already cut is walked through, with nothing told to it.
TEST_F(OrdenesScriptSoldadoTest, TheInvasionRouteFollowsItsOrders)
{
    struct Caso {
        const char* nombre;
        int32_t tipoOrden;
        int32_t ticksEstado5;
        bool ocupada;
        int32_t fase;
        float velocidad;
        uint8_t corre;
        int32_t postura;
        std::vector<int32_t> eventos;
        uint8_t saltar;
        bool cortada = false;
    } const casos[] = {
        {"running to a node", PASO_RECORRIDO_ANDAR, -1, false, 5, 5.5f, 1, 0, {}, 0},
        {"crouched to a node", PASO_RECORRIDO_ANDAR, 40, false, 5, 3.0f, 0, 5, {}, 0},
        {"to a free fence", PASO_RECORRIDO_ALAMBRADA, -1, false, 5, 5.5f, 1, 0, {1560}, 0},
        {"a busy fence without a free crossing point", PASO_RECORRIDO_ALAMBRADA, -1, true, 4, -1.0f, 0, 0, {}, 1},
        {"a fence already cut", PASO_RECORRIDO_ALAMBRADA, -1, false, 5, 5.5f, 1, 0, {}, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        alambrada->eventos.clear();
        alambrada->ocupada = c.ocupada;
        alambrada->cortada = c.cortada;
        ComporAlemanScript& s = CreaSoldado(ARMADO);
        s.ticksEstado5 = c.ticksEstado5;
        s.ordenInvasion.tipo = c.tipoOrden;
        s.ordenInvasion.posicion = {400.0f, 300.0f, 0.0f};
        s.ordenInvasion.poligono = escenas.Suelo(0);
        s.ordenInvasion.objeto = &valla;
        ASSERT_TRUE(s.IniciaInvasion(2));
        EXPECT_EQ(s.GetBloque().estado, SOLDADO_INVASION);
        EXPECT_EQ(s.GetBloque().tipoEstado5, 2);
        EXPECT_EQ(s.GetBloque().valorEstado5, c.fase);
        EXPECT_EQ(alambrada->eventos, c.eventos);
        EXPECT_EQ(s.args.invasionBytes[0], c.saltar);
        if (c.velocidad > 0.0f) {
            const GestorMovimiento& g = *s.GetGestorMovimiento();
            EXPECT_FLOAT_EQ(g.GetVelocidad(), c.velocidad);
            EXPECT_EQ(g.GetCorre(), c.corre);
            EXPECT_EQ(g.GetPostura(), c.postura);
        }
    }
}

}  // namespace
