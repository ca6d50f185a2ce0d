// Diving through the real motor: legs to a point and through a passage, their arrival, the
// overloaded diver, direct control, the depth clamp, the pitch, the dives from the shore and the
// floating body on sloping floors, and a dive saved mid-move.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

constexpr uint32_t GRADO = 11930464;
constexpr uint32_t MEDIO_GRADO = 5965232;
constexpr uint32_t SOBRECARGADO = 0x100000;  // the entity word's overload bit

// One scene, west to east along y 0 to 200: dry ground (x 0 to 100), open water (100 to 400),
// then under water a flat floor (400 to 700), a floor rising northward 0.2 a unit (700 to 900)
// and one rising 0.05 a unit (900 to 1100), all at 0 on y = 0.
class BuceoPeatonTest : public prueba::ConAnimador {
protected:
    void SetUp() override
    {
        ConAnimador::SetUp();
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 100, 200, 0).terreno = TERRENO_TIERRA;
        prueba::Caja(malla, 100, 0, 400, 200, 0).terreno = TERRENO_AGUA;
        prueba::Caja(malla, 400, 0, 700, 200, 0).terreno = TERRENO_SUBMARINO;
        demo::PoligonoSector& empinado = prueba::Caja(malla, 700, 0, 900, 200, 0);
        demo::PonPlanoPorPuntos(empinado, {700, 0, 0}, {900, 0, 0}, {700, 200, 40});
        empinado.terreno = TERRENO_SUBMARINO;
        demo::PoligonoSector& suave = prueba::Caja(malla, 900, 0, 1100, 200, 0);
        demo::PonPlanoPorPuntos(suave, {900, 0, 0}, {1100, 0, 0}, {900, 200, 10});
        suave.terreno = TERRENO_SUBMARINO;
        lista = prueba::CargaEscena(malla.Termina("BUCEO", {}));
        ASSERT_TRUE(lista);
        escena = lista->GetGeometria(0);
    }
    void TearDown() override
    {
        yo.SetAnimador(nullptr);
        ConAnimador::TearDown();
    }
    PoligonoMapa* Suelo(float x, float y) { return escena->GetPoligonoEnPunto(x, y); }
    // The soldier at the point, its motor configured (ACEL 0.4).
    void Configura(const Vector3D& p)
    {
        Figura("[ .SEC QUIETO ] [ .SEC BUCEANDO_PARAR .USAR QUIETO ]");
        auto* animador = new prueba::AnimadorAvanza;
        ASSERT_EQ(animador->ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false), 0);
        yo.SetAnimador(animador);
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        yo.SetVolumenColision(v);
        yo.SetNombre("Buzo");
        yo.SetPoligono(Suelo(p.x, p.y));
        yo.PonPosicion(p);
        yo.SetAngulo(0);
        yo.SetCargado(1);
        ASSERT_EQ(fichero.LeeTexto("[ .ACEL 0.4 ]", nullptr), 0);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
    }
    // Diving with equipment at the point, still.
    void Bucea(const Vector3D& p)
    {
        Configura(p);
        yo.SetEstadoFisico(FST_BUCEANDO);
        motor.IniciaCambioPostura(FST_BUCEANDO);
        motor.SetModoBuceo(1);
        motor.SetTipoBuceo(1);
        ASSERT_EQ(motor.GetActividad(), ACT_BUCEO);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_BUCEANDO);
    }
    // Standing on the dry ground at the point.
    void DePie(const Vector3D& p)
    {
        Configura(p);
        yo.SetEstadoFisico(FST_ANDANDO);
        EXPECT_FALSE(motor.IniciaCambioPostura(FST_ANDANDO));
        ASSERT_EQ(motor.GetActividad(), ACT_LIBRE);
    }
    void A(float x, float y, float z, float velocidad = 3.0f)
    {
        const PosMundo p{x, y, z, Suelo(x, y)};
        motor.IrAPosicion3D(&p, velocidad, 0);
    }
    void Sobrecarga(bool si)
    {
        if (si) {
            yo.PonEstado(PALABRA_ENTIDAD, SOBRECARGADO);
        } else {
            yo.QuitaEstado(PALABRA_ENTIDAD, SOBRECARGADO);
        }
    }
    const Vector3D& Pos() const { return yo.GetPosicion(); }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* escena = nullptr;
    FicheroDatosTexto fichero;
    Bicho yo;
    MotorPeaton motor;
};

// Arrival is measured in 3D: within 2 units arrived at once, a point close on the plane but well
// below is not; a leg is refused off diving or at no speed.
TEST_F(BuceoPeatonTest, ALegToAPointArrivesWithinTwoUnitsIn3D)
{
    struct Caso {
        const char* nombre;
        Vector3D desplazamiento;
        float velocidad;
        int32_t estadoMotor;
        int32_t estadoPeaton;
    };
    const Caso casos[] = {
        {"2 ahead", {2, 0, 0}, 3, MOV_TERMINADO, EP_FINALIZANDO},
        {"2 above", {0, 0, 2}, 3, MOV_TERMINADO, EP_FINALIZANDO},
        {"1.9 ahead, 5 below", {1.9f, 0, -5}, 3, MOV_EN_CURSO, EP_BUCEANDO_A_PUNTO},
        {"1.2 on every axis", {1.2f, 1.2f, 1.2f}, 3, MOV_EN_CURSO, EP_BUCEANDO_A_PUNTO},
        {"no speed", {50, 0, 0}, 0, MOV_BLOQUEADO, EP_INTERRUMPIDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bucea({500, 100, 40});
        A(500 + c.desplazamiento.x, 100 + c.desplazamiento.y, 40 + c.desplazamiento.z, c.velocidad);
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estadoPeaton);
    }
    DePie({50, 100, 0});
    A(60, 100, 0);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO) << "only a diver dives";
}

// A leg is swum tick by tick to its end: the diver comes to rest diving at the target, never under
// the floor on the way.
TEST_F(BuceoPeatonTest, ALegIsSwumToItsEnd)
{
    Bucea({450, 100, 40});
    A(600, 150, 5);
    int32_t ticks = 0;
    while (motor.GetEstadoMotor() == MOV_EN_CURSO && ticks < 200) {
        motor.InicioTick();
        EXPECT_GE(Pos().z, 0.0f);
        ++ticks;
    }
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BUCEANDO);
    EXPECT_NEAR(Pos().x, 600.0f, 3.0f);
    EXPECT_NEAR(Pos().y, 150.0f, 3.0f);
    EXPECT_NEAR(Pos().z, 5.0f, 3.0f);
    EXPECT_GT(ticks, 40) << "at 3 units a tick";
}

// A swimmer whose next step passes the target on one axis arrives there, the other axes still far.
TEST_F(BuceoPeatonTest, PassingTheTargetOnOneAxisArrives)
{
    Bucea({450, 100, 40});
    A(650, 101, 40);
    motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    // Drifting north fast: the blended step passes y = 101 with x still 190 away.
    motor.SetVectorVelocidad({0.0f, 5.0f});
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BUCEANDO);
    EXPECT_LT(Pos().x, 460.0f);
}

// The diving pitch: sin(v pi / 4) x 70 degrees, the speed limited to 2 either way, and the model
// follows it by a tenth a tick.
TEST_F(BuceoPeatonTest, ThePitchFollowsTheVerticalSpeedUpToSeventyDegrees)
{
    const struct {
        float v;
        double grados;
    } casos[] = {{0, 0}, {1, 49.4975}, {2, 70}, {5, 70}, {-1, -49.4975}, {-2, -70}, {-9, -70}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.v);
        EXPECT_NEAR(static_cast<int32_t>(MotorPeaton::InclinacionPorVelocidad(c.v)) / static_cast<double>(GRADO),
                    c.grados, 1e-3);
    }
    Bucea({500, 100, 10});
    A(500, 100, 200);
    motor.InicioTick();
    const float primera = motor.GetInclinacionBuceo();
    EXPECT_NEAR(primera, 0.1f * 70.0f * 3.14159265f / 180.0f, 1e-3f) << "3 up a tick is past the limit";
    motor.InicioTick();
    EXPECT_NEAR(motor.GetInclinacionBuceo(), 0.9f * primera + 0.1f * primera * 10.0f, 1e-3f);
}

// An overloaded diver given any go-to or direct-control order is carried up instead, 1.3 a tick,
// and takes orders again once the load is gone.
TEST_F(BuceoPeatonTest, AnOverloadedDiverRises)
{
    const PosMundo punto{600, 100, 5, nullptr};
    struct Caso {
        const char* nombre;
        void (*orden)(MotorPeaton&, const PosMundo&);
    };
    const Caso casos[] = {
        {"to a point", [](MotorPeaton& m, const PosMundo& p) { m.IrAPosicion3D(&p, 3, 0); }},
        {"through a passage", [](MotorPeaton& m, const PosMundo& p) { m.SigueCamino3D(&p, nullptr, 3, 0); }},
        {"direct control", [](MotorPeaton& m, const PosMundo&) { m.Conduce(GRADO, 3, 2, 0, 0); }},
        {"forward", [](MotorPeaton& m, const PosMundo&) { m.ControlAdelante(); }},
        {"left", [](MotorPeaton& m, const PosMundo&) { m.ControlGiraIzquierda(); }},
        {"right", [](MotorPeaton& m, const PosMundo&) { m.ControlGiraDerecha(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bucea({500, 100, 10});
        Sobrecarga(true);
        c.orden(motor, punto);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_BUCEO_INICIO);
        EXPECT_FLOAT_EQ(motor.GetVelocidadVertical(), 1.3f);
        for (int32_t i = 0; i < 3; ++i) motor.InicioTick();
        EXPECT_NEAR(Pos().z, 10.0f + 3 * 1.3f, 1e-4f);
        EXPECT_FLOAT_EQ(Pos().x, 500.0f);
        Sobrecarga(false);
    }
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BUCEANDO) << "unloaded, it dives again";
    // Overloaded on its way to a point: the leg is given up at the next tick and it rises.
    Bucea({450, 100, 10});
    A(650, 100, 10);
    Sobrecarga(true);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BUCEO_INICIO);
}

// Direct control: a held turn speeds up half a degree a tick until it is within 2 degrees of the
// manual rate, then turns at that rate; the left key turns left going forward.
TEST_F(BuceoPeatonTest, DirectControlTurnRampsUpToItsRate)
{
    Bucea({550, 100, 50});
    ASSERT_TRUE(motor.Conduce(10 * GRADO, 3, 2, 0, 0));
    EXPECT_FALSE(motor.Conduce(10 * GRADO, 3, 2, 0, 0)) << "already on";
    uint32_t ultimo = 0;
    uint32_t rumbo = yo.GetAngulo();
    bool alcanzado = false;
    for (int32_t i = 0; i < 30; ++i) {
        motor.ControlManual(CONTROL_GIRA_IZQUIERDA);
        motor.InicioTick();
        uint32_t giro = 0;
        motor.GetVelocidadAngularActual(&giro);
        if (!alcanzado && giro != 10 * GRADO) {
            EXPECT_EQ(giro, ultimo + MEDIO_GRADO) << "tick " << i;
        } else {
            alcanzado = true;
            EXPECT_EQ(giro, 10 * GRADO) << "tick " << i;
            EXPECT_LE(10 * GRADO - ultimo, 2 * GRADO + 1) << "jumps only from within 2 degrees";
        }
        EXPECT_EQ(yo.GetAngulo() - rumbo, giro) << "turns left";
        rumbo = yo.GetAngulo();
        ultimo = giro;
    }
    EXPECT_TRUE(alcanzado);
    // Released, the turn halves a tick.
    motor.InicioTick();
    uint32_t giro = 0;
    motor.GetVelocidadAngularActual(&giro);
    EXPECT_EQ(giro, 5 * GRADO);
}

// Direct control: the forward key accelerates the diver along its facing up to the manual speed,
// the step blended with the last; released, the step dies away.
TEST_F(BuceoPeatonTest, DirectControlThrustRampsUpAndDiesAway)
{
    Bucea({420, 100, 50});
    ASSERT_TRUE(motor.Conduce(10 * GRADO, 3, 2, 0, 0));
    float anterior = 0.0f;
    for (int32_t i = 0; i < 60; ++i) {
        motor.ControlManual(CONTROL_ADELANTE);
        motor.InicioTick();
        const float v = motor.GetModuloVelocidad();
        EXPECT_LE(v, 3.0f + 1e-4f);
        EXPECT_GE(v, anterior - 1e-5f) << "tick " << i;
        if (i == 0) EXPECT_NEAR(v, 0.2f * 1.5f * 0.4f, 1e-5f) << "1.5 ACEL, a fifth of it the first tick";
        anterior = v;
    }
    EXPECT_NEAR(anterior, 3.0f, 0.05f);
    EXPECT_NEAR(motor.GetVectorVelocidad()->y, 0.0f, 1e-4f) << "along the facing";
    EXPECT_FLOAT_EQ(Pos().z, 50.0f) << "no vertical input";
    for (int32_t i = 0; i < 5; ++i) {
        motor.InicioTick();
        const float v = motor.GetModuloVelocidad();
        EXPECT_NEAR(v, anterior * (0.8f + 0.2f * 0.7f), 1e-3f);
        anterior = v;
    }
}

// Descending under direct control the diver stops 1 unit above the floor.
TEST_F(BuceoPeatonTest, ADiverStaysOneUnitAboveTheFloor)
{
    Bucea({550, 100, 6});
    ASSERT_TRUE(motor.Conduce(10 * GRADO, 3, 2, 0, 0));
    for (int32_t i = 0; i < 40; ++i) {
        motor.ControlManual(CONTROL_LATERAL_DERECHA);
        motor.InicioTick();
        EXPECT_GE(Pos().z, 1.0f - 1e-5f) << "tick " << i;
    }
    EXPECT_FLOAT_EQ(Pos().z, 1.0f);
    EXPECT_FALSE(motor.IsVerticalManual()) << "the input ends at the floor";
    EXPECT_LT(motor.GetInclinacionBuceo(), 0.0f) << "pitched down on the way";
}

// The leg through a passage: across the edge into the next polygon, the move ends there; refused
// from a polygon that is not the edge's.
TEST_F(BuceoPeatonTest, ALegThroughAPassageEndsBeyondIt)
{
    Bucea({650, 100, 30});
    PoligonoMapa* suelo = Suelo(650, 100);
    TramoPoligono& paso = prueba::Tramo(*suelo, 700, 0, 700, 200);
    const PosMundo punto{705, 100, 30, Suelo(705, 100)};
    motor.SigueCamino3D(&punto, &paso, 3, 0);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BUCEANDO_POR_PASO);
    for (int32_t i = 0; i < 40 && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPoligono(), paso.vecino);
    EXPECT_GT(Pos().x, 700.0f);

    Bucea({800, 100, 50});
    motor.SigueCamino3D(&punto, &paso, 3, 0);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO) << "the edge is not on its floor";
}

// A dive from the shore: the flight moves the character only over water; either way the dive
// ends swimming at its target when the walk there succeeds.
TEST_F(BuceoPeatonTest, ADiveOverLandDoesNotMoveDuringTheFlight)
{
    const struct {
        const char* nombre;
        float x;
        float xVuelo;
    } casos[] = {{"over water", 80, 130}, {"over land", 20, 20}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        DePie({c.x, 100, 0});
        motor.SetPosReferencia({150, 100, 0});
        motor.PonZambullida();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_AGUA_ZAMBULLIDA);
        motor.InicioTick();
        EXPECT_FLOAT_EQ(Pos().x, c.xVuelo) << "the flight";
        motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_FLOAT_EQ(Pos().x, 150.0f);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
        EXPECT_EQ(yo.GetPoligono(), Suelo(150, 100));
    }
}

// Before a dive the character turns to the water; facing it, the dive starts.
TEST_F(BuceoPeatonTest, TheApproachTurnsThenDives)
{
    DePie({80, 100, 0});
    yo.SetAngulo(0x40000000u);
    motor.SetAnguloDestino(0);
    motor.SetVelocidadAngular(30 * GRADO);
    ASSERT_TRUE(motor.SetEstado(EP_AGUA_ZAMBULLIDA_APROXIMA));
    motor.InicioTick();
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_AGUA_ZAMBULLIDA_APROXIMA);
    motor.InicioTick();
    EXPECT_LT(DiferenciaAngulos(yo.GetAngulo(), 0), GRADO) << "within a degree of the water";
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_AGUA_ZAMBULLIDA);
}

// An overloaded body under a floor: on a flat floor or one rising 0.1 a unit or less it is lifted
// straight onto it; under a steeper one it slides downhill by 0.5 / slope onto the floor there.
TEST_F(BuceoPeatonTest, FloatingBodiesOnSlopes)
{
    const struct {
        const char* nombre;
        float x;
        float pendiente;
        float y;
    } casos[] = {{"flat", 550, 0.0f, 100}, {"gentle", 1000, 0.05f, 100}, {"steep", 800, 0.2f, 100 - 0.5f / 0.2f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bucea({c.x, 100, 10});
        yo.PonPosicion({c.x, 100, 100 * c.pendiente - 5});
        Sobrecarga(true);
        motor.ControlAdelante();
        motor.InicioTick();
        EXPECT_FLOAT_EQ(Pos().x, c.x);
        EXPECT_NEAR(Pos().y, c.y, 1e-4f);
        EXPECT_NEAR(Pos().z, c.y * c.pendiente, 1e-4f);
        Sobrecarga(false);
    }
}

// A dive saved mid-leg loads into a fresh motor that swims on exactly as the first.
TEST_F(BuceoPeatonTest, ALegSavedMidMoveGoesOnAlike)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    Bucea({450, 100, 40});
    ASSERT_TRUE(motor.Conduce(10 * GRADO, 3, 2, 0, 0));
    motor.TerminaControlManual();
    A(620, 140, 12);
    for (int32_t i = 0; i < 5; ++i) motor.InicioTick();
    const auto graba = [](MotorPeaton& m) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
    };
    const std::vector<uint8_t> bloque = graba(motor);
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON")) {
        std::ofstream salida(std::string(dir) + "/peaton_buceando", std::ios::binary);
        salida.write(reinterpret_cast<const char*>(bloque.data()), static_cast<std::streamsize>(bloque.size()));
    }
    const Vector3D guardada = Pos();
    const uint32_t rumbo = yo.GetAngulo();
    std::vector<Vector3D> recorrido;
    for (int32_t i = 0; i < 10; ++i) {
        motor.InicioTick();
        recorrido.push_back(Pos());
    }
    yo.PonPosicion(guardada);
    yo.SetAngulo(rumbo);
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bloque), 0);
    EXPECT_EQ(graba(cargado), bloque);
    EXPECT_EQ(cargado.GetEstadoPeaton(), EP_BUCEANDO_A_PUNTO);
    for (const Vector3D& p : recorrido) {
        cargado.InicioTick();
        EXPECT_FLOAT_EQ(Pos().x, p.x);
        EXPECT_FLOAT_EQ(Pos().y, p.y);
        EXPECT_FLOAT_EQ(Pos().z, p.z);
    }
}

// The demo world: the pond of the exterior (surface at -45) leads down to "FONDO_ESTANQUE",
// whose floor lies at -145.
class BuceoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        ASSERT_NE(motor, nullptr);
    }
    // The commando diving with equipment at the point of the scenario, facing `rumbo`, under
    // direct control.
    void Bucea(const char* escenario, const Vector3D& p, uint32_t rumbo)
    {
        GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(GetNumEscenarioMundo(escenario));
        ASSERT_NE(g, nullptr);
        PoligonoMapa* suelo = g->GetPoligonoEnPunto(p.x, p.y);
        ASSERT_NE(suelo, nullptr);
        comando->SetPosicion(p, suelo, rumbo);
        comando->SetEstadoFisico(FST_BUCEANDO);
        motor->IniciaCambioPostura(FST_BUCEANDO);
        motor->SetModoBuceo(1);
        motor->SetTipoBuceo(1);
        ASSERT_EQ(motor->GetActividad(), ACT_BUCEO);
        ASSERT_TRUE(motor->Conduce(10 * GRADO, 3, 2, 0, 0));
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    MotorPeaton* motor = nullptr;
};

// Rising under direct control the diver stops at the surface, and the input ends there.
TEST_F(BuceoDemo, ADiverNeverRisesAboveTheSurface)
{
    Bucea("FONDO_ESTANQUE", {2450, 1300, -60}, 0);
    for (int32_t i = 0; i < 40; ++i) {
        motor->ControlManual(CONTROL_LATERAL_IZQUIERDA);
        motor->InicioTick();
        EXPECT_LE(comando->GetPosicion().z, -45.0f) << "tick " << i;
    }
    EXPECT_FLOAT_EQ(comando->GetPosicion().z, -45.0f);
    EXPECT_GT(motor->GetInclinacionBuceo(), 0.0f) << "pitched up on the way";
}

// Where the surface lies below the floor (the grass beside the pond) a diver asked down stays
// where it is and turns toward the deeper floor; with none deeper it keeps its heading.
TEST_F(BuceoDemo, WithNoWaterADiverTurnsTowardTheDeeperFloorAndStays)
{
    const struct {
        const char* nombre;
        float x;
        bool gira;
    } casos[] = {{"beside the pond", 2389.9f, true}, {"on open grass", 2300, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bucea("EXTERIOR", {c.x, 1300, 0}, 90 * GRADO);
        motor->ControlManual(CONTROL_LATERAL_DERECHA);
        motor->InicioTick();
        EXPECT_FLOAT_EQ(comando->GetPosicion().x, c.x);
        EXPECT_FLOAT_EQ(comando->GetPosicion().z, 0.0f);
        const uint32_t rumbo = 90 * GRADO - (c.gira ? motor->GetVelAngularMax() : 0);
        EXPECT_LT(DiferenciaAngulos(comando->GetAngulo(), rumbo), 2u) << "toward the pond, east";
        EXPECT_FLOAT_EQ(motor->GetVelocidadVertical(), 0.0f);
        motor->TerminaControlManual();
    }
}

// Gone under after a fall, the diver sinks slower and slower (never onto the floor) and, settled,
// rises to the surface of the exterior.
TEST_F(BuceoDemo, SettledAfterGoingUnderTheDiverRises)
{
    GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(GetNumEscenarioMundo("FONDO_ESTANQUE"));
    ASSERT_NE(g, nullptr);
    motor->PonBuceandoAlCaer({2450, 1300, -130}, g->GetPoligonoEnPunto(2450, 1300), 0, -4.0f);
    ASSERT_EQ(motor->GetEstadoPeaton(), EP_BUCEO_PARANDO);
    int32_t ticks = 0;
    float z = comando->GetPosicion().z;
    while (motor->GetEstadoPeaton() == EP_BUCEO_PARANDO && ticks < 50) {
        motor->InicioTick();
        EXPECT_GE(comando->GetPosicion().z, -144.0f);
        EXPECT_LE(comando->GetPosicion().z, z) << "tick " << ticks;
        z = comando->GetPosicion().z;
        ++ticks;
    }
    EXPECT_EQ(motor->GetEstadoPeaton(), EP_EMERGIENDO);
    EXPECT_EQ(motor->GetEstadoMotor(), MOV_EN_CURSO);
    EXPECT_GT(ticks, 5);
    EXPECT_LT(z, -130.0f);
}

}  // namespace
