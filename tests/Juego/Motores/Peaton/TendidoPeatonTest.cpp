// Holding a line (out to the anchor at 3 a tick, then backing away to the end point facing the
// anchor) and tripping over a wire (a forward slide of 1.5 a tick that stops at walls), in a room
// 200 by 100 and in one split by a block 30 high.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "PeatonEnSala.h"
#include "base/AngulosBinarios.h"

namespace {

const std::vector<std::string> kAnimaciones = {"CAER_TROPEZADO_CABLE"};

class TendidoPeaton : public prueba::PeatonEnSala {
protected:
    PosMundo En(float x) { return PosMundo{x, 50.0f, 0.0f, sala}; }
    // Ticks until the holding stops running (at most `maximo`); how many it took.
    int32_t HastaFin(int32_t maximo)
    {
        int32_t n = 0;
        while (motor.GetEstadoMotor() == MOV_EN_CURSO && n < maximo) {
            motor.InicioTick();
            ++n;
        }
        return n;
    }
    static float Grados(uint32_t angulo) { return float(int32_t(angulo)) * 180.0f / 2147483648.0f; }
};

// Out from x 100 to the anchor at 60, then backing away to the end at 160 facing the anchor: the
// move ends arrived short of the end, the line still held until it is let go.
TEST_F(TendidoPeaton, TheCharacterWalksToTheAnchorThenBacksAwayToTheEndFacingIt)
{
    Prepara(kAnimaciones);
    const PosMundo fin = En(160.0f), ancla = En(60.0f);
    motor.TiendeCable(&fin, &ancla);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_GANCHO_SALIENDO);
    EXPECT_EQ(motor.GetActividad(), ACT_SUJETANDO_GANCHO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_SUJETANDO_GANCHO);
    EXPECT_EQ(motor.GetPeticion().GetUltimaCapa2(), 60);
    float minimo = 1000.0f;
    bool volviendo = false;
    for (int32_t i = 0; i < 200 && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) {
        motor.InicioTick();
        minimo = std::min(minimo, yo.GetPosicion().x);
        if (motor.GetEstadoPeaton() == EP_GANCHO_VOLVIENDO && !volviendo) {
            volviendo = true;
            EXPECT_EQ(motor.GetPeticion().GetUltimaCapa2(), 59);
        }
        if (volviendo && motor.GetEstadoMotor() == MOV_EN_CURSO)
            EXPECT_NEAR(std::fabs(Grados(yo.GetAngulo())), 180.0f, 0.5f) << "faces the anchor while backing";
    }
    EXPECT_TRUE(volviendo);
    EXPECT_LT(minimo, 62.0f);
    EXPECT_GT(minimo, 58.0f);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
    // The last step would land on the end point itself, which is not strictly short of it: it is
    // pulled back, leaving the character one step before the end.
    EXPECT_NEAR(yo.GetPosicion().x, 157.0f, 0.01f);
    EXPECT_EQ(motor.GetPeticion().GetUltimaBase(), 32);
    EXPECT_EQ(motor.GetModoSuelo(), SUELO_TIERRA);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_SUJETANDO_GANCHO);
    EXPECT_TRUE(motor.TerminaTenderCable());
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
}

// Within 2 of the anchor the first tick only turns to backing away; an end point 2.5 away is passed
// by the next 3-unit step, which is pulled back: the character stays where it stood and the move ends.
TEST_F(TendidoPeaton, CloseToTheAnchorItBacksAwayAtOnceAndAStepPastTheEndIsPulledBack)
{
    Prepara(kAnimaciones);
    const PosMundo fin = En(102.5f), ancla = En(98.5f);
    motor.TiendeCable(&fin, &ancla);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_GANCHO_VOLVIENDO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
}

// Refusals: a point without floor, a character already holding a line; letting go without holding.
TEST_F(TendidoPeaton, ALineNeedsBothFloorsAndAFreeCharacter)
{
    Prepara(kAnimaciones);
    const PosMundo sinSuelo{60.0f, 50.0f, 0.0f, nullptr}, fin = En(160.0f);
    motor.TiendeCable(&fin, &sinSuelo);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_NE(motor.GetEstadoPeaton(), EP_GANCHO_SALIENDO);
    EXPECT_FALSE(motor.TerminaTenderCable());
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    // Already holding a line: a second one is refused.
    const PosMundo ancla = En(60.0f);
    motor.TiendeCable(&fin, &ancla);
    ASSERT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    motor.TiendeCable(&fin, &ancla);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

// A block 30 high between the anchor and the character cuts the line 15 above the floor: the
// holding ends at once, reported refused rather than arrived, the character where it stood.
TEST_F(TendidoPeaton, AWallAcrossTheLineEndsTheHoldingAsRefused)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 80, 100, 0);
    prueba::Caja(malla, 80, 0, 90, 100, 30, 0);
    prueba::Caja(malla, 90, 0, 200, 100, 0);
    lista = prueba::CargaEscena(malla.Termina("MURO", {}));
    ASSERT_TRUE(lista);
    PoligonoMapa* oeste = &prueba::Poligono(*lista->GetGeometria(0), 0);
    sala = &prueba::Poligono(*lista->GetGeometria(0), 2);
    Prepara(kAnimaciones, 150.0f);
    const PosMundo fin = En(190.0f);
    const PosMundo ancla{40.0f, 50.0f, 0.0f, oeste};
    motor.TiendeCable(&fin, &ancla);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f);
    EXPECT_NE(motor.GetEstadoPeaton(), EP_GANCHO_SALIENDO);
}

// A tripped soldier slides 1.5 a tick along its heading for the fall's frames, then rests; in front
// of the wall at x 200 it slides only up to the wall.
TEST_F(TendidoPeaton, ATrippedSoldierSlidesForwardAndStopsAtTheWall)
{
    struct Caso {
        float x;
        bool muro;
    } const casos[] = {{100.0f, false}, {195.0f, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        Prepara(kAnimaciones, c.x);
        const int32_t n = yo.GetFramesAnimacion(ANIM_CAER_TROPEZADO_CABLE);
        ASSERT_GT(n, 2);
        EXPECT_TRUE(motor.TropiezaConCable());
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_TROPEZADO_CABLE);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        const int32_t ticks = HastaFin(200);
        EXPECT_EQ(ticks, n);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
        if (c.muro) {
            EXPECT_LE(yo.GetPosicion().x, 200.0f);
            EXPECT_GT(yo.GetPosicion().x, 195.0f);
        } else {
            EXPECT_NEAR(yo.GetPosicion().x, c.x + 1.5f * float(n - 1), 0.01f);
        }
    }
}

}  // namespace
