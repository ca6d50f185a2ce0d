// The mine motor in the demo river: a move asked within 2 units is done at once, the speed eases a
// tenth of the way to the speed asked each tick, a step that reaches or passes the target ends the
// move, a step that would leave the water blocks the mine, the orders, and its save block with the
// bad input it must refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/MotorMina.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"

namespace {

// Deep water of the river between the ford and the footbridge, its surface at -45, and grass well
// north of it.
const Vector3D kRio{760.0f, 1354.0f, -45.0f};
const Vector3D kCesped{760.0f, 1150.0f, -45.0f};

float Distancia(const Vector3D& a, const Vector3D& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

class MotorMinaTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        exterior = GetNumEscenarioMundo("EXTERIOR");
        ASSERT_GE(exterior, 0);
        yo.SetCargado(1);
    }
    int32_t Configura(const Vector3D& donde = kRio, bool conVolumen = false)
    {
        if (conVolumen) {
            yo.SetVolumenColision(new VolumenColision);
            EXPECT_EQ(yo.GetVolumenColision()->SetCilindro(12.0f, 6.0f), 0);
        }
        yo.SetPosicion(donde, GetPoligonoBajoPuntoMundo(exterior, donde), 0);
        const int32_t r = motor.Configura(nullptr, &yo);
        motor.Recoloca();
        return r;
    }
    void MueveA(const Vector3D& p, int32_t velocidad)
    {
        PosMundo destino;
        destino.x = p.x;
        destino.y = p.y;
        destino.z = p.z;
        motor.MueveA(&destino, velocidad);
    }
    // The length of each step until the move ends (bounded).
    std::vector<float> Pasos(int32_t maximo)
    {
        std::vector<float> pasos;
        for (int32_t i = 0; i < maximo && motor.GetSubestado() == MINA_MOVIENDOSE; ++i) {
            const Vector3D antes = yo.GetPosicion();
            motor.InicioTick();
            pasos.push_back(Distancia(antes, yo.GetPosicion()));
        }
        return pasos;
    }

    int32_t exterior = -1;
    Bicho yo;
    MotorMina motor;
};

TEST_F(MotorMinaTest, TheRegistryMakesItAndItFloatsOnTheWater)
{
    std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre("MotorMina"));
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<MotorMina*>(m.get()), nullptr);

    struct Caso {
        const char* que;
        Vector3D donde;
        int32_t fisico;
    };
    for (const Caso& c : {Caso{"in the river", kRio, FST_NADANDO}, Caso{"on the grass", kCesped, FST_ANDANDO}}) {
        SCOPED_TRACE(c.que);
        ASSERT_EQ(Configura(c.donde), 0);
        EXPECT_EQ(motor.GetColisionActiva(), MOTOR_TIPO_MINA);
        EXPECT_EQ(yo.GetEstadoFisico(), c.fisico);
        EXPECT_EQ(motor.GetTolerancia1(), 1e8f);
        EXPECT_EQ(motor.GetTolerancia2(), 0.9f);
        EXPECT_EQ(motor.GetFiltroPoligono(), &FiltroPoligonoAgua);
        EXPECT_EQ(motor.GetSubestado(), MINA_PARADA);
    }
    EXPECT_TRUE(FiltroPoligonoAgua(GetPoligonoBajoPuntoMundo(exterior, kRio), nullptr));
    EXPECT_FALSE(FiltroPoligonoAgua(GetPoligonoBajoPuntoMundo(exterior, kCesped), nullptr));
}

TEST_F(MotorMinaTest, AMoveWithinTwoUnitsIsDoneAtOnce)
{
    struct Caso {
        float lejos;
        int32_t subestado, palabra;
    };
    for (const Caso& c : {Caso{0.0f, MINA_LLEGADA, MOV_TERMINADO}, Caso{1.99f, MINA_LLEGADA, MOV_TERMINADO},
                          Caso{2.0f, MINA_LLEGADA, MOV_TERMINADO}, Caso{2.05f, MINA_MOVIENDOSE, MOV_EN_CURSO}}) {
        SCOPED_TRACE(c.lejos);
        ASSERT_EQ(Configura(), 0);
        MueveA(Vector3D{kRio.x + c.lejos, kRio.y, kRio.z}, 2);
        EXPECT_EQ(motor.GetSubestado(), c.subestado);
        EXPECT_EQ(motor.GetEstadoMovimiento(), c.palabra);
        EXPECT_EQ(motor.IsMoviendose(), c.subestado == MINA_MOVIENDOSE);
        EXPECT_EQ(motor.GetVelocidadObjetivo(), c.subestado == MINA_MOVIENDOSE ? 2.0f : 0.0f);
    }
}

TEST_F(MotorMinaTest, TheSpeedEasesATenthOfTheWayTowardsTheSpeedAskedEachTick)
{
    ASSERT_EQ(Configura(kRio, true), 0);
    const Vector3D destino{kRio.x + 40.0f, kRio.y - 6.0f, kRio.z};
    MueveA(destino, 2);
    const std::vector<float> pasos = Pasos(12);
    ASSERT_EQ(pasos.size(), 12u);
    // 10 % of the speed asked first, then a tenth of what is left to it each tick.
    EXPECT_NEAR(pasos[0], 0.2f, 1e-4f);
    for (size_t i = 1; i < pasos.size(); ++i)
        EXPECT_NEAR(pasos[i], pasos[i - 1] + 0.1f * (2.0f - pasos[i - 1]), 1e-4f) << "tick " << i;
    // Straight towards the target, the shadow on the water below, the velocity the last step.
    const Vector3D& p = yo.GetPosicion();
    EXPECT_NEAR((p.y - kRio.y) / (p.x - kRio.x), -6.0f / 40.0f, 1e-4f);
    EXPECT_NEAR(motor.GetModuloVelocidad(), pasos.back(), 1e-4f);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
    EXPECT_TRUE(motor.IsMoviendose());
}

TEST_F(MotorMinaTest, AStepThatReachesOrPassesTheTargetEndsTheMove)
{
    struct Caso {
        const char* que;
        float lejos;
        int32_t velocidad, ticks;
        float final;  // how far from the start the mine ends
    };
    for (const Caso& c : {
             Caso{"within 2 after the second step", 3.0f, 10, 2, 1.0f + 1.9f},
             Caso{"one step past the target", 5.0f, 60, 1, 6.0f},
         }) {
        SCOPED_TRACE(c.que);
        ASSERT_EQ(Configura(), 0);
        MueveA(Vector3D{kRio.x + c.lejos, kRio.y, kRio.z}, c.velocidad);
        EXPECT_EQ(Pasos(10).size(), size_t(c.ticks));
        EXPECT_EQ(motor.GetSubestado(), MINA_LLEGADA);
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
        EXPECT_NEAR(yo.GetPosicion().x, kRio.x + c.final, 1e-3f);
        EXPECT_EQ(motor.GetVelocidadObjetivo(), 0.0f);
    }
}

TEST_F(MotorMinaTest, AStepThatWouldLeaveTheWaterBlocksTheMine)
{
    // Floating 5 over the surface, the mine reaches over the low end of the sandy bank, which is
    // not water.
    const Vector3D flotando{kRio.x, kRio.y, kRio.z + 5.0f};
    for (const bool conVolumen : {false, true}) {
        SCOPED_TRACE(conVolumen);
        ASSERT_EQ(Configura(flotando, conVolumen), 0);
        MueveA(Vector3D{kCesped.x, kCesped.y, flotando.z}, 20);
        Pasos(200);
        EXPECT_EQ(motor.GetSubestado(), MINA_BLOQUEADA);
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
        EXPECT_FALSE(motor.IsMoviendose());
        EXPECT_TRUE(FiltroPoligonoAgua(yo.GetPoligono(), nullptr)) << "it stays in the water";
        EXPECT_LT(yo.GetPosicion().y, kRio.y);
        yo.SetVolumenColision(nullptr);
    }
}

TEST_F(MotorMinaTest, OrdersStopAndHoldTheMineAndPlacingChecksTheWater)
{
    struct Caso {
        const char* que;
        void (MotorMina::*orden)();
        int32_t subestado, palabra;
    };
    for (const Caso& c : {Caso{"Para", &MotorMina::Para, MINA_PARADA, MOV_TERMINADO},
                          Caso{"Detiene", &MotorMina::Detiene, MINA_PARADA, MOV_PARADO},
                          Caso{"Inmoviliza", &MotorMina::Inmoviliza, MINA_INMOVILIZADA, MOV_TERMINADO}}) {
        SCOPED_TRACE(c.que);
        ASSERT_EQ(Configura(), 0);
        MueveA(Vector3D{kRio.x + 30.0f, kRio.y, kRio.z}, 2);
        motor.InicioTick();
        (motor.*c.orden)();
        EXPECT_EQ(motor.GetSubestado(), c.subestado);
        EXPECT_EQ(motor.GetEstadoMovimiento(), c.palabra);
        EXPECT_FALSE(motor.IsMoviendose());
        const Vector3D antes = yo.GetPosicion();
        motor.InicioTick();
        EXPECT_EQ(yo.GetPosicion().x, antes.x);
    }
    // Held, it takes no order.
    MueveA(Vector3D{kRio.x + 30.0f, kRio.y, kRio.z}, 2);
    EXPECT_EQ(motor.GetSubestado(), MINA_INMOVILIZADA);
    EXPECT_FALSE(motor.IrAPosicionEscenario(yo.GetPoligono(), &kRio, 0, false, 0));

    ASSERT_EQ(Configura(), 0);
    PoligonoMapa* cesped = GetPoligonoBajoPuntoMundo(exterior, kCesped);
    EXPECT_FALSE(motor.IrAPosicionEscenario(cesped, &kCesped, 0, true, 0));
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
    EXPECT_EQ(yo.GetPosicion().y, kRio.y);
    EXPECT_TRUE(motor.IrAPosicionEscenario(cesped, &kCesped, 0, false, 0));
    EXPECT_EQ(yo.GetPosicion().y, kCesped.y);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
}

TEST_F(MotorMinaTest, TheSaveLoadsBackAndRefusesBadValuesAndCutBlocks)
{
    ASSERT_EQ(Configura(), 0);
    MueveA(Vector3D{kRio.x + 30.0f, kRio.y, kRio.z}, 2);
    motor.InicioTick();
    motor.InicioTick();
    auto rutina = [](MotorMina& m) { return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(motor));
    MotorMina copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetSubestado(), MINA_MOVIENDOSE);
    EXPECT_EQ(copia.GetObjetivo().x, kRio.x + 30.0f);
    EXPECT_EQ(copia.GetModuloVelocidad(), motor.GetModuloVelocidad());
    EXPECT_EQ(copia.GetVelocidadObjetivo(), 2.0f);
    EXPECT_EQ(copia.GetFiltroPoligono(), &FiltroPoligonoAgua);
    EXPECT_EQ(GrabaEnMemoria(rutina(copia)), bytes);

    // The own block: sub-state, a reserved word, target, velocity, speed, two displacements.
    const std::vector<uint8_t> paso = GrabaEnMemoria(
        [&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaDesplazamiento(d, motor.GetDesplazamiento(), f); });
    const size_t propio = bytes.size() - 2 * paso.size() - 36;
    struct Caso {
        const char* que;
        size_t donde;
        uint32_t valor;
    };
    for (const Caso& c :
         {Caso{"sub-state 5", propio, 5u}, Caso{"negative sub-state", propio, 0xFFFFFFFFu},
          Caso{"target not a number", propio + 8, 0x7FC00000u}, Caso{"speed infinite", propio + 32, 0x7F800000u}}) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> malo = bytes;
        for (int32_t i = 0; i < 4; ++i) malo[c.donde + size_t(i)] = uint8_t(c.valor >> (8 * i));
        MotorMina m;
        EXPECT_NE(CargaDeMemoria(rutina(m), malo), 0);
        EXPECT_FALSE(m.IsConfigurado());
        EXPECT_EQ(m.GetSubestado(), MINA_PARADA);
    }
    for (size_t corte : {size_t(1), size_t(20), bytes.size() - propio}) {
        SCOPED_TRACE(corte);
        std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - std::ptrdiff_t(corte));
        MotorMina m;
        EXPECT_NE(CargaDeMemoria(rutina(m), cortado), 0);
        EXPECT_FALSE(m.IsConfigurado());
    }
}

}  // namespace
