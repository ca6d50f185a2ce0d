// The pedestrian motor's tick: carriers, the diver's bubbles, giving way to a touching companion,
// the crouched character's wall probe, the running lean, pushes from outside and the ends of a
// knock-down, and the contacts forgotten at its end.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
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
        // A state with a handler (one that has nothing left to do) and a request made while aboard.
        ASSERT_TRUE(motor.SetEstado(EP_MUERE_SITIO));
        motor.SetCuentaAnimacion(0);
        motor.GetPeticion().PonCapa2(22);
        motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERE_SITIO) << "boarding rests only once";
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

// A motor whose pushes of the tick are the test's.
class MotorEmpujado : public MotorPeaton {
public:
    bool IsEmpujadoDesdeFuera() override
    {
        SetEmpuje(empuje);
        ++consultas;
        return empujado;
    }
    bool empujado = false;
    Punto2D empuje;
    int32_t consultas = 0;
};

// A standing character in the room of the probe tests, pushed from outside.
class EmpujePeatonTest : public SondaDetrasTest {
protected:
    void Coloca(float x)
    {
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        yo.SetVolumenColision(v);
        yo.SetPoligono(sala);
        yo.PonPosicion({x, 50.0f, 0.0f});
        yo.SetAngulo(0);
        yo.SetEstadoFisico(FST_ANDANDO);
        yo.SetCargado(1);
        ASSERT_EQ(empujado.Configura(fichero.GetRaiz(), &yo), 0);
        empujado.Recoloca();
        EXPECT_FALSE(empujado.IniciaCambioPostura(FST_ANDANDO));
    }

    PoligonoMapa* sala = nullptr;
    MotorEmpujado empujado;
};

TEST_F(EmpujePeatonTest, AnOutsidePushMovesTheCharacterAndEndsAMovement)
{
    struct Caso {
        const char* que;
        int32_t estado;
        bool empujado;
        float x;  // where it starts
        float dx;
        float xFinal;
        bool abandona;  // the movement given up
    };
    const Caso casos[] = {
        {"at rest", EP_NORMAL, true, 100.0f, 2.0f, 102.0f, false},
        {"walking", EP_ANDANDO_A_PUNTO, true, 100.0f, -3.0f, 97.0f, true},
        {"waiting for a companion", EP_PREPARADO, true, 100.0f, 2.0f, 102.0f, false},
        {"falling after a knock-down", EP_MUERTO_DESPLAZADO, true, 100.0f, 2.0f, 102.0f, false},
        {"dead", EP_MUERTO, true, 100.0f, 2.0f, 100.0f, false},
        {"no push gathered", EP_ANDANDO_A_PUNTO, false, 100.0f, 2.0f, 100.0f, false},
        {"into the wall: refused", EP_ANDANDO_A_PUNTO, true, 5.0f, -10.0f, 5.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Coloca(c.x);
        ASSERT_TRUE(empujado.SetEstado(c.estado));
        empujado.empujado = c.empujado;
        empujado.empuje = Punto2D{c.dx, 0.0f};
        empujado.AplicaDesplazamientoExterno();
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, c.xFinal);
        EXPECT_EQ(empujado.IsContactoEsteTick(), c.xFinal != c.x);
        // The push is the velocity of the tick, unless the movement it ended stopped the walk.
        if (c.xFinal != c.x) EXPECT_FLOAT_EQ(empujado.GetVectorVelocidad()->x, c.abandona ? 0.0f : c.dx);
        EXPECT_EQ(empujado.GetEstadoPeaton() != c.estado, c.abandona);
        if (c.abandona) EXPECT_EQ(empujado.GetEstadoMotor(), MOV_BLOQUEADO);
    }
}

TEST_F(EmpujePeatonTest, OnlyContactsOfTheTickBringThePushes)
{
    Coloca(100.0f);
    empujado.empujado = true;
    empujado.empuje = Punto2D{2.0f, 0.0f};
    empujado.InicioTick();
    EXPECT_EQ(empujado.consultas, 0) << "nobody touched it";
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
    Bicho otro;
    empujado.AnadeContactoPasivo(&otro);
    empujado.InicioTick();
    EXPECT_EQ(empujado.consultas, 1);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 102.0f);
    // Aboard a carrier's cabin no push moves it.
    Bicho barca;
    yo.PonPortador(&barca);
    yo.SetEstadoFisico(FST_ENHABITACULO);
    empujado.InicioTick();
    empujado.AnadeContactoPasivo(&otro);
    empujado.AplicaDesplazamientoExterno();
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 102.0f);
}

TEST_F(EmpujePeatonTest, AKnockDownFlightEndsWhenItsPushesStop)
{
    Coloca(100.0f);
    empujado.empujado = true;
    empujado.empuje = Punto2D{4.0f, 0.0f};
    Bicho otro;
    // The tick whose push knocks the character down.
    empujado.AnadeContactoPasivo(&otro);
    empujado.InicioTick();
    ASSERT_FLOAT_EQ(yo.GetPosicion().x, 104.0f);
    empujado.PonMuereExplosion();
    ASSERT_EQ(empujado.GetEstadoPeaton(), EP_MUERE_EXPLOSION);
    empujado.SetCuentaAnimacion(3);
    // Pushed this tick: the flight goes on.
    empujado.AnadeContactoPasivo(&otro);
    empujado.InicioTick();
    ASSERT_FLOAT_EQ(yo.GetPosicion().x, 108.0f);
    EXPECT_EQ(empujado.GetEstadoPeaton(), EP_MUERE_EXPLOSION);
    // No contact: a last slide of (1/2)^3 of the last velocity, then the fall.
    empujado.InicioTick();
    EXPECT_EQ(empujado.GetEstadoPeaton(), EP_MUERTO_DESPLAZADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 108.5f);
    EXPECT_EQ(empujado.GetTicksTotalesDerribo(), 2);
    EXPECT_TRUE(empujado.GetFlags() & PEATON_CAIDO);
    EXPECT_FALSE(empujado.IsPuedeEsperar());
}

TEST_F(EmpujePeatonTest, AFlightWithoutTicksEndsWithoutASlideEvenWhilePushed)
{
    Coloca(100.0f);
    empujado.empujado = true;
    empujado.empuje = Punto2D{4.0f, 0.0f};
    Bicho otro;
    empujado.AnadeContactoPasivo(&otro);
    empujado.InicioTick();
    empujado.PonMuereExplosion();
    empujado.SetCuentaAnimacion(1);
    empujado.AnadeContactoPasivo(&otro);
    empujado.InicioTick();
    // Pushed again to 108, then the end: the counter is out, so no slide.
    EXPECT_EQ(empujado.GetEstadoPeaton(), EP_MUERTO_DESPLAZADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 108.0f);
    EXPECT_EQ(empujado.GetTicksTotalesDerribo(), 1);
}

TEST_F(EmpujePeatonTest, AnObjectThatHitTheCharacterCarriesItAway)
{
    Coloca(100.0f);
    Bicho objeto;
    objeto.SetPoligono(sala);
    objeto.PonPosicion({150.0f, 60.0f, 0.0f});
    objeto.SetAngulo(0x40000000u);
    empujado.PonMuereSitio();
    ASSERT_EQ(empujado.GetEstadoPeaton(), EP_MUERE_SITIO);
    empujado.SetObjetoGolpe(&objeto);
    empujado.SetCuentaAnimacion(3);  // counted down by the handler: 1 left when the pushes stop
    empujado.empujado = true;
    empujado.empuje = Punto2D{1.0f, 0.0f};
    Bicho otro;
    empujado.AnadeContactoPasivo(&otro);
    empujado.InicioTick();
    ASSERT_EQ(empujado.GetEstadoPeaton(), EP_MUERE_SITIO);
    empujado.InicioTick();
    EXPECT_EQ(empujado.GetEstadoPeaton(), EP_MUERE_EMPUJADO);
    EXPECT_EQ(empujado.GetTicksTotalesDerribo(), 2);
    // On the object, facing away from its heading, dragged 10 a tick along it.
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 60.0f);
    EXPECT_EQ(yo.GetAngulo(), 0xC0000000u);
    EXPECT_NEAR(empujado.GetVectorEmpuje().x, 0.0f, 1e-4f);
    EXPECT_NEAR(empujado.GetVectorEmpuje().y, 10.0f, 1e-4f);
}

}  // namespace
