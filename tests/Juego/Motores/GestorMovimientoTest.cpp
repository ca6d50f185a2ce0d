// The movement manager driving a soldier's real pedestrian motor and path tool over one large floor:
// walks and their failures, cancelling, braking, pausing and resuming, waits, the posture codes a
// walk cannot start from, the objects to cross, turns aboard a carrier, following, the recorded
// patrol, and the "GMOV" block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PasosMovimiento.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "Juego/Motores/Peaton/AndarPeatonTest.h"
#include "Juego/Navegacion/EscenaBusqueda.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "comun/MovilidadTransitable.h"

namespace {

constexpr uint32_t CAPACIDADES = 0x77F;
constexpr uint32_t CUARTO_DE_VUELTA = 0x40000000u;
constexpr uint32_t GRADOS_35 = 417566264u;

class Reloj : public GERelojMision {
public:
    uint32_t GetTicks() const override { return tick; }
    uint32_t tick = 1;
};

// A motor that records the turn it is asked for and then shows the state the test sets.
class MotorGiro : public Motor {
public:
    uint32_t rumbo = 0;
    uint32_t velocidad = 0;
    void PonEstado(int32_t valor) { estado = valor; }
    void GiraHaciaConVelocidad(uint32_t r, uint32_t v) override
    {
        rumbo = r, velocidad = v;
        estado = MOV_EN_CURSO;
    }
    int32_t InicioTick() override { return 0; }
    int32_t Serializa(int32_t, FlujoGrabaCarga*) override { return 0; }
};

class GestorMovimientoTest : public prueba::BancoAndar {
protected:
    void SetUp() override
    {
        BancoAndar::SetUp();
        ASSERT_EQ(buscador.Inicializa(256), 0);
        entorno.bicho.tipo = 1;
        PonBuscadorPathTools(&buscador);
        PonRelojMision(&reloj);
        ASSERT_EQ(CreaPoolPathTools(CAPACIDAD_POOL_PATHTOOLS), 0);
    }
    void TearDown() override
    {
        gestores.clear();
        for (auto& b : bichos) b->SetEstadoLogico(nullptr);
        logicos.clear();
        LiberaPoolPathTools();
        PonRelojMision(nullptr);
        PonBuscadorPathTools(nullptr);
        BancoAndar::TearDown();
    }

    // A soldier at the point with its logical posture and a configured, bound manager.
    GestorMovimiento& Gestor(Bicho& b, const char* definicion = "[ ]")
    {
        logicos.push_back(std::make_unique<EstadoLogico>());
        EXPECT_EQ(logicos.back()->Inicializa(), 0);
        logicos.back()->SetBicho(&b);
        b.SetEstadoLogico(logicos.back().get());
        definiciones.push_back(std::make_unique<FicheroDatosTexto>());
        EXPECT_EQ(definiciones.back()->LeeTexto(definicion, nullptr), 0);
        gestores.push_back(std::make_unique<GestorMovimiento>());
        GestorMovimiento& g = *gestores.back();
        EXPECT_EQ(g.Inicializa(definiciones.back()->GetRaiz()), 0);
        EXPECT_EQ(g.SetBicho(&b), 0);
        return g;
    }
    PosMundo Sobre(float x, float y) { return {x, y, 0.0f, suelo}; }
    // One world tick: the manager, then the motor.
    void Tick(GestorMovimiento& g, Bicho& b)
    {
        ++reloj.tick;
        g.Actualiza();
        b.GetMotor()->InicioTick();
    }
    // The pedestrian motor the bench made for the soldier.
    MotorPeaton& MotorDePrueba(Bicho& b)
    {
        for (size_t i = 0; i < bichos.size(); ++i)
            if (bichos[i].get() == &b) return *motores[i];
        return *motores.front();
    }
    // Ticks while the command runs, at most `maximo`; the ticks run.
    int32_t TicksEnCurso(GestorMovimiento& g, Bicho& b, int32_t maximo)
    {
        int32_t n = 0;
        while (g.GetEstado() == GM_EN_CURSO && n < maximo) {
            Tick(g, b);
            ++n;
        }
        return n;
    }
    bool Anda(GestorMovimiento& g, PosMundo destino, uint8_t corre = 0, float velocidad = 3.0f)
    {
        return g.IrAPosicion(destino, velocidad, corre, EL_NORMAL, 1, TMOV_ALIADO, CAPACIDADES);
    }

    prueba::MovilidadTransitable movilidad;  // the moves of a mobility class
    prueba::EntornoBusquedaPrueba entorno;
    Buscador buscador{&entorno};
    Reloj reloj;
    std::vector<std::unique_ptr<EstadoLogico>> logicos;
    std::vector<std::unique_ptr<FicheroDatosTexto>> definiciones;
    std::vector<std::unique_ptr<GestorMovimiento>> gestores;
};

// ---- Walks ----

TEST_F(GestorMovimientoTest, AWalkArrivesAndReadsAccomplished)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b);
    EXPECT_EQ(g.GetEstado(), GM_INACTIVO) << "nothing started yet";
    ASSERT_FALSE(Anda(g, Sobre(100, 0)));
    EXPECT_EQ(g.GetEstado(), GM_EN_CURSO);
    EXPECT_EQ(g.GetIndicePaso(), PM_ESPERA_PATH_TOOL) << "the starter ran every step up to the wait";
    EXPECT_LT(TicksEnCurso(g, b, 200), 200);
    EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO);
    EXPECT_LE(std::hypot(b.GetPosicion().x - 100, b.GetPosicion().y), 2.0f);
    EXPECT_EQ(g.GetIndicePaso(), PM_CUMPLE) << "a finished command's index stays on its last step";
}

TEST_F(GestorMovimientoTest, UnreachablePositionsFail)
{
    struct Caso {
        const char* que;
        PosMundo destino;
        bool alEmpezar;  // the starter already reads failed
    };
    const Caso casos[] = {
        {"no floor polygon", {100, 0, 0, nullptr}, true},
        {"a point off its polygon", {2500, 0, 0, suelo}, true},
        {"far above its floor", {100, 0, 80, suelo}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& b = Soldado({0, 0, 0}, 0);
        GestorMovimiento& g = Gestor(b);
        EXPECT_EQ(Anda(g, c.destino), c.alEmpezar);
        EXPECT_EQ(g.GetEstado(), GM_FALLIDO);
    }
    // A walk under way whose route the path tool loses reads failed on the next tick.
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b);
    ASSERT_FALSE(Anda(g, Sobre(300, 0)));
    Tick(g, b);
    ASSERT_EQ(g.GetEstado(), GM_EN_CURSO);
    g.GetPathTool()->Cancela();
    EXPECT_EQ(g.GetEstado(), GM_EN_CURSO);
    Tick(g, b);
    EXPECT_EQ(g.GetEstado(), GM_FALLIDO);
}

// ---- Cancel, brake, pause ----

TEST_F(GestorMovimientoTest, CancelOfAWalkStopsTheToolAndReadsAccomplished)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b);
    b.GetEstadoLogico()->SetEstado(EL_ARRODILLADO, nullptr);
    ASSERT_FALSE(g.IrAPosicion(Sobre(300, 0), 3.0f, 0, EL_ARRODILLADO, 1, TMOV_ALIADO, CAPACIDADES));
    for (int32_t i = 0; i < 5; ++i) Tick(g, b);
    ASSERT_EQ(g.GetPathTool()->GetEstado(), PATHTOOL_EN_CURSO);
    g.Cancela();
    EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO);
    EXPECT_EQ(g.GetComando(), CM_CANCELADO);
    EXPECT_NE(g.GetPathTool()->GetEstado(), PATHTOOL_EN_CURSO);
    EXPECT_EQ(b.GetEstadoLogico()->GetEstado(), EL_NORMAL) << "standing upright restores the normal posture";
    const float x = b.GetPosicion().x;
    for (int32_t i = 0; i < 20; ++i) Tick(g, b);
    EXPECT_LT(b.GetPosicion().x - x, 8.0f) << "the walk does not go on";
    EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO);
}

TEST_F(GestorMovimientoTest, BrakeMidWalkStopsThenReadsAccomplished)
{
    Bicho& b = Soldado({0, 0, 0}, 0, prueba::kAnimacionesAndar);
    GestorMovimiento& g = Gestor(b);
    ASSERT_FALSE(Anda(g, Sobre(1500, 0), 1, 6.0f));
    for (int32_t i = 0; i < 40; ++i) Tick(g, b);
    ASSERT_EQ(g.GetEstado(), GM_EN_CURSO);
    EXPECT_FALSE(g.FrenaComando());
    EXPECT_EQ(g.GetComando(), CM_FRENA_RUTA);
    EXPECT_EQ(g.GetEstado(), GM_EN_CURSO) << "the path tool brings the runner to a stop";
    EXPECT_LT(TicksEnCurso(g, b, 100), 100);
    EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO);
    EXPECT_LT(b.GetPosicion().x, 1400.0f);
}

TEST_F(GestorMovimientoTest, BrakeInAWeaponWaitFailsAtOnce)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b);
    Disparador armas;
    armas.estado = DISPARADOR_DISPARANDO;
    g.SetArmas(&armas);
    ASSERT_FALSE(Anda(g, Sobre(100, 0)));
    EXPECT_EQ(g.GetEstado(), GM_EN_CURSO);
    EXPECT_EQ(g.GetIndicePaso(), PM_ESPERA_DISPARADOR);
    EXPECT_TRUE(g.FrenaComando());
    EXPECT_EQ(g.GetEstado(), GM_FALLIDO);
    g.QuitaArmas();
}

TEST_F(GestorMovimientoTest, WeaponStatesAWalkWaitsForOrFailsOn)
{
    struct Caso {
        int32_t estadoArma;
        int32_t estado;
        int32_t paso;
    };
    const Caso casos[] = {
        {DISPARADOR_DISPARANDO, GM_EN_CURSO, PM_ESPERA_DISPARADOR},
        {DISPARADOR_ENFUNDANDO, GM_EN_CURSO, PM_ESPERA_DISPARADOR},
        {DISPARADOR_DESENFUNDANDO, GM_EN_CURSO, PM_ESPERA_DISPARADOR},
        {DISPARADOR_REPOSO, GM_EN_CURSO, PM_ESPERA_PATH_TOOL},
        {DISPARADOR_OBJETIVO_PERDIDO, GM_EN_CURSO, PM_ESPERA_PATH_TOOL},
        {8, GM_FALLIDO, PM_ESPERA_DISPARADOR},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estadoArma);
        Bicho& b = Soldado({0, 0, 0}, 0);
        GestorMovimiento& g = Gestor(b);
        Disparador armas;
        armas.estado = c.estadoArma;
        g.SetArmas(&armas);
        Anda(g, Sobre(100, 0));
        EXPECT_EQ(g.GetEstado(), c.estado);
        EXPECT_EQ(g.GetIndicePaso(), c.paso);
        g.QuitaArmas();
    }
}

TEST_F(GestorMovimientoTest, PauseAndResumeKeepTheSameStep)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b);
    ASSERT_FALSE(Anda(g, Sobre(200, 0)));
    for (int32_t i = 0; i < 10; ++i) Tick(g, b);
    g.Pausa();
    EXPECT_EQ(g.GetEstado(), GM_INACTIVO) << "a paused command reads idle";
    EXPECT_TRUE(MotorDe(b).IsPausado());
    const float x = b.GetPosicion().x;
    for (int32_t i = 0; i < 10; ++i) Tick(g, b);
    EXPECT_FLOAT_EQ(b.GetPosicion().x, x);
    EXPECT_EQ(g.GetIndicePaso(), PM_ESPERA_PATH_TOOL);
    g.Reanuda();
    EXPECT_EQ(g.GetEstado(), GM_EN_CURSO);
    EXPECT_FALSE(MotorDe(b).IsPausado());
    EXPECT_LT(TicksEnCurso(g, b, 200), 200);
    EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO);
    EXPECT_GT(b.GetPosicion().x, 190.0f);
    // Resuming a finished command does nothing.
    const uint32_t palabra = g.GetPalabraEstado();
    g.Reanuda();
    EXPECT_EQ(g.GetPalabraEstado(), palabra);
}

// ---- Waits, postures, turns ----

TEST_F(GestorMovimientoTest, WaitEndsOnItsTick)
{
    for (const int32_t n : {0, 1, 5}) {
        SCOPED_TRACE(n);
        Bicho& b = Soldado({0, 0, 0}, 0);
        GestorMovimiento& g = Gestor(b);
        g.Espera(n);
        int32_t ticks = 0;
        while (g.GetEstado() == GM_EN_CURSO && ticks < 20) {
            Tick(g, b);
            ++ticks;
        }
        EXPECT_EQ(ticks, n) << "0 ends inside its starter";
        EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO);
    }
}

TEST_F(GestorMovimientoTest, WalksCannotStartFromAnAwkwardPostureCode)
{
    struct Caso {
        const char* que;
        std::function<bool(GestorMovimiento&, Bicho*)> orden;
    };
    const Caso casos[] = {
        {"IrAPosicion", [&](GestorMovimiento& g, Bicho*) { return Anda(g, Sobre(100, 0)); }},
        {"IrAPosicionIA", [&](GestorMovimiento& g,
                              Bicho*) { return g.IrAPosicionIA(Sobre(100, 0), 3, 0, 0, 1, TMOV_ALIADO, CAPACIDADES); }},
        {"IrAPosicionSaliendoDelAgua",
         [&](GestorMovimiento& g, Bicho*) {
             return g.IrAPosicionSaliendoDelAgua(Sobre(100, 0), 3, 0, 0, 1, TMOV_ALIADO, CAPACIDADES);
         }},
        {"IrAPosicionEntrandoEnAgua",
         [&](GestorMovimiento& g, Bicho*) {
             return g.IrAPosicionEntrandoEnAgua(Sobre(100, 0), 3, 0, 0, 1, TMOV_ALIADO, CAPACIDADES);
         }},
        {"IrAPosicionYEncarar",
         [&](GestorMovimiento& g, Bicho*) {
             return g.IrAPosicionYEncarar(Sobre(100, 0), 0, 3, 0, 0, 1, TMOV_ALIADO, CAPACIDADES);
         }},
        {"AproximaABicho",
         [&](GestorMovimiento& g, Bicho* o) { return g.AproximaABicho(o, 3, 0, 0, 0, TMOV_ALIADO, CAPACIDADES); }},
        {"SigueBicho", [&](GestorMovimiento& g, Bicho* o) { return g.SigueBicho(o, TMOV_ALIADO, CAPACIDADES); }},
        {"EncararAngulo",
         [&](GestorMovimiento& g, Bicho*) { return g.EncararAngulo(CUARTO_DE_VUELTA, 0), g.GetEstado() == 4; }},
        {"CambiaEstadoLogico",
         [&](GestorMovimiento& g, Bicho*) { return g.CambiaEstadoLogico(EL_AGACHADO, nullptr), g.GetEstado() == 4; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& otro = Soldado({50, 50, 0}, 0);
        Bicho& b = Soldado({0, 0, 0}, 0);
        GestorMovimiento& g = Gestor(b);
        b.SetEstadoFisico(FST_PASANDO_CABLE);
        EXPECT_TRUE(c.orden(g, &otro));
        EXPECT_EQ(g.GetEstado(), GM_FALLIDO);
        EXPECT_EQ(g.GetIndicePaso(), PM_SAL_DE_FST_CHUNGO);
    }
}

TEST_F(GestorMovimientoTest, TurnsAboardACarrierStayWithin35DegreesOfItsBackwardHeading)
{
    struct Caso {
        const char* que;
        bool aBordo;
        uint32_t portador;  // the carrier's heading
        uint32_t propio;  // the rider's heading
        uint32_t relativo;
        uint32_t pedido;  // what the motor is asked to face
    };
    const Caso casos[] = {
        {"a quarter turn is cut to 35 degrees", true, 0, 0x80000000u, CUARTO_DE_VUELTA, 0x80000000u + GRADOS_35},
        {"the other way", true, 0, 0x80000000u, 0u - CUARTO_DE_VUELTA, 0x80000000u - GRADOS_35},
        {"within the limit it stands", true, 0x10000000u, 0x90000000u, 0x08000000u, 0x98000000u},
        {"across zero", true, 0x80000000u, 0, CUARTO_DE_VUELTA, GRADOS_35},
        {"without a carrier", false, 0, 0, CUARTO_DE_VUELTA, CUARTO_DE_VUELTA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& portador = Soldado({100, 100, 0}, c.portador);
        Bicho& b = Soldado({0, 0, 0}, c.propio);
        GestorMovimiento& g = Gestor(b);
        // The pedestrian's own turn is not needed here: a motor that records what it is asked.
        MotorGiro giro;
        b.SetMotor(&giro);
        if (c.aBordo) b.PonPortador(&portador);
        g.GirarAngulo(c.relativo, 7);
        EXPECT_EQ(giro.rumbo, c.pedido);
        EXPECT_EQ(giro.velocidad, 7u);
        EXPECT_EQ(g.GetEstado(), GM_EN_CURSO);
        giro.PonEstado(MOV_TERMINADO);
        Tick(g, b);
        EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO);
        b.PonPortador(nullptr);
        b.SetMotor(&MotorDePrueba(b));
    }
}

// Through the soldier's own motor: a quarter turn turns it in place, 15 degrees a tick (4 when
// precise), and the command completes on the tick after the motor faces the new heading.
TEST_F(GestorMovimientoTest, AQuarterTurnTurnsTheCharacterInPlace)
{
    struct Caso {
        const char* que;
        uint32_t relativo;
        int32_t precision;  // the manager's turn speed, 1 for the precise turn
        int32_t ticks;  // the motor's turn and the tick that reads its end
    };
    const Caso casos[] = {
        {"to the left", CUARTO_DE_VUELTA, 0, 6 + 1},
        {"to the right", 0u - CUARTO_DE_VUELTA, 0, 6 + 1},
        {"precise", CUARTO_DE_VUELTA, 1, 23 + 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& b = Soldado({0, 0, 0}, 0);
        GestorMovimiento& g = Gestor(b);
        g.GirarAngulo(c.relativo, c.precision);
        EXPECT_EQ(g.GetEstado(), GM_EN_CURSO);
        EXPECT_EQ(MotorDePrueba(b).GetEstadoPeaton(), EP_GIRANDO);
        EXPECT_EQ(TicksEnCurso(g, b, 60), c.ticks);
        EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO);
        EXPECT_LT(DiferenciaAngulos(b.GetAngulo(), c.relativo), prueba::GradosBinarios(1));
        EXPECT_EQ(b.GetPosicion(), (Vector3D{0, 0, 0})) << "in place";
    }
}

TEST_F(GestorMovimientoTest, Bearings)
{
    struct Caso {
        float x, y;
        uint32_t rumbo;
    };
    // The radians are scaled by 683565256.5544953 and truncated, so a quarter turn falls 30 short.
    const Caso casos[] = {
        {1, 0, 0}, {0, 1, 1073741794u}, {-1, 0, 2147483588u}, {0, -1, 3221225502u}, {1, 1, 536870897u},
    };
    for (const Caso& c : casos) EXPECT_EQ(PasosMovimiento::Rumbo(0, 0, c.x, c.y), c.rumbo);
}

TEST_F(GestorMovimientoTest, FollowingAStillCharacterKeepsReadingInProgress)
{
    Bicho& seguido = Soldado({200, 0, 0}, 0);
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b);
    EXPECT_FALSE(g.SigueBicho(&seguido, TMOV_ALIADO, CAPACIDADES));
    EXPECT_EQ(g.GetEstado(), GM_EN_CURSO);
    const PosMundo meta = g.GetPosicionObjetivo();
    EXPECT_NEAR(meta.x, 175.0f, 0.01f) << "25 behind the followed";
    EXPECT_NEAR(meta.y, 0.0f, 0.01f);
    for (int32_t i = 0; i < 150; ++i) {
        Tick(g, b);
        ASSERT_EQ(g.GetEstado(), GM_EN_CURSO) << "tick " << i;
    }
    EXPECT_EQ(g.GetPosicionObjetivo(), meta) << "the goal did not change";
    EXPECT_EQ(g.GetPathTool()->GetEstado(), PATHTOOL_LLEGADO) << "no route asked again";
    EXPECT_LE(std::hypot(b.GetPosicion().x - 175.0f, b.GetPosicion().y), 2.0f);
}

// ---- The objects to cross ----

TEST_F(GestorMovimientoTest, OnlyWindowsAndDoorsAreCrossed)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b);
    Bicho& caja = Soldado({100, 0, 0}, 0);
    EXPECT_TRUE(g.IrABicho(&caja, 3, 0, 0, 1, TMOV_ALIADO, CAPACIDADES)) << "a crate is refused: nothing to cross";
    EXPECT_EQ(g.GetNumObjetosACruzar(), 0);
    EXPECT_EQ(g.GetIndicePaso(), PM_PASA_PRIMER_TR);
}

// Two doors to cross, then the crossing stopped on the way to the first: cancelled, or braked.
// (Reaching a door's access point also needs the pedestrian's turn in place, which is not here.)
TEST_F(GestorMovimientoTest, CrossingDoorsKeepsItsListAndLetsGoWhenStopped)
{
    for (const bool frena : {false, true}) {
        SCOPED_TRACE(frena ? "braked" : "cancelled");
        Bicho& b = Soldado({0, 0, 0}, 0);
        GestorMovimiento& g = Gestor(b);
        DatosPuerta datos[2];
        Bicho* puertas[2] = {};
        for (int32_t i = 0; i < 2; ++i) {
            puertas[i] = &Soldado({100.0f + 100.0f * float(i), 0, 0}, 0);
            puertas[i]->PonTipoCompor(TIPO_COMPOR_PUERTA);
            datos[i].propio = puertas[i];
            datos[i].poligonoSalida = suelo;
            datos[i].posicionSalida = {130.0f + 100.0f * float(i), 0, 0};
            puertas[i]->SetDatosTipo(&datos[i]);
        }
        Bicho& caja = Soldado({0, 100, 0}, 0);
        ASSERT_FALSE(g.IrABicho(puertas[0], 3, 0, 0, 1, TMOV_ALIADO, CAPACIDADES));
        ASSERT_EQ(g.GetEstado(), GM_EN_CURSO);
        EXPECT_EQ(g.GetIndicePaso(), PM_ESPERA_LLEGA_A_TR);
        EXPECT_EQ(g.GetObjetivo(), puertas[0]);
        Bicho* manipulado = nullptr;
        int32_t valor = 0;
        b.GetObjetoManipulado(manipulado, valor);
        EXPECT_EQ(manipulado, puertas[0]) << "the door is the object in use";
        EXPECT_FALSE(g.AnadeObjetoACruzar(puertas[1]));
        EXPECT_EQ(g.GetNumObjetosACruzar(), 1);
        EXPECT_FALSE(g.AnadeObjetoACruzar(&caja));
        EXPECT_EQ(g.GetNumObjetosACruzar(), 1) << "the crate is not added";
        for (int32_t i = 0; i < 10; ++i) Tick(g, b);
        ASSERT_EQ(g.GetIndicePaso(), PM_ESPERA_LLEGA_A_TR);
        if (frena) {
            EXPECT_FALSE(g.FrenaComando());
            EXPECT_EQ(g.GetComando(), CM_FRENA_APROXIMACION);
        } else {
            g.Cancela();
            EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO);
        }
        EXPECT_EQ(g.GetNumObjetosACruzar(), 0);
        b.GetObjetoManipulado(manipulado, valor);
        EXPECT_EQ(manipulado, nullptr) << "the door is let go";
        for (Bicho* p : puertas) p->SetDatosTipo(nullptr);
    }
}

// ---- The recorded patrol ----

TEST_F(GestorMovimientoTest, CancelDuringAPatrolStopsItAndCancelsItsCommand)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b, "[ .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO RONDA .RUTAS ( "
                                    "[ .NOMBRE RONDA .ESCALAS ( ( ESPERAR [ .TIEMPO 100 ] ) ) ] ) ] ] ]");
    ASSERT_TRUE(g.IsConPatrulla());
    g.IniciaPatrulla();
    Tick(g, b);
    EXPECT_TRUE(g.GetPalabraEstado() & GM_BIT_PATRULLA);
    EXPECT_EQ(g.GetEstado(), GM_EN_CURSO);
    EXPECT_EQ(g.GetComando(), CM_ESPERA);
    g.Cancela();
    EXPECT_FALSE(g.GetPalabraEstado() & GM_BIT_PATRULLA);
    EXPECT_EQ(g.GetEstado(), GM_CONSEGUIDO) << "the patrol's stop cancelled the wait";
    EXPECT_EQ(g.GetComando(), CM_CANCELADO);
    EXPECT_EQ(g.GetPatrulla()->GetEstado(), PATRULLA_PARADA);
}

// ---- The "GMOV" block ----

// With BRDL_SEMILLAS_GESTOR_MOVIMIENTO=<dir> the blocks are written there as seeds of the fuzz target.
void Semilla(const char* nombre, const std::vector<uint8_t>& bytes)
{
    const char* dir = std::getenv("BRDL_SEMILLAS_GESTOR_MOVIMIENTO");
    if (dir == nullptr) return;
    std::ofstream salida(std::string(dir) + "/" + nombre, std::ios::binary);
    salida.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Bloque(GestorMovimiento& g)
{
    FlujoEscrituraMemoria escritura(256, 256);
    EXPECT_EQ(g.GrabaCarga(1, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

TEST_F(GestorMovimientoTest, WalksAndPatrolsRoundTrip)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& andando = Gestor(b);
    ASSERT_FALSE(Anda(andando, Sobre(300, 40)));
    for (int32_t i = 0; i < 5; ++i) Tick(andando, b);
    Bicho& otro = Soldado({0, 100, 0}, 0);
    GestorMovimiento& patrulla = Gestor(otro, "[ .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO RONDA .RUTAS ( "
                                              "[ .NOMBRE RONDA .ESCALAS ( ( ESPERAR [ .TIEMPO 100 ] ) ) ] ) ] ] ]");
    patrulla.IniciaPatrulla();
    Tick(patrulla, otro);
    // As a world load does: every running tool is gone before the saved ones come back.
    struct Guardado {
        std::vector<uint8_t> bloque;
        uint32_t palabra;
        bool conPatrulla;
    };
    std::vector<Guardado> guardados;
    for (GestorMovimiento* g : {&andando, &patrulla}) {
        guardados.push_back({Bloque(*g), g->GetPalabraEstado(), g->GetPatrulla() != nullptr});
        Semilla(guardados.back().conPatrulla ? "patrulla" : "andando", guardados.back().bloque);
    }
    andando.LiberaDatos();
    patrulla.LiberaDatos();
    std::vector<std::unique_ptr<GestorMovimiento>> copias;
    for (const Guardado& c : guardados) {
        SCOPED_TRACE(c.conPatrulla ? "patrol" : "walk");
        copias.push_back(std::make_unique<GestorMovimiento>());
        GestorMovimiento& copia = *copias.back();
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(c.bloque.data(), uint32_t(c.bloque.size()));
        ASSERT_EQ(copia.GrabaCarga(0, &lectura), 0);
        EXPECT_EQ(copia.GetPalabraEstado(), c.palabra);
        EXPECT_EQ(copia.GetPatrulla() != nullptr, c.conPatrulla);
        if (c.conPatrulla) EXPECT_EQ(copia.GetPatrulla()->GetGestor(), &copia) << "bound again after the load";
        EXPECT_EQ(Bloque(copia), c.bloque);
    }
    Semilla("sin_configurar", {0});
}

TEST_F(GestorMovimientoTest, TheBlockRoundTripsAndRefusesDamage)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b);
    g.Espera(30);
    FlujoEscrituraMemoria escritura(256, 256);
    ASSERT_EQ(g.GrabaCarga(1, &escritura), 0);
    uint32_t longitud = 0;
    const uint8_t* datos = escritura.GetDatos(longitud);
    std::vector<uint8_t> bloque(datos, datos + longitud);
    Semilla("espera", bloque);
    Semilla("cortado", std::vector<uint8_t>(bloque.begin(), bloque.begin() + bloque.size() / 2));
    const uint32_t palabra = g.GetPalabraEstado();
    // As a world load does: the running tools are gone before the saved ones come back.
    g.LiberaDatos();
    {
        GestorMovimiento otro;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
        ASSERT_EQ(otro.GrabaCarga(0, &lectura), 0);
        EXPECT_TRUE(otro.IsConfigurado());
        EXPECT_EQ(otro.GetPalabraEstado(), palabra);
        EXPECT_EQ(otro.GetComando(), CM_ESPERA);
        ASSERT_NE(otro.GetPathTool(), nullptr);
        // The same block written again is byte for byte the one read.
        FlujoEscrituraMemoria otra(256, 256);
        ASSERT_EQ(otro.GrabaCarga(1, &otra), 0);
        uint32_t n = 0;
        const uint8_t* otros = otra.GetDatos(n);
        EXPECT_EQ(std::vector<uint8_t>(otros, otros + n), bloque);
    }
    // The object count follows the configured byte, the tag and the owner's reference.
    FlujoEscrituraMemoria referencia(64, 64);
    Bicho* nadie = nullptr;
    ASSERT_EQ(GrabaCargaBicho(1, &nadie, &referencia), 0);
    const size_t cuenta = 1 + 4 + referencia.GetLongitud();
    struct Caso {
        const char* que;
        std::function<void(std::vector<uint8_t>&)> dana;
    };
    const Caso casos[] = {
        {"opening tag", [](std::vector<uint8_t>& v) { v[1] = 'X'; }},
        {"closing tag", [](std::vector<uint8_t>& v) { v[v.size() - 1] = 'X'; }},
        {"cut short", [](std::vector<uint8_t>& v) { v.resize(v.size() - 3); }},
        {"object count past the end",
         [&](std::vector<uint8_t>& v) {
             v[cuenta] = 0xFF, v[cuenta + 1] = 0xFF, v[cuenta + 2] = 0xFF, v[cuenta + 3] = 0x0F;
         }},
        {"negative object count", [&](std::vector<uint8_t>& v) { v[cuenta + 3] = 0x80; }},
        {"command out of range", [&](std::vector<uint8_t>& v) { v[cuenta + 4 + 4] = 24; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> danado = bloque;
        c.dana(danado);
        GestorMovimiento otro;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(danado.data(), uint32_t(danado.size()));
        EXPECT_NE(otro.GrabaCarga(0, &lectura), 0);
        EXPECT_FALSE(otro.IsConfigurado());
        EXPECT_EQ(otro.GetPathTool(), nullptr);
    }
}

}  // namespace

namespace {

// A manager's path tool comes back into the pool slot it was saved from, which leaves a hole
// when the tools saved before it are gone; the pool then neither overwrites it nor loses track.
TEST_F(GestorMovimientoTest, APathToolLoadedPastAHoleKeepsThePoolWhole)
{
    PathTool* a = nullptr;
    PathTool* b = nullptr;
    ASSERT_EQ(CreaPathTool(&a), 0);
    ASSERT_EQ(CreaPathTool(&b), 0);
    ASSERT_EQ(b->Inicializa(), 0);
    ASSERT_EQ(b->GetIndicePool(), 1);
    FlujoEscrituraMemoria escritura(256, 256);
    ASSERT_EQ(b->Serializa(1, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> bloque(datos, datos + n);
    LiberaPathTool(&a);
    LiberaPathTool(&b);
    ASSERT_EQ(GetNumPathTools(), 0);

    auto* cargada = new PathTool;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
    ASSERT_EQ(cargada->Serializa(0, &lectura), 0);
    ASSERT_EQ(GetPathTool(1), cargada);
    PathTool* nueva = nullptr;
    ASSERT_EQ(CreaPathTool(&nueva), 0);
    EXPECT_EQ(nueva->GetIndicePool(), 0) << "the free slot, not the loaded tool's";
    EXPECT_EQ(GetPathTool(1), cargada);
    LiberaPathTool(&nueva);
    EXPECT_EQ(GetPathTool(0), cargada) << "the last used slot moved into the freed one";
    EXPECT_EQ(cargada->GetIndicePool(), 0);
    LiberaPathTool(&cargada);
    EXPECT_EQ(GetNumPathTools(), 0);
    EXPECT_EQ(GetPathTool(0), nullptr);
}

}  // namespace

namespace {

// The dying bicho's and the watcher's services reach the manager itself.
TEST_F(GestorMovimientoTest, TheBichosServicesDriveTheManager)
{
    ServiciosMuerteJuego muerte;
    ServiciosVigiladorJuego vigilador;
    for (const char* parte : {"motors", "navigation"}) {
        EXPECT_TRUE(muerte.IsParteLlena(parte));
        EXPECT_TRUE(vigilador.IsParteLlena(parte));
    }
    Bicho& b = Soldado({0, 0, 0}, 0);
    GestorMovimiento& g = Gestor(b);
    EXPECT_EQ(muerte.GetEstadoGestor(&g), GM_INACTIVO);
    muerte.IrAPosicion(&g, {200, 0, 0}, suelo, 5.5f, 1, 0, 0, TMOV_ALIADO);
    EXPECT_EQ(muerte.GetEstadoGestor(&g), GM_EN_CURSO);
    EXPECT_EQ(vigilador.GetEstadoGestor(&g), GM_EN_CURSO);
    EXPECT_TRUE(muerte.AdmiteAnimacionHerido(&g));
    muerte.PausaGestor(&g);
    EXPECT_EQ(muerte.GetEstadoGestor(&g), GM_INACTIVO);
    muerte.ReanudaGestor(&g);
    EXPECT_EQ(muerte.GetEstadoGestor(&g), GM_EN_CURSO);
    muerte.CancelaGestor(&g);
    EXPECT_EQ(muerte.GetEstadoGestor(&g), GM_CONSEGUIDO);

    // The watcher's turns go through the turn commands and wait on the motor.
    MotorGiro giro;
    b.SetMotor(&giro);
    struct Caso {
        const char* que;
        void (ServiciosVigiladorJuego::*gira)(GestorMovimiento*, uint32_t);
        int32_t comando;
        bool esperaGiro;  // false: the sweep first kneels, and waits for that
    };
    const Caso casos[] = {
        {"turn", &ServiciosVigiladorJuego::GirarAngulo, CM_GIRA, true},
        {"sweep", &ServiciosVigiladorJuego::GiraBarrido, CM_GIRA_BARRIDO, false},
        {"quick sweep", &ServiciosVigiladorJuego::GiraBarridoRapido, CM_GIRA_BARRIDO_RAPIDO, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        (vigilador.*c.gira)(&g, CUARTO_DE_VUELTA);
        EXPECT_EQ(g.GetComando(), c.comando);
        EXPECT_EQ(vigilador.IsPasoEsperaGiro(&g), c.esperaGiro);
        vigilador.CancelaGestor(&g);
        EXPECT_FALSE(vigilador.IsPasoEsperaGiro(&g));
        EXPECT_EQ(vigilador.GetEstadoGestor(&g), GM_CONSEGUIDO);
    }
    EXPECT_EQ(giro.rumbo, CUARTO_DE_VUELTA) << "a turn, not a sweep inside a cabin, faces the angle";
    b.SetMotor(&MotorDePrueba(b));
}

}  // namespace
