// The whole program in this process, headless, on a copy of the demo data: it starts, reaches its
// main menu, draws the current screen in every turn of its loop and shuts down cleanly when its
// window is closed.
#include "Main/CarpetaPrueba.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Mision/EntornoAtajosMision.h"
#include "Juego/Mision/ServiciosAccionesCursorMision.h"
#include "Juego/Mision/ServiciosPersonajesMision.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/AtajosEscenarios.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Percepcion/CarasVista.h"
#include "Juego/Vistas/EntornoVisorMundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mision/Perfiles.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "Main/Arranque/AvisosArranque.h"
#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Arranque/RedPrograma.h"
#include "Main/Pantallas/PantallaOtras.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "frontend/Menus/V_MenuPrincipal.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "Main/Arranque/WinMain.h"
#include "Main/Input/ColaEventos.h"
#include "Main/Input/GestorRatonServicios.h"
#include "Main/Input/MapeadorInput.h"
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
#include "base/RegistroCaras.h"
#include "platform/Plataforma.h"
#include "utils/ServiciosVentanas.h"
#include "comun/PublicaRetira.h"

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
        return std::vector<const void*>{g_SistemaFicheros,
                                        g_GestorFicherosDatos,
                                        g_TablaTextos,
                                        g_Configuracion,
                                        g_ConfigFuentes,
                                        g_ParGlobal,
                                        g_VentanaPrincipal,
                                        g_GestorRaton,
                                        g_ColaEventos,
                                        g_GrabadorInput,
                                        g_ReproductorInput,
                                        g_Joystick,
                                        g_Puntero,
                                        g_DispositivoInput,
                                        g_GestorAplicacion,
                                        g_ServiciosVentanas,
                                        g_SesionJugador,
                                        g_PantallaCarga,
                                        g_Perfiles,
                                        GetListaMisiones(),
                                        g_EntornoVisor,
                                        g_ServiciosEntrada,
                                        g_MapeadorInput,
                                        g_SuperposicionRolling,
                                        g_RegistroDefAnimacion,
                                        g_InterfazGeometriaEscenario};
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

// An object that published itself takes itself back only while it is still the published one:
// a window or an input joining freed late must not clear the one that replaced it.
TEST(ServiciosGlobalesPublica, OnlyThePublishedObjectIsTakenBack)
{
    const prueba::CasoPublicaRetira casos[] = {
        {"main window", [](void* p) { ServiciosGlobales::Publica(static_cast<VentanaPrincipal*>(p)); },
         [](const void* p) { ServiciosGlobales::Retira(static_cast<const VentanaPrincipal*>(p)); },
         []() -> const void* { return g_VentanaPrincipal; }},
        {"input services", [](void* p) { ServiciosGlobales::Publica(static_cast<ServiciosEntrada*>(p)); },
         [](const void* p) { ServiciosGlobales::Retira(static_cast<const ServiciosEntrada*>(p)); },
         []() -> const void* { return g_ServiciosEntrada; }},
        {"key mapping", [](void* p) { ServiciosGlobales::Publica(static_cast<MapeadorInput*>(p)); },
         [](const void* p) { ServiciosGlobales::Retira(static_cast<const MapeadorInput*>(p)); },
         []() -> const void* { return g_MapeadorInput; }},
        {"playback overlay", [](void* p) { ServiciosGlobales::Publica(static_cast<SuperposicionRolling*>(p)); },
         [](const void* p) { ServiciosGlobales::Retira(static_cast<const SuperposicionRolling*>(p)); },
         []() -> const void* { return g_SuperposicionRolling; }},
    };
    prueba::CompruebaPublicaRetira(casos);
}

// The campaign at start-up: the application's mission list with the file the command line's "Em"
// names, the profiles (written on a first start) with the data layer's difficulty coming from them,
// and the player session reaching both. A name that would leave the missions folder adds nothing.
TEST_F(ProgramaTest, TheCampaignIsReadyAfterStartUp)
{
    const struct {
        const char* linea;
        int32_t misiones;
    } casos[] = {{"-Headless -Em EXTRA.DAT", 4}, {"-Headless -Em ..\\MISIONES\\EXTRA.DAT", 3}};
    for (const auto& c : casos) {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        plataforma::Inicia(inicio);
        ServiciosGlobales servicios;
        ASSERT_EQ(servicios.Crea(c.linea, 1), 0) << c.linea;
        ASSERT_NE(g_GestorAplicacion->GetCampana().GetListaMisiones(), nullptr);
        EXPECT_EQ(GetListaMisiones(), g_GestorAplicacion->GetCampana().GetListaMisiones());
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

// The running game's front end opens at the logo videos: its first turn draws no background and no
// main menu, so nothing of the version line's colour (see ProgramaFrontalTest for the menu).
TEST_F(ProgramaTest, TheFirstTurnOfTheFrontEndShowsTheOpeningVideos)
{
    EXPECT_EQ(Ejecuta("-Headless"), 0);
    int ancho = 0, alto = 0;
    const std::vector<uint16_t>& fotograma = plataforma::headless::UltimoFotograma(ancho, alto);
    ASSERT_EQ(ancho, 640);
    ASSERT_EQ(alto, 480);
    EXPECT_EQ(std::count(fotograma.begin(), fotograma.end(), V_MenuPrincipal::COLOR_VERSION), 0);
    // The toolkit lost its way to the application with it.
    EXPECT_EQ(g_ServiciosVentanas, nullptr);
}

// The narrow faces the running game still reaches empty, read from the faces' own registration
// after start-up: each row names the face, what its group does and the part of the game that
// will fill it. Only parts not built yet may leave a group empty; the part that fills a group
// removes its row here.
// The parts of the game built after the ones this program holds.
const std::set<std::string> kPartesPosteriores = {
    "vehicles", "scenery behaviours' logic", "animals and other characters", "weapons' impacts", "menus", "network",
    "tools",
};

using FilaCara = std::tuple<std::string, std::string, std::string>;

// Every group still empty after start-up: face, group, owner.
const std::vector<FilaCara> kCarasVacias = {
    {"ServiciosPersonajes", "the network inventory screen", "network"},
    {"CaraArmaEstatica", "the firing sector of a mounted weapon", "vehicles"},
    {"CaraConsultasArea", "the wire fences in an area ahead and where they are reached", "scenery behaviours' logic"},
    {"CaraMundoGestorMovimiento", "the passenger record of a bicho riding a carrier", "vehicles"},
    {"CaraEntornoVisor", "the viewers' traces", "tools"},
    {"ServiciosAccionesCursor", "the vehicle word, cabins, lifts, driving and the inflatable boat", "vehicles"},
    {"ServiciosAccionesCursor",
     "the kind data of hooks, backpacks, bombs, smoke windows, safes, boxes and fences, and a behaviour's own value",
     "scenery behaviours' logic"},
    {"ServiciosConsultasBicho", "a scene record's off mark and second and third lists", "scenery behaviours' logic"},
    {"ServiciosConsultasBicho", "containers, passages, windows, entries and pairs of scenery",
     "scenery behaviours' logic"},
    {"ServiciosConsultasBicho", "the protected list and the creature array", "animals and other characters"},
    {"ServiciosContextual", "the climbing points of a climbable wall", "weapons' impacts"},
    {"ServiciosContextual", "the gunner's seat of a vehicle", "vehicles"},
    {"ServiciosContextual", "the kind data of safes, boxes, telephones, switches, wire fences and hooks",
     "scenery behaviours' logic"},
    {"ServiciosGrabaBicho", "the saved cabin and passenger part of a bicho", "vehicles"},
    {"ServiciosInteraccion", "the world's protected list", "animals and other characters"},
    {"ServiciosInteraccion", "the published data of windows, ladders, posts and sector doors",
     "scenery behaviours' logic"},
    {"ServiciosMisionBicho", "the senses switch", "tools"},
    {"ServiciosPersonajes", "the numbered items' data and the doors a character handles", "scenery behaviours' logic"},
    {"ServiciosAccionesCursor", "the dying man's flag word", "animals and other characters"},
    {"ServiciosTrazasBicho", "developer trace kinds", "tools"},
    {"g_ServiciosSolidos", "the scenery solids a solid reference reads", "scenery behaviours' logic"},
};

// The cursor actions in the running program: their environment and the context rules' reads are the
// mission's, which answers the invulnerability switches, the inventory rule and the interface's
// global action and panel words (none while no mission runs), and leaves only the groups of parts
// not built yet empty (each registered with its owner); a bicho's own words, its towing part and its
// ladder's record are read from the bicho itself.
TEST_F(ProgramaTest, TheCursorActionsReadTheRunningGamesAnswers)
{
    plataforma::OpcionesInicio inicio;
    inicio.headless = true;
    plataforma::Inicia(inicio);
    ServiciosGlobales servicios;
    ASSERT_EQ(servicios.Crea("-Headless", 1), 0);
    EXPECT_EQ(&GetServiciosAccionesCursor(), &GetServiciosAccionesCursorMision());
    EXPECT_TRUE(IsServiciosAccionesCursorInstalados());
    EXPECT_FALSE(GetServiciosAccionesCursor().IsParteLlena("vehicles"));
    EXPECT_FALSE(GetServiciosAccionesCursor().IsParteLlena("scenery behaviours' logic"));
    EXPECT_TRUE(GetServiciosAccionesCursor().IsParteLlena("missions"));
    EXPECT_TRUE(GetServiciosAccionesCursor().IsParteLlena("interface global actions"));
    EXPECT_FALSE(GetServiciosAccionesCursor().IsOrdenLibre());
    EXPECT_EQ(GetServiciosAccionesCursor().GetApuntadoLibre(), 0);
    GetServiciosAccionesCursor().TerminaAccionGlobal(1);  // no interface to end it in: nothing happens
    EXPECT_EQ(&GetServiciosContextual(), &GetServiciosContextualMision());
    EXPECT_FALSE(GetServiciosContextual().IsParteLlena("scenery behaviours' logic"));
    Bicho cuerpo;
    cuerpo.SetEstado(PALABRA_ENTIDAD, VIDA_FUERA_DE_COMBATE);
    cuerpo.SetEstado(PALABRA_INTERFAZ, COGIDA_CUERPO);
    cuerpo.SetEstado(PALABRA_COMPOR_2, USO_ACEPTA_CUERPO);
    cuerpo.SetEstado(PALABRA_CRIATURA, 1u << 19);
    cuerpo.SetEstado(PALABRA_CRIATURA_2, 1u << 1);
    EXPECT_EQ(GetEstadoVida(&cuerpo), VIDA_FUERA_DE_COMBATE);
    EXPECT_EQ(GetCogidasObjetivo(&cuerpo), COGIDA_CUERPO);
    EXPECT_EQ(GetUsosObjetivo(&cuerpo), USO_ACEPTA_CUERPO);
    EXPECT_TRUE(IsEstadoBicho(&cuerpo, 19));
    EXPECT_TRUE(IsEstadoBicho(&cuerpo, 33));
    EXPECT_FALSE(IsEstadoBicho(&cuerpo, 27));
    EXPECT_FALSE(TieneRemolqueLibre(&cuerpo)) << "no towing part";
    cuerpo.SetOcupantes(new OcupantesRemolque);
    EXPECT_TRUE(TieneRemolqueLibre(&cuerpo));
    servicios.Destruye();
    EXPECT_FALSE(IsServiciosAccionesCursorInstalados()) << "taken back at shutdown";
    EXPECT_FALSE(IsServiciosContextualInstalados()) << "taken back at shutdown";
}

// The viewer manager of the running program reads the options' free desk format and unlocked
// margins, the global parameters' edge scrolling and the main window's focus; a watch post and
// the world's sightings read a character's vision through perception's face; and no hearing is
// silenced while the mission screen has not been left.
TEST_F(ProgramaTest, TheViewersAndTheSensesReadTheRunningProgramsAnswers)
{
    plataforma::OpcionesInicio inicio;
    inicio.headless = true;
    plataforma::Inicia(inicio);
    ServiciosGlobales servicios;
    ASSERT_EQ(servicios.Crea("-Headless", 1), 0);
    ASSERT_NE(GestorVisores::Entorno, nullptr);
    CaraEntornoGestorVisores& entorno = *GestorVisores::Entorno;
    ASSERT_NE(g_Configuracion, nullptr);
    ASSERT_NE(g_ParGlobal, nullptr);
    for (bool valor : {true, false}) {
        g_Configuracion->margenesUnlock = valor;
        EXPECT_EQ(entorno.IsMargenesLibres(), valor);
        g_ParGlobal->scrollEnMargenes = valor;
        EXPECT_EQ(entorno.IsDesplazamientoBorde(), valor);
    }
    GERect libre{};
    g_Configuracion->hayEscritorioFormatoLibre = false;
    EXPECT_FALSE(entorno.GetFormatoLibre(libre));
    g_Configuracion->hayEscritorioFormatoLibre = true;
    const int32_t valores[4] = {10, 20, 300, 200};
    std::copy(std::begin(valores), std::end(valores), g_Configuracion->escritorioFormatoLibre);
    ASSERT_TRUE(entorno.GetFormatoLibre(libre));
    EXPECT_EQ(libre.x, 10);
    EXPECT_EQ(libre.y, 20);
    EXPECT_EQ(libre.ancho, 300);
    EXPECT_EQ(libre.alto, 200);
    g_Configuracion->hayEscritorioFormatoLibre = false;
    EXPECT_EQ(entorno.IsEntradaAceptada(), plataforma::VentanaTieneFoco());
    EXPECT_NE(dynamic_cast<ServiciosListasVistaJuego*>(&GetServiciosListasVista()), nullptr);
    EXPECT_FALSE(GetServiciosAplicacionBicho().IsPantallaMisionInterrumpida());
    servicios.Destruye();
    EXPECT_EQ(dynamic_cast<ServiciosListasVistaJuego*>(&GetServiciosListasVista()), nullptr) << "taken back";
}

// The scenario shortcut window of the running program reads the mission's keys, windows and
// viewers, and the player characters' owner notices and item display refresh reach the mission's
// interface; both taken back at shutdown.
TEST_F(ProgramaTest, TheShortcutWindowAndTheCharactersNoticesReachTheRunningMission)
{
    plataforma::OpcionesInicio inicio;
    inicio.headless = true;
    plataforma::Inicia(inicio);
    ServiciosGlobales servicios;
    ASSERT_EQ(servicios.Crea("-Headless", 1), 0);
    CaraEntornoAtajos* atajos = AtajosEscenarios::GetEntornoInstalado();
    EXPECT_NE(dynamic_cast<EntornoAtajosMision*>(atajos), nullptr);
    ASSERT_NE(atajos, nullptr);
    // No mission runs yet: nothing held, nothing to hang from.
    EXPECT_FALSE(atajos->IsTeclaPulsada(AtajosEscenarios::TECLA_ALT));
    EXPECT_EQ(atajos->GetContenedor(), nullptr);
    EXPECT_NE(dynamic_cast<ServiciosPersonajesMision*>(&GetServiciosPersonajes()), nullptr);
    EXPECT_TRUE(GetServiciosPersonajes().IsParteLlena("interface notices"));
    EXPECT_TRUE(GetServiciosPersonajes().IsParteLlena("interface controls"));
    servicios.Destruye();
    EXPECT_EQ(AtajosEscenarios::GetEntornoInstalado(), nullptr) << "taken back at shutdown";
}

TEST_F(ProgramaTest, TheNetworkSessionHoldsTheFrameOfItsNotices)
{
    plataforma::OpcionesInicio inicio;
    inicio.headless = true;
    plataforma::Inicia(inicio);
    ServiciosGlobales servicios;
    ASSERT_EQ(servicios.Crea("-Headless", 1), 0);
    ASSERT_NE(GetRedPrograma(), nullptr);
    EXPECT_TRUE(GetRedPrograma()->GetPartida().IsInicializada());
    const GEImagen* marco = GetRedPrograma()->GetPartida().GetMarcoAviso();
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->GetAncho(), 300);
    EXPECT_EQ(marco->GetAlto(), 120);
    servicios.Destruye();
    EXPECT_EQ(GetRedPrograma(), nullptr);
}

TEST_F(ProgramaTest, OnlyThePartsNotBuiltYetLeaveAFaceEmpty)
{
    plataforma::OpcionesInicio inicio;
    inicio.headless = true;
    plataforma::Inicia(inicio);
    ServiciosGlobales servicios;
    ASSERT_EQ(servicios.Crea("-Headless", 1), 0);
    // The application answers the bichos and the sound: its screen, its mouse manager, the text
    // screen a bicho asks for.
    EXPECT_EQ(GetServiciosAudio().GetTipoPantalla(), g_GestorAplicacion->GetTipoActual());
    EXPECT_TRUE(GetServiciosAudio().IsRatonLibre());
    EXPECT_FALSE(GetServiciosAplicacionBicho().IsRatonOcupado());
    GetServiciosAplicacionBicho().PideCambioPantallaTexto("DATA\\ESPECIALES\\PLANO.TXT");
    const auto* especial =
        dynamic_cast<PantallaObjetoEspecial*>(g_GestorAplicacion->GetPantalla(PANTALLA_OBJETO_ESPECIAL));
    ASSERT_NE(especial, nullptr);
    ASSERT_NE(especial->GetFichero(), nullptr);
    EXPECT_STREQ(especial->GetFichero(), "DATA\\ESPECIALES\\PLANO.TXT");
    // The viewers' environment of the program answers the cursor and the running world's cables
    // and camera zones.
    EXPECT_NE(dynamic_cast<EntornoVisorMundo*>(g_EntornoVisor), nullptr);
    std::vector<FilaCara> vacios;
    for (const GrupoCara& g : RegistroCaras::GetVacios()) {
        vacios.emplace_back(g.cara, g.grupo, g.dueno);
        EXPECT_TRUE(kPartesPosteriores.count(g.dueno) != 0)
            << g.cara << " (" << g.grupo << ") is empty, and its owner \"" << g.dueno << "\" is built";
    }
    servicios.Destruye();
    EXPECT_EQ(GetServiciosAudio().GetTipoPantalla(), 0) << "taken back at shutdown";
    std::vector<FilaCara> esperados = kCarasVacias;
    std::sort(esperados.begin(), esperados.end());
    std::sort(vacios.begin(), vacios.end());
    for (const FilaCara& f : vacios)
        if (!std::binary_search(esperados.begin(), esperados.end(), f))
            ADD_FAILURE() << "empty and not listed: {\"" << std::get<0>(f) << "\", \"" << std::get<1>(f) << "\", \""
                          << std::get<2>(f) << "\"},";
    for (const FilaCara& f : esperados)
        if (!std::binary_search(vacios.begin(), vacios.end(), f))
            ADD_FAILURE() << "filled now, remove its row: " << std::get<0>(f) << " (" << std::get<1>(f) << ")";
}

}  // namespace
