// A pedestrian at rest: the posture and medium a character placed in the world takes from its floor,
// the idle each resting posture asks its animator for, and the one-shot animation the motor answers
// as its current one.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "data/FicheroDatos.h"

namespace {

// The idle layer codes the motor asks for.
constexpr int32_t QUIETO_DE_PIE = 1;  // the normal walk variation's idle
constexpr int32_t QUIETO_AGACHADO = 5;
constexpr int32_t QUIETO_ENCORVADO = 16;
constexpr int32_t QUIETO_ARRODILLADO = 17;
constexpr int32_t QUIETO_TUMBADO = 21;
constexpr int32_t NADO_SIN_FLOTAR = 42;  // a swimmer without the floating idles strokes on

class ReposoPeatonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        suelo.flags = POLIGONO_TRANSITABLE;
        suelo.geometria = &escena;
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        yo.SetVolumenColision(v);
        yo.SetEstadoFisico(FST_ANDANDO);
        yo.SetCargado(1);
    }
    // The motor configured from `claves` and placed with the owner on `poligono`.
    void Coloca(const std::string& claves, PoligonoMapa* poligono)
    {
        yo.SetPoligono(poligono);
        ASSERT_EQ(fichero.LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
    }

    FicheroDatosTexto fichero;
    GeometriaEscenario escena;
    PoligonoMapa suelo;
    Bicho yo;
    MotorPeaton motor;
};

TEST_F(ReposoPeatonTest, APlacedCharacterTakesThePostureItsFloorCallsForAndItsIdle)
{
    struct Caso {
        const char* nombre;
        const char* claves;
        uint32_t flags;
        uint8_t terreno;
        int32_t fisico;
        int32_t modoSuelo;
        int32_t base;  // the idle sent at once
        int32_t capa2;
        int32_t regla;
    };
    const Caso casos[] = {
        {"firm floor", "", POLIGONO_TRANSITABLE, TERRENO_TIERRA, FST_ANDANDO, SUELO_TIERRA, QUIETO_DE_PIE, 0,
         REGLA_DE_PIE},
        {"crouch-only floor", "", POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO, TERRENO_TIERRA, FST_AGACHADO,
         SUELO_AGACHADO, QUIETO_AGACHADO, 0, REGLA_AGACHADO},
        {"wire fence", "", POLIGONO_TRANSITABLE | POLIGONO_ALAMBRADA, TERRENO_TIERRA, FST_AGACHADO, SUELO_AGACHADO,
         QUIETO_AGACHADO, 0, REGLA_AGACHADO},
        {"deep water", "", POLIGONO_TRANSITABLE, TERRENO_AGUA, FST_NADANDO, SUELO_AGUA, 0, NADO_SIN_FLOTAR,
         REGLA_NADANDO},
        {"starts crouched", ".COMIENZAAGACHADO 1", POLIGONO_TRANSITABLE, TERRENO_TIERRA, FST_AGACHADO, SUELO_AGACHADO,
         QUIETO_AGACHADO, 0, REGLA_AGACHADO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bicho otro;
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        otro.SetVolumenColision(v);
        otro.SetEstadoFisico(FST_ANDANDO);
        otro.SetCargado(1);
        PoligonoMapa p;
        p.flags = c.flags;
        p.tipoTerreno = c.terreno;
        p.geometria = &escena;
        otro.SetPoligono(&p);
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto((std::string("[ ") + c.claves + " ]").c_str(), nullptr), 0);
        MotorPeaton m;
        ASSERT_EQ(m.Configura(f.GetRaiz(), &otro), 0);
        ASSERT_EQ(m.GetActividad(), ACT_SIN_CAMBIO);
        m.Recoloca();
        EXPECT_EQ(otro.GetEstadoFisico(), c.fisico);
        EXPECT_EQ(m.GetActividad(), ACT_LIBRE);
        EXPECT_EQ(m.GetModoSuelo(), c.modoSuelo);
        EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
        EXPECT_TRUE(m.IsMovimientoLibre());
        EXPECT_EQ(m.GetReglaSuelo(), c.regla);
        EXPECT_EQ(m.GetPeticion().GetUltimaBase(), c.base);
        EXPECT_EQ(m.GetPeticion().GetUltimaCapa2(), c.capa2);
        // Sent and cleared: nothing waits for the first tick.
        EXPECT_EQ(m.GetPeticion().GetBase(), 0);
        EXPECT_EQ(m.GetPeticion().GetCapa2(), 0);
    }
}

TEST_F(ReposoPeatonTest, WithoutAFloorThePlacedCharacterKeepsItsPosture)
{
    Coloca("", nullptr);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    EXPECT_EQ(motor.GetActividad(), ACT_SIN_CAMBIO);
}

TEST_F(ReposoPeatonTest, EachRestingPostureAsksForItsOwnIdle)
{
    struct Caso {
        int32_t postura;
        int32_t actividad;
        int32_t base;
    };
    const Caso casos[] = {
        {FST_AGACHADO, ACT_LIBRE, QUIETO_AGACHADO},
        {FST_ANDANDO, ACT_LIBRE, QUIETO_DE_PIE},
        {FST_ENCORVADO, ACT_LIBRE, QUIETO_ENCORVADO},
        {FST_ANDANDO, ACT_LIBRE, QUIETO_DE_PIE},
        {FST_ARRODILLADO, ACT_POSTURA_ESTATICA, QUIETO_ARRODILLADO},
        {FST_ANDANDO, ACT_LIBRE, QUIETO_DE_PIE},
        {FST_TUMBADO, ACT_POSTURA_ESTATICA, QUIETO_TUMBADO},
    };
    Coloca("", &suelo);
    for (const Caso& c : casos) {
        motor.FijaPostura(c.postura, nullptr);
        EXPECT_EQ(yo.GetEstadoFisico(), c.postura);
        EXPECT_EQ(motor.GetActividad(), c.actividad) << c.postura;
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL) << c.postura;
        EXPECT_EQ(motor.GetPeticion().GetUltimaBase(), c.base) << c.postura;
    }
}

TEST_F(ReposoPeatonTest, ATransitionEndsOnTheIdleOfThePostureTaken)
{
    Coloca("", &suelo);
    EXPECT_FALSE(motor.PonPostura11());
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_CAMBIANDO_POSTURA);
    EXPECT_EQ(motor.GetPeticion().GetUltimaBase(), QUIETO_DE_PIE);
    for (int32_t i = 0; i < 100 && motor.GetEstadoPeaton() == EP_CAMBIANDO_POSTURA; ++i) motor.InicioTick();
    EXPECT_EQ(yo.GetEstadoFisico(), FST_AGACHADO);
    EXPECT_EQ(motor.GetPeticion().GetUltimaBase(), QUIETO_AGACHADO);
}

// ---- The current one-shot -------------------------------------------------------------------------

TEST_F(ReposoPeatonTest, TheCurrentOneShotIsTheLastTheMotorAskedForUntilItIsCancelled)
{
    Coloca("", &suelo);
    EXPECT_EQ(motor.GetAnimacionActual(), -1);
    struct Paso {
        const char* nombre;
        void (*accion)(MotorPeaton&);
        int32_t actual;
    };
    const Paso pasos[] = {
        {"asked for", [](MotorPeaton& m) { m.PonAnimacionMotor(ANIM_DE_PIE_A_EN_TIERRA, -1); },
         ANIM_DE_PIE_A_EN_TIERRA},
        {"asked for again, count kept", [](MotorPeaton& m) { m.PonAnimacionMotor(ANIM_EN_TIERRA_A_DE_PIE, 0); },
         ANIM_EN_TIERRA_A_DE_PIE},
        {"cancelled", [](MotorPeaton& m) { m.QuitaAnimacionMotor(); }, -1},
        {"asked for by a count", [](MotorPeaton& m) { m.PonAnimacionMotor(ANIM_DE_PIE_A_EN_TIERRA, 4); },
         ANIM_DE_PIE_A_EN_TIERRA},
        {"braking on its own animation",
         [](MotorPeaton& m) {
             m.SetEstado(EP_FRENANDO);
             m.PonAnimacionMotor(ANIM_CORRER_FRENADA, -1);
         },
         ANIM_CORRER_FRENADA},
        {"the braking ended", [](MotorPeaton& m) { m.TerminaActividad(); }, -1},
        {"asked for once more", [](MotorPeaton& m) { m.PonAnimacionMotor(ANIM_DE_PIE_A_EN_TIERRA, 4); },
         ANIM_DE_PIE_A_EN_TIERRA},
        {"the movement given up", [](MotorPeaton& m) { m.FinalizaMovimiento(); }, -1},
        {"asked for while helpless",
         [](MotorPeaton& m) {
             m.SetInmovilizado(true);
             m.PonAnimacionMotor(ANIM_DE_PIE_A_EN_TIERRA, 4);
         },
         -1},
        {"death on the spot",
         [](MotorPeaton& m) {
             m.SetInmovilizado(false);
             m.PonMuereSitio();
         },
         ANIM_EXPLOSION_0},
        {"cancelled while helpless", [](MotorPeaton& m) { m.QuitaAnimacionMotor(); }, ANIM_EXPLOSION_0},
    };
    for (const Paso& p : pasos) {
        p.accion(motor);
        EXPECT_EQ(motor.GetAnimacionActual(), p.actual) << p.nombre;
    }
}

TEST_F(ReposoPeatonTest, TheExplosionDeathIsTheCurrentOneShotUnlessAlreadyHelpless)
{
    for (const bool inmovilizado : {false, true}) {
        SCOPED_TRACE(inmovilizado);
        MotorPeaton m;
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto("[ ]", nullptr), 0);
        yo.SetPoligono(&suelo);
        ASSERT_EQ(m.Configura(f.GetRaiz(), &yo), 0);
        m.Recoloca();
        m.SetInmovilizado(inmovilizado);
        m.PonMuereExplosion();
        EXPECT_EQ(m.GetAnimacionMuerte(), ANIM_EXPLOSION_0);
        EXPECT_EQ(m.GetAnimacionActual(), inmovilizado ? -1 : ANIM_EXPLOSION_0);
    }
}

TEST_F(ReposoPeatonTest, TheDyingBichoAsksTheMotorForItsCurrentAnimation)
{
    ServiciosMuerteJuego muerte;
    EXPECT_EQ(muerte.GetAnimacionActual(&yo), -1) << "no motor";
    Coloca("", &suelo);
    yo.SetMotor(&motor);
    EXPECT_EQ(muerte.GetAnimacionActual(&yo), -1);
    motor.PonMuereExplosion();
    EXPECT_EQ(muerte.GetAnimacionActual(&yo), ANIM_EXPLOSION_0);
    yo.SetMotor(nullptr);
}

}  // namespace
