// The mission screen over a mission object (not loaded: the screen only drives it): the keys and
// buttons held this frame go to the key mapping before the mission's step, and only while a
// mission exists; leaving pauses the world's positional sounds once and coming back resumes them
// once, and leaving interrupts the mission until the screen is entered again; the relative pointer
// follows what the mission asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Main/Aplicacion/CarasJuegoPrograma.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/GestorRatonArranque.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Input/Puntero.h"
#include "Main/Pantallas/PantallaMision.h"
#include "Main/ServiciosFalsos.h"
#include "platform/Plataforma.h"
#include "sound/GestorSndFis.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

class PantallaMisionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        ASSERT_EQ(plataforma::Inicia(inicio), 0);
        CreaGestoresEntrada();
        ServiciosGlobales::Publica<MapeadorInput>(&mapeador);
        ServiciosAplicacion servicios;
        servicios.misiones = &misiones;
        app.SetServicios(servicios);
        ASSERT_EQ(app.Inicializa(), 0);
    }
    void TearDown() override
    {
        InstalacionJuego::RetiraMision(&mision);
        InstalacionJuego::RetiraMundo(&mundo);
        ServiciosGlobales::Publica<Puntero>(nullptr);
        app.Libera();
        ServiciosGlobales::Publica<MapeadorInput>(nullptr);
        LiberaGestoresEntrada();
        plataforma::headless::PonTecla(plataforma::vk::UP, false);
        plataforma::headless::PonTecla(plataforma::vk::LBUTTON, false);
        plataforma::Termina();
    }
    // Holds Up and the left button, and lets the mouse manager sample them.
    static void Sujeta()
    {
        plataforma::headless::PonTecla(plataforma::vk::UP, true);
        plataforma::headless::PonTecla(plataforma::vk::LBUTTON, true);
        g_GestorRaton->Actualiza();
    }
    Pantalla& Juego() { return *app.GetPantalla(PANTALLA_MISION); }

    MisionesFalsas misiones;
    MapeadorInput mapeador;
    GestorAplicacion app;
    Mision mision;
    Mundo mundo;
};

TEST_F(PantallaMisionTest, WhileAMissionRunsTheKeyMappingSeesTheHeldKeysAndButtonsAndTheMissionSteps)
{
    InstalacionJuego::PublicaMision(&mision);
    Sujeta();
    EXPECT_FALSE(mapeador.IsTeclaPulsada(plataforma::vk::UP));
    Juego().Actualiza();
    EXPECT_TRUE(mapeador.IsTeclaPulsada(plataforma::vk::UP));
    EXPECT_TRUE(mapeador.IsBotonPulsado(0));
    EXPECT_EQ(mision.GetTicksMision(), 1);
    // The network screen does not step the mission: the network game's turn does.
    app.GetPantalla(PANTALLA_MISION_RED)->Actualiza();
    EXPECT_EQ(mision.GetTicksMision(), 1);
}

TEST_F(PantallaMisionTest, WithoutAMissionNothingIsHandedOver)
{
    Sujeta();
    Juego().Actualiza();
    Juego().Entra();
    Juego().Sale();
    EXPECT_FALSE(mapeador.IsTeclaPulsada(plataforma::vk::UP));
    EXPECT_FALSE(mapeador.IsBotonPulsado(0));
    EXPECT_EQ(Juego().GetCursor(), 0);
}

TEST_F(PantallaMisionTest, TheWorldsSoundsArePausedOnceOnLeavingAndResumedOnceOnComingBack)
{
    InstalacionJuego::PublicaMision(&mision);
    PonPropio(mundo.Gestores().GetGestorSndFis(), new GestorSndFis);
    InstalacionJuego::PublicaMundo(&mundo);
    GestorSndFis& sonido = *mundo.Gestores().GetGestorSndFis().get();
    Juego().Sale();
    EXPECT_TRUE(sonido.IsPausado());
    Juego().Entra();
    EXPECT_FALSE(sonido.IsPausado());
    // A second visit without leaving resumes nothing: the byte was cleared.
    sonido.PausaTodo();
    Juego().Entra();
    EXPECT_TRUE(sonido.IsPausado());
    sonido.ReanudaTodo();
    // Without a sound manager the byte is still kept.
    InstalacionJuego::PublicaMundo(nullptr);
    Juego().Sale();
    EXPECT_EQ(static_cast<PantallaMision&>(Juego()).IsSonidosPausados(), 1);
    Juego().Entra();
    EXPECT_EQ(static_cast<PantallaMision&>(Juego()).IsSonidosPausados(), 0);
}

// The hearings ask the program's face whether the mission screen is interrupted: from leaving it
// while a mission runs until entering it again, whichever of the two mission screens it is.
TEST_F(PantallaMisionTest, LeavingTheScreenInterruptsTheMissionUntilItIsEnteredAgain)
{
    ServiciosGlobales::Publica<GestorAplicacion>(&app);
    AplicacionBichosPrograma programa;
    Juego().Sale();
    EXPECT_FALSE(programa.IsPantallaMisionInterrumpida()) << "no mission runs";
    InstalacionJuego::PublicaMision(&mision);
    EXPECT_FALSE(programa.IsPantallaMisionInterrumpida());
    Juego().Sale();
    EXPECT_TRUE(programa.IsPantallaMisionInterrumpida());
    Juego().Entra();
    EXPECT_FALSE(programa.IsPantallaMisionInterrumpida());
    Pantalla& red = *app.GetPantalla(PANTALLA_MISION_RED);
    red.Sale();
    EXPECT_TRUE(programa.IsPantallaMisionInterrumpida());
    red.Entra();
    EXPECT_FALSE(programa.IsPantallaMisionInterrumpida());
    ServiciosGlobales::Publica<GestorAplicacion>(nullptr);
}

// While a briefing screen is current the mission's viewers pick nothing under the mouse; leaving
// it gives them picking back. The viewers ask the installed mouse face, which reads the mission.
TEST_F(PantallaMisionTest, ABriefingTakesPickingFromTheViewersUntilItIsLeft)
{
    Pantalla& briefing = *app.GetPantalla(PANTALLA_BRIEFING);
    CaraInterfazRaton& raton = GetInterfazRatonJuego();
    briefing.Entra();
    EXPECT_TRUE(raton.IsPicadoPermitido()) << "no mission";
    briefing.Sale();
    InstalacionJuego::PublicaMision(&mision);
    EXPECT_TRUE(raton.IsPicadoPermitido());
    briefing.Entra();
    EXPECT_FALSE(raton.IsPicadoPermitido());
    briefing.Sale();
    EXPECT_TRUE(raton.IsPicadoPermitido());
}

TEST_F(PantallaMisionTest, TheRelativePointerFollowsTheMission)
{
    Puntero puntero;
    ServiciosGlobales::Publica<Puntero>(&puntero);
    InstalacionJuego::PublicaMision(&mision);
    mision.ActivaCapturaPuntero();
    Juego().Actualiza();
    ASSERT_TRUE(g_Puntero->IsActivo());
    EXPECT_FALSE(g_Puntero->IsConfinado());
    // Unconfined, the frame's motion goes to the mission.
    g_Puntero->SetDesplazamiento(7, -3, 0);
    Juego().Actualiza();
    int32_t x = 0, y = 0;
    mision.GetPosPuntero(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, -3);
    // Confined: the pointer starts again in the rectangle, and the screens see it there.
    const int32_t rect[4] = {100, 50, 200, 100};
    mision.ConfinaPunteroEn(rect);
    Juego().Actualiza();
    ASSERT_TRUE(g_Puntero->IsActivo());
    EXPECT_TRUE(g_Puntero->IsConfinado());
    int32_t px = 0, py = 0;
    g_Puntero->GetPosicion(px, py);
    EXPECT_EQ(app.GetCursor().GetRatonX(), px);
    EXPECT_EQ(app.GetCursor().GetRatonY(), py);
    // Leaving relative mode while confined puts the cursor back where it was taken.
    g_Puntero->GetPosicionGuardada(px, py);
    mision.DesactivaCapturaPuntero();
    Juego().Actualiza();
    EXPECT_FALSE(g_Puntero->IsActivo());
    EXPECT_EQ(app.GetCursor().GetRatonX(), px);
    EXPECT_EQ(app.GetCursor().GetRatonY(), py);
    // Leaving the screen lets the pointer go too.
    mision.ActivaCapturaPuntero();
    Juego().Actualiza();
    Juego().Sale();
    EXPECT_FALSE(g_Puntero->IsActivo());
}

}  // namespace
