#include <gtest/gtest.h>

#include "Main/Input/ColaEventos.h"
#include "Main/Input/DispositivoInputConsola.h"
#include "Main/Input/DispositivoInputJoystick.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/GestorRatonArranque.h"
#include "Main/Input/GrabadorInput.h"
#include "Main/Input/Joystick.h"
#include "Main/Input/Puntero.h"
#include "Main/Input/ReproductorInput.h"
#include "platform/Plataforma.h"

namespace {

// Without an application (no joystick either), the steps run, the loop turns and all is released.
TEST(GestorRatonArranque, StepsRunWithoutJoystickOrApplication)
{
    plataforma::OpcionesInicio opciones;
    opciones.headless = true;
    ASSERT_EQ(plataforma::Inicia(opciones), 0);
    for (const bool consolas : {false, true}) {
        CreaGestoresEntrada();
        ASSERT_NE(g_GestorRaton, nullptr);
        ASSERT_NE(g_ColaEventos, nullptr);
        ASSERT_NE(g_GrabadorInput, nullptr);
        ASSERT_NE(g_ReproductorInput, nullptr);
        EXPECT_EQ(CreaDispositivosEntrada(consolas), 0);
        ASSERT_NE(g_DispositivoInput, nullptr);
        EXPECT_EQ(dynamic_cast<DispositivoInputConsola*>(g_DispositivoInput) != nullptr, consolas);
        EXPECT_EQ(g_Joystick->GetTipo(), Joystick::SIN_JOYSTICK);
        g_GestorRaton->TeclaPulsada('A', 0);  // no application: dropped
        ActualizaEntrada();
        ActualizaEntrada();
        EXPECT_EQ(g_ColaEventos->GetNumPendientes(), 0u);
        EXPECT_EQ(g_GestorRaton->GetFramesSinEntrada(), 2);
        LiberaDispositivosEntrada();
        LiberaGestoresEntrada();
        EXPECT_EQ(g_DispositivoInput, nullptr);
        EXPECT_EQ(g_Puntero, nullptr);
        EXPECT_EQ(g_Joystick, nullptr);
        EXPECT_EQ(g_GestorRaton, nullptr);
        EXPECT_EQ(g_ColaEventos, nullptr);
    }
    plataforma::Termina();
}

}  // namespace
