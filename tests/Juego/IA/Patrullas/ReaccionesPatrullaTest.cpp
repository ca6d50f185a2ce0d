// The patrol's reactions: the thresholds each start leaves, the chains of states with the orders
// each step gives, the ends (regroup, or the stimulus given up for a while), bodies, tobacco and
// bottles, knocks and decoys, points of interest, characters and the suspicion countdown.
//
// The soldiers are not run: a test says when their orders are over by setting their status bits,
// and a report reaches the queue only when its kind is not withheld, as the queue's classification
// lets it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MundoPatrullaPrueba.h"
#include "comun/MovilidadTransitable.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/IA/DatosSoldado.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "Juego/Percepcion/Vista.h"

namespace {

const char* const kRutas =
    " .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO ORILLA .RUTAS ("
    "   [ .NOMBRE ORILLA .TIPO PINGPONG .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 100 100 0 ) .ESC EXTERIOR ] ) ) ] ) ] ]";

// A character that keeps the events it is told; it answers a visit with its own answer.
class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back(codigo);
        if (codigo == EVENTO_VISITA) {
            auto* p = static_cast<PreguntaRecuerdo*>(parametro);
            p->estado = respuesta;
            p->posicion = {{500.0f, 0.0f, 0.0f}, nullptr};
            solicitante = p->quien;
        }
    }
    std::vector<int32_t> eventos;
    int32_t respuesta = VISITA_RECHAZADA;
    Bicho* solicitante = nullptr;
};

class ReaccionesPatrullaTest : public prueba_patrulla::MundoPatrulla {
protected:
    ReaccionesPatrullaTest()
    {
        // Each case makes a squad of its own, and every soldier holds a path tool.
        LiberaPoolPathTools();
        EXPECT_EQ(CreaPoolPathTools(512), 0);
        Parametros("( TICKS_ESPERA_VISTA_MODO_FACIL INT 100 ) ( TIEMPO_PARA_LA_CALMA INT 300 )"
                   " ( TIEMPO_ATONTADO INT 250 ) ( TIEMPO_ATONTADO_FACIL INT 500 ) ( TIEMPO_EMPUJADO INT 50 )"
                   " ( QUIERO_CADAVERES BOOL 1 ) ( MULTIPLO_VIDA_ALEMANES_FACIL FLOAT 1 )"
                   " ( MULTIPLO_VIDA_ALEMANES_NORMAL FLOAT 1 ) ( MULTIPLO_VIDA_ALEMANES_DIFICIL FLOAT 1 )"
                   " ( TPAT_CADAVER INT 61 ) ( TPAT_TABACO INT 62 ) ( TPAT_BOTELLA INT 63 )"
                   " ( TPAT_GOLPE_PARED INT 64 ) ( TPAT_SENUELO INT 65 )");
    }
    ~ReaccionesPatrullaTest() override { GetRelacionesBichos().Vacia(); }

    // A sergeant and `soldados` soldiers in one column at (100, 100), patrolling (state 8).
    EntePatrulla& Escuadra(int32_t soldados = 2)
    {
        EntePatrulla& p =
            Lee(".TOKEN P" + std::to_string(patrullas.size()) + " .XYZ ( 100 100 0 ) .NCOLUMNAS 1 .NSOLDADOSCOLUMNA " +
                std::to_string(soldados > 0 ? soldados : 1) + kRutas);
        p.numMiembros = 1 + soldados;
        p.Actualiza();
        // The squad stands where it is: it has no route to walk between reactions.
        p.modo &= ~uint32_t(0xF);
        p.TerminaEstado();
        p.CambiaEstado(PATRULLA_PATRULLANDO);
        return p;
    }
    // A character on the floor at (x, y), keeping what it is told.
    Bicho& Personaje(float x, float y)
    {
        otros.push_back(std::make_unique<Bicho>());
        Bicho& b = *otros.back();
        b.SetNombre(("OTRO" + std::to_string(otros.size())).c_str());
        b.SetEscenario(0);
        b.SetPosicion({x, y, 0.0f}, escenas.Suelo(0), 0);
        b.PonCompor(new ComporOyente);
        return b;
    }
    static ComporOyente& Oyente(Bicho& b) { return *static_cast<ComporOyente*>(b.GetCompor()); }
    EstimuloPatrulla Estimulo(int32_t tipo, Bicho* fuente = nullptr, float x = 300.0f, float y = 100.0f)
    {
        EstimuloPatrulla e;
        e.tipo = tipo;
        e.valido = 1;
        e.posicion = {x, y, 0.0f, escenas.Suelo(0)};
        e.SetFuente(fuente);
        return e;
    }
    // The report reaches the queue unless its kind is withheld; whether it did.
    static bool Informa(EntePatrulla& p, const EstimuloPatrulla& e)
    {
        if (p.GetCola().IsBloqueado(e.tipo)) return false;
        return p.GetCola().Anade(e);
    }
    // Every patrol soldier's order over (or failed), then one patrol tick.
    static void Tick(EntePatrulla& p, uint32_t estado = ORDEN_TERMINADA)
    {
        for (int32_t i = 0; i < p.GetNumMiembros(); ++i)
            if (ComporPatrullero* s = p.GetComporPatrullero(i)) s->flags = estado;
        p.Actualiza();
    }
    // The sergeant's order over, nobody else's.
    static void SoloSargento(EntePatrulla& p)
    {
        for (int32_t i = 0; i < p.GetNumMiembros(); ++i)
            if (ComporPatrullero* s = p.GetComporPatrullero(i)) s->flags = i == 0 ? ORDEN_TERMINADA : 0;
    }
    // One tick with nobody done.
    static void TickEnCurso(EntePatrulla& p) { Tick(p, 0); }
    static uint32_t Orden(EntePatrulla& p, int32_t i) { return p.GetComporPatrullero(i)->GetOrden().GetTipo(); }
    static void Cono(EntePatrulla& p, int32_t i, uint8_t (&salida)[3])
    {
        p.GetSoldado(i)->GetVista()->GetColorCono(salida[0], salida[1], salida[2]);
    }

    // Which scene a floor belongs to is asked of the geometry's face (whether a decoy is still in
    // place), as the game's installer hands it over.
    struct CaraGeometria {
        InterfazGeometriaEscenario* antes = g_InterfazGeometriaEscenario;
        CaraGeometria() { g_InterfazGeometriaEscenario = &GetCaraGeometriaEscenario(); }
        ~CaraGeometria() { g_InterfazGeometriaEscenario = antes; }
    } caraGeometria;
    // Class moves on the test floor, for the points the soldiers are scattered to.
    prueba::MovilidadTransitable movilidad;
    GanchoGrabaMundo gancho{mundo};
    GanchoGrabaMundo::Instalado instalado{gancho};
    std::vector<std::unique_ptr<Bicho>> otros;
};

// ---- Shared rules ----

TEST_F(ReaccionesPatrullaTest, EachStartLeavesItsThresholdAndFirstState)
{
    struct Caso {
        int32_t tipo;
        int32_t estado;
        uint32_t umbral;
    };
    // 52 - kind for the knock, the decoy, the second sounds, the suspicion and kind 41; 53 - kind
    // for the first sounds, the items, kinds 29 to 31 and 45; kinds 36, 39 and 40 leave it.
    const Caso casos[] = {{21, 11, 13}, {22, 11, 13}, {37, 11, 16}, {38, 11, 15}, {25, 16, 28}, {33, 16, 20},
                          {27, 26, 25}, {50, 26, 2},  {32, 20, 20}, {41, 14, 11}, {42, 36, 11}, {43, 39, 10},
                          {44, 28, 8},  {45, 84, 8},  {29, 34, 24}, {30, 81, 23}, {31, 83, 22}, {36, 32, 0},
                          {39, 85, 0},  {40, 87, 0},  {46, 7, 6},   {47, 7, 5},   {48, 7, 4},   {49, 7, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EntePatrulla& p = Escuadra();
        Bicho& fuente = Personaje(300.0f, 100.0f);
        ASSERT_TRUE(Informa(p, Estimulo(c.tipo, &fuente)));
        TickEnCurso(p);
        EXPECT_EQ(p.GetEstado(), c.estado);
        EXPECT_EQ(p.GetCola().GetUmbral(), c.umbral);
        EXPECT_EQ(p.GetEstimuloActual().tipo, c.tipo);
    }
}

TEST_F(ReaccionesPatrullaTest, ThresholdsDecideWhatInterruptsAReaction)
{
    struct Caso {
        int32_t primero;
        int32_t segundo;
        bool pasa;
        int32_t estado;  // after the second report
    };
    const Caso casos[] = {
        // 52 - kind: the same kind passes and starts again; 53 - kind withholds it.
        {27, 27, true, 26},
        {25, 25, false, 16},
        {25, 26, false, 16},
        // Kind 24 passes the threshold but starts nothing.
        {25, 24, true, 16},
        // Bodies: after kind 21 (13) a later sighting of kind 37 starts again and sets 16.
        {21, 37, true, 11},
        {21, 39, true, 85},
        {37, 37, false, 11},
        {22, 38, true, 11},
        {38, 38, false, 11},
        // Items: a bottle during tobacco is withheld, tobacco during a bottle passes.
        {42, 43, false, 36},
        {43, 42, true, 36},
        {42, 42, false, 36},
        // Knocks and decoys interleaved.
        {32, 32, true, 20},
        {32, 44, false, 20},
        {44, 32, true, 20},
        // Characters: kind 29's chain holds 29 and 30 off; kind 30's lets 29 through.
        {29, 29, false, 34},
        {29, 30, false, 34},
        {30, 29, true, 34},
        {30, 30, false, 81},
        // Kind 36 leaves the threshold at 0: anything that starts a reaction interrupts it.
        {36, 49, true, 7},
        {36, 27, true, 26},
        // Suspicion: a more urgent suspicious kind passes without starting again; a less urgent
        // one is withheld.
        {49, 46, true, 7},
        {46, 49, false, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.primero) + " then " + std::to_string(c.segundo));
        EntePatrulla& p = Escuadra();
        Bicho& a = Personaje(300.0f, 100.0f);
        Bicho& b = Personaje(320.0f, 140.0f);
        ASSERT_TRUE(Informa(p, Estimulo(c.primero, &a)));
        TickEnCurso(p);
        EXPECT_EQ(Informa(p, Estimulo(c.segundo, &b, 320.0f, 140.0f)), c.pasa);
        TickEnCurso(p);
        EXPECT_EQ(p.GetEstado(), c.estado);
        if (c.pasa && c.estado != 16) EXPECT_EQ(p.GetEstimuloActual().tipo, c.segundo);
    }
    // A requested threshold above 28 is stored as 29: kinds up to 23 still pass.
    EntePatrulla& p = Escuadra();
    p.GetCola().SetUmbral(uint32_t(PrioridadEstimuloPatrulla(21)));
    EXPECT_EQ(p.GetCola().GetUmbral(), 29u);
    EXPECT_FALSE(p.GetCola().IsBloqueado(23));
    EXPECT_TRUE(p.GetCola().IsBloqueado(24));
}

TEST_F(ReaccionesPatrullaTest, AReportEqualToTheCurrentOneStartsAgainAndItsTickGoesOn)
{
    EntePatrulla& p = Escuadra();
    const EstimuloPatrulla e = Estimulo(27);
    ASSERT_TRUE(Informa(p, e));
    Tick(p);
    ASSERT_EQ(p.GetEstado(), 26);
    // The same report again: its start runs once more (the members are told to look again, which
    // clears their done bits), the walk returns false, so state 26's tick goes on in the same
    // tick and waits for the new looks.
    ASSERT_TRUE(Informa(p, e));
    Tick(p);
    EXPECT_EQ(p.GetEstado(), 26);
    for (int32_t i = 0; i < p.GetNumMiembros(); ++i) {
        EXPECT_EQ(Orden(p, i), uint32_t(ORDEN_MIRAR)) << i;
        EXPECT_EQ(p.GetComporPatrullero(i)->flags & (ORDEN_TERMINADA | ORDEN_FALLIDA), 0u) << i;
    }
    Tick(p);
    EXPECT_EQ(p.GetEstado(), 27);
    EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_ESPERAR));
    EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetValor(), 50);
    Tick(p);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    EXPECT_EQ(p.GetCola().GetUmbral(), 0u);
}

TEST_F(ReaccionesPatrullaTest, AnIgnoredStimulusComesBackOnceItsCopyRunsOut)
{
    EntePatrulla& p = Escuadra();
    Bicho& cuerpo = Personaje(300.0f, 100.0f);
    EstimuloPatrulla e = Estimulo(21, &cuerpo);
    e.vida = 3;
    ASSERT_TRUE(Informa(p, e));
    Tick(p);
    ASSERT_EQ(p.GetEstado(), 11);
    // An order failed on the way: the body is given up for the copy's life and the squad
    // regroups.
    Tick(p, ORDEN_FALLIDA);
    ASSERT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    EXPECT_EQ(p.escuadraIntacta, 1);
    EXPECT_FALSE(p.GetCola().IsBichoIgnorado(&cuerpo));
    // Within its life the same report is dropped at the start of the tick.
    for (int32_t t = 0; t < 2; ++t) {
        ASSERT_TRUE(Informa(p, e));
        Tick(p);
        EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO) << t;
    }
    Tick(p);
    Tick(p);
    // After it, the report starts the reaction again.
    ASSERT_TRUE(Informa(p, e));
    Tick(p);
    EXPECT_EQ(p.GetEstado(), 11);
}

TEST_F(ReaccionesPatrullaTest, ASquadOfTheSergeantAloneAndASquadWithoutHim)
{
    // The sergeant alone: the regroup sends no formation order, but clears threshold and stimulus.
    EntePatrulla& solo = Escuadra(0);
    ASSERT_TRUE(Informa(solo, Estimulo(25)));
    Tick(solo);
    ASSERT_EQ(solo.GetEstado(), 16);
    Tick(solo);  // every member (him) done: the 4-tick wait
    ASSERT_EQ(solo.GetEstado(), 17);
    Tick(solo);  // then only he goes to the point
    ASSERT_EQ(solo.GetEstado(), 18);
    EXPECT_EQ(Orden(solo, 0), uint32_t(ORDEN_IR));
    EXPECT_EQ(solo.GetComporPatrullero(0)->GetOrden().GetPosicion().x, 300.0f);
    Tick(solo);
    Tick(solo);
    EXPECT_EQ(solo.GetEstado(), PATRULLA_PATRULLANDO);
    EXPECT_EQ(Orden(solo, 0), uint32_t(ORDEN_REGISTRAR));
    EXPECT_EQ(solo.GetCola().GetUmbral(), 0u);
    EXPECT_EQ(solo.GetEstimuloActual().tipo, ESTIMULO_PATRULLA_FIN);

    // No patrol soldier at index 0: a state waiting for the sergeant ends with the squad that is
    // left regrouping, instead of waiting for ever.
    EntePatrulla& p = Escuadra();
    Bicho& cuerpo = Personaje(300.0f, 100.0f);
    ASSERT_TRUE(Informa(p, Estimulo(21, &cuerpo)));
    Tick(p);
    ASSERT_EQ(p.GetEstado(), 11);
    Bicho* sargento = p.miembros[0];
    p.miembros[0] = nullptr;
    TickEnCurso(p);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    EXPECT_EQ(p.GetCola().GetUmbral(), 0u);
    p.miembros[0] = sargento;
}

TEST_F(ReaccionesPatrullaTest, AStartWithNothingToWorkOnStillEntersItsFirstState)
{
    // Tobacco without an item: only the script preparation runs; the threshold stays, nobody is
    // stopped; the sergeant's previous order being over, the chain goes on with an empty item.
    EntePatrulla& p = Escuadra();
    ASSERT_TRUE(Informa(p, Estimulo(42)));
    Tick(p);
    EXPECT_EQ(p.GetEstado(), 36);
    EXPECT_EQ(p.GetCola().GetUmbral(), 0u);
    Tick(p);
    EXPECT_EQ(p.GetEstado(), 37);
    Tick(p);
    EXPECT_EQ(p.GetEstado(), 38);
    EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_COGER));
    EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetObjeto(), nullptr);
}

// ---- Bodies, tobacco and bottles ----

TEST_F(ReaccionesPatrullaTest, ABodyIsReachedExaminedLookedAtAndThenNeverReported)
{
    struct Caso {
        int32_t tipo;
        int32_t bando;
        bool segundaConSuelo;
        bool primeraConSuelo;
        float xCadaver;  // where the eyes go while approaching
    };
    const Caso casos[] = {
        {21, BANDO_ALEMAN, true, true, 700.0f},  // the second remembered place first
        {37, BANDO_ALEMAN, false, true, 600.0f},
        {21, BANDO_ALEMAN, false, false, 300.0f},  // no sector: the reported place
        {22, BANDO_ALIADO, true, true, 300.0f},  // an allied body: the reported place
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EntePatrulla& p = Escuadra();
        Bicho& cuerpo = Personaje(300.0f, 100.0f);
        cuerpo.SetBando(c.bando);
        cuerpo.SetPosicionesMemoria({{600.0f, 0.0f, 0.0f}, c.primeraConSuelo ? escenas.Suelo(0) : nullptr},
                                    {{700.0f, 0.0f, 0.0f}, c.segundaConSuelo ? escenas.Suelo(0) : nullptr});
        ASSERT_TRUE(Informa(p, Estimulo(c.tipo, &cuerpo)));
        TickEnCurso(p);
        ASSERT_EQ(p.GetEstado(), 11);
        EXPECT_EQ(p.posCadaver.x, c.xCadaver);
        // The sergeant runs to the body, the soldiers to their own points round it.
        EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_SEGUIR));
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetObjetivo().GetBicho(), &cuerpo);
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetCorre(), 1);
        const PosMundo& punto = p.GetComporPatrullero(1)->GetOrden().GetPosicion();
        EXPECT_EQ(Orden(p, 1), uint32_t(ORDEN_IR));
        EXPECT_NEAR(std::hypot(punto.x - 300.0f, punto.y - 100.0f), 66.0f, 6.01f);
        EXPECT_EQ(p.vigilante, p.GetSargento());
        EXPECT_EQ(p.vigilado, &cuerpo);
        // Only the sergeant is waited for.
        SoloSargento(p);
        p.Actualiza();
        ASSERT_EQ(p.GetEstado(), 12);
        EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_ESPERAR));
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetValor(), 61);
        EXPECT_FALSE(p.GetCola().IsBichoIgnorado(&cuerpo));
        Tick(p);
        ASSERT_EQ(p.GetEstado(), 13);
        EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_MIRAR_MUERTO));
        EXPECT_EQ(p.GetCola().GetUmbral(), 20u);
        EXPECT_TRUE(p.GetCola().IsBichoIgnorado(&cuerpo));
        Tick(p);
        EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
        EXPECT_EQ(p.vigilado, nullptr);
        EXPECT_EQ(p.GetCola().GetUmbral(), 0u);
    }
    // The sergeant alone goes, examines and looks; nobody else gets an order.
    EntePatrulla& solo = Escuadra(0);
    Bicho& cuerpo = Personaje(300.0f, 100.0f);
    ASSERT_TRUE(Informa(solo, Estimulo(21, &cuerpo)));
    Tick(solo);
    Tick(solo);
    Tick(solo);
    Tick(solo);
    EXPECT_EQ(solo.GetEstado(), PATRULLA_PATRULLANDO);
    EXPECT_EQ(Orden(solo, 0), uint32_t(ORDEN_MIRAR_MUERTO));
    EXPECT_EQ(EntePatrulla::GetPatrullero(solo.miembros[1])->GetOrden().GetTipo(), uint32_t(ORDEN_NINGUNA));
}

TEST_F(ReaccionesPatrullaTest, TheSquadHaltsAndTheSergeantPicksTheItemUp)
{
    struct Caso {
        int32_t tipo;
        int32_t primero;
        int32_t espera;
    };
    const Caso casos[] = {{42, 36, 62}, {43, 39, 63}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EntePatrulla& p = Escuadra();
        Bicho& objeto = Personaje(250.0f, 120.0f);
        ASSERT_TRUE(Informa(p, Estimulo(c.tipo, &objeto, 250.0f, 120.0f)));
        TickEnCurso(p);
        ASSERT_EQ(p.GetEstado(), c.primero);
        EXPECT_EQ(Orden(p, 1), uint32_t(ORDEN_PARAR));
        EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_IR));
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetCorre(), 0);
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetPosicion().x, 250.0f);
        EXPECT_EQ(p.objetoVigilado.GetObjetivo(), &objeto);
        EXPECT_EQ(p.vigilado, &objeto);
        // The same item reported again while he walks is withheld.
        EXPECT_FALSE(Informa(p, Estimulo(c.tipo, &objeto, 250.0f, 120.0f)));
        Tick(p);
        ASSERT_EQ(p.GetEstado(), c.primero + 1);
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetValor(), c.espera);
        EXPECT_EQ(p.vigilado, &objeto);
        Tick(p);
        ASSERT_EQ(p.GetEstado(), c.primero + 2);
        EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_COGER));
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetObjeto(), &objeto);
        EXPECT_EQ(p.objetoVigilado.GetObjetivo(), nullptr);
        EXPECT_EQ(p.vigilado, nullptr);
        Tick(p);
        EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    }
    // A soldier's failed order before the sergeant arrives: the item is given up for a while.
    EntePatrulla& p = Escuadra();
    Bicho& objeto = Personaje(250.0f, 120.0f);
    const EstimuloPatrulla e = Estimulo(42, &objeto, 250.0f, 120.0f);
    ASSERT_TRUE(Informa(p, e));
    TickEnCurso(p);
    Tick(p, ORDEN_FALLIDA);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    ASSERT_TRUE(Informa(p, e));
    Tick(p);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
}

// ---- Knocks, decoys and points of interest ----

TEST_F(ReaccionesPatrullaTest, ThreeDecoysAreLeftLeftAndKickedAndAFourthIsNeverHeard)
{
    EntePatrulla& p = Escuadra();
    std::vector<Bicho*> senuelos;
    for (int32_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        Bicho& s = Personaje(200.0f + 50.0f * float(n), 100.0f);
        senuelos.push_back(&s);
        const EstimuloPatrulla e = Estimulo(44, &s, s.GetPosicion().x, 100.0f);
        if (n == 4) {
            EXPECT_FALSE(Informa(p, e));
            break;
        }
        ASSERT_TRUE(Informa(p, e));
        TickEnCurso(p);
        ASSERT_EQ(p.GetEstado(), 28);
        EXPECT_EQ(p.palabraSenuelo, n);
        EXPECT_EQ(p.GetCola().IsIgnorado(44), n >= 3);
        EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_SEGUIR));
        EXPECT_EQ(Orden(p, 1), uint32_t(ORDEN_IR));
        // The same decoy reported again is dropped (it was given up at the start).
        if (n < 3) {
            ASSERT_TRUE(Informa(p, e));
            TickEnCurso(p);
            EXPECT_EQ(p.palabraSenuelo, n);
        }
        Tick(p);
        ASSERT_EQ(p.GetEstado(), 29);
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetValor(), 65);
        Tick(p);
        ASSERT_EQ(p.GetEstado(), 30);
        EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_BUSCAR));
        Tick(p);
        ASSERT_EQ(p.GetEstado(), 31);
        EXPECT_EQ(Orden(p, 0), n < 3 ? uint32_t(ORDEN_PARAR) : uint32_t(ORDEN_PATADA));
        if (n == 3) EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetObjeto(), &s);
        Tick(p);
        ASSERT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    }
}

TEST_F(ReaccionesPatrullaTest, ADecoyMovedAwayOrAnotherElsewhere)
{
    // Another decoy elsewhere during the reaction counts as the next one.
    EntePatrulla& p = Escuadra();
    Bicho& a = Personaje(250.0f, 100.0f);
    Bicho& b = Personaje(400.0f, 100.0f);
    ASSERT_TRUE(Informa(p, Estimulo(44, &a, 250.0f, 100.0f)));
    TickEnCurso(p);
    ASSERT_TRUE(Informa(p, Estimulo(44, &b, 400.0f, 100.0f)));
    TickEnCurso(p);
    EXPECT_EQ(p.palabraSenuelo, 2);
    EXPECT_EQ(p.GetEstimuloActual().GetFuente(), &b);
    // The decoy taken more than 5 units away during the search: no dealing with it, regroup.
    Tick(p);
    Tick(p);
    ASSERT_EQ(p.GetEstado(), 30);
    b.SetPosicion({410.0f, 100.0f, 0.0f}, escenas.Suelo(0), 0);
    Tick(p);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    // A soldier failing on the way: regroup, the word keeps its count.
    Bicho& c = Personaje(500.0f, 100.0f);
    ASSERT_TRUE(Informa(p, Estimulo(44, &c, 500.0f, 100.0f)));
    TickEnCurso(p);
    Tick(p, ORDEN_FALLIDA);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    EXPECT_EQ(p.palabraSenuelo, 3);
}

TEST_F(ReaccionesPatrullaTest, AKnockIsLookedAtWalkedToWaitedAtAndSearched)
{
    struct Caso {
        uint32_t alMirar;  // the members' status when the look is over
        std::vector<int32_t> estados;
    };
    const Caso casos[] = {
        {ORDEN_TERMINADA, {22, 21, 23, 8}},
        // A soldier failed while turning: nobody walks there; the sergeant waits and searches.
        {ORDEN_FALLIDA, {21, 23, 8}},
    };
    for (const Caso& c : casos) {
        EntePatrulla& p = Escuadra();
        ASSERT_TRUE(Informa(p, Estimulo(32)));
        TickEnCurso(p);
        ASSERT_EQ(p.GetEstado(), 20);
        EXPECT_EQ(Orden(p, 1), uint32_t(ORDEN_MIRAR));
        Tick(p, c.alMirar);
        for (size_t k = 0; k < c.estados.size(); ++k) {
            EXPECT_EQ(p.GetEstado(), c.estados[k]) << k;
            if (p.GetEstado() == 22) {
                EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_IR));
                EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetCorre(), 0);
                EXPECT_EQ(Orden(p, 1), uint32_t(ORDEN_IR));
            }
            if (p.GetEstado() == 21) EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetValor(), 64);
            if (p.GetEstado() == 23) EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_REGISTRAR));
            Tick(p);
        }
    }
}

TEST_F(ReaccionesPatrullaTest, PointsOfInterestRunTheirChains)
{
    struct Paso {
        int32_t estado;
        uint32_t ordenSargento;
        int32_t valor;
    };
    struct Caso {
        int32_t tipo;
        std::vector<Paso> pasos;  // each after one more tick with everybody done
    };
    const Caso casos[] = {
        {25, {{16, ORDEN_MIRAR, 0}, {17, ORDEN_ESPERAR, 4}, {18, ORDEN_IR, 0}, {19, ORDEN_REGISTRAR, 0}, {8, 0, 0}}},
        {28, {{26, ORDEN_MIRAR, 0}, {27, ORDEN_ESPERAR, 50}, {8, 0, 0}}},
        {41, {{14, ORDEN_IR_Y_ENCARAR, 0}, {15, ORDEN_REGISTRAR, 0}, {8, 0, 0}}},
        {45, {{84, ORDEN_REGISTRAR, 0}, {8, 0, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EntePatrulla& p = Escuadra();
        ASSERT_TRUE(Informa(p, Estimulo(c.tipo)));
        for (const Paso& paso : c.pasos) {
            Tick(p);
            ASSERT_EQ(p.GetEstado(), paso.estado);
            if (paso.ordenSargento != 0) EXPECT_EQ(Orden(p, 0), paso.ordenSargento) << paso.estado;
            if (paso.valor != 0) EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetValor(), paso.valor);
        }
    }
    // Kind 31: a refused visit sends nothing; an accepted one sends the sergeant to the place the
    // character gives and the soldiers round it; once all are there the stimulus is given up.
    for (int32_t respuesta : {VISITA_RECHAZADA, VISITA_ACEPTADA}) {
        EntePatrulla& p = Escuadra();
        Bicho& desnudo = Personaje(300.0f, 100.0f);
        Oyente(desnudo).respuesta = respuesta;
        const EstimuloPatrulla e = Estimulo(31, &desnudo);
        const uint32_t antes = Orden(p, 0);
        ASSERT_TRUE(Informa(p, e));
        TickEnCurso(p);
        ASSERT_EQ(p.GetEstado(), 83);
        EXPECT_EQ(Oyente(desnudo).solicitante, p.GetSargento());
        EXPECT_EQ(Orden(p, 0), respuesta == VISITA_ACEPTADA ? uint32_t(ORDEN_IR) : antes);
        if (respuesta == VISITA_ACEPTADA) EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetPosicion().x, 500.0f);
        Tick(p);
        EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
        ASSERT_TRUE(Informa(p, e));
        Tick(p);
        EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    }
}

// ---- Characters and suspicion ----

TEST_F(ReaccionesPatrullaTest, TheSquadRunsToACharacterOrTheSergeantTellsItOff)
{
    for (int32_t tipo : {29, 30}) {
        SCOPED_TRACE(tipo);
        EntePatrulla& p = Escuadra();
        Bicho& quien = Personaje(300.0f, 100.0f);
        ASSERT_TRUE(Informa(p, Estimulo(tipo, &quien)));
        TickEnCurso(p);
        const int32_t primero = tipo == 29 ? 34 : 81;
        ASSERT_EQ(p.GetEstado(), primero);
        EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_SEGUIR));
        EXPECT_EQ(Orden(p, 1), uint32_t(ORDEN_IR));
        EXPECT_EQ(p.vigilado, &quien);
        // The squad test: the sergeant alone being done is not enough.
        SoloSargento(p);
        p.Actualiza();
        ASSERT_EQ(p.GetEstado(), primero);
        Tick(p);
        ASSERT_EQ(p.GetEstado(), primero + 1);
        EXPECT_EQ(Oyente(quien).eventos, std::vector<int32_t>{148});
        EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetValor(), 50);
        Tick(p);
        EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    }
    // Kind 36: the squad halts, the character hears the sergeant is coming; on arrival the
    // soldiers halt again and he tells it off.
    EntePatrulla& p = Escuadra();
    Bicho& quien = Personaje(300.0f, 100.0f);
    ASSERT_TRUE(Informa(p, Estimulo(36, &quien)));
    TickEnCurso(p);
    ASSERT_EQ(p.GetEstado(), 32);
    EXPECT_EQ(Oyente(quien).eventos, std::vector<int32_t>{116});
    EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_SEGUIR));
    EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetVelocidadReal(), OrdenSoldado::VELOCIDAD_ANDANDO);
    Tick(p);
    ASSERT_EQ(p.GetEstado(), 33);
    EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_REPRENDER));
    EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetObjetivo().GetBicho(), &quien);
    Tick(p);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    // A failure before he reaches it: regroup, and the same report can start it again at once.
    ASSERT_TRUE(Informa(p, Estimulo(36, &quien)));
    TickEnCurso(p);
    Tick(p, ORDEN_FALLIDA);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    ASSERT_TRUE(Informa(p, Estimulo(36, &quien)));
    TickEnCurso(p);
    EXPECT_EQ(p.GetEstado(), 32);
}

TEST_F(ReaccionesPatrullaTest, InvestigationsStartWithoutTouchingTheThreshold)
{
    EntePatrulla& p = Escuadra();
    ASSERT_TRUE(Informa(p, Estimulo(39)));
    TickEnCurso(p);
    EXPECT_EQ(p.GetEstado(), 85);
    EXPECT_EQ(Orden(p, 1), uint32_t(ORDEN_PARAR));
    EXPECT_EQ(Orden(p, 0), uint32_t(ORDEN_IR));
    EXPECT_EQ(p.GetComporPatrullero(0)->GetOrden().GetCorre(), 1);
    EXPECT_EQ(p.GetCola().GetUmbral(), 0u);
    EntePatrulla& q = Escuadra();
    ASSERT_TRUE(Informa(q, Estimulo(40)));
    TickEnCurso(q);
    EXPECT_EQ(q.GetEstado(), 87);
    EXPECT_EQ(Orden(q, 0), uint32_t(ORDEN_REGISTRAR));
    EXPECT_EQ(Orden(q, 1), uint32_t(ORDEN_REGISTRAR));
    EXPECT_EQ(q.GetCola().GetUmbral(), 0u);
}

TEST_F(ReaccionesPatrullaTest, TheSuspicionCountdownBlinksTheConesThenRaisesTheAlarm)
{
    EntePatrulla& p = Escuadra();
    ASSERT_EQ(p.retardoVistaFacil, 100);
    uint8_t normal[3];
    Cono(p, 1, normal);
    ASSERT_TRUE(Informa(p, Estimulo(48)));
    TickEnCurso(p);
    ASSERT_EQ(p.GetEstado(), PATRULLA_SOSPECHA);
    const uint8_t aviso[3] = {0, 0, 129};
    // The warning look from the start; normal at 70, warning at 76, normal at 82, warning at 88,
    // normal at 94; the alarm on the tick the counter reaches 100.
    for (int32_t tick = 1; p.GetEstado() == PATRULLA_SOSPECHA && tick < 200; ++tick) {
        const int32_t antes = p.contadorEstado7;
        // A second suspicious report becomes the current stimulus (that tick does nothing else)
        // but neither restarts the countdown nor changes the threshold.
        const bool segunda = tick == 50;
        if (segunda) ASSERT_TRUE(Informa(p, Estimulo(46)));
        TickEnCurso(p);
        if (segunda) {
            EXPECT_EQ(p.contadorEstado7, antes);
            EXPECT_EQ(p.GetEstimuloActual().tipo, 46);
        }
        const int32_t n = p.contadorEstado7;
        if (n == 100) break;
        ASSERT_EQ(p.GetEstado(), PATRULLA_SOSPECHA) << n;
        const bool esNormal = (n >= 70 && n < 76) || (n >= 82 && n < 88) || n >= 94;
        uint8_t c[3];
        Cono(p, 1, c);
        const uint8_t* esperado = esNormal ? normal : aviso;
        EXPECT_TRUE(c[0] == esperado[0] && c[1] == esperado[1] && c[2] == esperado[2]) << n;
        EXPECT_EQ(p.GetCola().GetUmbral(), 4u);
    }
    EXPECT_EQ(p.contadorEstado7, 100);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PERSECUCION_ARRESTO);
    EXPECT_EQ(p.contadorEstado, 100);
    EXPECT_EQ(p.GetCola().GetUmbral(), uint32_t(PrioridadEstimuloPatrulla(46)));
}

TEST_F(ReaccionesPatrullaTest, ASquadCalmBeforeTheEndRegroupsWithItsOwnCones)
{
    EntePatrulla& p = Escuadra();
    uint8_t normal[3];
    Cono(p, 0, normal);
    ASSERT_TRUE(Informa(p, Estimulo(47)));
    TickEnCurso(p);
    for (int32_t t = 0; t < 76; ++t) TickEnCurso(p);
    uint8_t c[3];
    Cono(p, 0, c);
    ASSERT_EQ(c[2], 129);  // the warning look at 76
    Tick(p);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    Cono(p, 0, c);
    EXPECT_TRUE(c[0] == normal[0] && c[1] == normal[1] && c[2] == normal[2]);
    EXPECT_EQ(p.GetCola().GetUmbral(), 0u);
}

}  // namespace
