// The mission screen hands the keys and buttons held this frame to the key mapping before
// anything else of its update, and only while a mission runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/GestorRatonArranque.h"
#include "Main/Input/MapeadorInput.h"
#include "platform/Plataforma.h"
#include "Main/ServiciosFalsos.h"

namespace {

class PantallaMisionTeclasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        ASSERT_EQ(plataforma::Inicia(inicio), 0);
        CreaGestoresEntrada();
        g_MapeadorInput = &mapeador;
        ServiciosAplicacion servicios;
        servicios.misiones = &misiones;
        app.SetServicios(servicios);
        ASSERT_EQ(app.Inicializa(), 0);
    }
    void TearDown() override
    {
        app.Libera();
        g_MapeadorInput = nullptr;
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

    MisionesFalsas misiones;
    MapeadorInput mapeador;
    GestorAplicacion app;
};

TEST_F(PantallaMisionTeclasTest, WhileAMissionRunsTheKeyMappingSeesTheHeldKeysAndButtons)
{
    ASSERT_TRUE(app.IniciaMision("M01", "M01.MIS", false, false, false));
    ASSERT_EQ(app.GetTipoActual(), PANTALLA_MISION);
    Sujeta();
    EXPECT_FALSE(mapeador.IsTeclaPulsada(plataforma::vk::UP));
    app.GetPantallaActual()->Actualiza();
    EXPECT_TRUE(mapeador.IsTeclaPulsada(plataforma::vk::UP));
    EXPECT_TRUE(mapeador.IsBotonPulsado(0));
}

TEST_F(PantallaMisionTeclasTest, WithoutAMissionNothingIsHandedOver)
{
    Sujeta();
    app.GetPantalla(PANTALLA_MISION)->Actualiza();
    EXPECT_FALSE(mapeador.IsTeclaPulsada(plataforma::vk::UP));
    EXPECT_FALSE(mapeador.IsBotonPulsado(0));
}

}  // namespace
