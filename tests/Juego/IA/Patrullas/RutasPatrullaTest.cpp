// The patrol walking its routes and scripts: each step kind into orders and a state on the own
// route and on a script's route, the no-step decision, the script's member instructions, the stop
// point and the end of a search, the jail escort, the squad's membership and pairing, and the
// saved walker and script runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MundoPatrullaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Percepcion/DibujoConoVista.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/TablaInstrucciones.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

EstimuloPatrulla Estimulo(int32_t tipo)
{
    EstimuloPatrulla e;
    e.tipo = tipo;
    e.valido = 1;
    e.posicion = {float(tipo), 0.0f, 0.0f, nullptr};
    return e;
}

std::vector<uint8_t> Bytes(const FlujoEscrituraMemoria& f)
{
    uint32_t n = 0;
    const uint8_t* d = f.GetDatos(n);
    return std::vector<uint8_t>(d, d + n);
}

// A member that is not a patrol soldier (a prisoner): it records the events it is told and
// answers the done query with its own byte.
class ComporPreso : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_CONSULTA_TERMINADO) *static_cast<uint8_t*>(parametro) = terminado;
        eventos.push_back(codigo);
    }
    uint8_t terminado = 1;
    std::vector<int32_t> eventos;
};

class RutasPatrullaTest : public prueba_patrulla::MundoPatrulla {
protected:
    RutasPatrullaTest() { TablaInstrucciones::Ordena(); }

    // A patrol at (100, 100) of `filas` rows of one column whose own bank holds the routes given.
    EntePatrulla& Escuadra(const std::string& rutas, int32_t filas = 1, int32_t columnas = 1)
    {
        EntePatrulla& p = Lee(".TOKEN P" + std::to_string(patrullas.size()) + " .XYZ ( 100 100 0 ) .NSOLDADOSCOLUMNA " +
                              std::to_string(filas) + " .NCOLUMNAS " + std::to_string(columnas) +
                              " .PATRULLAJE [ .RECPATRULLA [ .RUTAS ( " + rutas + " ) ] ]");
        p.SetModo(MODO_RUTA);
        return p;
    }
    static std::string Ruta(const std::string& nombre, const std::string& escalas, const std::string& extra = "")
    {
        return "[ .NOMBRE " + nombre + " .TIPO LOOP .VEL 2 " + extra + " .ESCALAS ( " + escalas + " ) ]";
    }
    // A prisoner at (x, y), appended to the squad.
    ComporPreso& Preso(EntePatrulla& p, float x, float y)
    {
        presos.push_back(std::make_unique<Bicho>());
        Bicho& b = *presos.back();
        auto* c = new ComporPreso;
        b.PonCompor(c);
        b.SetPosicion({x, y, 0.0f}, escenas.Suelo(0), 0);
        EXPECT_TRUE(p.AnadeMiembro(&b, true));
        return *c;
    }
    static const OrdenSoldado& Orden(EntePatrulla& p, int32_t i) { return p.GetComporPatrullero(i)->GetOrden(); }
    static void Terminadas(EntePatrulla& p)
    {
        for (int32_t i = 0; i < p.GetNumMiembros(); ++i)
            if (ComporPatrullero* c = p.GetComporPatrullero(i)) c->flags |= ORDEN_TERMINADA;
    }
    // One script group of the member scripts given; the script of that index.
    const DefScript* Script(const std::string& ordenes)
    {
        ficheros.push_back(std::make_unique<FicheroDatosTexto>());
        const std::string texto = "[ .LISTA_GRUPOS ( [ .NOMBRE G .SCRIPTS ( [ .NOMBRE S .ORDENES ( " + ordenes +
                                  " ) ] ) .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_INFINITO ) ] ] ) ]";
        EXPECT_EQ(ficheros.back()->LeeTexto(texto.c_str(), nullptr), 0) << texto;
        grupos.push_back(std::make_unique<ListaGruposScript>());
        EXPECT_EQ(grupos.back()->Carga(ficheros.back()->GetRaiz()), 0) << texto;
        GrupoScript* g = grupos.back()->GetGrupo(0);
        return g != nullptr ? g->GetScript(0) : nullptr;
    }
    // The script launched on the patrol as a group launches it, and taken up at the next stimulus
    // walk.
    bool Lanza(EntePatrulla& p, const DefScript* s)
    {
        PeticionLanzamiento peticion;
        peticion.programa = s;
        p.RecibeEvento(EVENTO_LANZA_SCRIPT, &peticion);
        p.GetCola().Actualiza();
        p.ProcesaEstimulos();
        return peticion.lanzado;
    }

    GanchoGrabaMundo gancho{mundo};
    GanchoGrabaMundo::Instalado instalado{gancho};
    std::vector<std::unique_ptr<Bicho>> presos;
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficheros;
    std::vector<std::unique_ptr<ListaGruposScript>> grupos;
};

// ---- Steps into orders and states ----

TEST_F(RutasPatrullaTest, EachStepKindGivesItsOrdersAndState)
{
    struct Caso {
        const char* escala;
        int32_t estadoPropia;  // -1: the state is left as it was
        int32_t estadoScript;
        uint32_t ordenSargento;
        int32_t valor;  // the order's value, option or angle (by kind)
        uint8_t corre;
        bool soldadoIgual;  // the soldier got the sergeant's order kind too
    };
    const Caso casos[] = {
        {"( IR_A_PUNTO [ .MODO CORRIENDO .VEL 3 .XYZ ( 200 100 0 ) .ESC EXTERIOR ] )", 42, 67, ORDEN_IR_A_PUNTO, 0, 1,
         false},
        {"( IR_A_PUNTO [ .MODO AGACHADO .XYZ ( 200 100 0 ) .ESC EXTERIOR ] )", 42, 67, ORDEN_IR_A_PUNTO, 5, 0, false},
        {"( AGACHARSE )", 45, 70, ORDEN_POSTURA, 5, 0, true},
        {"( LEVANTARSE )", 47, 71, ORDEN_POSTURA, 0, 0, true},
        {"( ARRODILLARSE )", 46, 72, ORDEN_POSTURA, 1, 0, true},
        {"( ESPERAR [ .TIEMPO 40 ] )", 43, 68, ORDEN_ESPERAR, 40, 0, false},
        {"( ENCARARSE [ .ANGULO 90 ] )", 44, 69, ORDEN_ENCARAR, 0x40000000, 0, true},
        {"( LANZAR_TRIGGER [ .TRIGGER ALRM ] )", 49, 74, ORDEN_ESPERAR, 0, 0, false},
        {"( ENCORVARSE )", -1, -1, ORDEN_NINGUNA, 0, 0, false},
        {"( POSE_REPETIDA )", -1, -1, ORDEN_NINGUNA, 0, 0, false},
    };
    for (const Caso& c : casos) {
        for (bool deScript : {false, true}) {
            SCOPED_TRACE(std::string(c.escala) + (deScript ? " on a script's route" : " on the own route"));
            EntePatrulla& p = Escuadra(Ruta("R", c.escala));
            ComporPreso& preso = Preso(p, 150, 100);
            p.estado = PATRULLA_PATRULLANDO;
            if (deScript) {
                p.cursor.Pon(p.banco.GetRuta(0));
                p.PasoRutaScript();
            } else {
                p.EjecutaPaso();
            }
            const int32_t esperado = deScript ? c.estadoScript : c.estadoPropia;
            EXPECT_EQ(p.GetEstado(), esperado < 0 ? PATRULLA_PATRULLANDO : esperado);
            const OrdenSoldado& o = Orden(p, 0);
            EXPECT_EQ(o.GetTipo(), c.ordenSargento);
            if (c.ordenSargento == ORDEN_ESPERAR) EXPECT_EQ(o.GetValor(), c.valor);
            if (c.ordenSargento == ORDEN_POSTURA || c.ordenSargento == ORDEN_IR_A_PUNTO)
                EXPECT_EQ(o.GetOpcion(), c.valor);
            if (c.ordenSargento == ORDEN_ENCARAR) EXPECT_EQ(o.GetAngulo(), uint32_t(c.valor));
            if (c.ordenSargento == ORDEN_IR_A_PUNTO) {
                EXPECT_EQ(o.GetCorre(), c.corre);
                EXPECT_FLOAT_EQ(o.GetPosicion().x, 200.0f);
            }
            EXPECT_EQ(Orden(p, 1).GetTipo() == c.ordenSargento, c.soldadoIgual || c.ordenSargento == ORDEN_NINGUNA);
            // The wait stops the prisoner only on a script's route; the others reach it as events.
            const bool parado =
                std::find(preso.eventos.begin(), preso.eventos.end(), EVENTO_ORDEN_PARA) != preso.eventos.end();
            const bool espera = std::string(c.escala).find("ESPERAR") != std::string::npos;
            EXPECT_EQ(parado, c.soldadoIgual || (deScript && espera));
        }
    }
}

// ---- The route's end and the no-step decision ----

TEST_F(RutasPatrullaTest, PrisonersWithAJailGoBeforeTheStopPointAndTheMode)
{
    EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
    Preso(p, 150, 100);
    p.indiceCarcel = 0;
    p.posCarcel = {400, 100, 0, escenas.Suelo(0)};
    p.anguloCarcel = 0x20000000;
    p.modo |= MODO_PARADA_TOTAL;
    p.DecideSinPaso();
    EXPECT_EQ(p.GetEstado(), 52);
    EXPECT_EQ(Orden(p, 0).GetTipo(), uint32_t(ORDEN_IR_Y_ENCARAR));
    EXPECT_FLOAT_EQ(Orden(p, 0).GetPosicion().x, 400.0f);
    EXPECT_EQ(Orden(p, 0).GetAngulo(), 0x20000000u);
    // Without a jail the total stop sends the sergeant to the stop point.
    p.indiceCarcel = -1;
    p.posParada = {300, 120, 0, escenas.Suelo(0)};
    p.DecideSinPaso();
    EXPECT_EQ(p.GetEstado(), 78);
    EXPECT_FLOAT_EQ(Orden(p, 0).GetPosicion().y, 120.0f);
}

TEST_F(RutasPatrullaTest, TheRouteCursorsResults)
{
    struct Caso {
        const char* nombre;
        std::string rutas;
        int32_t pasosDados;  // steps fetched before the one looked at
        bool hayPaso;
        int32_t estado;  // after the fetch, or -1 unchanged
        const char* rutaCursor;
        bool parada;
    };
    const std::string dos = "( ESPERAR [ .TIEMPO 1 ] ) ( ESPERAR [ .TIEMPO 2 ] )";
    const Caso casos[] = {
        {"a step follows", Ruta("R", dos), 0, true, -1, "R", false},
        {"a jump route starts over", "[ .NOMBRE R .TIPO JUMP .ESCALAS ( " + dos + " ) ]", 2, false, -1, "R", false},
        {"an exit route goes to the default route",
         "[ .NOMBRE D .TIPO LOOP .ESCALAS ( ( AGACHARSE ) ) ] [ .NOMBRE R .TIPO EXIT .ESCALAS ( " + dos + " ) ]", 2,
         false, -1, "D", false},
        {"a stopped route stops the squad where the sergeant stands",
         "[ .NOMBRE R .TIPO STOPPED .ESCALAS ( " + dos + " ) ]", 2, false, -1, "R", true},
        {"used-up passes link to the end route",
         Ruta("R", dos, ".BUCLE [ .ITERACIONES 1 .RUTA_AL_FINAL F ]") + Ruta("F", "( AGACHARSE )"), 2, false, 51, "F",
         false},
        {"an end route that is the route followed keeps the cursor",
         Ruta("R", dos, ".BUCLE [ .ITERACIONES 1 .RUTA_AL_FINAL R ]"), 2, false, 51, "R", false},
        {"steps of kind 0 are passed over", Ruta("R", "( NADA ) ( NADA ) ( AGACHARSE )"), 0, true, -1, "R", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntePatrulla& p = Escuadra(c.rutas);
        p.cursor.Pon(p.banco.BuscaRuta("R"));
        p.GetSargento()->SetPosicion({130, 140, 0}, escenas.Suelo(0), 0x10000000);
        p.estado = PATRULLA_PATRULLANDO;
        for (int32_t i = 0; i < c.pasosDados; ++i) ASSERT_TRUE(p.SiguientePaso());
        EXPECT_EQ(p.SiguientePaso(), c.hayPaso);
        if (c.hayPaso) EXPECT_NE(p.pasoActual->GetTipo(), PASO_RUTA_VACIO);
        EXPECT_EQ(p.GetEstado(), c.estado < 0 ? PATRULLA_PATRULLANDO : c.estado);
        ASSERT_NE(p.cursor.ruta, nullptr);
        EXPECT_STREQ(p.cursor.ruta->GetNombre(), c.rutaCursor);
        EXPECT_EQ((p.modo & MODO_PARADA_TOTAL) != 0, c.parada);
        if (c.parada) {
            EXPECT_FLOAT_EQ(p.posParada.x, 130.0f);
            EXPECT_FLOAT_EQ(p.posParada.y, 140.0f);
            EXPECT_EQ(p.anguloParada, 0x10000000u);
            // The next decision walks to that very place.
            p.DecideSinPaso();
            EXPECT_EQ(p.GetEstado(), 78);
            EXPECT_FLOAT_EQ(Orden(p, 0).GetPosicion().x, 130.0f);
        }
        if (c.estado == 51) EXPECT_EQ(Orden(p, 0).GetTipo(), uint32_t(ORDEN_ESPERAR));
    }
}

TEST_F(RutasPatrullaTest, AStepOffTheFloorSendsTheSergeantWhereHeStandsForGood)
{
    EntePatrulla& p = Escuadra(Ruta("R", "( IR_A_PUNTO [ .XYZ ( 9000 9000 0 ) .ESC EXTERIOR ] )"));
    p.GetSargento()->SetPosicion({120, 110, 0}, escenas.Suelo(0), 0);
    p.EjecutaPaso();
    EXPECT_EQ(p.GetEstado(), 42);
    EXPECT_FLOAT_EQ(Orden(p, 0).GetPosicion().x, 120.0f);
    ASSERT_NE(p.pasoActual, nullptr);
    EXPECT_FLOAT_EQ(p.pasoActual->GetAccion()->posicion.x, 120.0f);
    EXPECT_NE(p.pasoActual->GetAccion()->poligono, nullptr);
    // The next pass keeps that place although the sergeant moved on.
    p.GetSargento()->SetPosicion({160, 110, 0}, escenas.Suelo(0), 0);
    p.EjecutaPaso();
    EXPECT_FLOAT_EQ(Orden(p, 0).GetPosicion().x, 120.0f);
}

TEST_F(RutasPatrullaTest, ThreePosesForFiveMembers)
{
    EntePatrulla& p =
        Escuadra(Ruta("R", "( POSE_COSTUMBRISTA [ .XYZ ( 200 200 0 ) .ESC EXTERIOR .POSES ("
                           " [ .XYZ ( 210 200 0 ) .ESC EXTERIOR .ANGULO 90 ] [ .XYZ ( 220 200 0 ) .ESC EXTERIOR ]"
                           " [ .XYZ ( 230 200 0 ) .ESC EXTERIOR ] ) ] )"),
                 2, 2);
    ASSERT_EQ(p.GetNumMiembros(), 5);
    p.EjecutaPaso();
    EXPECT_EQ(p.GetEstado(), 76);
    EXPECT_EQ(Orden(p, 0).GetTipo(), uint32_t(ORDEN_IR_A_PUNTO));
    EXPECT_FLOAT_EQ(Orden(p, 0).GetVelocidad(), 2.5f);
    // Still going: nothing more.
    p.GetCola().Actualiza();
    p.EjecutaEstado();
    EXPECT_EQ(p.GetEstado(), 76);
    Terminadas(p);
    p.GetCola().Actualiza();
    p.EjecutaEstado();
    EXPECT_EQ(p.GetEstado(), 77);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Orden(p, i).GetTipo() == ORDEN_POSE, i < 3) << i;
        if (i < 3) EXPECT_FLOAT_EQ(Orden(p, i).GetPose().posicion.x, 210.0f + 10.0f * float(i)) << i;
    }
}

TEST_F(RutasPatrullaTest, LinkingRoutes)
{
    struct Caso {
        const char* enlace;
        const char* rutaCursor;
        int32_t indice;  // the cursor's step afterwards
    };
    // The link is the route's second step (index 1).
    const Caso casos[] = {
        {"B", "B", -1},  // another route of the bank: its start
        {"A", "A", 1},  // the route followed: the cursor stays
        {"NINGUNA", "A", 1},  // a route the bank lacks: the cursor stays
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.enlace);
        EntePatrulla& p = Escuadra(
            Ruta("A", std::string("( AGACHARSE ) ( ENLAZAR_CON_RUTA [ .RUTA ") + c.enlace + " ] ) ( LEVANTARSE )") +
            Ruta("B", "( ARRODILLARSE )"));
        p.cursor.Pon(p.banco.BuscaRuta("A"));
        ASSERT_TRUE(p.SiguientePaso());
        ASSERT_TRUE(p.SiguientePaso());
        p.EjecutaPaso();
        EXPECT_EQ(p.GetEstado(), 50);
        EXPECT_EQ(Orden(p, 0).GetTipo(), uint32_t(ORDEN_ESPERAR));
        EXPECT_STREQ(p.cursor.ruta->GetNombre(), c.rutaCursor);
        EXPECT_EQ(p.cursor.indice, c.indice);
        // Done: the step after the link, on whichever route the cursor names.
        Terminadas(p);
        p.EjecutaEstado();
        EXPECT_EQ(p.GetEstado(), std::string(c.enlace) == "B" ? 46 : 47);
    }

    // Following a route given from outside, the link takes the own bank's route of that name.
    EntePatrulla& p = Escuadra(Ruta("B", "( ARRODILLARSE )"));
    class Ruta fuera;
    ficheros.push_back(std::make_unique<FicheroDatosTexto>());
    ASSERT_EQ(ficheros.back()->LeeTexto(Ruta("B", "( ENLAZAR_CON_RUTA [ .RUTA B ] )").c_str(), nullptr), 0);
    ASSERT_EQ(LeeRuta(fuera, ficheros.back()->GetRaiz()), 0);
    p.banco.SetCursor(&fuera, p.cursor);
    p.PasoRutaScript();
    EXPECT_EQ(p.GetEstado(), 75);
    EXPECT_EQ(p.cursor.ruta, p.banco.BuscaRuta("B"));
    // The save now names the own bank's route.
    EXPECT_FALSE(p.banco.IsAsignada());
}

TEST_F(RutasPatrullaTest, AResumedStepOfAKindNotActedOnLeavesTheSquadPatrolling)
{
    EntePatrulla& p = Escuadra(Ruta("R", "( ENCORVARSE ) ( AGACHARSE )"));
    ASSERT_TRUE(p.SiguientePaso());
    p.TerminaEstado();
    p.OrdenReagrupar();
    p.CambiaEstado(PATRULLA_PATRULLANDO);
    Terminadas(p);
    for (int32_t tick = 0; tick < 3; ++tick) {
        p.GetCola().Actualiza();
        p.EjecutaEstado();
        p.GetCola().CierraTick();
        EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
    }
    EXPECT_EQ(p.pasoActual->GetTipo(), PASO_RUTA_ENCORVARSE);
}

// ---- Scripts ----

TEST_F(RutasPatrullaTest, ScriptInstructions)
{
    struct Caso {
        const char* ordenes;
        int32_t estado;  // after the launch
        uint32_t ordenSargento;
        int32_t valor;
        int32_t estadoLuego;  // after one more tick with every order done
        uint32_t modo;
    };
    const Caso casos[] = {
        // Scanning leaves the state and goes straight on.
        {"! PONTE_A_ESCANEAR ! ESPERAR_TIEMPO 7", 42, ORDEN_ESCANEAR, 0, 42, MODO_SCRIPT},
        {"! ESPERAR_TIEMPO 7 ! ESPERAR_INFINITO", 59, ORDEN_ESPERAR, 7, 60, MODO_SCRIPT},
        {"! ESPERAR_INFINITO ! ESPERAR_TIEMPO 7", 60, ORDEN_ESPERAR, -1, 60, MODO_SCRIPT},
        {"! SE_FANTASMA ! ESPERAR_INFINITO", 63, ORDEN_FANTASMA, 0, 60, MODO_SCRIPT},
        {"! SET_INVISIBLE TRUE ! ESPERAR_INFINITO", 66, ORDEN_INVISIBLE, 0, 60, MODO_SCRIPT},
        // Not an instruction of the patrol's: state 62 and the next one on the next tick.
        {"! PARAPETARSE_ABAJO ! ESPERAR_INFINITO", 62, ORDEN_PARAR, 0, 60, MODO_SCRIPT},
        // A route the mission lacks is passed over and the script goes on.
        {"! USA_RUTA NINGUNA ! ESPERAR_INFINITO", 62, ORDEN_PARAR, 0, 60, MODO_SCRIPT},
        // No invasion map: refused, the state and the mode kept, the script goes on.
        {"! SEGUIR_MAPA_INVASION a b ! ESPERAR_INFINITO", 42, ORDEN_PARAR, 0, 42, MODO_SCRIPT},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ordenes);
        EntePatrulla& p = Escuadra(Ruta("R", "( IR_A_PUNTO [ .XYZ ( 300 100 0 ) .ESC EXTERIOR ] )"));
        p.Actualiza();
        ASSERT_EQ(p.GetEstado(), 42);
        const DefScript* s = Script(c.ordenes);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(Lanza(p, s));
        EXPECT_EQ(p.GetEstado(), c.estado);
        EXPECT_EQ(p.GetModo(), c.modo);
        EXPECT_EQ(Orden(p, 0).GetTipo(), c.ordenSargento);
        if (c.ordenSargento == ORDEN_ESPERAR) EXPECT_EQ(Orden(p, 0).GetValor(), c.valor);
        Terminadas(p);
        p.Actualiza();
        EXPECT_EQ(p.GetEstado(), c.estadoLuego);
        if (c.estadoLuego == 60) EXPECT_EQ(Orden(p, 0).GetValor(), -1);
    }
}

TEST_F(RutasPatrullaTest, AScriptEndingWithTheSergeantAloneGivesNoFormationOrder)
{
    for (int32_t soldados : {0, 1}) {
        SCOPED_TRACE(soldados);
        EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 100 ] )"));
        p.Actualiza();
        if (soldados == 0) p.SueltaPrisionero(p.GetSoldado(1));
        ASSERT_TRUE(Lanza(p, Script("! ESPERAR_TIEMPO 1")));
        ASSERT_EQ(p.GetEstado(), 59);
        Terminadas(p);
        p.Actualiza();
        EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
        EXPECT_EQ(p.GetModo(), uint32_t(MODO_RUTA));
        EXPECT_EQ(Orden(p, 0).GetTipo() == ORDEN_IR_Y_ENCARAR, soldados == 1);
    }
}

TEST_F(RutasPatrullaTest, ARouteOfTheScriptComesBeforeItsNextInstruction)
{
    // The script's route is taken from the patrol's own bank here: the test world has no mission
    // bank, so `USA_RUTA` is shown passing over a missing route above; the route step itself runs
    // through `PasoRutaScript`, and when its route is used up the no-step decision continues the
    // script in mode 3.
    EntePatrulla& p = Escuadra("[ .NOMBRE R .TIPO JUMP .ESCALAS ( ( ESPERAR [ .TIEMPO 1 ] ) ) ]");
    p.Actualiza();
    ASSERT_TRUE(Lanza(p, Script("! ESPERAR_TIEMPO 3 ! ESPERAR_INFINITO")));
    ASSERT_EQ(p.GetEstado(), 59);
    p.cursor.Pon(p.banco.GetRuta(0));
    p.PasoRutaScript();
    EXPECT_EQ(p.GetEstado(), 68);
    Terminadas(p);
    // The route starts over, which gives no step: the script goes on.
    p.Actualiza();
    EXPECT_EQ(p.GetEstado(), 60);
}

// ---- Stop point and searches ----

TEST_F(RutasPatrullaTest, TheStopPointChain)
{
    for (int32_t soldados : {0, 1}) {
        SCOPED_TRACE(soldados);
        EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
        if (soldados == 0) p.SueltaPrisionero(p.GetSoldado(1));
        ComporPreso& preso = Preso(p, 150, 100);
        p.modo |= MODO_PARADA_TOTAL;
        p.posParada = {300, 100, 0, escenas.Suelo(0)};
        p.DecideSinPaso();
        ASSERT_EQ(p.GetEstado(), 78);
        Terminadas(p);
        p.Actualiza();
        EXPECT_EQ(p.GetEstado(), 79);
        // A sergeant alone gets no formation order (he keeps facing the stop angle); with one
        // soldier the sergeant turns to face the column.
        EXPECT_EQ(Orden(p, 0).GetAngulo(), soldados == 1 ? 0x80000000u : 0u);
        Terminadas(p);
        preso.eventos.clear();
        p.Actualiza();
        EXPECT_EQ(p.GetEstado(), 80);
        EXPECT_EQ(Orden(p, 0).GetTipo(), uint32_t(ORDEN_FIN_RUTA));
        // Prisoners get neither the stop nor the end of the route.
        EXPECT_EQ(std::find(preso.eventos.begin(), preso.eventos.end(), EVENTO_ORDEN_PARA), preso.eventos.end());
        // A stimulus moves the patrol; the stop stays set, so the squad comes back to the point.
        p.GetCola().Anade(Estimulo(41));
        p.GetCola().Actualiza();
        p.EjecutaEstado();
        EXPECT_EQ(p.GetEstado(), 14);
        EXPECT_NE(p.modo & MODO_PARADA_TOTAL, 0u);
        p.TerminaEstado();
        p.OrdenReagrupar();
        p.CambiaEstado(PATRULLA_PATRULLANDO);
        p.SueltaPrisionero(p.GetSoldado(p.GetNumMiembros() - 1));
        Terminadas(p);
        p.GetCola().Actualiza();
        p.EjecutaEstado();
        EXPECT_EQ(p.GetEstado(), 78);
        EXPECT_FLOAT_EQ(Orden(p, 0).GetPosicion().x, 300.0f);
    }
}

TEST_F(RutasPatrullaTest, SearchesEndInARegroup)
{
    struct Caso {
        int32_t estado;
        int32_t siguiente;
        bool avisaFuente;
    };
    const Caso casos[] = {{85, 86, false}, {86, PATRULLA_PATRULLANDO, true}, {87, PATRULLA_PATRULLANDO, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estado);
        EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
        Bicho fuente;
        auto* compor = new ComporPreso;
        fuente.PonCompor(compor);
        p.estimuloActual.Limpia();
        p.estimuloActual.tipo = 39;
        p.estimuloActual.SetFuente(&fuente);
        p.CambiaEstado(c.estado);
        // Not done yet: nothing.
        p.GetCola().Actualiza();
        p.EjecutaEstado();
        EXPECT_EQ(p.GetEstado(), c.estado);
        Terminadas(p);
        p.GetCola().Actualiza();
        p.EjecutaEstado();
        EXPECT_EQ(p.GetEstado(), c.siguiente);
        if (c.estado == 85) EXPECT_EQ(Orden(p, 0).GetTipo(), uint32_t(ORDEN_REGISTRAR));
        const bool avisada = std::find(compor->eventos.begin(), compor->eventos.end(), 183) != compor->eventos.end();
        EXPECT_EQ(avisada, c.avisaFuente);
        p.estimuloActual.Limpia();
    }
}

// ---- The jail ----

TEST_F(RutasPatrullaTest, TheJailEscort)
{
    // Two prisoners: the sergeant faces the nearer, both are sent into the jail.
    EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
    ComporPreso& lejos = Preso(p, 300, 100);
    ComporPreso& cerca = Preso(p, 130, 100);
    p.indiceCarcel = 2;
    p.DecideSinPaso();
    ASSERT_EQ(p.GetEstado(), 52);
    Terminadas(p);
    p.GetCola().Actualiza();
    p.EjecutaEstado();
    EXPECT_EQ(p.GetEstado(), 53);
    EXPECT_EQ(Orden(p, 0).GetTipo(), uint32_t(ORDEN_MIRAR));
    EXPECT_FLOAT_EQ(Orden(p, 0).GetPosicion().x, 130.0f);
    for (ComporPreso* c : {&lejos, &cerca})
        EXPECT_NE(std::find(c->eventos.begin(), c->eventos.end(), EVENTO_ORDEN_A_CARCEL), c->eventos.end());
    // Nothing while a prisoner stays; once both went in, the own route's step again.
    p.SueltaPrisionero(p.GetSoldado(3));
    p.GetCola().Actualiza();
    p.EjecutaEstado();
    EXPECT_EQ(p.GetEstado(), 53);
    p.SueltaPrisionero(p.GetSoldado(2));
    p.GetCola().Actualiza();
    p.EjecutaEstado();
    EXPECT_EQ(p.GetEstado(), 43);

    // The last prisoner went in before the sergeant arrived: a regroup instead.
    EntePatrulla& q = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
    Preso(q, 130, 100);
    q.indiceCarcel = 0;
    q.DecideSinPaso();
    q.SueltaPrisionero(q.GetSoldado(2));
    Terminadas(q);
    q.GetCola().Actualiza();
    q.EjecutaEstado();
    EXPECT_EQ(q.GetEstado(), PATRULLA_PATRULLANDO);

    // In mode 2 without a walk step to take, the hand-over waits in state 53 asking again.
    EntePatrulla& r = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
    r.SetModo(MODO_MAPA_INVASION);
    r.CambiaEstado(53);
    r.GetCola().Actualiza();
    r.EjecutaEstado();
    EXPECT_EQ(r.GetEstado(), 53);
    EXPECT_FALSE(r.registroScript->disponible);
}

// ---- Membership ----

TEST_F(RutasPatrullaTest, MembersLeavingAndRejoining)
{
    // A dead sergeant with a prisoner: the prisoner is told, the squad is inactive.
    {
        EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
        Bicho* soldado = p.GetSoldado(1);
        p.QuitaSoldado(soldado);
        ComporPreso& preso = Preso(p, 130, 100);
        Bicho* sargento = p.GetSargento();
        p.QuitaSoldado(sargento);
        EXPECT_EQ(p.GetEstado(), PATRULLA_INACTIVA);
        EXPECT_EQ(p.GetNumMiembros(), 1);
        EXPECT_NE(std::find(preso.eventos.begin(), preso.eventos.end(), EVENTO_ORDEN_PARA), preso.eventos.end());
        EXPECT_EQ(p.numApartados, 2);
        // Back in: the squad patrols again.
        p.ReadmiteSoldado(sargento);
        EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
        EXPECT_EQ(p.GetSargento(), sargento);
        EXPECT_EQ(p.numApartados, 1);
    }
    // Rejoining by rank.
    struct Caso {
        int32_t rangoSargento;
        int32_t rangoOtro;
        int32_t rangoVuelve;
        int32_t indice;  // where the soldier comes back
    };
    const Caso casos[] = {{2, 1, 1, 2}, {1, 1, 2, 0}, {1, 1, 1, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.rangoSargento) + " " + std::to_string(c.rangoVuelve));
        EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"), 2);
        ASSERT_EQ(p.GetNumMiembros(), 3);
        Bicho* vuelve = p.GetSoldado(2);
        p.GetComporPatrullero(0)->rango = c.rangoSargento;
        p.GetComporPatrullero(1)->rango = c.rangoOtro;
        p.GetComporPatrullero(2)->rango = c.rangoVuelve;
        p.ApartaSoldado(vuelve);
        EXPECT_EQ(p.GetIndiceApartado(vuelve), 0);
        p.ReadmiteSoldado(vuelve);
        EXPECT_EQ(p.IndiceDe(vuelve), c.indice);
        EXPECT_EQ(p.GetIndiceApartado(vuelve), -1);
    }
}

TEST_F(RutasPatrullaTest, AlertBitsOfTheMembers)
{
    EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
    Bicho* s = p.GetSargento();
    Bicho* soldado = p.GetSoldado(1);
    p.SetAlerta(true);
    EXPECT_TRUE(s->IsEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA));
    // The same flag again changes no member but refills the countdown.
    s->QuitaEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA);
    p.cuentaCalma = 3;
    p.SetAlerta(true);
    EXPECT_FALSE(s->IsEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA));
    EXPECT_EQ(p.cuentaCalma, p.tiempoCalma);
    // A stunned soldier loses its bit although the patrol stays alert.
    EXPECT_TRUE(soldado->IsEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA));
    p.ApartaSoldado(soldado);
    EXPECT_FALSE(soldado->IsEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA));
    EXPECT_TRUE(p.IsAlerta());
}

TEST_F(RutasPatrullaTest, PrisonersJoinBehindTheSergeantAndTheArraysGrow)
{
    EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
    // Room for 2 x 1 x 1 + 1 members: the fourth prisoner is past it.
    std::vector<ComporPreso*> compor;
    for (int32_t i = 0; i < 4; ++i) {
        presos.push_back(std::make_unique<Bicho>());
        auto* c = new ComporPreso;
        presos.back()->PonCompor(c);
        compor.push_back(c);
        p.AvisaObjetivoVisto(presos.back().get());
        EXPECT_EQ(p.IndiceDe(presos.back().get()), 1);
        EXPECT_EQ(c->eventos.front(), 52);
    }
    EXPECT_EQ(p.GetNumMiembros(), 6);
    EXPECT_GE(p.capacidad + 1, 6);
    EXPECT_EQ(p.CuentaNoPatrulleros(), 4);
    EXPECT_NE(p.GetComporPatrullero(5), nullptr);
}

TEST_F(RutasPatrullaTest, LeavingAStateDropsItsPairing)
{
    EntePatrulla& p = Escuadra(Ruta("R", "( ESPERAR [ .TIEMPO 1 ] )"));
    Bicho otro;
    p.SetPareja(p.GetSargento(), &otro);
    EXPECT_EQ(p.vigilado, &otro);
    // A state without a pairing keeps it.
    p.estado = PATRULLA_PATRULLANDO;
    p.TerminaEstado();
    EXPECT_EQ(p.vigilado, &otro);
    p.estado = 12;
    p.TerminaEstado();
    EXPECT_EQ(p.vigilante, nullptr);
    EXPECT_EQ(p.vigilado, nullptr);
    // A pair without a target is cleared without touching the world's list.
    p.SetPareja(p.GetSargento(), nullptr);
    p.TerminaEstado();
    EXPECT_EQ(p.vigilante, nullptr);
}

// ---- Saved walker and script runner ----

TEST_F(RutasPatrullaTest, SavedWalkerAndRunner)
{
    // A walker that never walked: its record is the active byte only.
    RecorridoMapa quieto;
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(quieto.GrabaCargaRegistro(1, &w, nullptr), 0);
    EXPECT_EQ(Bytes(w), std::vector<uint8_t>{0});

    // A runner with no frame in use saves and loads; one claiming more frames than it holds fails.
    EjecutorScript e;
    ASSERT_EQ(e.Inicializa(), 0);
    FlujoEscrituraMemoria g(1024, 1024);
    ASSERT_EQ(e.GrabaCarga(1, &g), 0);
    const std::vector<uint8_t> bytes = Bytes(g);
    {
        FlujoLecturaMemoria r;
        r.SetDatos(bytes.data(), uint32_t(bytes.size()));
        EjecutorScript leido;
        EXPECT_EQ(leido.GrabaCarga(0, &r), 0);
        EXPECT_EQ(leido.GetProfundidad(), 0);
    }
    // The frame count is the state block's 13th word, after the presence word and 7 fields of
    // 1 to 4 bytes: find it by writing a runner whose count differs.
    for (int32_t cuenta : {11, -1}) {
        std::vector<uint8_t> malos = bytes;
        bool cambiado = false;
        // The count field is the one after the script id (-1); it reads 0.
        for (size_t i = 4; i + 8 <= malos.size() && !cambiado; ++i) {
            if (malos[i] == 0xFF && malos[i + 1] == 0xFF && malos[i + 2] == 0xFF && malos[i + 3] == 0xFF &&
                malos[i + 4] == 0 && malos[i + 5] == 0 && malos[i + 6] == 0 && malos[i + 7] == 0) {
                std::memcpy(&malos[i + 4], &cuenta, 4);
                cambiado = true;
            }
        }
        ASSERT_TRUE(cambiado);
        FlujoLecturaMemoria r;
        r.SetDatos(malos.data(), uint32_t(malos.size()));
        EjecutorScript leido;
        EXPECT_EQ(leido.GrabaCarga(0, &r), 1) << cuenta;
        EXPECT_LE(leido.GetProfundidad(), EjecutorScript::MAX_MARCOS);
        EXPECT_GE(leido.GetProfundidad(), 0);
    }

    // A patrol mid-route saved and loaded has its current step again; a cursor that names no step
    // loads as none.
    for (int32_t pasos : {1, 0}) {
        SCOPED_TRACE(pasos);
        EntePatrulla& p = Escuadra(Ruta("R", "( AGACHARSE ) ( ESPERAR [ .TIEMPO 5 ] )"));
        p.Actualiza();
        if (pasos == 1) ASSERT_TRUE(p.SiguientePaso());
        if (pasos == 0) p.cursor.indice = 7;
        FlujoEscrituraMemoria f(4096, 4096);
        ASSERT_EQ(p.Graba(1, &f), 0);
        const std::vector<uint8_t> guardado = Bytes(f);
        FlujoLecturaMemoria r;
        r.SetDatos(guardado.data(), uint32_t(guardado.size()));
        EntePatrulla leida;
        ASSERT_EQ(leida.Graba(0, &r), 0);
        if (pasos == 1) {
            ASSERT_NE(leida.pasoActual, nullptr);
            EXPECT_EQ(leida.pasoActual->GetTipo(), PASO_RUTA_ESPERAR);
        } else {
            EXPECT_EQ(leida.pasoActual, nullptr);
        }
        // The soldiers stay the world's.
        for (int32_t i = 0; i < leida.numMiembros; ++i) leida.miembros[size_t(i)] = nullptr;
    }
}

}  // namespace
