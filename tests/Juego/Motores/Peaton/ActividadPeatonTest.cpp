// Ending the pedestrian's current activity: what each activity leaves behind, and which cannot be
// ended now.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "data/FicheroDatos.h"

namespace {

class ActividadPeatonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
        suelo.flags = POLIGONO_TRANSITABLE;
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        yo.SetVolumenColision(v);
        yo.SetPoligono(&suelo);
        yo.SetEstadoFisico(FST_ANDANDO);
        yo.SetCargado(1);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
        EXPECT_FALSE(motor.IniciaCambioPostura(FST_ANDANDO));
    }

    FicheroDatosTexto fichero;
    PoligonoMapa suelo;
    Bicho yo;
    MotorPeaton motor;
};

TEST_F(ActividadPeatonTest, EndingAWalkAlwaysSucceedsAndStopsIt)
{
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.SetVelocidad(5.0f);
    EXPECT_TRUE(motor.TerminaActividad());
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_FLOAT_EQ(motor.GetVelocidad(), 0.0f);
    EXPECT_FLOAT_EQ(motor.GetModuloVelocidad(), 0.0f);
    EXPECT_FLOAT_EQ(motor.GetDesplazamiento()->dx, 0.0f);
    EXPECT_FLOAT_EQ(motor.GetDesplazamiento()->dy, 0.0f);
}

TEST_F(ActividadPeatonTest, EachActivityEndsInItsStillState)
{
    struct Caso {
        const char* que;
        int32_t estado;  // entered first; its row gives the activity
        int32_t estadoFinal;
        int32_t fisico;  // the owner's physical state after; 0: unchanged
        int32_t base;  // layer-4 request after
        bool libre;  // the default per-tick movement may run
    };
    for (const Caso c : {
             Caso{"back to a wall", EP_PEGADO_PARED, EP_PEGADO_PARED, FST_PEGADO_PARED, 6, false},
             Caso{"on a pole", EP_PALO_QUIETO, EP_PALO_QUIETO, FST_TREPANDO, 31, false},
             Caso{"stopping on a bar", EP_BARRA_HACIA_EXTREMO, EP_BARRA_QUIETO, FST_PASANDO_CABLE, 14, false},
             Caso{"stopping on a bar toward a point", EP_BARRA_HACIA_PUNTO, EP_BARRA_QUIETO, FST_PASANDO_CABLE, 14,
                  false},
         }) {
        SCOPED_TRACE(c.que);
        SetUp();
        ASSERT_TRUE(motor.SetEstado(c.estado));
        motor.GetPeticion().Limpia();
        EXPECT_TRUE(motor.TerminaActividad());
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estadoFinal);
        EXPECT_EQ(yo.GetEstadoFisico(), c.fisico);
        EXPECT_EQ(motor.GetPeticion().GetBase(), c.base);
        EXPECT_EQ(motor.IsMovimientoLibre(), c.libre);
    }
    ASSERT_TRUE(motor.SetEstado(EP_PALO_QUIETO));
    EXPECT_TRUE(motor.TerminaActividad());
    EXPECT_EQ(motor.GetCuentaAnimacion(), 5);
}

TEST_F(ActividadPeatonTest, ADiverWithEquipmentGetsTheSlowDivingCodeWhenStill)
{
    motor.SetTipoBuceo(1);
    ASSERT_TRUE(motor.SetEstado(EP_BUCEANDO));
    motor.GetPeticion().Limpia();
    EXPECT_TRUE(motor.TerminaActividad());
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BUCEANDO);
    EXPECT_EQ(motor.GetPeticion().GetCapa2(), 43);
}

TEST_F(ActividadPeatonTest, WhatCannotBeEndedNowIsLeftAsItIs)
{
    for (const int32_t estado : {EP_BARRA_QUIETO_2, EP_PARACAIDAS, EP_MUERE_SITIO}) {
        SCOPED_TRACE(GetNombreEstadoPeaton(estado));
        ASSERT_TRUE(motor.SetEstado(estado));
        const int32_t actividad = motor.GetActividad();
        motor.GetPeticion().Limpia();
        EXPECT_FALSE(motor.TerminaActividad());
        EXPECT_EQ(motor.GetEstadoPeaton(), estado);
        EXPECT_EQ(motor.GetActividad(), actividad);
        EXPECT_FALSE(motor.GetPeticion().IsCancelaUnaVez());
    }
}

TEST_F(ActividadPeatonTest, AStateWithItsOwnAnimationHasItCancelled)
{
    for (const bool propia : {true, false}) {
        SCOPED_TRACE(propia);
        SetUp();
        // Both on foot; only the first row plays its own animation.
        ASSERT_TRUE(motor.SetEstado(propia ? EP_TROPEZADO_CABLE : EP_ANDANDO_A_PUNTO));
        ASSERT_EQ(motor.GetActividad(), ACT_LIBRE);
        motor.GetPeticion().Limpia();
        EXPECT_TRUE(motor.TerminaActividad());
        EXPECT_EQ(motor.GetPeticion().IsCancelaUnaVez(), propia);
    }
}

TEST_F(ActividadPeatonTest, ARefusalEndsTheActivityBeforeTheAbortState)
{
    ASSERT_TRUE(motor.SetEstado(EP_PEGADO_PARED));
    motor.FinalizaMovimiento();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_PEGADO_PARED);
    EXPECT_EQ(motor.GetEstadoPeaton(), TablaEstadosPeaton[EP_PEGADO_PARED].estadoAbortar);
}

}  // namespace
