// The scenery effects of the running demo mission: the shower that sprays in the building, the
// smoke bomb the commando carries in his backpack and the post a knocked-down lamp drops.
#include <gtest/gtest.h>

#include "Juego/Animadores/InstanciaGrafica.h"
#include "Juego/Armas/EfectoAnim2D.h"
#include "Juego/Armas/EfectoHumo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"

namespace {

class EfectosDemo : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), ""); }
    Mundo& M() { return escena.GetMundo(); }
    // The showers the world's effect list holds, and the effects of any kind.
    void Cuenta(int32_t* duchas, int32_t* todos)
    {
        *duchas = 0;
        *todos = 0;
        CIteradorLista<ObjetoEfecto*> it;
        for (it.Inicia(&M().Efectos().GetObjetosEfecto(), true); !it.IsFinal(); it.Avanza()) {
            ++*todos;
            if (dynamic_cast<EfectoDucha*>(it.Actual()) != nullptr) ++*duchas;
        }
        it.Termina();
    }

    escena_demo::EscenaDemo escena;
};

TEST_F(EfectosDemo, TheBuildingsShowerIsReadFromTheMissionAndNeverFinishes)
{
    for (int32_t t : {0, 100}) {
        for (int32_t i = 0; i < t; ++i) escena.Tick();
        int32_t duchas = 0, todos = 0;
        Cuenta(&duchas, &todos);
        EXPECT_EQ(duchas, 1) << "after " << t << " ticks";
        EXPECT_GE(todos, 1);
    }
}

TEST_F(EfectosDemo, TheCommandoCarriesASmokeBombOnHisBackpackGrid)
{
    Bicho* comando = M().BuscaBicho("COMANDO");
    Bicho* bomba = M().BuscaBicho("BombaHumoComando");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(bomba, nullptr);
    EXPECT_EQ(bomba->GetPortador(), comando);
    ASSERT_NE(comando->GetMochila(), nullptr);
    EXPECT_NE(comando->GetMochila()->BuscaCelda(bomba), nullptr);
}

// The world ticks between drawn frames, so the shower keys on the scenarios the world finds on
// screen at the start of its tick: with the interior in the main viewer its spray is made and
// runs; with the exterior shown instead it stands still.
TEST_F(EfectosDemo, TheShowerSpraysOnlyWhileTheInteriorIsShown)
{
    EfectoDucha* ducha = nullptr;
    CIteradorLista<ObjetoEfecto*> it;
    for (it.Inicia(&M().Efectos().GetObjetosEfecto(), true); !it.IsFinal(); it.Avanza())
        if (auto* d = dynamic_cast<EfectoDucha*>(it.Actual())) ducha = d;
    it.Termina();
    ASSERT_NE(ducha, nullptr);
    const int32_t interior = M().GetNumEscenario("INTERIOR");
    ASSERT_GE(interior, 0);
    escena_demo::Lienzo lienzo(320, 240);
    const struct {
        int32_t escenario;
        bool corre;
    } kCasos[] = {{0, false}, {interior, true}, {0, false}};
    for (const auto& c : kCasos) {
        ASSERT_TRUE(escena.Muestra(escena_demo::Encuadre{c.escenario, 1, 0.0f, 0.0f, 1.0f}, 320, 240));
        escena.Pinta(lienzo.lienzo);
        const int32_t antes = ducha->GetEmisores().GetFrame();
        for (int32_t i = 0; i < 10; ++i) {
            escena.Tick();
            escena.Pinta(lienzo.lienzo);
        }
        const int32_t pasados = ducha->GetEmisores().GetFrame() - antes;
        EXPECT_EQ(pasados, c.corre ? 10 : 0) << "scenario " << c.escenario;
        if (c.corre) {
            const EmisorEfecto* chorro = ducha->GetEmisores().GetEmisor(0);
            ASSERT_NE(chorro, nullptr);
            EXPECT_NE(chorro->parte, nullptr) << "the spray was never made";
        }
    }
}

// The demo's fallen-post model falls over once, then lies in its last sequence, counting down.
TEST_F(EfectosDemo, TheLampPostModelFallsOnceAndThenLies)
{
    EfectoPegable poste;
    ASSERT_EQ(poste.Inicia("FAROLA_POSTE.ABI", 0, 0, Vector3D{1500.0f, 1000.0f, 0.0f}, 0), 0);
    ASSERT_NE(poste.GetInstancia().GetAnimacion3d(), nullptr);
    int32_t ticks = 0;
    while (!poste.IsDesapareciendo() && ticks < 100) {
        poste.Actualiza();
        ++ticks;
    }
    EXPECT_TRUE(poste.IsDesapareciendo());
    EXPECT_GT(ticks, 1) << "the fall is played, not skipped";
    EXPECT_LT(ticks, 20);
    EXPECT_EQ(poste.GetCuenta(), EfectoPegable::kTicksRed);
    poste.Actualiza();
    EXPECT_EQ(poste.GetCuenta(), EfectoPegable::kTicksRed - 1);
}

}  // namespace
