// The bend of the long animals: the rate limits of one update, the targets a heading step gives,
// the limits read from the motor's node, and when the motor updates and hands the angles over.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/TorsionPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/FicheroDatos.h"

namespace {

constexpr float GRADO = 0.017453292f;
constexpr float TOLERANCIA = 1e-5f;

// The root's target is only set from outside, so one update moves its current angle alone.
struct CasoRitmo {
    const char* nombre;
    float aceleracion;  // degrees
    float diferencia;  // degrees, target minus current
    float movido;  // degrees moved toward the target
};

TEST(TorsionBloque, TheCurrentAngleMovesAtMostTheAccelerationThenADegreeThenSnaps)
{
    const CasoRitmo casos[] = {
        {"gap over the acceleration", 0.5f, 3.0f, 0.5f},
        {"acceleration over a gap over a degree", 5.0f, 3.0f, 1.0f},
        {"the same downward", 5.0f, -3.0f, -1.0f},
        {"half a degree snaps", 5.0f, 0.5f, 0.5f},
        {"half a degree snaps downward", 5.0f, -0.5f, -0.5f},
        {"no acceleration holds the bone", 0.0f, 3.0f, 0.0f},
    };
    for (const CasoRitmo& c : casos) {
        BloqueTorsion b;
        b.aceleracion[HUESO_RAIZ] = c.aceleracion * GRADO;
        b.actual[HUESO_RAIZ] = 10.0f * GRADO;
        b.objetivo[HUESO_RAIZ] = (10.0f + c.diferencia) * GRADO;
        ActualizaBloqueTorsion(b, 0.0f);
        EXPECT_NEAR(b.actual[HUESO_RAIZ], (10.0f + c.movido) * GRADO, TOLERANCIA) << c.nombre;
        EXPECT_NEAR(b.objetivo[HUESO_RAIZ], (10.0f + c.diferencia) * GRADO, TOLERANCIA) << c.nombre;
    }
}

// Every bone but the root: full bend beyond the saturating step, proportional below it.
BloqueTorsion BloqueDePrueba()
{
    BloqueTorsion b;
    for (int32_t i = HUESO_PECHO; i < NUM_HUESOS_TORSION; ++i) {
        b.maxTorsion[i] = (10.0f + float(i)) * GRADO;
        b.maxVelAngular[i] = 4.0f * GRADO;
        b.aceleracion[i] = 100.0f * GRADO;
    }
    return b;
}

TEST(TorsionBloque, TurningLeftAndRightGivesMirrorBendsWithChestAndNeckOpposite)
{
    for (const float pasoGrados : {2.0f, 6.0f}) {
        BloqueTorsion izquierda = BloqueDePrueba();
        BloqueTorsion derecha = BloqueDePrueba();
        ActualizaBloqueTorsion(izquierda, pasoGrados * GRADO);
        ActualizaBloqueTorsion(derecha, -pasoGrados * GRADO);
        const float fraccion = std::min(pasoGrados / 4.0f, 1.0f);
        for (int32_t i = HUESO_PECHO; i < NUM_HUESOS_TORSION; ++i) {
            const float cola = fraccion * (10.0f + float(i)) * GRADO;
            const float esperado = (i == HUESO_PECHO || i == HUESO_CUELLO) ? -cola : cola;
            EXPECT_NEAR(izquierda.objetivo[i], esperado, TOLERANCIA) << pasoGrados << " hueso " << i;
            EXPECT_NEAR(derecha.objetivo[i], -esperado, TOLERANCIA) << pasoGrados << " hueso " << i;
            // A gap under the acceleration but over a degree: one degree toward the target.
            EXPECT_NEAR(izquierda.actual[i], esperado > 0.0f ? GRADO : -GRADO, TOLERANCIA) << pasoGrados;
            EXPECT_NEAR(derecha.actual[i], -izquierda.actual[i], TOLERANCIA) << pasoGrados;
        }
        EXPECT_EQ(izquierda.actual[HUESO_RAIZ], 0.0f);
    }
}

TEST(TorsionBloque, ABoneWithoutAngularVelocityBendsFullyAtAnyStepAndStaysStraightAtNone)
{
    BloqueTorsion b = BloqueDePrueba();
    b.maxVelAngular[HUESO_COLA4] = 0.0f;
    ActualizaBloqueTorsion(b, 0.0f);
    EXPECT_EQ(b.objetivo[HUESO_COLA4], 0.0f);
    EXPECT_EQ(b.actual[HUESO_COLA4], 0.0f);
    ActualizaBloqueTorsion(b, -1e-6f);
    EXPECT_NEAR(b.objetivo[HUESO_COLA4], -16.0f * GRADO, TOLERANCIA);
}

// ---- The motor --------------------------------------------------------------------------------

class TorsionMotor : public ::testing::Test {
protected:
    void Configura(const char* claves)
    {
        ASSERT_EQ(fichero.LeeTexto((std::string("[ .ANIMALES_TORSIONABLES [ ") + claves + " ] ]").c_str(), nullptr), 0);
        yo.SetEstadoFisico(FST_ANDANDO);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0) << GetErrorMotorPeaton();
    }
    // A committed turn of `grados` this tick, then the update.
    void Gira(float grados)
    {
        Desplazamiento paso;
        paso.pasoAngulo = static_cast<int32_t>(grados * 11930464.7f);
        motor.AplicaGiroPaso(paso);
        motor.ActualizaTorsion();
    }
    FicheroDatosTexto fichero;
    Bicho yo;
    MotorPeaton motor;
};

TEST_F(TorsionMotor, TheKeysFillTheBlockOfTheKindInRadians)
{
    Configura(".TIPO COCODRILO .ACEL_TORSION_RAIZ 2 .MAX_TORSION_CUELLO 30 .MAX_VEL_ANG_TORSION_PECHO 6 "
              ".ACEL_TORSION_COLA4 3 .MAX_TORSION_COLA1 -15");
    EXPECT_EQ(motor.GetTipoTorsion(), TORSION_COCODRILO);
    const BloqueTorsion* b = motor.GetBloqueTorsion(TORSION_COCODRILO);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->aceleracion[HUESO_RAIZ], 2.0f * GRADO, TOLERANCIA);
    EXPECT_NEAR(b->maxTorsion[HUESO_CUELLO], 30.0f * GRADO, TOLERANCIA);
    EXPECT_NEAR(b->maxVelAngular[HUESO_PECHO], 6.0f * GRADO, TOLERANCIA);
    EXPECT_NEAR(b->aceleracion[HUESO_COLA4], 3.0f * GRADO, TOLERANCIA);
    EXPECT_NEAR(b->maxTorsion[HUESO_COLA1], -15.0f * GRADO, TOLERANCIA);
    EXPECT_EQ(b->maxTorsion[HUESO_COLA2], 0.0f);
    // The other kind's block stays empty.
    EXPECT_EQ(motor.GetBloqueTorsion(TORSION_MORSA)->aceleracion[HUESO_RAIZ], 0.0f);
    EXPECT_EQ(motor.GetBloqueTorsion(TORSION_NINGUNA), nullptr);
}

TEST_F(TorsionMotor, OnlyUprightSwimmingOrDivingAnimalsBend)
{
    Configura(".TIPO MORSA .ACEL_TORSION_COLA1 90 .MAX_TORSION_COLA1 20 .MAX_VEL_ANG_TORSION_COLA1 5");
    const BloqueTorsion* b = motor.GetBloqueTorsion(TORSION_MORSA);
    struct Caso {
        int32_t postura;
        bool dobla;
    } casos[] = {{FST_ANDANDO, true},
                 {FST_NADANDO, true},
                 {FST_BUCEANDO, true},
                 {FST_AGACHADO, false},
                 {FST_ENHABITACULO, false},
                 {FST_TUMBADO, false},
                 {FST_EN_EXTERIOR_HABITACULO, false}};
    for (const Caso& c : casos) {
        yo.SetEstadoFisico(FST_ANDANDO);
        Gira(0.0f);
        ASSERT_EQ(b->actual[HUESO_COLA1], 0.0f);
        yo.SetEstadoFisico(c.postura);
        Gira(10.0f);
        EXPECT_EQ(b->actual[HUESO_COLA1] != 0.0f, c.dobla) << c.postura;
    }
}

TEST_F(TorsionMotor, TheRootPitchesTowardThePoint)
{
    Configura(".TIPO MORSA");
    yo.SetPosicion({0, 0, 0}, nullptr, 0);
    const Vector3D arriba{30, 40, 50};
    EXPECT_EQ(motor.FijaTorsionRaiz(&arriba), 0);
    EXPECT_NEAR(motor.GetBloqueTorsion(TORSION_MORSA)->objetivo[HUESO_RAIZ], std::atan(1.0f), TOLERANCIA);
    const Vector3D encima{0, 0, -10};
    motor.FijaTorsionRaiz(&encima);
    EXPECT_NEAR(motor.GetBloqueTorsion(TORSION_MORSA)->objetivo[HUESO_RAIZ], -1.5707963f, TOLERANCIA);
    EXPECT_EQ(motor.FijaTorsionRaiz(nullptr), 0);
}

TEST_F(TorsionMotor, WithoutAKindNothingBends)
{
    ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
    ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
    const Vector3D punto{10, 0, 10};
    motor.FijaTorsionRaiz(&punto);
    Gira(30.0f);
    for (int32_t tipo : {TORSION_MORSA, TORSION_COCODRILO}) {
        const BloqueTorsion* b = motor.GetBloqueTorsion(tipo);
        for (int32_t i = 0; i < NUM_HUESOS_TORSION; ++i) EXPECT_EQ(b->objetivo[i], 0.0f) << tipo << " " << i;
    }
}

}  // namespace
