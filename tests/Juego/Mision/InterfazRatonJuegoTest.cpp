// The viewers' mouse handling answered by the running mission: its selection holder stands in for
// the interface panel and its current cursor action decides.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/SeleccionPanel.h"
#include "Juego/Ordenes/AccionCursorVeteAPunto.h"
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

TEST(InterfazRatonJuego, UnClicEnUnComandoLoSeleccionaYLaAccionDecideElResto)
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
        SeleccionPanel* seleccion = escena.GetMision().GetSeleccion();
        ASSERT_NE(seleccion, nullptr);
        Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        EXPECT_TRUE(interfaz.IsInterfazActiva());
        EXPECT_EQ(interfaz.GetModoPuntero(), 4);
        EXPECT_EQ(interfaz.GetFlagsSeleccion(comando), 1);
        EXPECT_TRUE(interfaz.AccionAceptaBicho(comando)) << "the squad is always under the pointer";

        EventoRatonMundo clic;
        clic.tipo = RATON_CLIC;
        clic.punto.BichoCursor = comando;
        interfaz.ClickRaton(clic);
        EXPECT_EQ(seleccion->GetBicho(), comando);
        EXPECT_EQ(seleccion->GetIndiceAccion(), AccionCursorVeteAPunto::INDICE);

        // The walking action takes no bicho as a target.
        Bicho* otro = nullptr;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&escena.GetMundo().Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
            if (!otro && !interfaz.IsComandoLocal(it.Actual())) otro = it.Actual();
        it.Termina();
        ASSERT_NE(otro, nullptr);
        EXPECT_FALSE(interfaz.AccionAceptaBicho(otro));
        EXPECT_EQ(interfaz.GetFlagsSeleccion(otro), 0);

        // A right click keeps the walking action; a box selection selects what it collected.
        EventoRatonMundo derecho;
        derecho.tipo = RATON_SUELTA_DERECHO;
        interfaz.ClickRaton(derecho);
        EXPECT_EQ(seleccion->GetIndiceAccion(), AccionCursorVeteAPunto::INDICE);
        seleccion->Deselecciona();
        interfaz.SeleccionaBichos({comando});
        EXPECT_EQ(seleccion->GetBicho(), comando);
    }
}

}  // namespace
