// The recorded patrol played through a real movement manager and path tool, on a grid of 10-unit
// cells, by a character whose motor carries out each order as the test says (at once, or when the
// test lets it arrive): the steps skipped by distance and by angle, stopping and walking back,
// routes that start nothing, failed walks, repeated poses, the water rules of a walk, re-routing,
// reading "PATRULLAJE" and the "PATR" save block with the damaged ones it refuses.
//
// BRDL_SEMILLAS_PATRULLA=<folder> writes the fuzz target's seeds there (fuzz/corpus/PatrullaGuardada).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "Juego/Navegacion/EscenaBusqueda.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/Motor.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"

namespace {

// One degree as a binary angle, as the data's degrees become one.
uint32_t Grados(double g) { return uint32_t(int64_t(g * 4294967296.0 / 360.0)); }

// A motor that carries out each order as the test says: a walk ends at once at its goal (the
// character put there), or stays under way until `Llega`; turns and postures end at once.
class MotorGuion : public Motor {
public:
    bool inmediato = true;
    Bicho* dueno = nullptr;
    PosMundo destino;
    int32_t andares = 0;

    bool IrAPosicion(const PosMundo* d, float, uint32_t) override
    {
        Anda(*d);
        return true;
    }
    void SigueCamino(const PosMundo* d, TramoPoligono*, float, const Vector3D*, uint32_t) override { Anda(*d); }
    void GiraHaciaConVelocidad(uint32_t rumbo, uint32_t) override
    {
        if (dueno != nullptr) dueno->SetAngulo(rumbo);
        estado = MOV_TERMINADO;
    }
    void CambiaPostura(uint32_t, Bicho*) override { estado = MOV_TERMINADO; }
    void FijaPostura(int32_t, Bicho*) override { estado = MOV_TERMINADO; }
    void Para() override { estado = MOV_PARADO; }
    void SetOpcionRuta(int32_t) override {}
    int32_t Serializa(int32_t, FlujoGrabaCarga*) override { return 0; }
    // The walk under way arrives.
    void Llega()
    {
        Pon(destino);
        estado = MOV_TERMINADO;
    }
    void Pon(const PosMundo& p)
    {
        dueno->PonPosicion({p.x, p.y, p.z});
        dueno->SetPoligono(p.poligono);
    }

private:
    void Anda(const PosMundo& d)
    {
        ++andares;
        destino = d;
        if (inmediato)
            Llega();
        else
            estado = MOV_EN_CURSO;
    }
};

// A character that counts the events the patrol sends it.
class Soldado : public Bicho {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_PATRULLA_GIRA) ++giros;
        if (codigo == EVENTO_PATRULLA_GIRADO) ++girados;
        Bicho::RecibeEvento(codigo, parametro);
    }
    int32_t giros = 0, girados = 0;
};

class Reloj : public GERelojMision {
public:
    uint32_t GetTicks() const override { return tick; }
    uint32_t tick = 1;
};

// The save hook: the soldier by its name, the grid's polygons by their index.
class GanchoPatrulla : public MundoGrabaCargaVacio {
public:
    GanchoPatrulla(Bicho& b, GeometriaEscenario& g) : bicho(b), escena(g) {}
    const char* NombreBicho(const Bicho* b) override { return b == &bicho ? "Soldado" : nullptr; }
    Bicho* BuscaBicho(const char* n) override { return std::string(n) == "Soldado" ? &bicho : nullptr; }
    bool IndicesPoligono(const PoligonoMapa* p, int32_t& i, int32_t& e) override
    {
        i = p->indice;
        e = 0;
        return true;
    }
    PoligonoMapa* BuscaPoligono(int32_t e, int32_t i) override
    {
        return e == 0 ? escena.GetPoligonoPorIndice(i) : nullptr;
    }
    Bicho& bicho;
    GeometriaEscenario& escena;
};

// Steps that read without a world; `Punto` turns a step into a walk to a point of the grid.
std::string Esperar(int32_t t) { return "( ESPERAR [ .TIEMPO " + std::to_string(t) + " ] )"; }
const std::string kHueco = Esperar(999);  // a step `Punto` replaces

// A grid of 6 x 3 cells (x 0 to 60, y 0 to 30). Cell (3, 0) is a wall; cell (c, 2) has the terrain
// the test gives, (c, 1) too.
class PatrullaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(buscador.Inicializa(256), 0);
        entorno.bicho.tipo = 1;
        PonBuscadorPathTools(&buscador);
        PonRelojMision(&reloj);
        ASSERT_EQ(CreaPoolPathTools(CAPACIDAD_POOL_PATHTOOLS), 0);
        lista = prueba::EscenaRejilla(6, 3, [this](int32_t c, int32_t r, demo::PoligonoSector& p) {
            if (r == 0 && c == 3) p.flags &= ~POLIGONO_TRANSITABLE;
            if (r > 0) p.terreno = terrenos[size_t(r - 1)][size_t(c)];
        });
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
        ASSERT_EQ(motor.SetBicho(&yo), 0);
        motor.dueno = &yo;
        yo.SetMotor(&motor);
        yo.SetNombre("Soldado");
        yo.SetEstadoFisico(FST_ANDANDO);
        ASSERT_EQ(logico.Inicializa(), 0);
        logico.SetBicho(&yo);
        yo.SetEstadoLogico(&logico);
        Coloca(5, 5);
        gancho = std::make_unique<GanchoPatrulla>(yo, *g);
        PonMundoGrabaCarga(gancho.get());
    }
    void TearDown() override
    {
        gestor.reset();
        yo.SetMotor(nullptr);
        yo.SetEstadoLogico(nullptr);
        PonMundoGrabaCarga(nullptr);
        LiberaPoolPathTools();
        PonRelojMision(nullptr);
        PonBuscadorPathTools(nullptr);
    }
    PoligonoMapa* En(float x, float y) { return g->GetPoligonoEnPunto(x, y); }
    void Coloca(float x, float y)
    {
        yo.PonPosicion({x, y, 0});
        yo.SetPoligono(En(x, y));
    }
    // The manager built from a "PATRULLAJE" holding these routes (each a text of `Ruta` records),
    // bound to the soldier.
    void Patrulla(const std::string& rutas, const std::string& porDefecto = "")
    {
        const std::string texto = "[ .PATRULLAJE [ .RECPATRULLA [ " +
                                  (porDefecto.empty() ? "" : ".RUTA_POR_DEFECTO " + porDefecto + " ") + ".RUTAS ( " +
                                  rutas + " ) ] ] ]";
        ASSERT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        gestor = std::make_unique<GestorMovimiento>();
        ASSERT_EQ(gestor->Inicializa(fichero.GetRaiz()), 0);
        ASSERT_EQ(gestor->SetBicho(&yo), 0);
        patrulla = gestor->GetPatrulla();
        ASSERT_NE(patrulla, nullptr);
    }
    // Step `paso` of route `ruta` of the patrol's bank becomes a walk to (x, y) at speed 2.
    void Punto(int32_t ruta, int32_t paso, float x, float y, int32_t modo = MODO_RUTA_ANDANDO)
    {
        AccionRuta* a = patrulla->GetBanco()->GetRuta(ruta)->GetPaso(paso)->GetAccion();
        ASSERT_NE(a, nullptr);
        a->tipo = PASO_RUTA_IR_A_PUNTO;
        a->posicion = {x, y, 0};
        a->poligono = En(x, y);
        a->escenario = 0;
        a->velocidad = 2.0f;
        a->modo = modo;
    }
    void Tick()
    {
        ++reloj.tick;
        gestor->Actualiza();
    }
    // Ticks until the patrol leaves the state (at most `maximo`); the ticks taken.
    int32_t TicksMientras(int32_t estado, int32_t maximo = 200)
    {
        int32_t n = 0;
        while (patrulla->GetEstado() == estado && n < maximo) {
            Tick();
            ++n;
        }
        return n;
    }
    // Each leg the motor was given arrives, tick after tick, while the patrol is in the state.
    void LlegaMientras(int32_t estado)
    {
        for (int32_t n = 0; patrulla->GetEstado() == estado && n < 50; ++n) {
            motor.Llega();
            Tick();
        }
    }
    std::vector<uint8_t> GrabaPatrulla()
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return patrulla->GrabaCarga(d, f); });
    }

    // The terrain of rows 1 and 2 of the grid, by column.
    uint8_t terrenos[2][6] = {
        {TERRENO_TIERRA, TERRENO_NIEVE, TERRENO_AGUA, TERRENO_ORILLA, TERRENO_SUBMARINO, TERRENO_TIERRA},
        {TERRENO_TIERRA, TERRENO_TIERRA, TERRENO_TIERRA, TERRENO_TIERRA, TERRENO_TIERRA, TERRENO_TIERRA}};
    prueba::EntornoBusquedaPrueba entorno;
    Buscador buscador{&entorno};
    Reloj reloj;
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    Soldado yo;
    EstadoLogico logico;
    MotorGuion motor;
    std::unique_ptr<GanchoPatrulla> gancho;
    FicheroDatosTexto fichero;
    std::unique_ptr<GestorMovimiento> gestor;
    PatrullaGrabada* patrulla = nullptr;
};

// The step kinds the patrol weighs before it starts anything: a walk to a point already reached
// and a turn to the heading already held are done at once, and the next step (a wait) runs in the
// same tick.
TEST_F(PatrullaPrueba, StepsAlreadyDoneAreSkippedAndTheNextRunsAtOnce)
{
    struct Caso {
        const char* nombre;
        Vector3D yo;  // where the soldier stands
        uint32_t rumbo;  // its heading
        std::string paso;  // the first step (kHueco: a walk to `punto`)
        Vector3D punto;
        int32_t estado;  // the patrol's state once started
        int32_t comando;  // the manager's command
        int32_t giros;  // events 100 sent
    };
    const Caso casos[] = {
        {"a point 3 away on the same floor", {5, 5, 0}, 0, kHueco, {8, 5, 0}, PATRULLA_ESPERANDO, 20, 0},
        {"a point 3.2 away on the same floor", {5, 5, 0}, 0, kHueco, {8.2f, 5, 0}, PATRULLA_ANDANDO, 2, 0},
        {"a point 3 away on the next floor", {9, 5, 0}, 0, kHueco, {12, 5, 0}, PATRULLA_ANDANDO, 2, 0},
        {"a point 3 away, 1 above, on the same floor", {5, 5, 0}, 0, kHueco, {8, 5, 1}, PATRULLA_ANDANDO, 2, 0},
        {"facing 4 degrees off the heading",
         {5, 5, 0},
         Grados(86),
         "( ENCARARSE [ .ANGULO 90 ] )",
         {},
         PATRULLA_ESPERANDO,
         20,
         0},
        {"facing 4 degrees off, the other way",
         {5, 5, 0},
         Grados(94),
         "( ENCARARSE [ .ANGULO 90 ] )",
         {},
         PATRULLA_ESPERANDO,
         20,
         0},
        {"facing 5 degrees off the heading",
         {5, 5, 0},
         Grados(85),
         "( ENCARARSE [ .ANGULO 90 ] )",
         {},
         PATRULLA_GIRANDO,
         12,
         1},
        {"facing across north, 5 degrees off",
         {5, 5, 0},
         Grados(355),
         "( ENCARARSE [ .ANGULO 0 ] )",
         {},
         PATRULLA_GIRANDO,
         12,
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Coloca(c.yo.x, c.yo.y);
        yo.SetAngulo(c.rumbo);
        yo.giros = 0;
        motor.inmediato = false;
        Patrulla("[ .NOMBRE R .TIPO STOPPED .ESCALAS ( " + c.paso + " " + Esperar(50) + " ) ]");
        if (c.paso == kHueco) {
            Punto(0, 0, c.punto.x, c.punto.y);
            patrulla->GetBanco()->GetRuta(0)->GetPaso(0)->GetAccion()->posicion.z = c.punto.z;
        }
        gestor->IniciaPatrulla();
        EXPECT_EQ(patrulla->GetEstado(), c.estado);
        EXPECT_EQ(gestor->GetComando(), c.comando);
        EXPECT_EQ(yo.giros, c.giros);
        EXPECT_EQ(patrulla->GetCursor().indice, c.estado == PATRULLA_ESPERANDO ? 1 : 0);
    }
}

// A patrol stopped mid-walk keeps the place where its soldier stood; continued, it walks back there
// first and then walks the step it was on again, whether it was stopped by a pause or a cancel.
TEST_F(PatrullaPrueba, StoppedMidWalkItWalksBackThenRedoesTheStep)
{
    for (const bool pausa : {true, false}) {
        SCOPED_TRACE(pausa ? "paused and resumed" : "cancelled and started again");
        Coloca(5, 25);
        motor.inmediato = false;
        Patrulla("[ .NOMBRE R .TIPO STOPPED .ESCALAS ( " + kHueco + " " + Esperar(5) + " ) ]");
        Punto(0, 0, 55, 25);
        gestor->IniciaPatrulla();
        ASSERT_EQ(patrulla->GetEstado(), PATRULLA_ANDANDO);
        Tick();
        // Half-way there, the patrol is stopped.
        Coloca(25, 25);
        if (pausa)
            gestor->Pausa();
        else
            gestor->Cancela();
        EXPECT_EQ(patrulla->GetEstado(), PATRULLA_PARADA);
        Vector3D donde;
        PoligonoMapa* suelo = nullptr;
        ASSERT_TRUE(patrulla->GetPosicionReanudacion(donde, suelo));
        EXPECT_EQ(donde.x, 25.0f);
        EXPECT_EQ(donde.y, 25.0f);
        EXPECT_EQ(suelo, En(25, 25));
        // Whoever stopped it moved the soldier elsewhere meanwhile.
        Coloca(45, 25);
        if (pausa)
            gestor->Reanuda();
        else
            gestor->IniciaPatrulla();
        EXPECT_EQ(patrulla->GetEstado(), PATRULLA_VOLVIENDO);
        EXPECT_EQ(gestor->GetPosicionObjetivo().x, 25.0f);
        EXPECT_EQ(gestor->GetPosicionObjetivo().y, 25.0f);
        EXPECT_EQ(gestor->GetPosicionObjetivo().poligono, En(25, 25));
        EXPECT_NE(gestor->GetPalabraEstado() & GM_BIT_PATRULLA, 0u);
        // Back there, the walk it was on starts again.
        LlegaMientras(PATRULLA_VOLVIENDO);
        EXPECT_EQ(yo.GetPosicion().x, 25.0f);
        EXPECT_EQ(yo.GetPosicion().y, 25.0f);
        EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ANDANDO);
        EXPECT_EQ(patrulla->GetCursor().indice, 0);
        EXPECT_EQ(gestor->GetPosicionObjetivo().x, 55.0f);
        EXPECT_FALSE(patrulla->GetPosicionReanudacion(donde, suelo));
        LlegaMientras(PATRULLA_ANDANDO);
        EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ESPERANDO);
    }
}

// Routes whose steps start nothing end the playback in the tick they are played, whatever their
// type, instead of going round for ever; stooping and set-piece poses are passed over at once.
TEST_F(PatrullaPrueba, RoutesThatStartNothingEndAtOnce)
{
    struct Caso {
        const char* nombre;
        std::string ruta;
        std::vector<int32_t> puntos;  // steps made walks to points within 3 units
        int32_t estado;
        int32_t indice;  // the cursor's step afterwards
    };
    const std::string cerca = kHueco + " " + kHueco + " " + kHueco;
    const Caso casos[] = {
        {"a loop of points all within reach",
         "[ .NOMBRE R .TIPO LOOP .ESCALAS ( " + cerca + " ) ]",
         {0, 1, 2},
         PATRULLA_TERMINADA,
         0},
        {"a jump route of points within reach",
         "[ .NOMBRE R .TIPO JUMP .ESCALAS ( " + cerca + " ) ]",
         {0, 1, 2},
         PATRULLA_TERMINADA,
         0},
        {"a stopped route of points within reach",
         "[ .NOMBRE R .TIPO STOPPED .ESCALAS ( " + cerca + " ) ]",
         {0, 1, 2},
         PATRULLA_TERMINADA,
         3},
        {"a route that runs past its end",
         "[ .NOMBRE R .TIPO TOTAL_STOPPED .ESCALAS ( " + cerca + " ) ]",
         {0, 1, 2},
         PATRULLA_TERMINADA,
         3},
        {"an exit route of points within reach",
         "[ .NOMBRE R .TIPO EXIT .ESCALAS ( " + cerca + " ) ]",
         {0, 1, 2},
         PATRULLA_SALIDA,
         3},
        {"stooping is passed over",
         "[ .NOMBRE R .TIPO STOPPED .ESCALAS ( ( ENCORVARSE ) " + Esperar(5) + " ) ]",
         {},
         PATRULLA_ESPERANDO,
         1},
        {"a loop of stooping alone ends",
         "[ .NOMBRE R .TIPO LOOP .ESCALAS ( ( ENCORVARSE ) ( ENCORVARSE ) ) ]",
         {},
         PATRULLA_TERMINADA,
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Coloca(5, 5);
        Patrulla(c.ruta);
        for (const int32_t p : c.puntos) Punto(0, p, 5.0f + float(p), 6);
        gestor->IniciaPatrulla();
        EXPECT_EQ(patrulla->GetEstado(), c.estado);
        EXPECT_EQ(patrulla->GetCursor().indice, c.indice);
        EXPECT_EQ(motor.andares, 0);
        motor.andares = 0;
    }
    // A set-piece pose (which needs a world to be read) is passed over as stooping is.
    Patrulla("[ .NOMBRE R .TIPO STOPPED .ESCALAS ( " + kHueco + " " + Esperar(5) + " ) ]");
    patrulla->GetBanco()->GetRuta(0)->GetPaso(0)->GetAccion()->tipo = PASO_RUTA_POSE_COSTUMBRISTA;
    gestor->IniciaPatrulla();
    EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ESPERANDO);
    EXPECT_EQ(patrulla->GetCursor().indice, 1);
}

// What the steps that hand over to the manager start, and what follows each.
TEST_F(PatrullaPrueba, EachStepStartsItsCommandAndThePatrolWaitsForIt)
{
    struct Caso {
        const char* nombre;
        std::string paso;
        int32_t estado;
        int32_t comando;
    };
    const Caso casos[] = {
        {"crouching", "( AGACHARSE )", PATRULLA_CAMBIANDO_POSTURA, 15},
        {"standing up", "( LEVANTARSE )", PATRULLA_CAMBIANDO_POSTURA, 15},
        {"kneeling", "( ARRODILLARSE )", PATRULLA_CAMBIANDO_POSTURA, 15},
        {"waiting", Esperar(3), PATRULLA_ESPERANDO, 20},
        {"diving", "( BUCEAR )", PATRULLA_BUCEANDO, 22},
        {"surfacing", "( EMERGER )", PATRULLA_EMERGIENDO, 23},
        {"a trigger", "( LANZAR_TRIGGER [ .TRIGGER FIN1 ] )", PATRULLA_TRIGGER, 20},
        {"another route", "( ENLAZAR_CON_RUTA [ .RUTA OTRA ] )", PATRULLA_CAMBIO_RUTA, 20},
        {"a transfer", "( IR_A_TRANSFER [ .IDA NADIE ] )", PATRULLA_A_TRANSFER, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Patrulla("[ .NOMBRE R .TIPO STOPPED .ESCALAS ( " + c.paso + " " + Esperar(40) +
                 " ) ] "
                 "[ .NOMBRE OTRA .TIPO STOPPED .ESCALAS ( " +
                 Esperar(60) + " ) ]");
        gestor->IniciaPatrulla();
        EXPECT_EQ(patrulla->GetEstado(), c.estado);
        EXPECT_EQ(gestor->GetComando(), c.comando);
        // Whatever the command's outcome, once it ends the next step plays.
        TicksMientras(c.estado, 20);
        EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ESPERANDO);
        const char* ruta = c.estado == PATRULLA_CAMBIO_RUTA ? "OTRA" : "R";
        EXPECT_STREQ(patrulla->GetCursor().ruta->GetNombre(), ruta);
    }
}

// A wait lasts its ticks, then the patrol goes on; the loop's end route takes over once its rounds
// are done.
TEST_F(PatrullaPrueba, WaitsLastTheirTimeAndLoopsHandOverAfterTheirRounds)
{
    Patrulla("[ .NOMBRE R .TIPO LOOP .BUCLE [ .ITERACIONES 2 .RUTA_AL_FINAL FIN ] .ESCALAS ( " + Esperar(4) +
             " ) ] [ .NOMBRE FIN .TIPO STOPPED .ESCALAS ( " + Esperar(30) + " ) ]");
    gestor->IniciaPatrulla();
    ASSERT_EQ(patrulla->GetEstado(), PATRULLA_ESPERANDO);
    // The first round's end starts the wait again at once.
    int32_t ticks = 0;
    while (patrulla->GetCursor().vueltas == 0 && ticks < 50) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ESPERANDO);
    EXPECT_EQ(TicksMientras(PATRULLA_ESPERANDO), 4);
    // The second round's end hands over to the end route.
    EXPECT_EQ(patrulla->GetEstado(), PATRULLA_CAMBIO_RUTA);
    EXPECT_STREQ(patrulla->GetCursor().ruta->GetNombre(), "FIN");
    TicksMientras(PATRULLA_CAMBIO_RUTA);
    EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ESPERANDO);
    EXPECT_EQ(patrulla->GetCursor().indice, 0);
}

// A walk the manager cannot make turns the soldier back along its route.
TEST_F(PatrullaPrueba, AFailedWalkTurnsBack)
{
    Patrulla("[ .NOMBRE R .TIPO LOOP .ESCALAS ( " + Esperar(2) + " " + Esperar(3) + " " + kHueco + " ) ]");
    Punto(0, 2, 35, 5);  // the wall cell
    gestor->IniciaPatrulla();
    TicksMientras(PATRULLA_ESPERANDO);
    TicksMientras(PATRULLA_ESPERANDO);
    ASSERT_EQ(patrulla->GetCursor().indice, 2);
    TicksMientras(PATRULLA_ANDANDO);
    EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ESPERANDO);
    EXPECT_EQ(patrulla->GetCursor().direccion, -1);
    EXPECT_EQ(patrulla->GetCursor().indice, 0);
}

// A repeated pose plays its animation the number of times asked (a pose of one frame: one tick
// each), then the patrol goes on; a count of none plays it once.
TEST_F(PatrullaPrueba, ARepeatedPosePlaysItsCountThenGoesOn)
{
    struct Caso {
        int32_t repeticiones;
        int32_t ticks;
    };
    for (const Caso c : {Caso{3, 3}, Caso{1, 1}, Caso{0, 1}}) {
        SCOPED_TRACE(c.repeticiones);
        Patrulla("[ .NOMBRE R .TIPO STOPPED .ESCALAS ( ( POSE_REPETIDA [ .ANIMACION SENALAR .REPETICIONES " +
                 std::to_string(c.repeticiones) + " ] ) " + Esperar(10) + " ) ]");
        gestor->IniciaPatrulla();
        ASSERT_EQ(patrulla->GetEstado(), PATRULLA_POSE);
        EXPECT_EQ(TicksMientras(PATRULLA_POSE), c.ticks);
        EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ESPERANDO);
    }
}

// Which walk order a step gives by the terrain under the soldier and under the point: out of the
// water onto dry land, into deep water, or a plain walk (a walk that starts under water takes the
// diver's mobility class).
TEST_F(PatrullaPrueba, TheWaterDecidesTheWalkOrder)
{
    struct Caso {
        const char* nombre;
        Vector3D yo;
        Vector3D punto;
        int32_t comando;
    };
    // Row 1: land, snow, deep water, shallows, under water, land; row 2: land.
    const Caso casos[] = {
        {"shallows to land", {35, 15, 0}, {5, 25, 0}, 4},
        {"deep water to snow", {25, 15, 0}, {15, 15, 0}, 4},
        {"under water to land", {45, 15, 0}, {55, 15, 0}, 4},
        {"land into deep water", {5, 15, 0}, {25, 15, 0}, 5},
        {"snow into deep water", {15, 15, 0}, {25, 15, 0}, 5},
        {"shallows into deep water", {35, 15, 0}, {25, 15, 0}, 5},
        {"under water to deep water", {45, 15, 0}, {25, 15, 0}, 2},
        {"land to shallows", {5, 25, 0}, {35, 15, 0}, 2},
        {"deep water to shallows", {25, 15, 0}, {35, 15, 0}, 2},
        {"land to land", {5, 25, 0}, {55, 25, 0}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Coloca(c.yo.x, c.yo.y);
        motor.inmediato = false;
        Patrulla("[ .NOMBRE R .TIPO STOPPED .ESCALAS ( " + kHueco + " ) ]");
        Punto(0, 0, c.punto.x, c.punto.y);
        gestor->IniciaPatrulla();
        EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ANDANDO);
        EXPECT_EQ(gestor->GetComando(), c.comando);
    }
}

// Re-routing: a route given from outside or named by its code, refused when it has nothing to play.
TEST_F(PatrullaPrueba, RoutesGivenFromOutsideOrByCode)
{
    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto(("[ .NOMBRE FUERA .ESCALAS ( " + Esperar(7) + " ) ]").c_str(), nullptr), 0);
    Ruta fuera;
    ASSERT_EQ(LeeRuta(fuera, texto.GetRaiz()), 0);
    Ruta vacia;
    vacia.Vacia();
    struct Caso {
        const char* nombre;
        std::function<int32_t(PatrullaGrabada&)> asigna;
        int32_t resultado;
        int32_t estado;
        const char* ruta;  // the cursor's afterwards, "" none
    };
    const uint32_t abcd = ('A' << 24) | ('B' << 16) | ('C' << 8) | 'D';
    const uint32_t wxyz = ('W' << 24) | ('X' << 16) | ('Y' << 8) | 'Z';
    const Caso casos[] = {
        {"by code", [&](PatrullaGrabada& p) { return p.AsignaRutaPorCodigo(abcd); }, 0, PATRULLA_PARADA, "ABCD"},
        {"by a code no route has", [&](PatrullaGrabada& p) { return p.AsignaRutaPorCodigo(wxyz); }, 1,
         PATRULLA_SIN_RUTA, "R"},
        {"from outside", [&](PatrullaGrabada& p) { return p.AsignaRuta(&fuera); }, 0, PATRULLA_PARADA, "FUERA"},
        {"from outside, without steps", [&](PatrullaGrabada& p) { return p.AsignaRuta(&vacia); }, 1, PATRULLA_SIN_RUTA,
         ""},
        {"from outside, none", [&](PatrullaGrabada& p) { return p.AsignaRuta(nullptr); }, 1, PATRULLA_SIN_RUTA, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Patrulla("[ .NOMBRE R .TIPO STOPPED .ESCALAS ( " + Esperar(5) + " ) ] [ .NOMBRE ABCD .ESCALAS ( " + Esperar(6) +
                 " ) ]");
        ASSERT_EQ(patrulla->GetEstado(), PATRULLA_PARADA);
        EXPECT_EQ(c.asigna(*patrulla), c.resultado);
        EXPECT_EQ(patrulla->GetEstado(), c.estado);
        const Ruta* r = patrulla->GetCursor().ruta;
        EXPECT_STREQ(r != nullptr ? r->GetNombre() : "", c.ruta);
        EXPECT_EQ(patrulla->GetCursor().indice, -1);
    }
    // Started on the route given, the patrol plays it from its first step.
    Patrulla("[ .NOMBRE R .TIPO STOPPED .ESCALAS ( " + Esperar(5) + " ) ]");
    CursorRuta cursor;
    cursor.Pon(&fuera);
    EXPECT_EQ(gestor->IniciaPatrullaRuta(cursor), 0);
    // Stopped first, it walks back to where it stood (it is there already), then plays the route.
    EXPECT_EQ(patrulla->GetEstado(), PATRULLA_VOLVIENDO);
    TicksMientras(PATRULLA_VOLVIENDO, 5);
    EXPECT_EQ(patrulla->GetEstado(), PATRULLA_ESPERANDO);
    EXPECT_EQ(patrulla->GetCursor().ruta, &fuera);
}

// "PATRULLAJE": the bank read from "RECPATRULLA" with the cursor on the default route; without it,
// or with a route that does not read, the patrol has nothing to play.
TEST_F(PatrullaPrueba, ReadingThePatrolSection)
{
    struct Caso {
        const char* nombre;
        std::string texto;
        int32_t estado;
        int32_t rutas;
        const char* ruta;
    };
    const std::string dos =
        "[ .NOMBRE UNA .ESCALAS ( " + Esperar(1) + " ) ] [ .NOMBRE DOS .ESCALAS ( " + Esperar(2) + " ) ]";
    const Caso casos[] = {
        {"two routes, the second the default", "[ .RECPATRULLA [ .RUTA_POR_DEFECTO dos .RUTAS ( " + dos + " ) ] ]",
         PATRULLA_PARADA, 2, "DOS"},
        {"two routes, no default", "[ .RECPATRULLA [ .RUTAS ( " + dos + " ) ] ]", PATRULLA_PARADA, 2, "UNA"},
        {"no RECPATRULLA", "[ .OTRA 1 ]", PATRULLA_SIN_RUTA, 0, ""},
        {"a route that does not read", "[ .RECPATRULLA [ .RUTAS ( " + dos + " [ .NOMBRE MALA .ESCALAS ( ) ] ) ] ]",
         PATRULLA_SIN_RUTA, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FicheroDatosTexto texto;
        ASSERT_EQ(texto.LeeTexto(c.texto.c_str(), nullptr), 0);
        PatrullaGrabada p;
        p.SetBicho(&yo);
        EXPECT_EQ(p.Lee(texto.GetRaiz()), 0);
        EXPECT_TRUE(p.IsConfigurado());
        EXPECT_EQ(p.GetEstado(), c.estado);
        ASSERT_NE(p.GetBanco(), nullptr);
        EXPECT_EQ(p.GetBanco()->GetNumRutas(), c.rutas);
        EXPECT_STREQ(p.GetCursor().ruta != nullptr ? p.GetCursor().ruta->GetNombre() : "", c.ruta);
        EXPECT_EQ(p.GetBicho(), nullptr) << "reading starts from the defaults";
        EXPECT_EQ(p.GetFlagsRuta(), FLAGS_RUTA_PATRULLA);
        EXPECT_EQ(p.GetClaseMovilidad(), CLASE_MOVILIDAD_PATRULLA);
    }
    // A manager's "PATRULLAJE" marked as not there makes no patrol.
    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto("[ .PATRULLAJE [ .NO_EXISTE 1 ] ]", nullptr), 0);
    GestorMovimiento sin;
    ASSERT_EQ(sin.Inicializa(texto.GetRaiz()), 0);
    EXPECT_EQ(sin.GetPatrulla(), nullptr);
}

// The "PATR" block: a patrol stopped on its way back saves and loads into the same bytes and goes on
// the same way; damaged blocks are refused and leave the patrol empty.
TEST_F(PatrullaPrueba, TheSaveBlockRoundTripsAndRefusesDamage)
{
    Coloca(5, 5);
    motor.inmediato = false;
    Patrulla("[ .NOMBRE R .TIPO LOOP .ESCALAS ( " + kHueco +
             " ( POSE_REPETIDA [ .ANIMACION SENALAR .REPETICIONES 2 ] ) " + Esperar(4) +
             " ) ] [ .NOMBRE OTRA .ESCALAS ( " + Esperar(9) + " ) ]");
    Punto(0, 0, 55, 25, MODO_RUTA_CORRIENDO);
    gestor->SetParamsPatrulla(0x33, 4);
    gestor->IniciaPatrulla();
    Tick();
    Coloca(25, 15);
    gestor->Cancela();
    Coloca(45, 5);
    gestor->IniciaPatrulla();
    ASSERT_EQ(patrulla->GetEstado(), PATRULLA_VOLVIENDO);
    const std::vector<uint8_t> bytes = GrabaPatrulla();
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 5), "PATR");
    EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "PATR");

    PatrullaGrabada cargada;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.GrabaCarga(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.GrabaCarga(d, f); }), bytes);
    EXPECT_EQ(cargada.GetEstado(), PATRULLA_VOLVIENDO);
    EXPECT_EQ(cargada.GetBicho(), &yo);
    EXPECT_EQ(cargada.GetGestor(), nullptr) << "the manager binds itself after its own load";
    EXPECT_EQ(cargada.GetFlagsRuta(), 0x33u);
    EXPECT_EQ(cargada.GetClaseMovilidad(), 4);
    ASSERT_NE(cargada.GetCursor().ruta, nullptr);
    EXPECT_STREQ(cargada.GetCursor().ruta->GetNombre(), "R");
    EXPECT_NE(cargada.GetCursor().ruta, patrulla->GetCursor().ruta) << "the loaded patrol owns its own bank";
    Vector3D donde;
    PoligonoMapa* suelo = nullptr;
    ASSERT_TRUE(cargada.GetPosicionReanudacion(donde, suelo));
    EXPECT_EQ(donde.x, 25.0f);
    EXPECT_EQ(suelo, En(25, 15));

    // Saved as the manager saves it: the manager's own block carries the patrol's inside.
    const std::vector<uint8_t> gmov =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor->GrabaCarga(d, f); });
    const std::vector<uint8_t> banco =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return patrulla->GetBanco()->GrabaCarga(d, f); });
    // The path tool goes back into its slot of the pool: the first manager gives it up.
    gestor.reset();
    patrulla = nullptr;
    GestorMovimiento otro;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f); }, gmov, &todo), 0);
    EXPECT_TRUE(todo);
    ASSERT_NE(otro.GetPatrulla(), nullptr);
    EXPECT_EQ(otro.GetPatrulla()->GetGestor(), &otro);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GetPatrulla()->GrabaCarga(d, f); }),
              bytes);
    otro.LiberaDatos();

    // Damaged blocks: each is refused and leaves the patrol unconfigured without a bank. The state
    // follows the bank's block; the cursor is found from the block's end.
    const size_t n = bytes.size();
    const size_t estadoEn = 6 + banco.size();
    const size_t cursorEn = n - 4 - TAM_NOMBRE_RUTA - 4 - 1 - 4 - (12 + 8) - 12 - 12;
    struct Dano {
        const char* nombre;
        size_t en;
        uint8_t valor;
    };
    const Dano danos[] = {
        {"the opening tag", 1, 'X'},
        {"the closing tag", n - 1, 'X'},
        {"the bank's presence byte", 5, 2},
        {"an unknown state", estadoEn, 4},
        {"the cursor's direction", cursorEn + 4, 0},
        {"the cursor's index past its route", cursorEn, 9},
    };
    std::vector<std::vector<uint8_t>> malos;
    for (const Dano& d : danos) {
        std::vector<uint8_t> b = bytes;
        b[d.en] = d.valor;
        malos.push_back(b);
    }
    for (size_t corte : {size_t(0), size_t(3), size_t(6), n / 2, n - 1})
        malos.emplace_back(bytes.begin(), bytes.begin() + std::ptrdiff_t(corte));
    for (const std::vector<uint8_t>& b : malos) {
        SCOPED_TRACE(b.size());
        PatrullaGrabada mala;
        mala.SetBicho(&yo);
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return mala.GrabaCarga(d, f); }, b), 0);
        EXPECT_FALSE(mala.IsConfigurado());
        EXPECT_EQ(mala.GetBanco(), nullptr);
    }

    // The fuzz target's seeds: this block, an unconfigured one and a freshly read one.
    if (const char* dir = std::getenv("BRDL_SEMILLAS_PATRULLA"); dir != nullptr && *dir != '\0') {
        Patrulla("[ .NOMBRE R .TIPO PINGPONG .ESCALAS ( " + Esperar(3) +
                 " ( AGACHARSE ) ( ENCARARSE [ .ANGULO 90 ] ) ( LANZAR_TRIGGER [ .TRIGGER FIN1 ] ) ) ]");
        const std::vector<uint8_t> leida = GrabaPatrulla();
        const std::filesystem::path carpeta(dir);
        std::filesystem::create_directories(carpeta);
        std::ofstream(carpeta / "volviendo.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        std::ofstream(carpeta / "leida.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(leida.data()), std::streamsize(leida.size()));
        std::ofstream(carpeta / "sin_configurar.bin", std::ios::binary).put('\0');
        std::ofstream(carpeta / "etiqueta_mala.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(malos[0].data()), std::streamsize(malos[0].size()));
    }
}

}  // namespace
