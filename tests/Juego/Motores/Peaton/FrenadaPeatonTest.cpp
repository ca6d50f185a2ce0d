// Braking on arrival (4.27 units a tick less 0.16 a tick, at most 20 ticks), its early ends, the
// stop point moved ahead by the braking distance, and the door charge's slide, which ends on the
// last frame of its animation.
#include "AndarPeatonTest.h"

#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"

namespace {

class FrenadaPeaton : public prueba::BancoAndar {};

// A runner at 6 units a tick arrives braking: 4.27 the first tick of the brake, 0.16 less every
// tick, until within 2 units of the target or past it, never more than 20 decrements.
TEST_F(FrenadaPeaton, TheArrivalBrakeLoses016ATick)
{
    for (const float lejos : {300.0f, 310.0f, 333.0f}) {
        SCOPED_TRACE(lejos);
        Bicho& b = Soldado({0, 0, 0}, 0, prueba::kAnimacionesAndar);
        MotorPeaton& m = MotorDe(b);
        const PosMundo punto = Punto(lejos, 0);
        ASSERT_TRUE(m.IrAPosicion(&punto, 6, 0x1));
        TicksMientras(m, {EP_ANDANDO_A_PUNTO}, 200);
        ASSERT_EQ(m.GetEstadoPeaton(), EP_FRENANDO_LLEGADA);
        EXPECT_EQ(m.GetCuentaFrenada(), 20);
        EXPECT_NEAR(m.GetModuloVelocidad(), 4.27f, 1e-4f) << "the entry tick commits the brake's speed";
        std::vector<float> pasos;
        float antes = b.GetPosicion().x;
        int32_t ticks = 0;
        while (m.GetEstadoPeaton() == EP_FRENANDO_LLEGADA && ticks < 40) {
            m.InicioTick();
            pasos.push_back(b.GetPosicion().x - antes);
            antes = b.GetPosicion().x;
            ++ticks;
        }
        EXPECT_LE(ticks, 21);
        EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
        EXPECT_EQ(m.GetEstadoMotor(), MOV_TERMINADO);
        ASSERT_FALSE(pasos.empty());
        EXPECT_NEAR(pasos[0], 4.27f, 1e-3f);
        for (size_t i = 1; i + 1 < pasos.size(); ++i) EXPECT_NEAR(pasos[i - 1] - pasos[i], 0.16f, 1e-3f) << i;
        // It ends near the target, never more than 2 short of it when it did not run out of ticks.
        const float resto = lejos - b.GetPosicion().x;
        EXPECT_LT(std::fabs(resto), 4.27f);
    }
}

// In water a fast swimmer glides instead: within 37.2 units of its only waypoint it starts at
// 3 units a tick and loses 0.12 a tick, until within 2 units of the target or past it.
TEST_F(FrenadaPeaton, TheSwimmersGlideLoses012ATick)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(b);
    m.SetModoSuelo(SUELO_AGUA);
    const PosMundo punto = Punto(200, 0);
    ASSERT_TRUE(m.IrAPosicion(&punto, 3.5f, 0x1));
    TicksMientras(m, {EP_ANDANDO_A_PUNTO}, 200);
    ASSERT_EQ(m.GetEstadoPeaton(), EP_FRENADO);
    EXPECT_LT(200.0f - b.GetPosicion().x, 37.2f);
    EXPECT_NEAR(m.GetModuloVelocidad(), 3.0f, 1e-4f);
    std::vector<float> pasos;
    float antes = b.GetPosicion().x;
    while (m.GetEstadoPeaton() == EP_FRENADO && pasos.size() < 40) {
        m.InicioTick();
        pasos.push_back(b.GetPosicion().x - antes);
        antes = b.GetPosicion().x;
    }
    EXPECT_LE(pasos.size(), 21u);
    EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(m.GetEstadoMotor(), MOV_TERMINADO);
    ASSERT_GE(pasos.size(), 2u);
    EXPECT_NEAR(pasos[0], 3.0f, 1e-3f);
    for (size_t i = 1; i + 1 < pasos.size(); ++i) EXPECT_NEAR(pasos[i - 1] - pasos[i], 0.12f, 1e-3f) << i;
    EXPECT_LT(std::fabs(200.0f - b.GetPosicion().x), 3.0f);
}

// The stop point is moved ahead along the velocity: 55 units on land at 5.5 units a tick with
// the brake animation, 37.2 in water at 3; otherwise it stays.
TEST_F(FrenadaPeaton, TheStopPointMovesAheadByTheBrakingDistance)
{
    struct Caso {
        const char* que;
        bool conFrenada;
        bool agua;
        float rapidez;
        float avance;
    };
    const Caso casos[] = {
        {"land at 5.5", true, false, 5.5f, 55.0f},
        {"land at 5.49", true, false, 5.49f, 0.0f},
        {"land without the animation", false, false, 8.0f, 0.0f},
        {"water at 3", false, true, 3.0f, 37.2f},
        {"water at 2.9", false, true, 2.9f, 0.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& b = Soldado({0, 0, 0}, 0, c.conFrenada ? prueba::kAnimacionesAndar : std::vector<std::string>{});
        MotorPeaton& m = MotorDe(b);
        if (c.agua) m.SetModoSuelo(SUELO_AGUA);
        // One committed step sets the velocity.
        Desplazamiento& paso = *m.GetDesplazamiento();
        paso.destino = {c.rapidez, 0, 0};
        paso.poligono = suelo;
        paso.dx = c.rapidez;
        paso.dy = 0;
        m.AplicaPaso();
        PosMundo parada = Punto(100, 0);
        parada.poligono = suelo;
        m.AjustaDireccion(&parada);
        EXPECT_NEAR(parada.x, 100.0f + c.avance, 1e-3f);
        EXPECT_EQ(parada.poligono, suelo);
    }
}

// A brake heading away from the target ends where the character stands.
TEST_F(FrenadaPeaton, ABrakeWithTheTargetBehindEndsInPlace)
{
    Bicho& b = Soldado({0, 0, 0}, 0, prueba::kAnimacionesAndar);
    MotorPeaton& m = MotorDe(b);
    const PosMundo punto = Punto(-50, 0);
    m.SetPosReferencia({-50, 0, 0});
    Desplazamiento& paso = *m.GetDesplazamiento();
    paso.destino = {6, 0, 0};
    paso.poligono = suelo;
    paso.dx = 6;
    paso.dy = 0;
    m.AplicaPaso();
    m.IniciaFrenadaLlegada();
    m.AplicaPaso();
    const Vector3D antes = b.GetPosicion();
    m.InicioTick();
    EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(m.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_FLOAT_EQ(b.GetPosicion().x, antes.x);
    (void)punto;
}

// A charge through a door: once at the door, the slide goes on with the speed shrinking to 7/8 a
// tick and ends exactly when the knock-down animation reaches its last frame.
TEST_F(FrenadaPeaton, TheDoorSlideEndsOnTheLastFrame)
{
    Bicho& b = Soldado({0, 0, 0}, 0, prueba::kAnimacionesAndar);
    MotorPeaton& m = MotorDe(b);
    Bicho& puerta = Soldado({30, 0, 0}, 0);
    b.SetObjetoManipulado(&puerta, 3);
    m.SetCargaPuerta(true);
    const PosMundo punto = Punto(30, 0);
    ASSERT_TRUE(m.IrAPosicion(&punto, 4, 0x1));
    TicksMientras(m, {EP_ANDANDO_A_PUNTO}, 40);
    ASSERT_EQ(m.GetEstadoPeaton(), EP_DERRIBANDO_PUERTA);
    EXPECT_EQ(m.GetAnimacionActual(), ANIM_DERRIBAR_PUERTA_T2);
    Animador* animador = b.GetAnimador();
    ASSERT_NE(animador, nullptr);
    const int32_t ultimo = b.GetFramesAnimacion(ANIM_DERRIBAR_PUERTA_T2) - 1;
    ASSERT_GT(ultimo, 2);
    ASSERT_EQ(animador->PonAnimacionEnFrame(ANIM_DERRIBAR_PUERTA_T2, -1.0f, 1), 0);
    for (int32_t frame = 0; frame < ultimo; ++frame) {
        m.InicioTick();
        EXPECT_EQ(m.GetEstadoPeaton(), EP_DERRIBANDO_PUERTA) << frame;
        EXPECT_EQ(m.GetEstadoMotor(), MOV_EN_CURSO);
        animador->AvanzaFrames(1.0f);
    }
    m.InicioTick();
    EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(m.GetEstadoMotor(), MOV_TERMINADO);
}

}  // namespace
