// The whole program in this process, headless, on a copy of the demo data: it starts, reaches its
// main menu, draws the current screen in every turn of its loop and shuts down cleanly when its
// window is closed.
#include "Main/CarpetaPrueba.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mision/Perfiles.h"
#include "Main/Arranque/AvisosArranque.h"
#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Pantallas/VentanaVersion.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "Main/Arranque/WinMain.h"
#include "Main/Input/ColaEventos.h"
#include "Main/Input/DispositivoInput.h"
#include "Main/Input/GrabadorInput.h"
#include "Main/Input/Joystick.h"
#include "Main/Input/Puntero.h"
#include "Main/Input/ReproductorInput.h"
#include "data/ConfigFuentes.h"
#include "data/Configuracion.h"
#include "data/Dificultad.h"
#include "data/GestorFicherosDatos.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "data/SesionJugador.h"
#include "platform/Plataforma.h"
#include "utils/ServiciosVentanas.h"

namespace {

namespace fs = std::filesystem;

// Points the settings and the instance lock at a folder of the test's own, and restores them.
class ProgramaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tmp = CarpetaDeLaPrueba("brdl_programa_");
        fs::remove_all(tmp);
        fs::create_directories(tmp / "run");
        fs::permissions(tmp / "run", fs::perms::owner_all, fs::perm_options::replace);
        fs::copy(BRDL_DIR_DEMO, tmp / "juego", fs::copy_options::recursive);
        const std::string instalacion = (tmp / "juego").string() + "/";
        std::ofstream(tmp / "ajustes.cfg") << "DirIns=" << instalacion << "\nDirCd=" << instalacion << "\n";
        Guarda("BRDL_CONFIG", (tmp / "ajustes.cfg").string());
        Guarda("XDG_RUNTIME_DIR", (tmp / "run").string());
    }
    void TearDown() override
    {
        for (const auto& [nombre, valor] : previas) {
            if (valor.first)
                setenv(nombre.c_str(), valor.second.c_str(), 1);
            else
                unsetenv(nombre.c_str());
        }
        fs::remove_all(tmp);
    }
    void Guarda(const std::string& nombre, const std::string& valor)
    {
        const char* v = std::getenv(nombre.c_str());
        previas.push_back({nombre, {v != nullptr, v != nullptr ? v : ""}});
        setenv(nombre.c_str(), valor.c_str(), 1);
    }
    // Runs the program for one turn: the quit message, queued before it starts, ends the loop
    // after the turn that takes it, which still runs whole. (Closing the window would suspend the
    // display first, and the turn would draw nothing.)
    int Ejecuta(const char* linea)
    {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        plataforma::Inicia(inicio);
        plataforma::PostSalida();
        return WinMain(linea, 1);
    }

    fs::path tmp;
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> previas;
};

TEST_F(ProgramaTest, ReachesTheMainMenuAndDrawsItInEveryTurn)
{
    EXPECT_EQ(Ejecuta("-Headless"), 0);
    const EstadisticasBucle& e = GetEstadisticasBucle();
    EXPECT_EQ(e.turnos, 1);
    EXPECT_EQ(e.turnosConPantalla, e.turnos);
    EXPECT_EQ(e.ultimaPantalla, PANTALLA_MENU_PRINCIPAL);
    // Shutdown left nothing behind.
    EXPECT_EQ(g_GestorAplicacion, nullptr);
    EXPECT_EQ(g_GestorRaton, nullptr);
    EXPECT_EQ(g_SesionJugador, nullptr);
    ASSERT_NE(g_LibreriaFX, nullptr);
    EXPECT_FALSE(g_LibreriaFX->IsCargada());
}

// The program's global services, made and destroyed around one case: every global exists between
// the two, none after, and a second round in the same process starts as the first did.
TEST_F(ProgramaTest, GlobalServicesAreMadeAndDestroyedInOnePlace)
{
    auto globales = [] {
        return std::vector<const void*>{
            g_SistemaFicheros, g_GestorFicherosDatos, g_TablaTextos,      g_Configuracion,
            g_ConfigFuentes,   g_ParGlobal,           g_VentanaPrincipal, g_GestorRaton,
            g_ColaEventos,     g_GrabadorInput,       g_ReproductorInput, g_Joystick,
            g_Puntero,         g_DispositivoInput,    g_GestorAplicacion, g_ServiciosVentanas,
            g_SesionJugador,   g_PantallaCarga,       g_Perfiles,         GetListaMisiones()};
    };
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        plataforma::Inicia(inicio);
        {
            ServiciosGlobales servicios;
            ASSERT_EQ(servicios.Crea("-Headless", 1), 0) << "round " << vuelta;
            EXPECT_FALSE(servicios.IsSegundaInstancia());
            for (const void* global : globales()) EXPECT_NE(global, nullptr) << "round " << vuelta;
            servicios.Destruye();
            for (const void* global : globales()) EXPECT_EQ(global, nullptr) << "round " << vuelta;
            servicios.Destruye();  // nothing left to do
        }
        EXPECT_FALSE(plataforma::ExisteVentana());
    }
}

// The campaign at start-up: the application's mission list with the file the command line's "Em"
// names, the profiles (written on a first start) with the data layer's difficulty coming from them,
// and the player session reaching both. A name that would leave the missions folder adds nothing.
TEST_F(ProgramaTest, TheCampaignIsReadyAfterStartUp)
{
    const struct {
        const char* linea;
        int32_t misiones;
    } casos[] = {{"-Headless -Em EXTRA.DAT", 3}, {"-Headless -Em ..\\MISIONES\\EXTRA.DAT", 2}};
    for (const auto& c : casos) {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        plataforma::Inicia(inicio);
        ServiciosGlobales servicios;
        ASSERT_EQ(servicios.Crea(c.linea, 1), 0) << c.linea;
        ASSERT_NE(g_GestorAplicacion->GetListaMisiones(), nullptr);
        EXPECT_EQ(GetListaMisiones(), g_GestorAplicacion->GetListaMisiones());
        EXPECT_EQ(GetListaMisiones()->GetNumMisiones(), c.misiones) << c.linea;
        ASSERT_NE(g_Perfiles, nullptr);
        ASSERT_NE(g_Perfiles->BuscaProgreso(0), nullptr);
        EXPECT_TRUE(fs::exists(tmp / "juego" / "OUTPUT" / "PERFILES.DAT"));
        g_Perfiles->SetDificultad(2);
        EXPECT_EQ(GetDificultadDatos(), 2);
        g_SesionJugador->SetPerfil(0);
        EXPECT_EQ(g_SesionJugador->GetProgreso(), g_Perfiles->BuscaProgreso(0));
        ASSERT_NE(g_PantallaCarga, nullptr);
        servicios.Destruye();
        EXPECT_EQ(GetDificultadDatos(), 1) << "no source after shutdown";
    }
}

// A mission named by "Warp" that cannot be started leaves the program at its main menu for the
// turn that tried, and ends it with the exit code that says so. A missing effects library named on
// the command line falls back to the default one.
TEST_F(ProgramaTest, WarpToAMissionThatCannotBePlayedEndsAtTheMainMenu)
{
    EXPECT_EQ(Ejecuta("-Headless -Warp M01 -FXFile DATA\\FX\\NOESTA.GRL"), kSalidaWarpFallido);
    EXPECT_EQ(GetEstadisticasBucle().turnosConPantalla, 1);
    EXPECT_EQ(GetEstadisticasBucle().ultimaPantalla, PANTALLA_MENU_PRINCIPAL);
}

// The running game's front end draws the main menu's version line in the notebook font of the demo
// data, at the bottom right over the grey background, and nothing else in that colour.
TEST_F(ProgramaTest, TheMainScreenShowsTheVersionLineInADemoFont)
{
    EXPECT_EQ(Ejecuta("-Headless"), 0);
    int ancho = 0, alto = 0;
    const std::vector<uint16_t>& fotograma = plataforma::headless::UltimoFotograma(ancho, alto);
    ASSERT_EQ(ancho, 640);
    ASSERT_EQ(alto, 480);
    constexpr uint16_t kGris = 0x4208;  // (64, 64, 64)
    int32_t texto = 0, fuera = 0, xMin = ancho, xMax = -1, yMin = alto, yMax = -1;
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x) {
            const uint16_t p = fotograma[size_t(y) * size_t(ancho) + size_t(x)];
            if (p != VentanaVersion::COLOR) continue;
            if (x < VentanaVersion::X || y < VentanaVersion::Y - 32) {
                ++fuera;
                continue;
            }
            ++texto;
            xMin = std::min(xMin, x), xMax = std::max(xMax, x);
            yMin = std::min(yMin, y), yMax = std::max(yMax, y);
        }
    }
    EXPECT_EQ(fuera, 0);
    // "Ver 1.0N": eight glyphs, several pixels each, on one line a few pixels high.
    EXPECT_GT(texto, 40);
    EXPECT_GE(xMin, VentanaVersion::X);
    EXPECT_GT(xMax - xMin, 20);
    EXPECT_GT(yMax - yMin, 3);
    EXPECT_LT(yMax - yMin, 20);
    // Behind it the demo's picture set, no grey.
    EXPECT_NE(fotograma[10 * 640 + 10], kGris);
    EXPECT_NE(fotograma[300 * 640 + 300], kGris);
    // The toolkit lost its way to the application with it.
    EXPECT_EQ(g_ServiciosVentanas, nullptr);
}

}  // namespace
