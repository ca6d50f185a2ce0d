// The object motor over the demo world's ground: the ramped turn and where it ends, the bodies that
// block it, the orders that stop, pause or hold it, placing, and its save block with the bad input
// it must refuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/MotorObjeto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

// Degrees as the motor keeps them: truncated binary units.
uint32_t G(double grados) { return static_cast<uint32_t>(static_cast<int64_t>(grados * 4294967296.0 / 360.0)); }

// Open grass south of the river, and the demo jeep's place (a cylinder of radius 40 in the
// collision list, of the vehicle class).
const Vector3D kCesped{2000.0f, 1300.0f, 0.0f};
const Vector3D kJeep{650.0f, 120.0f, 0.0f};

class MotorObjetoTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        exterior = GetNumEscenarioMundo("EXTERIOR");
        ASSERT_GE(exterior, 0);
        yo.SetCargado(1);
        // The bicho owns its volume.
        yo.SetVolumenColision(new VolumenColision);
        ASSERT_EQ(yo.GetVolumenColision()->SetCilindro(20.0f, 5.0f), 0);
        yo.SetTipoColision(4);
    }
    int32_t Configura(const char* texto, const Vector3D& donde = kCesped, uint32_t rumbo = 0)
    {
        yo.SetPosicion(donde, GetPoligonoBajoPuntoMundo(exterior, donde), rumbo);
        fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(texto, nullptr), 0) << texto;
        const int32_t r = motor.Configura(fichero->GetRaiz(), &yo);
        motor.Recoloca();
        return r;
    }
    // The heading after each tick until the turn ends (bounded).
    std::vector<uint32_t> Gira(uint32_t rumbo)
    {
        motor.GiraHacia(rumbo);
        std::vector<uint32_t> rumbos;
        for (int32_t i = 0; i < 100 && motor.GetEstadoObjeto() == OBJETO_GIRANDO; ++i) {
            motor.InicioTick();
            rumbos.push_back(yo.GetAngulo());
        }
        return rumbos;
    }

    int32_t exterior = -1;
    std::unique_ptr<FicheroDatosTexto> fichero;
    Bicho yo;
    MotorObjeto motor;
};

TEST_F(MotorObjetoTest, TheRegistryMakesItAndConfigurationReadsTheTurn)
{
    std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre("MotorObjeto"));
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<MotorObjeto*>(m.get()), nullptr);

    struct Caso {
        const char* texto;
        uint32_t maxima, aceleracion;
    };
    for (const Caso& c : {Caso{"[ ]", G(45), G(5)}, Caso{"[ .VELANGULARMAX 20 .ACELANGULAR 2.5 ]", G(20), G(2.5)}}) {
        SCOPED_TRACE(c.texto);
        yo.SetEstadoFisico(FST_NADANDO);
        ASSERT_EQ(Configura(c.texto), 0);
        EXPECT_EQ(motor.GetColisionActiva(), MOTOR_TIPO_OBJETO);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
        EXPECT_EQ(motor.GetVelocidadAngularMax(), c.maxima);
        EXPECT_EQ(motor.GetAceleracionAngular(), c.aceleracion);
        // The maximum is kept only: the turn goes by the turning rate, 45 after configuration.
        uint32_t ritmo = 0;
        EXPECT_EQ(*motor.GetVelocidadAngular(&ritmo), G(45));
        EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_PARADO);
        EXPECT_FALSE(motor.IsMoviendose());
    }
}

TEST_F(MotorObjetoTest, TheTurnStepRampsByTheAccelerationAndTheLastStepLandsOnTheTarget)
{
    struct Caso {
        const char* que;
        uint32_t desde;
        double hacia;
        std::vector<double> pasos;  // the step sizes before the one that lands
    };
    for (const Caso& c : {
             Caso{"a half turn to the left", 0, 179.0, {5, 10, 15, 20, 25, 30, 35}},
             Caso{"a half turn to the right", G(90), 90.0 - 179.0, {5, 10, 15, 20, 25, 30, 35}},
             Caso{"a short turn", 0, 25.0, {5, 10}},
             Caso{"across the zero heading", G(350), 370.0, {5, 10}},
         }) {
        SCOPED_TRACE(c.que);
        ASSERT_EQ(Configura("[ ]", kCesped, c.desde), 0);
        const uint32_t destino = static_cast<uint32_t>(static_cast<int64_t>(c.hacia * 4294967296.0 / 360.0));
        const int32_t lado = static_cast<int32_t>(destino - c.desde) < 0 ? -1 : 1;
        const std::vector<uint32_t> rumbos = Gira(destino);
        ASSERT_EQ(rumbos.size(), c.pasos.size() + 1);
        uint32_t esperado = c.desde;
        for (size_t i = 0; i < c.pasos.size(); ++i) {
            esperado += static_cast<uint32_t>(lado * static_cast<int64_t>(G(5)) * static_cast<int64_t>(i + 1));
            EXPECT_EQ(rumbos[i], esperado) << "step " << i;
        }
        EXPECT_EQ(rumbos.back(), destino);
        EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_HECHO);
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
        EXPECT_FALSE(motor.IsMoviendose());
        EXPECT_EQ(motor.GetPasoGiro(), 0u);
    }
}

TEST_F(MotorObjetoTest, ATurnAskedMidWayKeepsTheRampAndGoesOnAtTheFullRate)
{
    ASSERT_EQ(Configura("[ ]"), 0);
    motor.GiraHacia(G(179));
    for (int32_t i = 0; i < 7; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetPasoGiro(), 7u * G(5));
    const uint32_t a = yo.GetAngulo();
    EXPECT_EQ(a, 28u * G(5));  // 5 + 10 + ... + 35
    motor.GiraHacia(a + G(170));
    // After 35 the step takes the turning rate: 45 a tick.
    for (int32_t i = 0; i < 3; ++i) {
        motor.InicioTick();
        EXPECT_EQ(yo.GetAngulo(), a + static_cast<uint32_t>(i + 1) * G(45)) << i;
        EXPECT_EQ(motor.GetPasoGiro(), G(45));
    }
    motor.InicioTick();
    EXPECT_EQ(yo.GetAngulo(), a + G(170));
    EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_HECHO);
}

TEST_F(MotorObjetoTest, ATurnWithinTwoDegreesIsDoneAtOnce)
{
    for (double grados : {0.0, 1.5, -1.9}) {
        SCOPED_TRACE(grados);
        ASSERT_EQ(Configura("[ ]", kCesped, G(100)), 0);
        yo.SetEstadoFisico(FST_NADANDO);
        motor.GiraHacia(G(100) + static_cast<uint32_t>(static_cast<int64_t>(grados * 4294967296.0 / 360.0)));
        EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_HECHO);
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
        EXPECT_FALSE(motor.IsMoviendose());
        EXPECT_EQ(yo.GetAngulo(), G(100)) << "the heading is left as it was";
    }
    ASSERT_EQ(Configura("[ ]", kCesped, G(100)), 0);
    motor.GiraHacia(G(103));
    EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_GIRANDO);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
}

TEST_F(MotorObjetoTest, ABodyOfALowerClassWhereTheObjectStandsBlocksTheTurnAtOnce)
{
    struct Caso {
        const char* que;
        Vector3D donde;
        int32_t clase;
        int32_t estado;
    };
    // The jeep is of the vehicle class (3): it blocks a pedestrian-class object (4) standing in its
    // cylinder, not a heavy vehicle's (2), nor one that stands clear of it.
    for (const Caso& c :
         {Caso{"inside the jeep", kJeep, 4, OBJETO_BLOQUEADO}, Caso{"of a heavier class", kJeep, 2, OBJETO_HECHO},
          Caso{"clear of the jeep", Vector3D{760.0f, 120.0f, 0.0f}, 4, OBJETO_HECHO}}) {
        SCOPED_TRACE(c.que);
        yo.SetTipoColision(c.clase);
        ASSERT_EQ(Configura("[ ]", c.donde), 0);
        PoligonoMapa* suelo = GetPoligonoBajoPuntoMundo(exterior, c.donde);
        ASSERT_TRUE(motor.SituaEnPosicion(suelo, &c.donde, 0, true));
        motor.GiraHacia(G(20));
        for (int32_t i = 0; i < 5 && motor.GetEstadoObjeto() == OBJETO_GIRANDO; ++i) motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoObjeto(), c.estado);
        if (c.estado == OBJETO_BLOQUEADO) {
            EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
            EXPECT_EQ(yo.GetAngulo(), 0u);
        } else {
            EXPECT_EQ(yo.GetAngulo(), G(20));
        }
        EXPECT_FALSE(motor.IsMoviendose());
    }
}

TEST_F(MotorObjetoTest, OrdersStopPauseAndHoldTheTurnAndPushesNeverMoveIt)
{
    ASSERT_EQ(Configura("[ ]"), 0);
    Empuje empuje;
    empuje.dx = 30.0f;
    empuje.dy = -20.0f;
    motor.Empuja(&empuje);
    motor.InicioTick();
    EXPECT_EQ(yo.GetPosicion().x, kCesped.x);
    EXPECT_EQ(yo.GetPosicion().y, kCesped.y);
    EXPECT_EQ(motor.GetVelocidad(), 0.0f);
    EXPECT_EQ(motor.GetVectorVelocidad()->x, 0.0f);

    motor.GiraHacia(G(90));
    motor.InicioTick();
    motor.Pausa();
    EXPECT_TRUE(motor.IsPausado());
    motor.Reanuda();
    EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_GIRANDO);
    // Carried, the turn waits in its state with the moving bit off.
    Bicho portador;
    yo.PonPortador(&portador);
    const uint32_t antes = yo.GetAngulo();
    motor.InicioTick();
    yo.PonPortador(nullptr);
    EXPECT_EQ(yo.GetAngulo(), antes);
    EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_GIRANDO);
    motor.InicioTick();
    EXPECT_EQ(yo.GetAngulo(), antes) << "until it is turned again";

    struct Caso {
        const char* que;
        void (MotorObjeto::*orden)();
        int32_t estado, palabra;
    };
    for (const Caso& c : {Caso{"Para", &MotorObjeto::Para, OBJETO_PARADO, MOV_TERMINADO},
                          Caso{"Detiene", &MotorObjeto::Detiene, OBJETO_PARADO, MOV_PARADO},
                          Caso{"Inmoviliza", &MotorObjeto::Inmoviliza, OBJETO_INMOVILIZADO, MOV_TERMINADO}}) {
        SCOPED_TRACE(c.que);
        ASSERT_EQ(Configura("[ ]"), 0);
        motor.GiraHacia(G(90));
        (motor.*c.orden)();
        EXPECT_EQ(motor.GetEstadoObjeto(), c.estado);
        EXPECT_EQ(motor.GetEstadoMovimiento(), c.palabra);
        EXPECT_FALSE(motor.IsMoviendose());
    }
    // Held, every order is ignored.
    motor.GiraHacia(G(90));
    motor.Pausa();
    motor.Para();
    EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_INMOVILIZADO);
    EXPECT_FALSE(motor.SituaEnPosicion(yo.GetPoligono(), &kCesped, 0, false));
}

TEST_F(MotorObjetoTest, PlacingChecksTheFloorWhenAsked)
{
    ASSERT_EQ(Configura("[ ]"), 0);
    // The bridge pier: stone nobody walks on.
    const Vector3D casa{1512.0f, 1052.0f, -5.0f};
    PoligonoMapa* tejado = GetPoligonoBajoPuntoMundo(exterior, casa);
    ASSERT_NE(tejado, nullptr);
    ASSERT_EQ(tejado->flags & POLIGONO_TRANSITABLE, 0u);
    EXPECT_FALSE(motor.SituaEnPosicion(tejado, &casa, G(30), true));
    EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_BLOQUEADO);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
    EXPECT_EQ(yo.GetPosicion().x, kCesped.x);
    EXPECT_TRUE(motor.SituaEnPosicion(tejado, &casa, G(30), false));
    EXPECT_EQ(yo.GetPosicion().x, casa.x);
    EXPECT_EQ(yo.GetAngulo(), G(30));
    EXPECT_EQ(motor.GetEstadoObjeto(), OBJETO_HECHO);
    const Vector3D otro{2010.0f, 1300.0f, 0.0f};
    EXPECT_TRUE(motor.IrAPosicionEscenario(GetPoligonoBajoPuntoMundo(exterior, otro), &otro, 0, true, 3));
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
}

TEST_F(MotorObjetoTest, TheSaveLoadsBackAndRefusesBadStatesAndCutBlocks)
{
    ASSERT_EQ(Configura("[ .VELANGULARMAX 30 .ACELANGULAR 4 ]"), 0);
    motor.GiraHacia(G(120));
    motor.InicioTick();
    motor.InicioTick();
    auto rutina = [](MotorObjeto& m) { return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(motor));
    MotorObjeto copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetEstadoObjeto(), OBJETO_GIRANDO);
    EXPECT_EQ(copia.GetPasoGiro(), motor.GetPasoGiro());
    EXPECT_EQ(copia.GetVelocidadAngularMax(), G(30));
    EXPECT_EQ(copia.GetAceleracionAngular(), G(4));
    EXPECT_EQ(copia.GetFiltroPoligono(), &FiltroPoligonoObjeto);
    uint32_t destino = 0;
    EXPECT_EQ(*copia.GetAnguloDestino(&destino), G(120));

    // The motor's own block ends with two displacements and five angles after the two states.
    const std::vector<uint8_t> paso = GrabaEnMemoria(
        [&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaDesplazamiento(d, motor.GetDesplazamiento(), f); });
    const size_t estado = bytes.size() - 20 - 2 * paso.size() - 8;
    struct Caso {
        const char* que;
        size_t donde;
        int32_t valor;
    };
    for (const Caso& c : {Caso{"state 3", estado, 3}, Caso{"state 7", estado, 7}, Caso{"negative state", estado, -1},
                          Caso{"paused before the pause", estado + 4, OBJETO_PAUSADO},
                          Caso{"state before the pause out of range", estado + 4, 99}}) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> malo = bytes;
        for (int32_t i = 0; i < 4; ++i) malo[c.donde + size_t(i)] = uint8_t(uint32_t(c.valor) >> (8 * i));
        MotorObjeto m;
        EXPECT_NE(CargaDeMemoria(rutina(m), malo), 0);
        EXPECT_FALSE(m.IsConfigurado());
        EXPECT_EQ(m.GetEstadoObjeto(), OBJETO_PARADO);
    }
    for (size_t corte : {size_t(1), size_t(10), bytes.size() - estado}) {
        SCOPED_TRACE(corte);
        std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - std::ptrdiff_t(corte));
        MotorObjeto m;
        EXPECT_NE(CargaDeMemoria(rutina(m), cortado), 0);
        EXPECT_FALSE(m.IsConfigurado());
    }
}

}  // namespace
