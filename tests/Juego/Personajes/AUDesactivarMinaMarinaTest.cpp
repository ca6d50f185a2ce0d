// Defusing sea mines and cutting detonators on the demo commando (ExplosivosPrueba.h): the mine
// defused whenever the action ends after its animation began, a retarget leaving the first mine
// with "no longer being defused" and never "defused", the detonator's 5-degree facing, and the
// capabilities the two actions publish.
#include <gtest/gtest.h>

#include <cmath>

#include "ExplosivosPrueba.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUDesactivarDetonador.h"
#include "Juego/Personajes/AUDesactivarMinaMarina.h"

namespace {

using Marina = AUDesactivarMinaMarina;
using Detonador = AUDesactivarDetonador;

constexpr int32_t TIPO_MINA_SUBMARINA = 45;

class AUDesactivarDemo : public prueba::ExplosivosDemo {
protected:
    void SetUp() override
    {
        prueba::ExplosivosDemo::SetUp();
        if (HasFatalFailure()) return;
        marina = Accion<Marina>();
        detonador = Accion<Detonador>();
    }
    // An entity of the kind lying at an offset from the commando, with a recording behaviour.
    Bicho* Entidad(int32_t tipo, float dx, float dy, prueba::ExplosivoAnotado** a)
    {
        Bicho* b = Objeto(tipo, 0, false, a);
        const Vector3D& c = comando->GetPosicion();
        b->SetEscenario(exterior);
        b->SetPosicion({c.x + dx, c.y + dy, c.z}, Suelo(exterior, c.x + dx, c.y + dy), 0);
        return b;
    }
    // The diver on mine `m`: walked, turned, the defuse animation started.
    void HastaDesactivar(Bicho* m)
    {
        const Orden o = OrdenBicho(V_DESACTIVA_MINA_MARINA, m);
        ASSERT_TRUE(marina->ProcesaOrden(&o));
        ASSERT_EQ(marina->GetEstado(), Marina::MINA_MARINA_ANDANDO);
        TerminaMarcha(true);
        Tick(marina);
        ASSERT_EQ(marina->GetEstado(), Marina::MINA_MARINA_GIRANDO);
        TerminaMarcha(true);
        Tick(marina);
        ASSERT_EQ(marina->GetEstado(), Marina::MINA_MARINA_DESACTIVANDO);
    }

    Marina* marina = nullptr;
    Detonador* detonador = nullptr;
};

// A diver replaced by a new order during the defuse animation still defuses the mine (125), once;
// the same order again during the animation changes nothing. Played to its end, the animation
// defuses too, silently.
TEST_F(AUDesactivarDemo, TheSeaMineIsDefusedOnceTheAnimationHasBegun)
{
    prueba::ExplosivoAnotado* a = nullptr;
    Bicho* mina = Entidad(TIPO_MINA_SUBMARINA, 50.0f, 0.0f, &a);
    HastaDesactivar(mina);
    const Orden otra = OrdenBicho(V_DESACTIVA_MINA_MARINA, mina);
    ASSERT_TRUE(marina->ProcesaOrden(&otra));
    EXPECT_EQ(marina->GetEstado(), Marina::MINA_MARINA_DESACTIVANDO);
    EXPECT_EQ(a->Cuenta(Marina::EVENTO_DESACTIVANDO), 1);
    marina->Finaliza(FIN_ORDEN);
    EXPECT_FALSE(marina->IsActiva());
    EXPECT_EQ(a->Cuenta(Marina::EVENTO_DESACTIVADA), 1);
    EXPECT_EQ(a->Cuenta(Marina::EVENTO_YA_NO_DESACTIVANDO), 0);

    prueba::ExplosivoAnotado* b = nullptr;
    Bicho* otraMina = Entidad(TIPO_MINA_SUBMARINA, 50.0f, 20.0f, &b);
    voces.voces.clear();
    HastaDesactivar(otraMina);
    for (int32_t i = 0; i < 60 && marina->IsActiva(); ++i) Tick(marina);
    EXPECT_FALSE(marina->IsActiva());
    EXPECT_EQ(b->Cuenta(Marina::EVENTO_DESACTIVADA), 1);
    EXPECT_TRUE(voces.voces.empty());
    EXPECT_EQ(marina->GetResultado(), 0);
}

// A new mine ordered while the first is worked on: the first hears 127 and never 125, whether the
// walk or the animation was under way; only the mine actually defused hears 125.
TEST_F(AUDesactivarDemo, ARetargetTellsTheFirstMineAndDefusesOnlyTheSecond)
{
    for (const bool enAnimacion : {false, true}) {
        SCOPED_TRACE(enAnimacion ? "during the animation" : "while walking");
        prueba::ExplosivoAnotado *a = nullptr, *b = nullptr;
        Bicho* primera = Entidad(TIPO_MINA_SUBMARINA, 50.0f, 0.0f, &a);
        Bicho* segunda = Entidad(TIPO_MINA_SUBMARINA, 50.0f, 30.0f, &b);
        if (enAnimacion) {
            HastaDesactivar(primera);
        } else {
            const Orden o = OrdenBicho(V_DESACTIVA_MINA_MARINA, primera);
            ASSERT_TRUE(marina->ProcesaOrden(&o));
        }
        const Orden o = OrdenBicho(V_DESACTIVA_MINA_MARINA, segunda);
        ASSERT_TRUE(marina->ProcesaOrden(&o));
        EXPECT_EQ(marina->GetObjeto(), segunda);
        EXPECT_EQ(a->Cuenta(Marina::EVENTO_YA_NO_DESACTIVANDO), 1);
        EXPECT_EQ(b->Cuenta(Marina::EVENTO_DESACTIVANDO), 1);
        TerminaMarcha(true);
        Tick(marina);
        TerminaMarcha(true);
        Tick(marina);
        for (int32_t i = 0; i < 60 && marina->IsActiva(); ++i) Tick(marina);
        EXPECT_EQ(a->Cuenta(Marina::EVENTO_DESACTIVADA), 0);
        EXPECT_EQ(b->Cuenta(Marina::EVENTO_DESACTIVADA), 1);
    }
}

// Capability 81 is published while the character dives and cleared on the first tick after.
TEST_F(AUDesactivarDemo, TheDivingCapabilityFollowsThePhysicalState)
{
    comando->SetEstadoFisico(FST_BUCEANDO);
    compor->ActualizaParametros();
    EXPECT_TRUE(compor->GetParametros().IsCapacidad(Marina::CAPACIDAD_BUCEANDO));
    comando->SetEstadoFisico(FST_ANDANDO);
    compor->ActualizaParametros();
    EXPECT_FALSE(compor->GetParametros().IsCapacidad(Marina::CAPACIDAD_BUCEANDO));
    EXPECT_TRUE(compor->GetParametros().IsCapacidad(Detonador::CAPACIDAD_DETONADORES));
}

// A detonator faced within 5 degrees is cut without turning; 6 degrees off the character turns
// first. The cut (46) is sent once, with voice 4; an unarmed detonator is refused.
TEST_F(AUDesactivarDemo, TheDetonatorIsCutWithoutTurningWithinFiveDegrees)
{
    struct Caso {
        float grados;
        int32_t estado;
    } const casos[] = {{4.5f, Detonador::DETONADOR_CORTANDO}, {6.0f, Detonador::DETONADOR_GIRANDO}};
    const uint32_t rumbo = comando->GetAngulo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grados);
        comando->SetAngulo(rumbo);
        const double r = double(rumbo) * (2.0 * 3.14159265358979 / 4294967296.0) + c.grados * 3.14159265358979 / 180.0;
        prueba::ExplosivoAnotado* a = nullptr;
        Bicho* d = Entidad(0, 60.0f * float(std::cos(r)), 60.0f * float(std::sin(r)), &a);
        d->PonEstado(Detonador::PALABRA_ARMADO, Detonador::ARMADO);
        const Orden o = OrdenBicho(V_DESACTIVA_DETONADOR, d);
        ASSERT_TRUE(detonador->ProcesaOrden(&o));
        ASSERT_EQ(detonador->GetEstado(), Detonador::DETONADOR_ANDANDO);
        TerminaMarcha(true);
        Tick(detonador);
        EXPECT_EQ(detonador->GetEstado(), c.estado);
        if (detonador->GetEstado() == Detonador::DETONADOR_GIRANDO) {
            TerminaMarcha(true);
            Tick(detonador);
        }
        voces.voces.clear();
        for (int32_t i = 0; i < 60 && detonador->IsActiva(); ++i) Tick(detonador);
        EXPECT_FALSE(detonador->IsActiva());
        EXPECT_EQ(a->Cuenta(Detonador::EVENTO_CORTADO), 1);
        ASSERT_FALSE(voces.voces.empty());
        EXPECT_EQ(voces.voces.back(), VOZ_HECHO);
    }
    prueba::ExplosivoAnotado* a = nullptr;
    Bicho* desarmado = Entidad(0, 60.0f, 0.0f, &a);
    const Orden o = OrdenBicho(V_DESACTIVA_DETONADOR, desarmado);
    ASSERT_TRUE(detonador->ProcesaOrden(&o));
    EXPECT_FALSE(detonador->IsActiva());
    EXPECT_EQ(detonador->GetResultado(), RESULTADO_RECHAZADA);
}

// A cut interrupted during the animation still counts.
TEST_F(AUDesactivarDemo, AnInterruptedCutStillCuts)
{
    prueba::ExplosivoAnotado* a = nullptr;
    Bicho* d = Entidad(0, 0.0f, 60.0f, &a);
    d->PonEstado(Detonador::PALABRA_ARMADO, Detonador::ARMADO);
    comando->SetAngulo(0x40000000u);
    const Orden o = OrdenBicho(V_DESACTIVA_DETONADOR, d);
    ASSERT_TRUE(detonador->ProcesaOrden(&o));
    TerminaMarcha(true);
    Tick(detonador);
    ASSERT_EQ(detonador->GetEstado(), Detonador::DETONADOR_CORTANDO);
    detonador->Finaliza(FIN_ORDEN);
    EXPECT_EQ(a->Cuenta(Detonador::EVENTO_CORTADO), 1);
}

}  // namespace
