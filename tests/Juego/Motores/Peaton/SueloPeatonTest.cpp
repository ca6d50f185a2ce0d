// The pedestrian motor's shared members: the floor's posture, the jump arc, the diver's manual
// rise and descent, pushes, and the queries other parts ask.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Motores/Peaton/PeatonEnSala.h"

namespace {

class SueloPeatonTest : public prueba::PeatonEnSala {};

TEST_F(SueloPeatonTest, TheFloorCallsForAPosture)
{
    struct Caso {
        const char* que;
        uint8_t terreno;
        uint32_t flagsPoligono;
        int32_t fisico;  // the owner's physical state before
        uint32_t entidad;  // entity flags
        int32_t estado;  // the motor's state (its activity)
        int32_t modoBuceo;
        int32_t fisicoDespues;
    };
    const Caso casos[] = {
        {"ground", TERRENO_TIERRA, 0, FST_ANDANDO, 0, EP_NORMAL, 0, FST_ANDANDO},
        {"crouched mark on ground", TERRENO_TIERRA, 0, FST_ANDANDO, 0x80, EP_NORMAL, 0, FST_AGACHADO},
        {"already crouched", TERRENO_TIERRA, 0, FST_AGACHADO, 0, EP_NORMAL, 0, FST_AGACHADO},
        {"crouch-only floor", TERRENO_TIERRA, POLIGONO_SOLOAGACHADO, FST_ANDANDO, 0, EP_NORMAL, 0, FST_AGACHADO},
        {"wire fence", TERRENO_TIERRA, POLIGONO_ALAMBRADA, FST_ANDANDO, 0, EP_NORMAL, 0, FST_AGACHADO},
        {"carrying a body keeps it", TERRENO_TIERRA, 0, FST_LLEVANDO_ALGO, 0, EP_NORMAL, 0, FST_LLEVANDO_ALGO},
        {"deep water", TERRENO_AGUA, 0, FST_ANDANDO, 0, EP_NORMAL, 0, FST_NADANDO},
        {"a diver in ordinary diving", TERRENO_SUBMARINO, 0, FST_NADANDO, 0, EP_BUCEANDO, 1, FST_BUCEANDO},
        {"a diver in another mode", TERRENO_AGUA, 0, FST_NADANDO, 0, EP_BUCEANDO, 2, FST_NADANDO},
        {"shallow water is ground", TERRENO_ORILLA, 0, FST_ANDANDO, 0, EP_NORMAL, 0, FST_ANDANDO},
    };
    // The soldier placed standing on plain ground, then the floor of the case under it.
    const auto preparaSobre = [this](const Caso& c) {
        sala->tipoTerreno = TERRENO_TIERRA;
        sala->flags &= ~(POLIGONO_SOLOAGACHADO | POLIGONO_ALAMBRADA);
        Prepara({});
        sala->tipoTerreno = c.terreno;
        sala->flags |= c.flagsPoligono;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        preparaSobre(c);
        yo.SetEstadoFisico(c.fisico);
        yo.SetEstado(PALABRA_ENTIDAD, c.entidad);
        ASSERT_TRUE(motor.SetEstado(c.estado));
        motor.SetModoBuceo(c.modoBuceo);
        motor.ActualizaTipoSuelo();
        EXPECT_EQ(yo.GetEstadoFisico(), c.fisicoDespues);
        // The same on a point's polygon.
        yo.SetEstado(PALABRA_ENTIDAD, 0);
        preparaSobre(c);
        yo.SetEstadoFisico(c.fisico);
        yo.SetEstado(PALABRA_ENTIDAD, c.entidad);
        ASSERT_TRUE(motor.SetEstado(c.estado));
        motor.SetModoBuceo(c.modoBuceo);
        motor.ActualizaTipoSueloEn(PosMundo{50, 50, 0, sala});
        EXPECT_EQ(yo.GetEstadoFisico(), c.fisicoDespues);
        if (c.fisicoDespues == FST_BUCEANDO) {
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_BUCEANDO);
            EXPECT_EQ(motor.GetReglaSuelo(), REGLA_BUCEANDO);
            EXPECT_EQ(motor.GetPasoInclinacionBuceo(), 5965232u);
        }
        yo.SetEstado(PALABRA_ENTIDAD, 0);
    }
    sala->tipoTerreno = TERRENO_TIERRA;
    sala->flags &= ~(POLIGONO_SOLOAGACHADO | POLIGONO_ALAMBRADA);
    // No floor, nothing at all.
    Prepara({});
    yo.SetEstadoFisico(FST_AGACHADO);
    motor.ActualizaTipoSueloEn(PosMundo{});
    yo.SetPoligono(nullptr);
    motor.ActualizaTipoSuelo();
    EXPECT_EQ(yo.GetEstadoFisico(), FST_AGACHADO);
}

TEST_F(SueloPeatonTest, JumpArcs)
{
    struct Caso {
        float dz, h, a, b;
    };
    const Caso casos[] = {
        {0.0f, 10.0f, -40.0f, 40.0f},  // peaks half way
        {5.0f, 10.0f, 5.0f - 2.0f * 10.0f * (std::sqrt(0.5f) + 1.0f), 2.0f * 10.0f * (std::sqrt(0.5f) + 1.0f)},
        {-10.0f, 10.0f, -10.0f - 20.0f * (std::sqrt(2.0f) + 1.0f), 20.0f * (std::sqrt(2.0f) + 1.0f)},
        {10.0f, 10.0f, -10.0f, 20.0f},  // peaks at its end
        {0.0f, 0.0f, 0.0f, 0.0f},  // no height: the straight line
        {12.0f, 10.0f, 12.0f, 0.0f},  // a peak below the end: the straight line
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dz);
        float a = -1.0f, b = -1.0f;
        MotorPeaton::CalculaParabola(100.0f, c.dz, c.h, &a, &b);
        EXPECT_NEAR(a, c.a, 1e-4f);
        EXPECT_NEAR(b, c.b, 1e-4f);
        EXPECT_NEAR(a + b, c.dz, 1e-4f) << "ends dz above its start";
    }
}

TEST_F(SueloPeatonTest, TheDiversManualRiseAndDescent)
{
    struct Caso {
        const char* que;
        bool sobrecargado;
        bool control;
        bool sube;
        float antes;
        float despues;
        int32_t estado;
    };
    const Caso casos[] = {
        {"rise from 1.9", false, true, true, 1.9f, 2.0f, EP_BUCEANDO},
        {"rise at 2.0", false, true, true, 2.0f, 2.0f, EP_BUCEANDO},
        {"rise from 0", false, true, true, 0.0f, 0.2f, EP_BUCEANDO},
        {"descend from -1.9", false, true, false, -1.9f, -2.0f, EP_BUCEANDO},
        {"descend from 0.5", false, true, false, 0.5f, 0.3f, EP_BUCEANDO},
        {"overloaded rises", true, true, true, 0.0f, 1.3f, EP_BUCEO_INICIO},
        {"overloaded descends", true, false, false, 0.0f, 1.3f, EP_BUCEO_INICIO},
        {"without control", false, false, true, 0.5f, 0.5f, EP_NORMAL},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        yo.SetEstado(PALABRA_ENTIDAD, c.sobrecargado ? 0x100000u : 0u);
        motor.SetControlManualBuceo(c.control);
        motor.SetModoBuceo(1);
        motor.SetVelocidadVertical(c.antes);
        if (c.sube) {
            motor.ControlLateralIzquierda();
        } else {
            motor.ControlLateralDerecha();
        }
        EXPECT_NEAR(motor.GetVelocidadVertical(), c.despues, 1e-5f);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estado);
        EXPECT_EQ(motor.IsBuceando(), c.sobrecargado);
        if (c.estado == EP_BUCEANDO) {
            EXPECT_TRUE(motor.IsVerticalManual());
            EXPECT_EQ(motor.GetPeticion().GetCapa2(), 43) << "slow diving code at rest";
        }
        yo.SetEstado(PALABRA_ENTIDAD, 0);
    }
}

TEST_F(SueloPeatonTest, OnlyThePartOfAPushAlongTheHeadingCounts)
{
    Prepara({});
    struct Caso {
        float dx, dy;
        float ex, ey;  // the accumulator after it
    };
    // Facing +x.
    const Caso casos[] = {
        {0.0f, 3.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 2.0f, 0.0f}, {1.0f, 5.0f, 3.0f, 0.0f}, {-4.0f, 1.0f, -1.0f, 0.0f}};
    uint32_t n = 0;
    for (const Caso& c : casos) {
        Empuje e;
        e.dx = c.dx;
        e.dy = c.dy;
        motor.Empuja(&e);
        EXPECT_EQ(motor.GetNumEmpujes(), ++n) << "every push counts";
        EXPECT_NEAR(motor.GetEmpuje().x, c.ex, 1e-5f);
        EXPECT_NEAR(motor.GetEmpuje().y, c.ey, 1e-5f);
    }
    motor.ReiniciaEmpujes();
    EXPECT_EQ(motor.GetNumEmpujes(), 0u);
    EXPECT_FLOAT_EQ(motor.GetEmpuje().x, 0.0f);
}

TEST_F(SueloPeatonTest, OnlyADeadBodyIsPushedByAnother)
{
    Prepara({});
    Bicho otro;
    otro.SetAngulo(0x80000000u);  // facing -x: pushes toward +x
    motor.EmpujaDesde(&otro, 2.0f);
    EXPECT_EQ(motor.GetNumEmpujes(), 0u) << "a living character";
    motor.PonEstadoMuerto();
    motor.EmpujaDesde(&otro, 2.0f);
    EXPECT_EQ(motor.GetNumEmpujes(), 1u);
    EXPECT_NEAR(motor.GetEmpuje().x, 2.0f, 1e-5f);
}

TEST_F(SueloPeatonTest, QueriesOfOtherParts)
{
    Prepara({});
    // A marked floor, except on bars, gutters and diving.
    EXPECT_FALSE(motor.IsSobrePoligonoEspecial());
    sala->flags |= 0x8000;
    EXPECT_TRUE(motor.IsSobrePoligonoEspecial());
    ASSERT_TRUE(motor.SetEstado(EP_BUCEANDO));
    EXPECT_FALSE(motor.IsSobrePoligonoEspecial());
    sala->flags &= ~0x8000u;
    // The special pose: the last idle code sent was 7.
    EXPECT_FALSE(motor.IsEnEstadoEspecial());
    motor.GetPeticion().PonBase(7);
    motor.GetPeticion().Aplica();
    EXPECT_TRUE(motor.IsEnEstadoEspecial());
    // No enemy sees a character who does not sneak.
    EXPECT_FALSE(motor.IsAndandoSigiloso());
    motor.MarcaLlegado();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
}

TEST_F(SueloPeatonTest, AWalkVariationIsKeptOnlyForABoundMotorAndBelowSeven)
{
    MotorPeaton suelto;
    suelto.SetTipoMarcha(3);
    EXPECT_EQ(suelto.GetVariacionAndar(), 0);
    Prepara({});
    for (const uint32_t v : {6u, 7u, 100u}) motor.SetTipoMarcha(v);
    EXPECT_EQ(motor.GetVariacionAndar(), 6);
}

TEST_F(SueloPeatonTest, PlacedJustInsideAnEdge)
{
    struct Caso {
        const char* que;
        Vector3D desde;
        Punto2D esquina0, esquina1;  // the edge
        Punto2D hasta;
    };
    // The room's ring runs (0,0) (200,0) (200,100) (0,100).
    const Caso casos[] = {
        {"bottom edge", {50, 20, 0}, {0, 0}, {200, 0}, {50, 0.1f}},
        {"right edge", {150, 70, 0}, {200, 0}, {200, 100}, {199.9f, 70}},
        {"past the edge's end", {250, 40, 0}, {200, 0}, {200, 100}, {199.9f, 40}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        yo.PonPosicion(c.desde);
        TramoPoligono& t = prueba::Tramo(*sala, c.esquina0.x, c.esquina0.y, c.esquina1.x, c.esquina1.y);
        motor.ColocaJuntoATramo(&t);
        EXPECT_NEAR(yo.GetPosicion().x, c.hasta.x, 1e-3f);
        EXPECT_NEAR(yo.GetPosicion().y, c.hasta.y, 1e-3f);
        EXPECT_EQ(yo.GetPoligono(), sala);
        EXPECT_EQ(motor.GetDesplazamiento()->poligono, sala);
    }
    // No edge, nothing.
    const Vector3D antes = yo.GetPosicion();
    motor.ColocaJuntoATramo(nullptr);
    EXPECT_EQ(yo.GetPosicion(), antes);
}

}  // namespace
