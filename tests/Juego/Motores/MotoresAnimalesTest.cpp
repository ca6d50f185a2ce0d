// The animal and shark motors over the demo world's exterior: the animal backs up to points behind
// it, cannot turn while it stands, turns on the spot with a ramped step, keeps out of the water
// unless amphibious and out of the deep pond always, and holds its way for a while after a change
// of medium; the shark swims straight to points above or below it and by its alignment to the
// others, bends its body with the head against the turn, and settles above its polygon when
// immobilised. Both save blocks go round and refuse bad values and short blocks. With
// BRDL_SEMILLAS_MOTORES_ANIMALES=<dir> the blocks are written there as seeds of the fuzz target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Motores/MotorAnimal.h"
#include "Juego/Motores/MotorTiburon.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

// The river's middle line in the demo exterior, and the straight piece the map follows between two
// of its column lines.
float LineaRio(float x) { return 1100.0f + 220.0f * std::sin(x / 420.0f) + 60.0f * std::sin(x / 97.0f); }
float PiezaRio(float x, float x0, float x1)
{
    return LineaRio(x0) + (LineaRio(x1) - LineaRio(x0)) * (x - x0) / (x1 - x0);
}

uint32_t Grados(double g) { return GradosVehiculo(g); }
float Radianes(float grados) { return grados * 3.14159265f * (1.0f / 180.0f); }

// An open meadow north of the river, far from houses and roads.
constexpr float PRADO_X = 300.0f, PRADO_Y = 500.0f;

class MotoresAnimalesTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        exterior = GetNumEscenarioMundo("EXTERIOR");
        ASSERT_GE(exterior, 0);
        yo.SetCargado(1);
    }
    int32_t Configura(Motor& m, const std::string& texto = "[ ]")
    {
        fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(texto.c_str(), nullptr), 0) << texto;
        return m.Configura(fichero->GetRaiz(), &yo);
    }
    PoligonoMapa* Suelo(float x, float y) { return GetPoligonoBajoPuntoMundo(exterior, Vector3D{x, y, 0.0f}); }
    // The bicho stands at (x, y) on the floor there (or `sobre` above it), facing `rumbo`.
    void Pon(Motor& m, float x, float y, uint32_t rumbo, float sobre = 0.0f)
    {
        PoligonoMapa* s = Suelo(x, y);
        ASSERT_NE(s, nullptr) << x << " " << y;
        yo.SetPosicion(Vector3D{x, y, s->GetAlturaEn(x, y) + sobre}, s, rumbo);
        m.Recoloca();
    }
    void IrA(MotorAnimal& m, float x, float y, float velocidad)
    {
        PosMundo p;
        p.x = x;
        p.y = y;
        m.SetVelocidad(velocidad);
        m.IrAPunto(&p);
    }
    void Nada(MotorTiburon& m, float x, float y, float z, float velocidad)
    {
        PosMundo p;
        p.x = x;
        p.y = y;
        p.z = z;
        m.IrAPosicion3D(&p, velocidad, 0);
    }
    int32_t Corre(Motor& m, int32_t maximo = 500)
    {
        int32_t n = 0;
        while (n < maximo && m.GetEstadoMovimiento() == MOV_EN_CURSO) {
            m.InicioTick();
            ++n;
        }
        return n;
    }
    float Distancia(float x, float y) const { return std::hypot(yo.GetPosicion().x - x, yo.GetPosicion().y - y); }

    int32_t exterior = -1;
    std::unique_ptr<FicheroDatosTexto> fichero;
    Bicho yo;
};

TEST_F(MotoresAnimalesTest, TheRegistryMakesBothMotorsAndConfigurationReadsTheirKeys)
{
    for (const char* nombre : {"MotorAnimal", "MotorTiburon"}) {
        std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre(nombre));
        ASSERT_NE(m, nullptr) << nombre;
        EXPECT_EQ(m->Configura(nullptr, nullptr), 1) << nombre;
        EXPECT_FALSE(m->IsConfigurado()) << nombre;
    }
    MotorAnimal perro;
    ASSERT_EQ(Configura(perro), 0);
    EXPECT_EQ(perro.GetColisionActiva(), MOTOR_TIPO_ANIMAL);
    EXPECT_EQ(perro.GetVelocidadAngularMaxima(), Grados(4.0));
    EXPECT_EQ(perro.GetAceleracionAngular(), Grados(0.8));
    EXPECT_EQ(perro.GetVelocidadMax(), 7.0f);
    EXPECT_EQ(perro.GetAceleracion(), 0.5f);
    EXPECT_EQ(perro.GetManiobrabilidad(), 0.5f);
    EXPECT_EQ(perro.GetTolerancia1(), 10.0f);
    EXPECT_EQ(perro.GetTolerancia2(), 15.0f);
    EXPECT_FALSE(perro.IsAnfibio());
    EXPECT_EQ(perro.GetFiltroPoligono(), &MotorAnimal::FiltroTierra);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    // The commanded speed is kept within the maximum either way.
    perro.SetVelocidad(20.0f);
    EXPECT_EQ(perro.GetVelocidad(), 7.0f);
    perro.SetVelocidad(-20.0f);
    EXPECT_EQ(perro.GetVelocidad(), -7.0f);

    MotorAnimal cocodrilo;
    ASSERT_EQ(Configura(cocodrilo, "[ .VELANGULARMAX 6 .ACELANGULAR 1.5 .VELMAX 3 .MANIOBRABILIDAD 2 .ANFIBIO 1 ]"), 0);
    EXPECT_EQ(cocodrilo.GetVelocidadAngularMaxima(), Grados(6.0));
    EXPECT_EQ(cocodrilo.GetAceleracionAngular(), Grados(1.5));
    EXPECT_EQ(cocodrilo.GetVelocidadMax(), 3.0f);
    EXPECT_EQ(cocodrilo.GetManiobrabilidad(), 2.0f);
    EXPECT_TRUE(cocodrilo.IsAnfibio());
    EXPECT_EQ(cocodrilo.GetFiltroPoligono(), &MotorAnimal::FiltroAnfibio);

    MotorTiburon tiburon;
    ASSERT_EQ(Configura(tiburon, "[ .ACEL_TORSION_CABEZA 3 .MAX_TORSION_COLA 30 .MAX_VEL_ANG_TORSION_RAIZ 9 ]"), 0);
    EXPECT_EQ(tiburon.GetColisionActiva(), MOTOR_TIPO_TIBURON);
    EXPECT_TRUE(tiburon.GetPeticion().IsVinculada());
    EXPECT_FLOAT_EQ(tiburon.GetPasoTorsion()[TORSION_CABEZA], Radianes(3.0f));
    EXPECT_FLOAT_EQ(tiburon.GetMaxTorsion()[TORSION_COLA], Radianes(30.0f));
    EXPECT_FLOAT_EQ(tiburon.GetSaturacionTorsion()[TORSION_RAIZ], Radianes(9.0f));
    EXPECT_EQ(tiburon.GetPasoTorsion()[TORSION_RAIZ], 0.0f);
    EXPECT_TRUE(tiburon.IsInicio());
    EXPECT_TRUE(tiburon.IsFinLibre());
}

TEST_F(MotoresAnimalesTest, OnlyAmphibiousAnimalsTakeWaterAndNoneTakesTheDeepPond)
{
    struct Caso {
        uint8_t terreno;
        uint32_t flags;
        bool tierra, anfibio;
    };
    const uint32_t T = POLIGONO_TRANSITABLE;
    for (const Caso& c :
         {Caso{TERRENO_TIERRA, T, true, true}, Caso{TERRENO_NIEVE, T, true, true}, Caso{TERRENO_AGUA, T, false, true},
          Caso{TERRENO_ORILLA, T, true, true}, Caso{TERRENO_SUBMARINO, T, false, false},
          Caso{TERRENO_TIERRA, 0, false, false}, Caso{TERRENO_TIERRA, T | POLIGONO_SOLOAGACHADO, false, false},
          Caso{TERRENO_TIERRA, T | POLIGONO_FUERA_MAPA, false, false},
          Caso{TERRENO_AGUA, T | POLIGONO_PROX_INTRANSITABLE, false, false},
          Caso{TERRENO_TIERRA, T | POLIGONO_INTRANSITABLE_VEHICULOS, false, false}}) {
        PoligonoMapa p;
        p.tipoTerreno = c.terreno;
        p.flags = c.flags;
        EXPECT_EQ(MotorAnimal::FiltroTierra(&p, nullptr), c.tierra) << int(c.terreno) << " " << c.flags;
        EXPECT_EQ(MotorAnimal::FiltroAnfibio(&p, nullptr), c.anfibio) << int(c.terreno) << " " << c.flags;
    }
    EXPECT_FALSE(MotorAnimal::FiltroAnfibio(nullptr, nullptr));

    // In the world: a dog stops at the river's edge; an amphibious animal swims in and out of it
    // but stops at the pond.
    const float x = 480.0f, centro = PiezaRio(x, 400.0f, 550.0f);
    ASSERT_EQ(Suelo(x, centro)->tipoTerreno, TERRENO_AGUA);
    MotorAnimal perro;
    ASSERT_EQ(Configura(perro), 0);
    Pon(perro, x, centro - 120, ANGULO_90);
    IrA(perro, x, centro + 200, 4.0f);
    Corre(perro);
    EXPECT_EQ(perro.GetEstadoMovimiento(), MOV_BLOQUEADO);
    EXPECT_EQ(perro.GetEstadoVehiculo(), ANIMAL_BLOQUEADO);
    EXPECT_NE(yo.GetPoligono()->tipoTerreno, TERRENO_AGUA);
    EXPECT_GT(yo.GetPosicion().y, centro - 80);

    const float estanqueX = 2450.0f, norte = 1150.0f;
    ASSERT_EQ(Suelo(estanqueX, 1300.0f)->tipoTerreno, TERRENO_SUBMARINO);
    MotorAnimal nutria;
    ASSERT_EQ(Configura(nutria, "[ .ANFIBIO 1 ]"), 0);
    Pon(nutria, estanqueX, norte, ANGULO_90);
    IrA(nutria, estanqueX, 1300.0f, 4.0f);
    Corre(nutria);
    EXPECT_EQ(nutria.GetEstadoMovimiento(), MOV_BLOQUEADO);
    EXPECT_LT(yo.GetPosicion().y, 1200.0f);
    EXPECT_GT(yo.GetPosicion().y, 1190.0f);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
}

// An animal is driven to a point with a speed; the go-to of a walking character (what a route
// follower asks) is refused and leaves the animal where it is.
TEST_F(MotoresAnimalesTest, AnAnimalTakesAGoToWithASpeedButNotAPedestrianGoTo)
{
    struct Caso {
        const char* que;
        bool peatonal;
        float velocidad;
        float velocidadTomada;
        int32_t estadoTras;
    } const casos[] = {
        {"a go-to with a speed", false, 4.0f, 4.0f, MOV_TERMINADO},
        {"a speed above the maximum is clamped", false, 20.0f, 7.0f, MOV_TERMINADO},
        {"a pedestrian go-to", true, 4.0f, 0.0f, MOV_PARADO},
    };
    for (const Caso& c : casos) {
        MotorAnimal m;
        ASSERT_EQ(Configura(m), 0);
        Pon(m, PRADO_X, PRADO_Y, 0);
        PosMundo p;
        p.x = PRADO_X + 120.0f;
        p.y = PRADO_Y;
        p.poligono = Suelo(p.x, p.y);
        if (c.peatonal)
            EXPECT_FALSE(m.IrAPosicion(&p, c.velocidad, 0)) << c.que;
        else
            EXPECT_EQ(m.IrAConVelocidad(&p, c.velocidad), 0) << c.que;
        EXPECT_FLOAT_EQ(m.GetVelocidad(), c.velocidadTomada) << c.que;
        Corre(m);
        for (int32_t i = 0; i < 3; ++i) m.InicioTick();
        EXPECT_EQ(m.GetEstadoMovimiento(), c.estadoTras) << c.que;
        EXPECT_LT(Distancia(c.peatonal ? PRADO_X : p.x, p.y), 3.5f) << c.que;
    }
}

TEST_F(MotoresAnimalesTest, ATargetBehindIsReachedBackingUpWithTheRearTurnedToIt)
{
    struct Caso {
        const char* que;
        float dx, dy;
    };
    for (const Caso& c : {Caso{"straight behind", -120.0f, 0.0f}, Caso{"behind and to the left", -90.0f, 70.0f},
                          Caso{"behind and to the right", -60.0f, -100.0f}}) {
        SCOPED_TRACE(c.que);
        MotorAnimal m;
        ASSERT_EQ(Configura(m, "[ .MANIOBRABILIDAD 3 ]"), 0);
        Pon(m, PRADO_X, PRADO_Y, 0);
        IrA(m, PRADO_X + c.dx, PRADO_Y + c.dy, 3.0f);
        EXPECT_EQ(m.GetVelocidadOrdenada(), -3.0f);
        EXPECT_EQ(m.GetEstadoMovimiento(), MOV_EN_CURSO);
        float antes = Distancia(PRADO_X + c.dx, PRADO_Y + c.dy);
        for (int32_t i = 0; i < 300 && m.GetEstadoMovimiento() == MOV_EN_CURSO; ++i) {
            const Vector3D desde = yo.GetPosicion();
            m.InicioTick();
            const Vector3D ahora = yo.GetPosicion();
            // Every step goes against the heading.
            const float u = std::cos(UnidadesARadianes(static_cast<int32_t>(yo.GetAngulo())));
            const float v = std::sin(UnidadesARadianes(static_cast<int32_t>(yo.GetAngulo())));
            EXPECT_LE((ahora.x - desde.x) * u + (ahora.y - desde.y) * v, 0.0f) << "tick " << i;
            const float d = Distancia(PRADO_X + c.dx, PRADO_Y + c.dy);
            EXPECT_LE(d, antes + 1e-3f) << "tick " << i;
            antes = d;
        }
        EXPECT_EQ(m.GetEstadoMovimiento(), MOV_TERMINADO);
        EXPECT_LT(Distancia(PRADO_X + c.dx, PRADO_Y + c.dy), 3.5f);
        // It ends with its back to the way it came.
        const uint32_t haciaOrigen =
            static_cast<uint32_t>(AnguloDeVector(PRADO_X - yo.GetPosicion().x, PRADO_Y - yo.GetPosicion().y));
        EXPECT_LT(DistanciaRumbos(yo.GetAngulo(), haciaOrigen), Grados(30.0));
    }
}

TEST_F(MotoresAnimalesTest, StandingStillItCannotTurnWhileDrivingAndTurnsBySpeedTimesManoeuvrability)
{
    MotorAnimal m;
    ASSERT_EQ(Configura(m, "[ .MANIOBRABILIDAD 0.5 ]"), 0);
    Pon(m, PRADO_X, PRADO_Y, 0);
    IrA(m, PRADO_X, PRADO_Y + 300.0f, 3.0f);
    ASSERT_EQ(m.GetEstadoVehiculo(), ANIMAL_HACIA_PUNTO);
    ASSERT_EQ(m.GetModuloVelocidad(), 0.0f);
    m.InicioTick();
    EXPECT_EQ(yo.GetAngulo(), 0u) << "it stood still: no turn";
    EXPECT_NEAR(yo.GetPosicion().x, PRADO_X + 3.0f, 1e-3f);
    for (int32_t i = 0; i < 5; ++i) {
        const uint32_t antes = yo.GetAngulo();
        const float v = m.GetModuloVelocidad();
        ASSERT_NEAR(v, 3.0f, 1e-3f);
        m.InicioTick();
        EXPECT_EQ(yo.GetAngulo() - antes, Grados(static_cast<double>(v) * 0.5)) << "tick " << i;
    }

    // Pushed to a stop it no longer turns either.
    m.Para();
    EXPECT_EQ(m.GetModuloVelocidad(), 0.0f);
    const uint32_t parado = yo.GetAngulo();
    IrA(m, PRADO_X - 200.0f, PRADO_Y + 300.0f, 2.0f);
    m.InicioTick();
    EXPECT_EQ(yo.GetAngulo(), parado);
}

TEST_F(MotoresAnimalesTest, ATurnOnTheSpotRampsItsStepByTheAccelerationTowardsTheRate)
{
    MotorAnimal m;
    ASSERT_EQ(Configura(m), 0);
    Pon(m, PRADO_X, PRADO_Y, 0);
    m.SetVelocidadAngular(Grados(4.0));
    m.GiraHacia(Grados(60.0));
    ASSERT_EQ(m.GetEstadoVehiculo(), ANIMAL_GIRA_A_RUMBO);
    const Vector3D donde = yo.GetPosicion();
    const double pasos[] = {0.8, 1.6, 2.4, 3.2, 4.0, 4.0};
    for (double paso : pasos) {
        const uint32_t antes = yo.GetAngulo();
        m.InicioTick();
        EXPECT_NEAR(static_cast<double>(yo.GetAngulo() - antes), static_cast<double>(Grados(paso)), 8.0) << paso;
    }
    Corre(m);
    EXPECT_EQ(m.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_LT(DistanciaRumbos(yo.GetAngulo(), Grados(60.0)), Grados(2.0));
    EXPECT_EQ(yo.GetPosicion().x, donde.x);
    EXPECT_EQ(yo.GetPosicion().y, donde.y);
    // Within two degrees there is nothing to turn.
    m.GiraHacia(Grados(61.5));
    EXPECT_EQ(m.GetEstadoVehiculo(), ANIMAL_LLEGADO);
}

TEST_F(MotoresAnimalesTest, AfterAChangeOfMediumTheRiddenAnimalHoldsItsWayUntilTheCountdownEnds)
{
    const float x = 480.0f, centro = PiezaRio(x, 400.0f, 550.0f);
    MotorAnimal m;
    ASSERT_EQ(Configura(m, "[ .ANFIBIO 1 ]"), 0);
    Pon(m, x, centro - 90, ANGULO_90);
    ASSERT_TRUE(m.Conduce(Grados(3.0), 3.0f, 5.0f, 0.0f, 2.0f));
    int32_t tick = 0;
    while (tick < 60 && yo.GetEstadoFisico() == FST_ANDANDO) {
        m.ControlManual(CONTROL_ADELANTE);
        m.InicioTick();
        ++tick;
    }
    ASSERT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
    EXPECT_EQ(yo.GetPoligono()->tipoTerreno, TERRENO_AGUA);
    EXPECT_EQ(m.GetCuentaMedio(), TICKS_CAMBIO_MEDIO);
    EXPECT_TRUE(m.IsSentidoFijado());
    // Backing out is not possible while the countdown runs; it counts down once per ridden tick.
    const Vector3D enAgua = yo.GetPosicion();
    for (int32_t i = 1; i <= 5; ++i) {
        m.ControlManual(CONTROL_ATRAS);
        m.InicioTick();
        EXPECT_EQ(m.GetCuentaMedio(), TICKS_CAMBIO_MEDIO - i);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
    }
    EXPECT_NEAR(yo.GetPosicion().y, enAgua.y, 0.5f) << "it did not back up";
    // Driven back to the bank without a rider, the countdown stands still and the step onto land
    // is refused: it stays swimming.
    ASSERT_TRUE(m.TerminaControlManual());
    IrA(m, x, centro - 100, 2.0f);
    Corre(m);
    EXPECT_EQ(m.GetCuentaMedio(), TICKS_CAMBIO_MEDIO - 5);
    EXPECT_EQ(m.GetEstadoMovimiento(), MOV_BLOQUEADO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
    EXPECT_EQ(yo.GetPoligono()->tipoTerreno, TERRENO_AGUA);

    // Ridden on until the countdown ends, it may back out onto the bank it came from.
    ASSERT_TRUE(m.Conduce(Grados(3.0), 3.0f, 5.0f, 0.0f, 2.0f));
    for (int32_t i = 0; i < 12; ++i) {
        m.ControlManual(0);
        m.InicioTick();
    }
    EXPECT_EQ(m.GetCuentaMedio(), 0);
    for (int32_t i = 0; i < 60 && yo.GetEstadoFisico() == FST_NADANDO; ++i) {
        m.ControlManual(CONTROL_ATRAS);
        m.InicioTick();
    }
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    EXPECT_NE(yo.GetPoligono()->tipoTerreno, TERRENO_AGUA);
    EXPECT_EQ(m.GetCuentaMedio(), TICKS_CAMBIO_MEDIO);
    EXPECT_FALSE(m.IsSentidoFijado()) << "it changed medium backing up";
}

// ---- The shark -------------------------------------------------------------------------------------------

TEST_F(MotoresAnimalesTest, NearVerticalTargetsAreSwumDirectlyAndOthersByTheAlignment)
{
    const float x = 780.0f, y = PiezaRio(x, 700.0f, 850.0f);
    ASSERT_EQ(Suelo(x, y)->tipoTerreno, TERRENO_AGUA);
    struct Caso {
        const char* que;
        Vector3D hacia;  // from the shark, which faces +x
        bool mueve;
    };
    for (const Caso& c :
         {Caso{"straight up", {0.0f, 0.0f, 40.0f}, true}, Caso{"steeply down ahead", {10.0f, 0.0f, -40.0f}, true},
          Caso{"steeply up behind", {-15.0f, 5.0f, 40.0f}, true}, Caso{"level ahead", {40.0f, 0.0f, 0.0f}, true},
          Caso{"level at 45 degrees", {40.0f, 40.0f, 0.0f}, true}, Caso{"level abeam", {0.0f, 40.0f, 0.0f}, false},
          Caso{"level behind", {-40.0f, 0.0f, 0.0f}, false}}) {
        SCOPED_TRACE(c.que);
        MotorTiburon m;
        ASSERT_EQ(Configura(m), 0);
        Pon(m, x, y, 0, 60.0f);
        const Vector3D p = yo.GetPosicion();
        const Vector3D meta{p.x + c.hacia.x, p.y + c.hacia.y, p.z + c.hacia.z};
        Nada(m, meta.x, meta.y, meta.z, 4.0f);
        ASSERT_EQ(m.GetEstadoTiburon(), TIBURON_LIBRE);
        m.InicioTick();
        const Vector3D q = yo.GetPosicion();
        const Vector3D paso{q.x - p.x, q.y - p.y, q.z - p.z};
        const float largo = std::sqrt(c.hacia.x * c.hacia.x + c.hacia.y * c.hacia.y + c.hacia.z * c.hacia.z);
        const Vector3D u{c.hacia.x / largo, c.hacia.y / largo, c.hacia.z / largo};
        const float horizontal = u.x * u.x + u.y * u.y;
        float factor = 1.0f;  // the share of the speed along u
        if (horizontal > 0.5f) {
            // The heading has already turned up to 4.5 degrees towards the target.
            const float h = UnidadesARadianes(static_cast<int32_t>(yo.GetAngulo()));
            const float g = (u.x * std::cos(h) + u.y * std::sin(h)) / horizontal;
            factor = g > 0.1f ? g : 0.0f;
        }
        // The first step of a go-to is blended with the (zero) velocity.
        const float esperado = 0.6f * factor * 4.0f;
        EXPECT_EQ(factor > 0.0f, c.mueve);
        EXPECT_NEAR(paso.x, u.x * esperado, 1e-3f);
        EXPECT_NEAR(paso.y, u.y * esperado, 1e-3f);
        EXPECT_NEAR(paso.z, u.z * esperado, 1e-3f);
        // Swum on, it gets there.
        Corre(m, 300);
        EXPECT_EQ(m.GetEstadoMovimiento(), MOV_TERMINADO);
        EXPECT_EQ(m.GetEstadoTiburon(), TIBURON_LLEGADO);
        EXPECT_LT(std::hypot(yo.GetPosicion().x - meta.x, yo.GetPosicion().y - meta.y), 5.0f);
    }
}

TEST_F(MotoresAnimalesTest, TheBodyBendsWithTheTurnTheHeadTheOtherWayAndSnapsWithinOneDegree)
{
    const float x = 780.0f, y = PiezaRio(x, 700.0f, 850.0f);
    MotorTiburon m;
    // Head and dorsal saturate at 9 degrees per tick, so a 4.5 degree turn bends them half way.
    ASSERT_EQ(Configura(m, "[ .ACEL_TORSION_CABEZA 3 .MAX_TORSION_CABEZA 20 .MAX_VEL_ANG_TORSION_CABEZA 9 "
                           ".ACEL_TORSION_DORSAL 3 .MAX_TORSION_DORSAL 20 .MAX_VEL_ANG_TORSION_DORSAL 9 "
                           ".ACEL_TORSION_COLA 0.5 .MAX_TORSION_COLA 10 .MAX_VEL_ANG_TORSION_COLA 2 ]"),
              0);
    Pon(m, x, y, 0, 50.0f);
    m.GiraHacia(Grados(90.0));
    ASSERT_EQ(m.GetEstadoTiburon(), TIBURON_GIRA);
    // Dorsal: 3, 6, 9, then the last degree snaps to 10. Tail (saturated at 2 degrees per tick):
    // 0.5 degrees a tick towards its maximum of 10.
    const float dorsal[] = {3.0f, 6.0f, 9.0f, 10.0f};
    for (int32_t i = 0; i < 4; ++i) {
        m.InicioTick();
        ASSERT_EQ(m.GetPasoGiro(), static_cast<int32_t>(Grados(4.5) + 0)) << i;
        EXPECT_NEAR(m.GetTorsion()[TORSION_DORSAL], Radianes(dorsal[i]), 1e-5f) << i;
        EXPECT_NEAR(m.GetTorsion()[TORSION_CABEZA], -Radianes(dorsal[i]), 1e-5f) << i;
        EXPECT_NEAR(m.GetTorsion()[TORSION_COLA], Radianes(0.5f * static_cast<float>(i + 1)), 1e-5f) << i;
        EXPECT_NEAR(m.GetTorsionObjetivo()[TORSION_COLA], Radianes(10.0f), 1e-5f);
        EXPECT_EQ(m.GetTorsion()[TORSION_ANTECOLA], 0.0f);
    }
    Corre(m);
    EXPECT_EQ(yo.GetAngulo(), Grados(90.0));
    EXPECT_EQ(m.GetEstadoTiburon(), TIBURON_LLEGADO);
}

TEST_F(MotoresAnimalesTest, ImmobilisedTheSharkSettles38AboveItsPolygonThenIgnoresEveryCommand)
{
    const float x = 780.0f, y = PiezaRio(x, 700.0f, 850.0f);
    const float fondo = Suelo(x, y)->GetAlturaEn(x, y);
    for (float sobre : {90.0f, 0.0f, 40.0f}) {
        SCOPED_TRACE(sobre);
        MotorTiburon m;
        ASSERT_EQ(Configura(m), 0);
        Pon(m, x, y, 0, sobre);
        // Swimming (the moving flag is set), then immobilised.
        Nada(m, x + 100.0f, y, fondo + sobre, 3.0f);
        m.Inmoviliza();
        ASSERT_EQ(m.GetEstadoTiburon(), TIBURON_INMOVILIZANDO);
        float z = yo.GetPosicion().z;
        const float reposo = fondo + ALTURA_REPOSO_TIBURON;
        int32_t ticks = 0;
        while (m.GetEstadoTiburon() == TIBURON_INMOVILIZANDO && ticks < 100) {
            m.InicioTick();
            ++ticks;
            if (m.GetEstadoTiburon() == TIBURON_INMOVILIZANDO) {
                EXPECT_NEAR(std::fabs(yo.GetPosicion().z - z), 3.0f, 1e-4f);
                EXPECT_LT(std::fabs(yo.GetPosicion().z - reposo), std::fabs(z - reposo));
            }
            z = yo.GetPosicion().z;
        }
        EXPECT_EQ(m.GetEstadoTiburon(), TIBURON_INMOVIL);
        EXPECT_EQ(yo.GetPosicion().z, reposo);
        EXPECT_EQ(yo.GetPosicion().x, x);
        const int32_t esperados =
            std::fabs(sobre - ALTURA_REPOSO_TIBURON) <= 4.5f
                ? 1
                : static_cast<int32_t>(std::ceil((std::fabs(sobre - ALTURA_REPOSO_TIBURON) - 4.5f) / 3.0f)) + 1;
        EXPECT_EQ(ticks, esperados);
        Nada(m, x + 100.0f, y, reposo, 3.0f);
        m.GiraHacia(Grados(90.0));
        m.Para();
        for (int32_t i = 0; i < 5; ++i) m.InicioTick();
        EXPECT_EQ(m.GetEstadoTiburon(), TIBURON_INMOVIL);
        EXPECT_EQ(yo.GetPosicion().z, reposo);
        EXPECT_EQ(yo.GetAngulo(), 0u);
    }
}

TEST_F(MotoresAnimalesTest, AnEdgeOfAnotherPolygonBlocksAGoToAcrossIt)
{
    const float x = 780.0f, y = PiezaRio(x, 700.0f, 850.0f);
    MotorTiburon m;
    ASSERT_EQ(Configura(m), 0);
    Pon(m, x, y, 0, 30.0f);
    PoligonoMapa* otro = Suelo(PRADO_X, PRADO_Y);
    ASSERT_NE(otro, yo.GetPoligono());
    PosMundo p;
    p.x = x + 50.0f;
    p.y = y;
    m.SigueCamino3D(&p, &otro->tramos[0], 3.0f, 0);
    EXPECT_EQ(m.GetEstadoTiburon(), TIBURON_BLOQUEADO);
    EXPECT_EQ(m.GetEstadoMovimiento(), MOV_BLOQUEADO);
    m.SigueCamino3D(&p, nullptr, 3.0f, 0);
    EXPECT_EQ(m.GetEstadoTiburon(), TIBURON_BLOQUEADO);
}

TEST_F(MotoresAnimalesTest, AGoToAcrossAnEdgeEndsJustInsideThePolygonBeyondIt)
{
    // The river's pieces west and east of the column line at x 850.
    const float y = PiezaRio(850.0f, 700.0f, 850.0f);
    PoligonoMapa* oeste = Suelo(845.0f, y);
    PoligonoMapa* este = Suelo(855.0f, y);
    ASSERT_NE(oeste, nullptr);
    ASSERT_NE(este, nullptr);
    ASSERT_NE(oeste, este);
    TramoPoligono* borde = oeste->BuscaTramoVecino(este);
    ASSERT_NE(borde, nullptr);
    struct Caso {
        const char* que;
        float desdeX;
        int32_t ticks;  // at most
    };
    for (const Caso& c : {Caso{"from close by, at once", 848.5f, 0}, Caso{"from afar, swimming", 790.0f, 60}}) {
        SCOPED_TRACE(c.que);
        MotorTiburon m;
        ASSERT_EQ(Configura(m), 0);
        Pon(m, c.desdeX, y, 0, 30.0f);
        ASSERT_EQ(yo.GetPoligono(), oeste);
        PosMundo p;
        p.x = 849.9f;
        p.y = y;
        p.z = yo.GetPosicion().z;
        m.SigueCamino3D(&p, borde, 3.0f, 0);
        EXPECT_LE(Corre(m), c.ticks);
        EXPECT_EQ(m.GetEstadoTiburon(), TIBURON_LLEGADO);
        EXPECT_EQ(yo.GetPoligono(), este);
        EXPECT_GT(yo.GetPosicion().x, 850.0f);
        EXPECT_LT(yo.GetPosicion().x, 851.0f);
        EXPECT_FALSE(m.IsFinLibre());
    }
}

// ---- Saves -----------------------------------------------------------------------------------------------

template <class M>
std::vector<uint8_t> Graba(M& m)
{
    return GrabaEnMemoria([&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
}

template <class M>
int32_t Carga(M& m, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
{
    return CargaDeMemoria([&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }, bytes, todo);
}

template <class M>
struct Abierto : M {
    size_t InicioPropio()
    {
        return GrabaEnMemoria([this](int32_t d, FlujoGrabaCarga* f) { return this->SerializaBase(d, f); }).size();
    }
};

template <class T>
std::vector<uint8_t> Cambia(std::vector<uint8_t> bytes, size_t donde, T valor)
{
    std::memcpy(&bytes[donde], &valor, sizeof(T));
    return bytes;
}

TEST_F(MotoresAnimalesTest, SavesGoOnWhereTheyStoppedAndRefuseBadValuesAndShortBlocks)
{
    const float x = 480.0f, centro = PiezaRio(x, 400.0f, 550.0f);
    Abierto<MotorAnimal> animal;
    ASSERT_EQ(Configura(animal, "[ .ANFIBIO 1 ]"), 0);
    Pon(animal, x, centro - 90, ANGULO_90);
    ASSERT_TRUE(animal.Conduce(Grados(3.0), 3.0f, 5.0f, 0.0f, 2.0f));
    for (int32_t i = 0; i < 30 && animal.GetCuentaMedio() == 0; ++i) {
        animal.ControlManual(CONTROL_ADELANTE | CONTROL_GIRA_IZQUIERDA);
        animal.InicioTick();
    }
    ASSERT_GT(animal.GetCuentaMedio(), 0);
    const std::vector<uint8_t> bytes = Graba(animal);
    MotorAnimal copia;
    bool todo = false;
    ASSERT_EQ(Carga(copia, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(Graba(copia), bytes);
    EXPECT_EQ(copia.GetFiltroPoligono(), &MotorAnimal::FiltroAnfibio);
    EXPECT_EQ(copia.GetCuentaMedio(), animal.GetCuentaMedio());
    EXPECT_EQ(copia.GetEstadoVehiculo(), ANIMAL_MANUAL);

    const float rx = 780.0f, ry = PiezaRio(rx, 700.0f, 850.0f);
    Abierto<MotorTiburon> tiburon;
    ASSERT_EQ(Configura(tiburon, "[ .ACEL_TORSION_DORSAL 2 .MAX_TORSION_DORSAL 20 .MAX_VEL_ANG_TORSION_DORSAL 9 ]"), 0);
    Pon(tiburon, rx, ry, 0, 40.0f);
    Nada(tiburon, rx + 60.0f, ry + 50.0f, yo.GetPosicion().z + 10.0f, 3.0f);
    for (int32_t i = 0; i < 4; ++i) tiburon.InicioTick();
    const std::vector<uint8_t> bytesTiburon = Graba(tiburon);
    MotorTiburon copiaTiburon;
    ASSERT_EQ(Carga(copiaTiburon, bytesTiburon, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(Graba(copiaTiburon), bytesTiburon);
    EXPECT_EQ(copiaTiburon.GetTorsion()[TORSION_DORSAL], tiburon.GetTorsion()[TORSION_DORSAL]);
    EXPECT_EQ(copiaTiburon.GetEstadoTiburon(), TIBURON_LIBRE);

    const size_t a0 = animal.InicioPropio(), t0 = tiburon.InicioPropio();
    // The animal's block: two states, the amphibious byte, the countdown, the latched direction.
    const size_t cuenta = a0 + 4 + 4 + 1, fijado = cuenta + 4;
    // The shark's: the state and the two flags, then velocity, target and a reserved word, the
    // vertical step and the speed.
    const size_t inicio = t0 + 4;
    // Its request record (the bound flag first) comes before the five torsion tables.
    PeticionAnimacion registro = tiburon.GetPeticion();
    const size_t peticion = bytesTiburon.size() - 5 * 20 - GrabaEnMemoria([&registro](int32_t d, FlujoGrabaCarga* f) {
                                                               return registro.Serializa(d, f);
                                                           }).size();
    struct Caso {
        const char* que;
        std::vector<uint8_t> datos;
        bool tiburon;
    };
    const std::vector<Caso> casos = {
        {"animal state 11", Cambia<int32_t>(bytes, a0, 11), false},
        {"animal paused state -1", Cambia<int32_t>(bytes, a0 + 4, -1), false},
        {"animal amphibious 2", Cambia<uint8_t>(bytes, a0 + 8, 2), false},
        {"animal countdown 18", Cambia<int32_t>(bytes, cuenta, 18), false},
        {"animal countdown -1", Cambia<int32_t>(bytes, cuenta, -1), false},
        {"animal latched direction 7", Cambia<uint8_t>(bytes, fijado, 7), false},
        {"shark state 10", Cambia<int32_t>(bytesTiburon, t0, 10), true},
        {"shark start flag 3", Cambia<uint8_t>(bytesTiburon, inicio, 3), true},
        {"shark request unbound", Cambia<uint8_t>(bytesTiburon, peticion, 0), true},
        {"shark torsion not a number", Cambia<uint32_t>(bytesTiburon, bytesTiburon.size() - 4, 0x7FC00000u), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        MotorAnimal a;
        MotorTiburon t;
        Motor* m = c.tiburon ? static_cast<Motor*>(&t) : &a;
        EXPECT_NE(CargaDeMemoria([m](int32_t d, FlujoGrabaCarga* f) { return m->Serializa(d, f); }, c.datos), 0);
        EXPECT_FALSE(m->IsConfigurado());
        EXPECT_EQ(a.GetEstadoVehiculo(), 0);
        EXPECT_EQ(t.GetEstadoTiburon(), 0);
    }
    for (const std::vector<uint8_t>* b : {&bytes, &bytesTiburon}) {
        for (size_t corte : {size_t{1}, size_t{5}, b->size() / 2}) {
            std::vector<uint8_t> cortado(b->begin(), b->end() - std::ptrdiff_t(corte));
            MotorAnimal a;
            MotorTiburon t;
            Motor* m = b == &bytesTiburon ? static_cast<Motor*>(&t) : &a;
            EXPECT_NE(CargaDeMemoria([m](int32_t d, FlujoGrabaCarga* f) { return m->Serializa(d, f); }, cortado), 0);
            EXPECT_FALSE(m->IsConfigurado());
        }
    }

    // The fuzz target's seeds: the first byte picks the motor (0 the animal, 1 the shark).
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTORES_ANIMALES"); dir != nullptr && *dir != '\0') {
        const std::filesystem::path carpeta(dir);
        std::filesystem::create_directories(carpeta);
        auto escribe = [&carpeta](const char* nombre, uint8_t cual, const std::vector<uint8_t>& v) {
            std::ofstream salida(carpeta / nombre, std::ios::binary);
            salida.put(static_cast<char>(cual));
            salida.write(reinterpret_cast<const char*>(v.data()), std::streamsize(v.size()));
        };
        MotorAnimal sinConfigurar;
        escribe("animal_montado.bin", 0, bytes);
        escribe("animal_sin_configurar.bin", 0, Graba(sinConfigurar));
        escribe("animal_cuenta_fuera.bin", 0, casos[3].datos);
        escribe("tiburon_nadando.bin", 1, bytesTiburon);
        escribe("tiburon_sin_vincular.bin", 1, casos[8].datos);
        escribe("tiburon_estado_fuera.bin", 1, casos[6].datos);
    }
}

}  // namespace
