// Posture changes of the pedestrian motor: transitions played and completed, changes applied at
// once, the checks by situation and floor, the body dimensions of each posture, the change to
// swimming and the diving posture.
#include <gtest/gtest.h>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/TablaPosturas.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "data/FicheroDatos.h"

namespace {

constexpr float ALTURA_SOLDADO = 44.0f;

class PosturaPeatonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
        suelo.flags = POLIGONO_TRANSITABLE;
        suelo.geometria = &escena;
        agua.flags = POLIGONO_TRANSITABLE;
        agua.tipoTerreno = TERRENO_AGUA;
        agua.geometria = &escena;
        auto* v = new VolumenColision;
        v->SetCilindro(ALTURA_SOLDADO, 12.0f);
        yo.SetVolumenColision(v);
        yo.SetPoligono(&suelo);
        yo.SetEstadoFisico(FST_ANDANDO);
        yo.SetCargado(1);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
        // Standing, taken at once.
        EXPECT_FALSE(motor.IniciaCambioPostura(FST_ANDANDO));
        ASSERT_EQ(motor.GetActividad(), ACT_LIBRE);
        ASSERT_EQ(motor.GetModoSuelo(), SUELO_TIERRA);
    }
    float Altura() const { return yo.GetVolumenColision()->GetAltura(); }
    // Ticks until the running change ends (bounded).
    void Termina()
    {
        for (int32_t i = 0; i < 100 && motor.GetEstadoPeaton() == EP_CAMBIANDO_POSTURA; ++i) motor.InicioTick();
    }

    FicheroDatosTexto fichero;
    GeometriaEscenario escena;
    PoligonoMapa suelo;
    PoligonoMapa agua;
    Bicho yo;
    MotorPeaton motor;
};

TEST_F(PosturaPeatonTest, CrouchingPlaysTheTransitionAndLowersTheBodyAtOnce)
{
    EXPECT_FALSE(motor.PonPostura11());
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAMBIANDO_POSTURA);
    EXPECT_EQ(motor.GetActividad(), ACT_CAMBIO_POSTURA);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez(), ANIM_DE_PIE_A_EN_TIERRA);
    // The old posture stays until the animation ends, but the body is already low.
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    EXPECT_EQ(motor.GetEstadoFisicoDestino(), FST_AGACHADO);
    EXPECT_FLOAT_EQ(Altura(), 10.0f);
    EXPECT_TRUE(motor.IsSeleccionCilindro());
    EXPECT_FLOAT_EQ(motor.GetAlturaPostura(), 18.0f);
    EXPECT_FLOAT_EQ(motor.GetDesplazamientoPostura(), -6.0f);
    EXPECT_EQ(motor.GetReglaSuelo(), REGLA_AGACHADO);
    Termina();
    EXPECT_EQ(yo.GetEstadoFisico(), FST_AGACHADO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_EQ(motor.GetModoSuelo(), SUELO_AGACHADO);
    EXPECT_TRUE(motor.IsMovimientoLibre());
    EXPECT_EQ(motor.GetReglaSuelo(), REGLA_AGACHADO);
    // Standing again: the body's own height, not the record's 50.
    EXPECT_FALSE(motor.PonPosturaNormal());
    EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez(), ANIM_EN_TIERRA_A_DE_PIE);
    EXPECT_FLOAT_EQ(Altura(), 10.0f);
    Termina();
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    EXPECT_FLOAT_EQ(Altura(), ALTURA_SOLDADO);
    EXPECT_EQ(motor.GetReglaSuelo(), REGLA_DE_PIE);
}

TEST_F(PosturaPeatonTest, AStandRequestMidCrouchCompletesTheCrouchFirst)
{
    ASSERT_FALSE(motor.PonPostura11());
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_CAMBIANDO_POSTURA);
    motor.CambiaPostura(FST_ANDANDO, nullptr);
    // The crouch was applied, then the way back up started from it.
    EXPECT_EQ(yo.GetEstadoFisico(), FST_AGACHADO);
    EXPECT_EQ(motor.GetEstadoFisicoDestino(), FST_ANDANDO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAMBIANDO_POSTURA);
    EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez(), ANIM_EN_TIERRA_A_DE_PIE);
    Termina();
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
}

TEST_F(PosturaPeatonTest, APairWithoutAnimationAppliesAtOnceAndArrives)
{
    // Crouched to lying has no transition animation.
    ASSERT_FALSE(motor.PonPostura11());
    Termina();
    motor.CambiaPostura(FST_TUMBADO, nullptr);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_TUMBADO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetActividad(), ACT_POSTURA_ESTATICA);
    EXPECT_EQ(motor.GetTipoPosturaEstatica(), 2);
    EXPECT_FALSE(motor.IsMovimientoLibre());
    // The floor rule stays the one set when crouching started.
    EXPECT_EQ(motor.GetReglaSuelo(), REGLA_AGACHADO);
}

TEST_F(PosturaPeatonTest, RefusedRequestsChangeNothingButTheStateWord)
{
    suelo.flags |= POLIGONO_SOLOAGACHADO;  // no standing here
    ASSERT_FALSE(motor.PonPostura11());
    Termina();
    EXPECT_FALSE(motor.PonPosturaNormal());
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_AGACHADO);
    // Carrying a body needs to be upright.
    motor.PonPosturaConParametro(1);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_AGACHADO);
    // Immobilised, a request does nothing at all.
    motor.SetInmovilizado(true);
    EXPECT_TRUE(motor.PonPostura11());
    motor.CambiaPostura(FST_ARRODILLADO, nullptr);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_AGACHADO);
}

TEST_F(PosturaPeatonTest, PostureChecksBySituationAndFloor)
{
    // Diving is never taken by request, though a swimmer may dive into a given water polygon.
    EXPECT_FALSE(motor.PuedeAdoptarModo(FST_BUCEANDO));
    motor.FijaPostura(FST_NADANDO, nullptr);  // refused: dry floor
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    yo.SetPoligono(&agua);
    EXPECT_TRUE(motor.PuedeAdoptarModo(FST_NADANDO));
    motor.FijaPostura(FST_NADANDO, nullptr);
    ASSERT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
    EXPECT_EQ(motor.GetModoSuelo(), SUELO_AGUA);
    EXPECT_EQ(motor.GetReglaSuelo(), REGLA_NADANDO);
    EXPECT_FALSE(motor.PuedeAdoptarModo(FST_BUCEANDO));
    EXPECT_TRUE(motor.PuedeAdoptarModoEn(FST_BUCEANDO, 0, &agua));
    EXPECT_FALSE(motor.PuedeAdoptarModoEn(FST_BUCEANDO, 0, &suelo));
    EXPECT_FALSE(motor.PuedeAdoptarModo(FST_ANDANDO));
    EXPECT_FALSE(motor.PuedeAdoptarModo(FST_ARRODILLADO));
    // The cabin: always on request, never on a polygon.
    for (int32_t cabina :
         {FST_ENHABITACULO, FST_ENTRANDO_HABITACULO, FST_SALIENDO_HABITACULO, FST_EN_EXTERIOR_HABITACULO}) {
        EXPECT_TRUE(motor.PuedeAdoptarModo(uint32_t(cabina))) << cabina;
        EXPECT_FALSE(motor.PuedeAdoptarModoEn(uint32_t(cabina), 0, &suelo)) << cabina;
    }
    yo.SetPoligono(&suelo);

    struct Caso {
        int32_t postura;
        uint32_t flagsSuelo;
        bool puede;
    };
    // Upright on foot.
    const Caso casos[] = {
        {FST_ANDANDO, 0, true},
        {FST_ANDANDO, POLIGONO_SOLOAGACHADO, false},
        {FST_AGACHADO, POLIGONO_SOLOAGACHADO, true},
        {FST_ENCORVADO, 0, true},
        {FST_ARRODILLADO, 0, true},
        {FST_TUMBADO, 0, true},
        {FST_TUMBADO, POLIGONO_SOLOAGACHADO, true},
        {FST_ARRODILLADO, POLIGONO_SOLOAGACHADO, false},
        {FST_AGACHADO, POLIGONO_ALAMBRADA, false},
        {FST_LLEVANDO_ALGO, 0, true},
        {FST_VIGILANDO_VENTANA, 0, true},
        {FST_PARAPETADO_ALTO, 0, true},
        {FST_PARAPETADO_ALTO, POLIGONO_SOLO_CANIJOS, false},
        {FST_BUSCANDO_EN_VENTANA, 0, true},
        {FST_CAYENDO, 0, false},
        {FST_SALTANDO, 0, false},
    };
    // Out of the water straight onto the floor, with no animation.
    motor.FijaPostura(FST_ANDANDO, nullptr);
    ASSERT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    ASSERT_EQ(motor.GetModoSuelo(), SUELO_TIERRA);
    for (const Caso& c : casos) {
        suelo.flags = POLIGONO_TRANSITABLE | c.flagsSuelo;
        EXPECT_EQ(motor.PuedeAdoptarModo(uint32_t(c.postura)), c.puede) << c.postura << " " << c.flagsSuelo;
    }
}

TEST_F(PosturaPeatonTest, RecordsApplyTheirDimensions)
{
    // A record read as it stands keeps 50.
    EXPECT_EQ(motor.SetPosturaPorIndice(PI_DE_PIE), 0);
    EXPECT_FLOAT_EQ(Altura(), 50.0f);
    EXPECT_EQ(motor.SetPosturaPorIndice(NUM_POSTURAS), 0);
    EXPECT_FLOAT_EQ(Altura(), 0.0f);
    EXPECT_EQ(motor.AplicaPosturaActual(), 0);
    EXPECT_FLOAT_EQ(Altura(), 50.0f);
    // Searching at a window has no record of its own: everything goes to 0.
    motor.CambiaPostura(FST_BUSCANDO_EN_VENTANA, nullptr);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_BUSCANDO_EN_VENTANA);
    EXPECT_EQ(motor.GetTipoPosturaEstatica(), 9);
    EXPECT_FLOAT_EQ(Altura(), 0.0f);
    EXPECT_FLOAT_EQ(motor.GetAlturaPostura(), 0.0f);
    EXPECT_FLOAT_EQ(motor.GetDesplazamientoPostura(), 0.0f);
}

TEST_F(PosturaPeatonTest, PlacingOnAPolygonTakesThePostureAtOnce)
{
    PoligonoMapa otro;
    otro.flags = POLIGONO_TRANSITABLE;
    motor.GetPeticion().Limpia();
    motor.PonAgachadoEnPoligono({30, 40, 5}, &otro, 0x4000000u);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_AGACHADO);
    EXPECT_EQ(yo.GetPoligono(), &otro);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 40.0f);
    EXPECT_EQ(yo.GetAngulo(), 0x4000000u);
    EXPECT_EQ(motor.GetModoSuelo(), SUELO_AGACHADO);
    EXPECT_FLOAT_EQ(Altura(), 10.0f);
    EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez(), -1);  // no transition played
    motor.PonDePieEnPoligono({31, 40, 5}, &otro, 0);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    EXPECT_FLOAT_EQ(Altura(), ALTURA_SOLDADO);
    // A point of a scene with no floor under it is refused and the character stays.
    const Vector3D punto{500, 500, 0};
    EXPECT_FALSE(motor.SituaEnTierra(&punto, 0));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 31.0f);
    EXPECT_FALSE(motor.SituaEnTierra2(&punto, 0));
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
}

TEST_F(PosturaPeatonTest, AskingToSwimEntersTheWaterAtTheSurfaceOnly)
{
    struct Caso {
        const char* que;
        uint8_t terreno;
        bool nada;
    };
    for (const Caso c : {Caso{"deep water", TERRENO_AGUA, true}, Caso{"the shore", TERRENO_ORILLA, true},
                         Caso{"under water", TERRENO_SUBMARINO, false}}) {
        SCOPED_TRACE(c.que);
        SetUp();
        agua.tipoTerreno = c.terreno;
        yo.SetPoligono(&agua);
        motor.SetVelocidad(4.0f);
        motor.CambiaPostura(FST_NADANDO, nullptr);
        EXPECT_EQ(yo.GetEstadoFisico(), c.nada ? FST_NADANDO : FST_ANDANDO);
        EXPECT_EQ(motor.GetModoSuelo(), c.nada ? SUELO_AGUA : SUELO_TIERRA);
        if (c.nada) {
            EXPECT_EQ(motor.GetReglaSuelo(), REGLA_NADANDO);
            EXPECT_FLOAT_EQ(motor.GetVelocidad(), 0.0f) << "the walk ended";
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
        }
    }
}

TEST_F(PosturaPeatonTest, EnteringTheWaterElsewhereMovesTheCharacterOntoIt)
{
    PoligonoMapa lejos;
    lejos.flags = POLIGONO_TRANSITABLE | POLIGONO_PLANO;
    lejos.tipoTerreno = TERRENO_AGUA;
    lejos.c = -7.0f;
    yo.SetPoligono(&agua);
    motor.EntraANadar({30.0f, 40.0f, 99.0f}, &lejos);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
    EXPECT_EQ(yo.GetPoligono(), &lejos);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 30.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, -7.0f);
    // Refused onto dry floor, or from a static posture.
    SetUp();
    motor.EntraANadar({30.0f, 40.0f, 0.0f}, &suelo);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    SetUp();
    motor.FijaPostura(FST_ARRODILLADO, nullptr);
    ASSERT_EQ(motor.GetActividad(), ACT_POSTURA_ESTATICA);
    motor.EntraANadar({30.0f, 40.0f, 0.0f}, &agua);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ARRODILLADO);
    motor.EntraANadar({30.0f, 40.0f, 0.0f}, nullptr);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ARRODILLADO);
}

TEST_F(PosturaPeatonTest, DivingTakesTheHalfDegreeTurnStepAndTheStrokeOfItsSpeed)
{
    for (const float velocidad : {1.0f, 3.0f}) {
        SCOPED_TRACE(velocidad);
        SetUp();
        motor.SetVelocidadManualAvance(2.0f);
        yo.SetPoligono(&agua);
        motor.FijaPostura(FST_NADANDO, nullptr);
        ASSERT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
        // Swimming at that speed.
        Desplazamiento paso;
        paso.destino = yo.GetPosicion();
        paso.poligono = &agua;
        paso.dx = velocidad;
        motor.AplicaPasoPropuesto(paso);
        motor.GetPeticion().Limpia();
        ASSERT_TRUE(motor.PuedeAdoptarModoEn(FST_BUCEANDO, 0, &agua));
        motor.IniciaCambioPostura(FST_BUCEANDO);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_BUCEANDO);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_BUCEANDO);
        EXPECT_EQ(motor.GetPasoInclinacionBuceo(), 5965232u);
        EXPECT_EQ(motor.GetPeticion().GetUltimaBase(), 9);
        EXPECT_EQ(motor.GetPeticion().GetCapa2(), velocidad > 2.0f ? 44 : 43);
        // Any change clears the diving pitch and the vertical speed.
        EXPECT_FLOAT_EQ(motor.GetInclinacionBuceo(), 0.0f);
    }
}

}  // namespace
