// The world's cables in the running game: the "CABLES" section read into the world's list and
// linked once the mission is read, and the run-time cables the world makes, saves and loads.
#include "Juego/Mundo/CablesJuego.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/LectorFachadas.h"
#include "Juego/Mundo/SonidosJuego.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "RuidosPrueba.h"
#include "base/CLista.h"
#include "data/FicheroDatos.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using prueba_ruidos::MundoRuidos;

// Scenes "PATIO", "SOTANO" and "TEJADO" (0 to 2) of the noise tests' world.
class CablesDelMundo : public MundoRuidos {
protected:
    CablesDelMundo()
    {
        const char* nombres[] = {"PATIO", "SOTANO", "TEJADO"};
        for (int32_t i = 0; i < prueba_ruidos::NUM_ESCENAS; ++i) {
            mundo.Gestores().GetEscenarios()->escenarios[static_cast<size_t>(i)]->nombre = nombres[i];
            mundo.Gestores().GetEscenarios()->escenarios[static_cast<size_t>(i)]->definido = 1;
        }
        PonCaraObjetosMundo(&objetos);
    }
    ~CablesDelMundo() override
    {
        PonCaraObjetosMundo(nullptr);
        SetServiciosFachada(nullptr);
    }
    std::vector<Cable*> Cables()
    {
        std::vector<Cable*> r;
        CIteradorLista<Cable*> it;
        for (it.Inicia(&mundo.ObjetosEscena().GetCables(), true); !it.IsFinal(); it.Avanza()) r.push_back(it.Actual());
        it.Termina();
        return r;
    }
    LectorFachadas fachadas;
    LectorCables lector{fachadas};
    CaraObjetosJuego objetos;
    FicheroDatosTexto fichero;
};

TEST_F(CablesDelMundo, TheSectionIsReadIntoTheWorldAndLinkedAfterTheMission)
{
    ASSERT_EQ(
        fichero.LeeTexto("[ .CABLES ( "
                         "[ .TOKEN Tendido .ESC PATIO .CABLE_FIN Canalon .NODOS ( [ .POS ( 0 50 0 ) .ALTURA 100 ] "
                         "[ .POS ( 150 50 0 ) .ALTURA 100 ] ) ] "
                         "[ .TOKEN Canalon .ESC PATIO .CABLE_INICIO Tendido .NODOS ( [ .POS ( 150 50 0 ) ] "
                         "[ .POS ( 150 90 0 ) ] [ .POS ( 190 90 0 ) ] ) ] "
                         "[ .TOKEN Perdido .ESC NINGUNO .NODOS ( [ .POS ( 0 0 0 ) ] [ .POS ( 1 1 0 ) ] ) ] ) ]",
                         nullptr),
        0);
    ASSERT_EQ(lector.Lee(mundo, fichero.GetRaiz()->GetHijo("CABLES")), 0);
    const std::vector<Cable*> cables = Cables();
    ASSERT_EQ(cables.size(), 3u) << "every entry is kept, read or not";
    EXPECT_EQ(cables[0]->configurado, 1);
    EXPECT_EQ(cables[0]->escenario, 0);
    EXPECT_EQ(cables[1]->numNodos, 3);
    EXPECT_EQ(cables[2]->configurado, 0) << "a scenario the world does not have";
    EXPECT_EQ(cables[0]->cableFin, nullptr) << "linked only once the mission is read";

    lector.PreparaTrasCarga(mundo);
    EXPECT_EQ(cables[0]->cableFin, cables[1]);
    EXPECT_EQ(cables[1]->cableInicio, cables[0]);
    EXPECT_EQ(mundo.BuscaCable("Canalon"), cables[1]);
    EXPECT_EQ(mundo.BuscaCable("canalon"), nullptr) << "tokens compare exactly";
    // The end cable meets this one with its first node.
    EXPECT_EQ(cables[0]->finUnidoPorPrimero, 1);
}

TEST_F(CablesDelMundo, NoSectionReadsNothing)
{
    EXPECT_EQ(lector.Lee(mundo, nullptr), 0);
    EXPECT_TRUE(Cables().empty());
}

// The game's effects make real run-time cables with the world's keys and save them whole.
TEST_F(CablesDelMundo, TheWorldsRunTimeCablesAreMadeSavedAndLoaded)
{
    ServiciosEfectosJuego efectos;
    PonServiciosEfectosMundo(&efectos);
    CableDinamico* a = mundo.CreaCableDinamico();
    CableDinamico* b = mundo.CreaCableDinamico();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->clave, 0u);
    EXPECT_EQ(b->clave, 1u);
    EXPECT_EQ(a->configurado, 1);
    b->SetExtremos({20, 50, 30}, {180, 50, 30}, 0);
    b->SetModo(1);
    EXPECT_EQ(vistas[0]->capas.Cuenta(), 4u);

    prueba_ruidos::PoligonosDelMundo poligonos(mundo);
    const std::vector<uint8_t> datos =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !mundo.GrabaCargaCablesDinamicos(d, f); });
    mundo.QuitaCablesDinamicos(0);
    mundo.QuitaCablesDinamicos(1);
    EXPECT_EQ(mundo.BuscaCableDinamico(1), nullptr);
    EXPECT_EQ(vistas[0]->capas.Cuenta(), 0u);
    ASSERT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !mundo.GrabaCargaCablesDinamicos(d, f); }, datos),
        0);
    CableDinamico* otra = mundo.BuscaCableDinamico(1);
    ASSERT_NE(otra, nullptr);
    ASSERT_NE(otra->GetCuerda(), nullptr);
    EXPECT_EQ(otra->GetCuerda()->numPiezas, 2u);
    EXPECT_EQ(vistas[0]->capas.Cuenta(), 4u);
    // The world deletes its cables through the installed effects.
    mundo.QuitaCablesDinamicos(0);
    mundo.QuitaCablesDinamicos(1);
    EXPECT_EQ(vistas[0]->capas.Cuenta(), 0u);
    PonServiciosEfectosMundo(nullptr);
}

// Without a world the run-time cables meet nobody; with one they ask its grid.
TEST(ServiciosCableDinamicoMundo, WithoutAWorldNoBichoIsMet)
{
    Mundo* antes = g_Mundo;
    InstalacionJuego::PublicaMundo(nullptr);
    ServiciosCableDinamicoMundo s;
    std::vector<Bicho*> fuera;
    s.AvanzaMarcaVisita();
    s.RecogeBichosEnSegmento(0, {0, 0, 0}, {100, 0, 0}, fuera);
    EXPECT_TRUE(fuera.empty());
    InstalacionJuego::PublicaMundo(antes);
}

}  // namespace
