// A weapon aimer after a load plays on as the saved one would have: the owner's after-load step
// gives the animator the aimer's last pose again without counting a frame, and the animator goes on
// not stepping on its own.
#include <gtest/gtest.h>

#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/AnimacionApuntado.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

// An owner at the origin, 50 tall, whose figure has the whole rifle family.
class ApuntadoTrasCarga : public prueba::ConAnimador {
protected:
    void SetUp() override
    {
        ConAnimador::SetUp();
        Figura("[ .SEC DISPARAR_FUSIL .USAR ANDAR ] [ .SEC DISPARAR_FUSIL_ARRIBA .USAR ANDAR ] "
               "[ .SEC DISPARAR_FUSIL_ABAJO .USAR ANDAR ]");
        animador = new AnimadorSimple;
        ASSERT_EQ(animador->ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
        dueno.SetAnimador(animador);
        auto* v = new Cilindro;
        v->altura = 50.0f;
        dueno.SetVolumenColision(v);
    }
    void TearDown() override
    {
        dueno.LiberaPartes();
        ConAnimador::TearDown();
    }

    AnimadorSimple* animador = nullptr;
    Bicho dueno;
};

TEST_F(ApuntadoTrasCarga, TheLoadedFiringEndsOnTheSameFrameWithTheSamePose)
{
    const int32_t frames = dueno.GetFramesAnimacion(ANIM_DISPARAR_FUSIL);
    ASSERT_GT(frames, 3);
    for (const bool mantener : {false, true}) {
        SCOPED_TRACE(mantener ? "held" : "played once");
        if (mantener)
            dueno.ContinuaApuntado({99.9f, 0, 141}, ANIM_DISPARAR_FUSIL);
        else
            dueno.IniciaApuntado({99.9f, 0, 141}, ANIM_DISPARAR_FUSIL);
        AnimacionApuntado* a = dueno.GetApuntador();
        ASSERT_NE(a, nullptr);
        constexpr int32_t kJugados = 2;
        for (int32_t i = 0; i < kJugados; ++i) ASSERT_TRUE(a->Actualiza());
        const float frameGuardado = animador->GetFrameActual();
        // A loaded world's animator starts stepping on its own, with its model on another pose.
        animador->SetPasoAutomatico(true);
        animador->PonAnimacionEnFrame(ANIM_DISPARAR_FUSIL_ABAJO, 0.0f, 1);
        // The loaded animator had taken its last start: the pose given again is no new one, so a
        // game saved at once writes the flag it was loaded with.
        animador->SetAnimacionRecienPuesta(false);
        dueno.ReanudaTrasCarga();
        EXPECT_FALSE(animador->IsAnimacionRecienPuesta());
        EXPECT_EQ(a->GetLlamadas(), kJugados) << "no frame counted";
        EXPECT_FALSE(animador->IsPasoAutomatico());
        EXPECT_EQ(animador->GetAnimacionActual(), ANIM_DISPARAR_FUSIL);
        EXPECT_FLOAT_EQ(animador->GetFrameActual(), frameGuardado);
        // Played once, it runs out on the frame the saved one would have; held, it goes on.
        int32_t restantes = 0;
        while (a->Actualiza() && restantes <= frames) ++restantes;
        EXPECT_EQ(restantes, mantener ? frames + 1 : frames - kJugados - 1);
        dueno.TerminaApuntado();
    }
}

}  // namespace
