// The mine detector on the demo commando (ExplosivosPrueba.h): mines are revealed (event 128) by
// the sweeps of taking the detector out and of walking with it, never while standing still; a new
// order ends the action at once, any other end puts the detector away first.
#include <gtest/gtest.h>

#include <cstring>

#include "ExplosivosPrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUDetectarExplosivos.h"

namespace {

using AU = AUDetectarExplosivos;

constexpr int32_t TIPO_MINA = 39;

class AUDetectarDemo : public prueba::ExplosivosDemo {
protected:
    void SetUp() override
    {
        prueba::ExplosivosDemo::SetUp();
        if (HasFatalFailure()) return;
        detectar = Accion<AU>();
        const float radioCuadrado = 100.0f * 100.0f;
        int32_t palabra = 0;
        std::memcpy(&palabra, &radioCuadrado, sizeof palabra);
        detector = Objeto(AU::TIPO_DETECTOR, palabra);
    }
    Bicho* Mina(float dx, float dy, prueba::ExplosivoAnotado** a)
    {
        Bicho* m = Objeto(TIPO_MINA, 0, false, a);
        const Vector3D& c = comando->GetPosicion();
        m->SetEscenario(exterior);
        m->SetPosicion({c.x + dx, c.y + dy, c.z}, Suelo(exterior, c.x + dx, c.y + dy), 0);
        escena.GetMundo().AplicaOperacionesListas();
        return m;
    }
    // The detector taken out, standing.
    void Saca()
    {
        const Orden o = OrdenDe(V_DETECTA_EXPLOSIVOS);
        ASSERT_TRUE(detectar->ProcesaOrden(&o));
        ASSERT_EQ(detectar->GetEstado(), AU::DETECTOR_SACANDO);
        for (int32_t i = 0; i < 60 && detectar->GetEstado() == AU::DETECTOR_SACANDO; ++i) Tick(detectar);
        ASSERT_EQ(detectar->GetEstado(), AU::DETECTOR_FUERA);
    }

    AU* detectar = nullptr;
    Bicho* detector = nullptr;
};

// Taking the detector out sweeps once; then a mine beside the character standing still is not
// revealed however long it waits, and is revealed on the first tick of a walk.
TEST_F(AUDetectarDemo, AStillDetectorRevealsNothingUntilTheCharacterMoves)
{
    prueba::ExplosivoAnotado *cerca = nullptr, *lejos = nullptr;
    Mina(30.0f, 0.0f, &cerca);
    Mina(400.0f, 0.0f, &lejos);
    Saca();
    EXPECT_EQ(cerca->Cuenta(AU::EVENTO_DETECTADA), 1);
    EXPECT_FLOAT_EQ(detectar->GetRadioCuadrado(), 10000.0f);
    prueba::ExplosivoAnotado* nueva = nullptr;
    Mina(0.0f, 30.0f, &nueva);
    for (int32_t i = 0; i < 10; ++i) Tick(detectar);
    EXPECT_EQ(nueva->Cuenta(AU::EVENTO_DETECTADA), 0);
    const Orden anda = OrdenPunto(V_VETE_A_PUNTO_DETECTANDO, exterior, 1600.0f, 900.0f);
    ASSERT_TRUE(detectar->ProcesaOrden(&anda));
    EXPECT_EQ(detectar->GetEstado(), AU::DETECTOR_ANDANDO);
    Tick(detectar);
    EXPECT_EQ(nueva->Cuenta(AU::EVENTO_DETECTADA), 1);
    EXPECT_EQ(lejos->Cuenta(AU::EVENTO_DETECTADA), 0);
    TerminaMarcha(true);
    Tick(detectar);
    EXPECT_EQ(detectar->GetEstado(), AU::DETECTOR_FUERA);
}

// A new order ends the action at once, without putting the detector away; any other end (as when
// the character is hit) plays the put-away animation first and ends with it.
TEST_F(AUDetectarDemo, ANewOrderReplacesAtOnceAHitPutsTheDetectorAwayFirst)
{
    Saca();
    detectar->Finaliza(FIN_ORDEN);
    EXPECT_FALSE(detectar->IsActiva());

    Saca();
    detectar->Finaliza(FIN_PROPIO);
    EXPECT_TRUE(detectar->IsActiva());
    EXPECT_EQ(detectar->GetEstado(), AU::DETECTOR_GUARDANDO);
    EXPECT_EQ(compor->GetEstadoAnimacion(), REPRODUCTOR_EN_CURSO);
    for (int32_t i = 0; i < 60 && detectar->IsActiva(); ++i) Tick(detectar);
    EXPECT_FALSE(detectar->IsActiva());
}

// Without a detector the orders do nothing; with one the status record offers it.
TEST_F(AUDetectarDemo, TheDetectorIsOfferedOnlyWhenCarried)
{
    compor->ActualizaParametros();
    EXPECT_NE(compor->GetParametros().accionesPosibles1 & AU::PUEDE_DETECTAR, 0u);
    portados->QuitaSinRestaurar(detector);
    compor->ActualizaParametros();
    EXPECT_EQ(compor->GetParametros().accionesPosibles1 & AU::PUEDE_DETECTAR, 0u);
    const Orden o = OrdenDe(V_DETECTA_EXPLOSIVOS);
    ASSERT_TRUE(detectar->ProcesaOrden(&o));
    EXPECT_FALSE(detectar->IsActiva());
}

}  // namespace
