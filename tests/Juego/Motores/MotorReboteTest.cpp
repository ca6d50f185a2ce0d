// The bounce motor over the demo world's ground: the fall that grows by 3 each tick, the floor
// bounces that keep 80 % of the horizontal and 65 % of the vertical speed, rest once no more than
// 1.2 is left across, the wall bounce that keeps 70 %, the border of the map that stops it, and its
// save block.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Motores/MotorRebote.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"

namespace {

// Open grass at 0 south of the river; the road in front of the first house of the first row
// (a block 300 high from y 230 to 370); the east border of the map at x 3072.
const Vector3D kCesped{2000.0f, 1300.0f, 0.0f};
const Vector3D kAnteCasa{175.0f, 380.0f, 10.0f};
const Vector3D kBorde{3060.0f, 1000.0f, 10.0f};

class MotorReboteTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        exterior = GetNumEscenarioMundo("EXTERIOR");
        ASSERT_GE(exterior, 0);
        yo.SetCargado(1);
    }
    void Lanza(const Vector3D& donde, const Vector3D& velocidad)
    {
        const Vector3D suelo{donde.x, donde.y, 0.0f};
        yo.SetPosicion(donde, GetPoligonoBajoPuntoMundo(exterior, suelo), 0);
        ASSERT_EQ(motor.Inicia(&yo), 0);
        motor.SetVelocidadInicial(velocidad);
    }

    int32_t exterior = -1;
    Bicho yo;
    MotorRebote motor;
};

TEST_F(MotorReboteTest, TheRegistryMakesItAndStartingBindsItFlying)
{
    std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre("MotorRebote"));
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<MotorRebote*>(m.get()), nullptr);
    EXPECT_EQ(m->GetColisionActiva(), MOTOR_SIN_COLISION);

    Lanza(kCesped, Vector3D{1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(motor.IsConfigurado());
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
    MotorRebote sinDueno;
    EXPECT_EQ(sinDueno.Inicia(nullptr), 1);
    EXPECT_FALSE(sinDueno.IsConfigurado());
}

TEST_F(MotorReboteTest, AStraightDropFallsFasterByThreeEachTickAndRestsWhereTheLastTickStarted)
{
    Lanza(Vector3D{kCesped.x, kCesped.y, 100.0f}, Vector3D{});
    std::vector<float> alturas;
    for (int32_t i = 0; i < 12 && motor.GetEstadoMovimiento() == MOV_EN_CURSO; ++i) {
        motor.InicioTick();
        alturas.push_back(yo.GetPosicion().z);
    }
    // 97, 91, 82, ... the eighth step would end 8 under the floor: the object rests at 16.
    EXPECT_EQ(alturas, (std::vector<float>{97, 91, 82, 70, 55, 37, 16, 16}));
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPosicion().x, kCesped.x);
    motor.InicioTick();
    EXPECT_EQ(yo.GetPosicion().z, 16.0f) << "at rest nothing moves";
}

TEST_F(MotorReboteTest, AFloorContactReboundsOrRestsByTheHorizontalSpeedLeft)
{
    struct Caso {
        const char* que;
        float vx;
        int32_t estado;
    };
    // From 16 with a vertical speed of -21, the next step ends 8 under the floor.
    for (const Caso& c : {Caso{"fast", 10.0f, MOV_EN_CURSO}, Caso{"1.6 keeps 1.28", 1.6f, MOV_EN_CURSO},
                          Caso{"1.5 keeps 1.2", 1.5f, MOV_TERMINADO}, Caso{"straight", 0.0f, MOV_TERMINADO}}) {
        SCOPED_TRACE(c.que);
        Lanza(Vector3D{kCesped.x, kCesped.y, 16.0f}, Vector3D{c.vx, 0.0f, -21.0f});
        motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoMovimiento(), c.estado);
        const Vector3D& v = motor.GetVelocidad3D();
        EXPECT_FLOAT_EQ(v.x, 0.8f * c.vx);
        EXPECT_FLOAT_EQ(v.z, 0.65f * 24.0f);
        if (c.estado == MOV_TERMINADO) {
            EXPECT_EQ(yo.GetPosicion().z, 16.0f);
            EXPECT_EQ(yo.GetPosicion().x, kCesped.x);
        } else {
            // The end lifted 1.3 times its depth: from -8 to 2.4, the whole step taken across.
            EXPECT_NEAR(yo.GetPosicion().z, 2.4f, 1e-4f);
            EXPECT_FLOAT_EQ(yo.GetPosicion().x, kCesped.x + c.vx);
        }
    }
}

TEST_F(MotorReboteTest, AWallSendsItBackWithSeventyPerCentAndTheBorderStopsIt)
{
    Lanza(kAnteCasa, Vector3D{0.0f, -20.0f, 0.0f});
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
    // The end, 10 into the house, mirrored across its wall at y 370.
    EXPECT_NEAR(yo.GetPosicion().y, 380.0f, 1e-3f);
    EXPECT_NEAR(yo.GetPosicion().x, kAnteCasa.x, 1e-3f);
    EXPECT_EQ(yo.GetPosicion().z, kAnteCasa.z - 3.0f);
    EXPECT_NEAR(motor.GetVelocidad3D().x, 0.0f, 1e-4f);
    EXPECT_NEAR(motor.GetVelocidad3D().y, 14.0f, 1e-4f);

    Lanza(kBorde, Vector3D{30.0f, 0.0f, 0.0f});
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
    EXPECT_EQ(yo.GetPosicion().x, kBorde.x);
    EXPECT_EQ(yo.GetPosicion().z, kBorde.z);
    motor.InicioTick();
    EXPECT_EQ(yo.GetPosicion().x, kBorde.x);
}

TEST_F(MotorReboteTest, TheSaveLoadsBackAndRefusesBadVelocitiesAndCutBlocks)
{
    Lanza(Vector3D{kCesped.x, kCesped.y, 100.0f}, Vector3D{4.0f, -2.0f, 5.0f});
    motor.InicioTick();
    auto rutina = [](MotorRebote& m) { return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(motor));
    MotorRebote copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetVelocidad3D().x, 4.0f);
    EXPECT_EQ(copia.GetVelocidad3D().z, 2.0f);
    EXPECT_EQ(copia.GetEstadoMovimiento(), MOV_EN_CURSO);
    EXPECT_EQ(GrabaEnMemoria(rutina(copia)), bytes);

    for (const uint32_t valor : {0x7FC00000u, 0xFF800000u}) {
        std::vector<uint8_t> malo = bytes;
        for (int32_t i = 0; i < 4; ++i) malo[bytes.size() - 8 + size_t(i)] = uint8_t(valor >> (8 * i));
        MotorRebote m;
        EXPECT_NE(CargaDeMemoria(rutina(m), malo), 0) << valor;
        EXPECT_FALSE(m.IsConfigurado());
    }
    for (size_t corte : {size_t(1), size_t(12)}) {
        std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - std::ptrdiff_t(corte));
        MotorRebote m;
        EXPECT_NE(CargaDeMemoria(rutina(m), cortado), 0) << corte;
        EXPECT_FALSE(m.IsConfigurado());
    }
}

}  // namespace
