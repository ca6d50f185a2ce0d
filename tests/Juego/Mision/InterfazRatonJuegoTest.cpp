// The viewers' mouse handling answered by the running mission: its in-game interface selects, and
// its current panel, which is the cursor actions' active panel, decides.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "comun/EscenaDemo.h"

namespace {

TEST(InterfazRatonJuego, SinMisionContestaComoSinInterfaz)
{
    Mision* anterior = g_Mision;
    g_Mision = nullptr;
    InterfazRatonJuego& interfaz = GetInterfazRatonJuego();
    EXPECT_FALSE(interfaz.IsInterfazActiva());
    EXPECT_FALSE(interfaz.HayManejadorCursor());
    EXPECT_TRUE(interfaz.AccionAceptaBicho(nullptr));
    EXPECT_TRUE(interfaz.AccionAceptaArea(nullptr));
    interfaz.ClickRaton(EventoRatonMundo{});
    g_Mision = anterior;
}

TEST(InterfazRatonJuego, LaInterfazDeLaMisionSeleccionaYSuPanelDecideElResto)
{
    // The table of cursor actions as start-up makes it, for this test only.
    struct Tabla {
        Tabla() { EXPECT_EQ(CreaAccionesCursor(), 0); }
        ~Tabla() { LiberaAccionesCursor(); }
    } tabla;
    {
        escena_demo::EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        ASSERT_EQ(g_InterfazRaton, &GetInterfazRatonJuego()) << "installed with the game's parts";
        InterfazRatonJuego& interfaz = GetInterfazRatonJuego();
        SupraInterfaz* supra = GetInterfazMision();
        ASSERT_NE(supra, nullptr) << "the demo mission's interface has its panels and the key mapping";
        Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        EXPECT_TRUE(interfaz.IsInterfazActiva());
        EXPECT_EQ(interfaz.GetModoPuntero(), 4);
        EXPECT_EQ(interfaz.GetFlagsSeleccion(comando), 1);
        EXPECT_EQ(GetPanelOrdenes(), nullptr) << "no panel is current";

        // A box that collected him selects him: his panel is current, the cursor actions' active
        // panel, and the bichos' panel answer.
        interfaz.SeleccionaBichos({comando});
        SubInterfaz* panel = supra->GetSubInterfazActual();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetBicho(), comando);
        EXPECT_EQ(GetPanelOrdenes(), panel);
        EXPECT_EQ(GetServiciosConsultasBicho().GetBichoPanel(), comando);
        EXPECT_EQ(GetPanelMultipleMision(), nullptr);

        // Another bicho is a target only as the panel's action takes it.
        Bicho* otro = nullptr;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&escena.GetMundo().Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
            if (!otro && !interfaz.IsComandoLocal(it.Actual())) otro = it.Actual();
        it.Termina();
        ASSERT_NE(otro, nullptr);
        EXPECT_EQ(interfaz.AccionAceptaBicho(otro), supra->IsValidoSobreBicho(otro));
        EXPECT_EQ(interfaz.GetFlagsSeleccion(otro), 0);

        // Deselected, no panel is current and the active panel goes with it.
        supra->Deselecciona();
        EXPECT_EQ(GetPanelOrdenes(), nullptr);
        EXPECT_EQ(GetServiciosConsultasBicho().GetBichoPanel(), nullptr);
    }
    EXPECT_EQ(GetPanelOrdenes(), nullptr);
}

}  // namespace
