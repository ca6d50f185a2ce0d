// The pedestrian motor's tick: carriers, the diver's bubbles, giving way to a touching companion,
// the crouched character's wall probe, the running lean, and the contacts forgotten at its end.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/FicheroDatos.h"

namespace {

class TickPeatonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
        suelo.flags = POLIGONO_TRANSITABLE;
        suelo.geometria = &escena;
        Prepara(yo, &suelo);
        Prepara(otro, &suelo);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
        EXPECT_FALSE(motor.IniciaCambioPostura(FST_ANDANDO));
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
        ASSERT_EQ(motor.GetActividad(), ACT_LIBRE);
    }
    static void Prepara(Bicho& b, PoligonoMapa* poligono)
    {
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        b.SetVolumenColision(v);
        b.SetPoligono(poligono);
        b.SetEstadoFisico(FST_ANDANDO);
        b.SetCargado(1);
    }

    FicheroDatosTexto fichero;
    GeometriaEscenario escena;
    PoligonoMapa suelo;
    Bicho yo;
    Bicho otro;
    Bicho barca;
    MotorPeaton motor;
};

TEST_F(TickPeatonTest, CarriersByPostureCode)
{
    struct Caso {
        int32_t postura;
        int32_t modo;
        bool sigueActuando;  // runs its handler and sends its requests
    };
    for (const Caso c : {Caso{FST_ENHABITACULO, ACT_HABITACULO, false}, Caso{33, ACT_HABITACULO, false},
                         Caso{34, ACT_HABITACULO, false}, Caso{39, ACT_MONTADO, true}}) {
        SCOPED_TRACE(c.postura);
        SetUp();
        yo.SetEstadoFisico(c.postura);
        yo.PonPortador(&barca);
        motor.InicioTick();
        EXPECT_TRUE(motor.IsABordo());
        EXPECT_EQ(motor.GetActividad(), c.modo);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL) << "boarding rests the character";
        if (c.postura == 39) EXPECT_FALSE(motor.IsPuedeEsperar());
        // A state with a handler and a request made while aboard.
        ASSERT_TRUE(motor.SetEstado(EP_PREPARADO));
        motor.GetPeticion().PonCapa2(22);
        motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_PREPARADO) << "boarding rests only once";
        EXPECT_EQ(motor.GetActividad(), c.modo);
        EXPECT_EQ(motor.GetPeticion().GetUltimaCapa2() == 22, c.sigueActuando);
        EXPECT_EQ(motor.GetPeticion().GetCapa2() == 0, c.sigueActuando) << "a sent request is cleared";
        // Leaving takes effect on the first tick without a carrier.
        yo.PonPortador(nullptr);
        yo.SetEstadoFisico(FST_ANDANDO);
        motor.InicioTick();
        EXPECT_FALSE(motor.IsABordo());
    }
}

TEST_F(TickPeatonTest, BubblesEvery76TicksUnderWaterOnly)
{
    yo.SetEstadoFisico(FST_BUCEANDO);
    // Up to the first bubble (the seeded phase), then a whole period.
    int32_t ticks = 0;
    while (motor.GetTemporizadorBurbujas() != 75 && ticks < 100) {
        motor.InicioTick();
        ++ticks;
    }
    ASSERT_LE(ticks, 76);
    int32_t periodo = 0;
    do {
        motor.InicioTick();
        ++periodo;
    } while (motor.GetTemporizadorBurbujas() != 75 && periodo < 200);
    EXPECT_EQ(periodo, 76);
    for (int32_t i = 0; i < 10; ++i) motor.InicioTick();
    EXPECT_EQ(motor.GetTemporizadorBurbujas(), 65u);
    // Out of the water the timer waits, and goes on from there when the character dives again.
    yo.SetEstadoFisico(FST_NADANDO);
    for (int32_t i = 0; i < 30; ++i) motor.InicioTick();
    EXPECT_EQ(motor.GetTemporizadorBurbujas(), 65u);
    yo.SetEstadoFisico(FST_BUCEANDO);
    motor.InicioTick();
    EXPECT_EQ(motor.GetTemporizadorBurbujas(), 64u);
}

TEST_F(TickPeatonTest, GivesWayToATouchingCompanionOnlyAtRest)
{
    struct Caso {
        const char* que;
        int32_t bandoOtro;
        bool opcion;  // the companion-wait enable
        int32_t estadoInicial;
        bool cede;
    };
    yo.SetBandoActual(0);
    for (const Caso c : {
             Caso{"same side, at rest", 0, true, EP_NORMAL, true},
             Caso{"a neutral, at rest", 2, true, EP_NORMAL, true},
             Caso{"the other side", 1, true, EP_NORMAL, false},
             Caso{"waiting not enabled", 0, false, EP_NORMAL, false},
             Caso{"walking: a handler runs", 0, true, EP_ANDANDO_A_PUNTO, false},
         }) {
        SCOPED_TRACE(c.que);
        SetUp();
        yo.SetBandoActual(0);
        otro.SetBandoActual(c.bandoOtro);
        motor.SetOpcionRuta(c.opcion ? 1 : 0);
        if (c.estadoInicial != EP_NORMAL) ASSERT_TRUE(motor.SetEstado(c.estadoInicial));
        // The contact pass of the previous tick.
        motor.AnadeContactoActivo(&otro);
        ASSERT_EQ(motor.GetContactosActivos().GetCuenta(), 1);
        motor.InicioTick();
        EXPECT_EQ(motor.GetContadorA(), 1);
        EXPECT_EQ(motor.GetEstadoPeaton() == EP_PREPARADO, c.cede);
        EXPECT_EQ(motor.GetContactosActivos().GetCuenta(), 0) << "the contacts are forgotten at the end";
    }
}

TEST_F(TickPeatonTest, TouchersOfLowerRankCountTwice)
{
    yo.SetTipoColision(4);
    otro.SetTipoColision(2);
    Bicho tercero;
    Prepara(tercero, &suelo);
    tercero.SetTipoColision(4);
    Bicho llevado;
    Prepara(llevado, &suelo);
    llevado.SetTipoColision(2);
    llevado.PonPortador(&barca);
    motor.AnadeContactoPasivo(&otro);
    motor.AnadeContactoPasivo(&tercero);
    motor.AnadeContactoPasivo(&llevado);
    ASSERT_EQ(motor.GetContactosPasivos().GetCuenta(), 3);
    motor.InicioTick();
    EXPECT_EQ(motor.GetContadorA(), 0);
    // The more solid one without a carrier counts once more; the carried one and the equal once.
    EXPECT_EQ(motor.GetContadorB(), 4);
    EXPECT_EQ(motor.GetContactosPasivos().GetCuenta(), 0);
}

// A crouched character in a room whose wall is at x = 0, facing +x: the probe runs 35 behind.
class SondaDetrasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 100, 0);
        lista = prueba::CargaEscena(malla.Termina("SALA", {}));
        ASSERT_TRUE(lista);
        ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
    }
    void Situa(float x)
    {
        PoligonoMapa* sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        yo.SetVolumenColision(v);
        yo.SetPoligono(sala);
        yo.PonPosicion({x, 50.0f, 0.0f});
        yo.SetAngulo(0);
        yo.SetEstadoFisico(FST_AGACHADO);
        yo.SetCargado(1);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
        EXPECT_FALSE(motor.IniciaCambioPostura(FST_AGACHADO));
        motor.SetOpcionRuta(1);
        motor.SetPuedeEsperar(true);
    }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    FicheroDatosTexto fichero;
    Bicho yo;
    MotorPeaton motor;
};

TEST_F(SondaDetrasTest, AWallTwentyBehindTurnsTheCrouchedBody)
{
    Situa(20.0f);
    motor.CompruebaBordeAgua();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESPERA_CONFIGURADO);
    // The walk stops just inside the wall.
    EXPECT_NEAR(motor.GetRazonSonda(), 0.99f * 20.0f / 35.0f, 0.01f);
}

TEST_F(SondaDetrasTest, NothingWithTheWallFortyBehindOrWhenNotStill)
{
    Situa(40.0f);
    motor.CompruebaBordeAgua();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_FLOAT_EQ(motor.GetRazonSonda(), 0.0f);
    // Standing, or without the companion-wait enable, the probe does not run.
    Situa(20.0f);
    yo.SetEstadoFisico(FST_ANDANDO);
    motor.CompruebaBordeAgua();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    Situa(20.0f);
    motor.SetOpcionRuta(0);
    motor.CompruebaBordeAgua();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
}

TEST_F(SondaDetrasTest, TheTickRunsTheProbeOnAStillCharacter)
{
    Situa(20.0f);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESPERA_CONFIGURADO);
}

TEST(InclinacionPeaton, StepsTowardItsTargetAndSnapsToZero)
{
    struct Caso {
        float desde;
        float objetivo;
        float queda;
    };
    for (const Caso c : {
             Caso{0.0f, 1.0f, 0.2f},
             Caso{0.0f, -1.0f, -0.2f},
             Caso{0.9f, 1.0f, 1.0f},  // clamped
             Caso{1.0f, 0.0f, 0.8f},
             Caso{0.25f, 0.0f, 0.0f},  // below 0.1: snapped
             Caso{0.1f, 0.0f, 0.0f},  // would cross 0: snapped
             Caso{-0.15f, 0.0f, 0.0f},
             Caso{0.15f, -1.0f, -0.05f},  // a non-zero target does not snap
             Caso{0.5f, 0.5f, 0.5f},
         }) {
        SCOPED_TRACE(testing::Message() << c.desde << " -> " << c.objetivo);
        MotorPeaton motor;
        motor.SetInclinacion(c.desde);
        motor.SetInclinacionObjetivo(c.objetivo);
        motor.AvanzaInclinacion();
        EXPECT_NEAR(motor.GetInclinacion(), c.queda, 1e-5f);
    }
}

TEST_F(TickPeatonTest, ShortCountdownForgetsItsPolygon)
{
    motor.IniciaCuentaCorta(3, &suelo);
    motor.InicioTick();
    motor.InicioTick();
    EXPECT_EQ(motor.GetPoligonoCuentaCorta(), &suelo);
    motor.InicioTick();
    EXPECT_EQ(motor.GetPoligonoCuentaCorta(), nullptr);
}

}  // namespace
