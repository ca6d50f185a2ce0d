// Ending the pedestrian's current activity: what each activity leaves behind, which cannot be
// ended now, and the occupant counts of the ladders and ropes the climber gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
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

// Ladders and ropes that keep what is done to their occupant counts.
class SoportesAnotados : public ServiciosSoportePeaton {
public:
    void AnadeOcupante(Bicho* soporte, bool gancho, int32_t cuenta) override { Anota("+", soporte, gancho, cuenta); }
    void QuitaOcupante(Bicho* soporte, bool gancho, int32_t cuenta) override { Anota("-", soporte, gancho, cuenta); }
    bool IsVarianteEscala(Bicho*) override { return variante; }
    const SalidaEscala* GetSalidaArriba(Bicho*) override { return conSalida ? &salida : nullptr; }

    void Anota(const char* signo, Bicho* soporte, bool gancho, int32_t cuenta)
    {
        static const char* const nombres[] = {"subiendo", "bajando", "quietos"};
        anotadas.push_back(std::string(signo) + (gancho ? "garfio " : "escala ") + nombres[cuenta]);
        ultimo = soporte;
    }
    std::vector<std::string> anotadas;
    Bicho* ultimo = nullptr;
    bool variante = false;
    bool conSalida = false;
    SalidaEscala salida;
};

class SoportePeatonTest : public ActividadPeatonTest {
protected:
    void SetUp() override
    {
        ActividadPeatonTest::SetUp();
        soportes.anotadas.clear();
        soportes.ultimo = nullptr;
        soportes.variante = soportes.conSalida = false;
        SetServiciosSoportePeaton(&soportes);
    }
    void TearDown() override { SetServiciosSoportePeaton(nullptr); }

    SoportesAnotados soportes;
    Bicho escala;
    Bicho garfio;
    PoligonoMapa arriba;
};

using Lista = std::vector<std::string>;

TEST_F(SoportePeatonTest, EndingALadderClimbByState)
{
    struct Caso {
        int32_t estado;
        bool subiendo;
        bool seguir;
        bool conEscala;  // false: a climbable wall
        bool variante;
        Lista cuentas;
        int32_t estadoFinal;
        int32_t base;  // layer-4 request after; -1 unchecked
        bool suelta;  // the ladder given back and the move finished
    };
    const Caso casos[] = {
        {EP_ESCALA_MOVIENDO,
         true,
         false,
         true,
         false,
         {"-escala subiendo", "+escala quietos"},
         EP_ESCALA_QUIETO,
         11,
         false},
        {EP_ESCALA_MOVIENDO,
         false,
         false,
         true,
         true,
         {"-escala bajando", "+escala quietos"},
         EP_ESCALA_QUIETO,
         12,
         false},
        {EP_ESCALA_MOVIENDO, true, false, false, false, {}, EP_ESCALA_QUIETO, 13, false},
        {EP_ESCALA_PARANDO,
         false,
         false,
         true,
         true,
         {"-escala subiendo", "+escala quietos"},
         EP_ESCALA_QUIETO,
         12,
         false},
        {EP_ESCALA_PARANDO, false, false, false, true, {}, EP_ESCALA_QUIETO, 11, false},
        {EP_ESCALA_QUIETO, true, false, true, false, {}, EP_ESCALA_QUIETO, -1, false},
        {EP_ESCALA_SALE_ARRIBA_2, true, false, true, false, {"-escala subiendo"}, EP_FINALIZANDO, -1, true},
        {EP_ESCALA_ENTRA_ARRIBA_ACCESO, false, false, true, false, {"-escala bajando"}, EP_FINALIZANDO, -1, true},
        {EP_ESCALA_ENTRA_ABAJO, true, false, true, false, {"-escala quietos"}, EP_FINALIZANDO, -1, true},
        {EP_ESCALA_ENTRA_ABAJO, true, true, true, false, {"-escala subiendo"}, EP_FINALIZANDO, -1, true},
        {EP_ESCALA_ENTRA_ABAJO_ACCESO, false, false, true, false, {"-escala subiendo"}, EP_FINALIZANDO, -1, true},
        {EP_ESCALA_SALE_ABAJO, true, false, true, false, {"-escala bajando"}, EP_FINALIZANDO, -1, true},
        {EP_ESCALA_SALE_ABAJO_2, true, false, true, false, {"-escala bajando"}, EP_FINALIZANDO, -1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << GetNombreEstadoPeaton(c.estado) << " up " << c.subiendo << " ladder "
                                        << c.conEscala);
        SetUp();
        ASSERT_TRUE(motor.SetEstado(c.estado));
        ASSERT_EQ(motor.GetActividad(), ACT_ESCALA);
        motor.SetEscalaEnUso(c.conEscala ? &escala : nullptr);
        motor.SetSubiendoGarfio(c.subiendo);
        motor.SetSeguirSubiendo(c.seguir);
        soportes.variante = c.variante;
        motor.GetPeticion().Limpia();
        EXPECT_TRUE(motor.TerminaActividad());
        EXPECT_EQ(soportes.anotadas, c.cuentas);
        if (!c.cuentas.empty()) EXPECT_EQ(soportes.ultimo, &escala);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estadoFinal);
        if (c.base >= 0) EXPECT_EQ(motor.GetPeticion().GetBase(), c.base);
        EXPECT_EQ(motor.GetEscalaActual() == nullptr, c.suelta || !c.conEscala);
        if (c.suelta) {
            EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        }
        SetServiciosSoportePeaton(nullptr);
    }
}

TEST_F(SoportePeatonTest, TheTopExitPutsTheClimberOnItsRecord)
{
    for (const bool conSalida : {true, false}) {
        SCOPED_TRACE(conSalida);
        SetUp();
        soportes.conSalida = conSalida;
        soportes.salida.posicion = Vector3D{10.0f, 20.0f, 30.0f};
        soportes.salida.poligono = &arriba;
        soportes.salida.angulo = 0x40000000u;
        ASSERT_TRUE(motor.SetEstado(EP_ESCALA_SALE_ARRIBA));
        motor.SetEscalaEnUso(&escala);
        motor.SetSubiendoGarfio(true);
        EXPECT_TRUE(motor.TerminaActividad());
        if (conSalida) {
            EXPECT_FLOAT_EQ(yo.GetPosicion().x, 10.0f);
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, 30.0f);
            EXPECT_EQ(yo.GetPoligono(), &arriba);
            EXPECT_EQ(yo.GetAngulo(), 0x40000000u);
            EXPECT_EQ(soportes.anotadas, Lista{"-escala subiendo"});
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
        } else {
            // The ladder family takes the character over the top; nothing is counted here.
            EXPECT_EQ(yo.GetPoligono(), &suelo);
            EXPECT_TRUE(soportes.anotadas.empty());
            EXPECT_EQ(motor.GetEscalaActual(), &escala);
        }
        SetServiciosSoportePeaton(nullptr);
    }
}

// A climber who steps off takes the posture of the floor he ends on: crouched under a
// crouch-only ceiling, upright elsewhere.
TEST_F(SoportePeatonTest, SteppingOffALadderTakesTheFloorsPosture)
{
    for (const bool soloAgachado : {false, true}) {
        SCOPED_TRACE(soloAgachado);
        SetUp();
        suelo.flags = POLIGONO_TRANSITABLE | (soloAgachado ? POLIGONO_SOLOAGACHADO : 0);
        ASSERT_TRUE(motor.SetEstado(EP_ESCALA_SALE_ABAJO));
        motor.SetEscalaEnUso(&escala);
        EXPECT_TRUE(motor.TerminaActividad());
        EXPECT_EQ(motor.GetEstadoFisicoDestino(), soloAgachado ? FST_AGACHADO : FST_ANDANDO);
        SetServiciosSoportePeaton(nullptr);
    }
}

TEST_F(SoportePeatonTest, EndingARopeClimbByState)
{
    struct Caso {
        int32_t estado;
        bool subiendo;
        bool seguir;
        bool conGarfio;
        bool terminada;
        Lista cuentas;
        int32_t estadoFinal;
    };
    const Caso casos[] = {
        {EP_GARFIO_ENTRA_ABAJO, false, false, true, true, {"-garfio quietos"}, EP_FINALIZANDO},
        {EP_GARFIO_ENTRA_ABAJO, false, true, true, true, {"-garfio subiendo"}, EP_FINALIZANDO},
        {EP_GARFIO_MOVIENDO, true, false, true, true, {"-garfio subiendo", "+garfio quietos"}, EP_GARFIO_QUIETO},
        {EP_GARFIO_PARANDO, false, false, true, true, {"-garfio bajando", "+garfio quietos"}, EP_GARFIO_QUIETO},
        {EP_GARFIO_MOVIENDO, true, false, false, true, {}, EP_GARFIO_QUIETO},
        {EP_GARFIO_QUIETO, true, false, true, true, {}, EP_GARFIO_QUIETO},
        {EP_GARFIO_SALE_ABAJO, true, false, true, true, {"-garfio bajando"}, EP_FINALIZANDO},
        {EP_GARFIO_A_VENTANA_T1, true, false, true, false, {}, EP_GARFIO_A_VENTANA_T1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << GetNombreEstadoPeaton(c.estado) << " up " << c.subiendo);
        SetUp();
        ASSERT_TRUE(motor.SetEstado(c.estado));
        ASSERT_EQ(motor.GetActividad(), ACT_GARFIO);
        motor.SetGarfioEnUso(c.conGarfio ? &garfio : nullptr);
        motor.SetSubiendoGarfio(c.subiendo);
        motor.SetSeguirSubiendo(c.seguir);
        motor.GetPeticion().Limpia();
        EXPECT_EQ(motor.TerminaActividad(), c.terminada);
        EXPECT_EQ(soportes.anotadas, c.cuentas);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estadoFinal);
        if (c.estadoFinal == EP_GARFIO_QUIETO && c.estado != EP_GARFIO_QUIETO)
            EXPECT_EQ(motor.GetPeticion().GetBase(), c.conGarfio ? 12 : 0);
        if (c.estadoFinal == EP_FINALIZANDO) EXPECT_EQ(motor.GetCuerdaActual(), nullptr);
        SetServiciosSoportePeaton(nullptr);
    }
}

TEST_F(ActividadPeatonTest, AFacadeEndedFromOutsideRestsOnIt)
{
    ASSERT_TRUE(motor.SetEstado(EP_FACHADA_HACIA_PUNTO));
    ASSERT_EQ(motor.GetActividad(), ACT_FACHADA);
    motor.SetVelocidad(3.0f);
    motor.GetPeticion().Limpia();
    EXPECT_TRUE(motor.TerminaActividad());
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(motor.GetActividad(), ACT_FACHADA);
    EXPECT_FLOAT_EQ(motor.GetVelocidad(), 0.0f);
    EXPECT_EQ(motor.GetPeticion().GetBase(), 30);
    EXPECT_TRUE(motor.GetPeticion().IsQuitaCapa2());
}

TEST_F(ActividadPeatonTest, LettingGoOfNothingWhileWalkingChangesNothing)
{
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.GetPeticion().Limpia();
    motor.AbandonaSoporte();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ANDANDO_A_PUNTO);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_EQ(motor.GetPeticion().GetBase(), 0);
}

}  // namespace
