// The mission object over the demo data set: the demo mission's load and what it builds, the
// edge cases of the mission file (cameras, the base file and its notebook, a failing step), the
// countdown, the drawing switch, the swallowed presses after a double click, the notifications,
// the endings, and the per-frame update.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mision/PartesMision.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/PeticionCamino.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Personajes/AUTreparPared.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Juego/Intendencia/EstadisticasMision.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/PartesIntendencia.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/TablaTextos.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Ventana.h"

namespace {

using namespace prueba_mision;

// The mission events fired, as the mission logic delivers them (every delivery sets the world's
// event variables of its code).
class PartesEventos : public PartesIntendencia {
public:
    PartesEventos() { PonPartesIntendencia(this); }
    ~PartesEventos() override { PonPartesIntendencia(nullptr); }
    void ActivaVariablesEvento(uint32_t codigo) override { eventos.push_back(codigo); }
    std::vector<uint32_t> eventos;
};

// A window over the whole root that counts the mouse events reaching it.
class VentanaRaton : public V_Ventana {
public:
    void ProcesaRaton(int32_t, const EventoInput& e) override { tipos.push_back(e.tipo); }
    std::vector<int32_t> tipos;
};

using MisionEnEntorno = EntornoMision;

TEST_F(MisionEnEntorno, TheDemoMissionLoadsWithEveryPartItMakes)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    EXPECT_TRUE(mision.IsCargada());
    ASSERT_NE(g_Mundo, nullptr);
    EXPECT_TRUE(g_Mundo->IsCargado());
    EXPECT_EQ(g_Mundo->GetNumEscenarios(), 5);
    EXPECT_STREQ(mision.GetCarpeta(), "DEMO");
    EXPECT_STREQ(mision.GetNombre(), "DEMO");
    // Its string table, notebook and start camera.
    ASSERT_NE(g_TablaTextosMision, nullptr);
    int32_t falta = 0;
    g_TablaTextosMision->GetTextoNombre("DMT1", &falta);
    EXPECT_EQ(falta, 0);
    EXPECT_STREQ(mision.GetBmpLibreta(), "LIBRETA");
    EXPECT_EQ(mision.GetOffsetXMapa(), 12);
    EXPECT_EQ(mision.GetOffsetYMapa(), 20);
    EXPECT_EQ(mision.GetLibretaP1()[0], 192);
    EXPECT_EQ(mision.GetMundoX(), 3072);
    EXPECT_STREQ(mision.GetManualLibreta(), "DEMO_MANUAL");
    EXPECT_EQ(mision.GetCamaraInicial().escenario, 0);
    EXPECT_FLOAT_EQ(mision.GetCamaraInicial().x, 1470.0f);
    EXPECT_EQ(mision.GetCamaraPorDefecto().escenario, -1);
    // Six viewers on the start camera, the music list, the markers from the interface's library.
    ASSERT_NE(mision.GetVisores(), nullptr);
    EXPECT_TRUE(mision.GetVisores()->IsCreado());
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) EXPECT_NE(mision.GetVisores()->GetVisor(i), nullptr);
    EXPECT_EQ(mision.GetVisores()->GetVisor(0)->GetNumEscenario(), 0);
    ASSERT_NE(mision.GetMusica(), nullptr);
    EXPECT_TRUE(mision.GetMusica()->IsValida());
    ASSERT_NE(mision.GetDatos(), nullptr);
    EXPECT_NE(mision.GetDatos()->GetGraficoMarcador(0), nullptr);
    EXPECT_NE(mision.GetDatos()->GetGraficoMarcador(26), nullptr);
    EXPECT_NE(mision.GetImagenContornoLupa(), nullptr);
    EXPECT_NE(mision.GetImagenParapeto(), nullptr);
    ASSERT_NE(mision.GetVentanas(), nullptr);
    ASSERT_NE(mision.GetVentanas()->GetRaiz(), nullptr);
    // The briefing record: no initial briefing, so the mission starts on its own screen.
    EXPECT_FALSE(mision.HayBriefingInicial());
    EXPECT_STREQ(mision.GetBriefing()->GetPreview(), "DEMO_AVANCE");
    // The parts not built yet are skipped and named, the interface's among them.
    EXPECT_EQ(std::vector<std::string>(mision.GetPartesOmitidas().begin(), mision.GetPartesOmitidas().end()),
              (std::vector<std::string>{"NAVEGACION", "TRAZAS"}));
    // The interface read the section: a backpack panel with its items for every squad soldier,
    // sorted by the soldiers' keys, each bound to its soldier and its order queue.
    ASSERT_NE(mision.GetInterfaz(), nullptr);
    EXPECT_TRUE(mision.GetInterfaz()->IsCargada());
    const struct {
        const char* nombre;
        size_t items;
    } paneles[] = {{"COMANDO", 8}, {"ESPIA", 4}, {"RATERO", 4}, {"BRUNDO", 2}};
    ASSERT_EQ(mision.GetInterfaz()->GetNumSubInterfaces(), std::size(paneles));
    ASSERT_EQ(mision.GetInterfaz()->GetNumColas(), std::size(paneles));
    for (size_t i = 0; i < std::size(paneles); ++i) {
        SubInterfazMochila* panel = mision.GetInterfaz()->GetSubInterfaz(i);
        EXPECT_STREQ(panel->GetNombre(), paneles[i].nombre);
        ASSERT_NE(panel->GetListaItems(), nullptr);
        EXPECT_EQ(panel->GetListaItems()->size(), paneles[i].items) << paneles[i].nombre;
        ASSERT_NE(panel->GetBicho(), nullptr) << paneles[i].nombre;
        EXPECT_STREQ(panel->GetBicho()->GetNombre(), paneles[i].nombre);
        ASSERT_NE(panel->GetCola(), nullptr);
        EXPECT_EQ(panel->GetCola()->GetBicho(), panel->GetBicho());
    }
    // The mission's tick reaches the graphics engine; the cursor came back.
    EXPECT_EQ(GetRelojMision(), &mision);
    EXPECT_TRUE(app.cursorVisible);

    mision.Descarga();
    EXPECT_FALSE(mision.IsCargada());
    EXPECT_EQ(g_Mundo, nullptr);
    EXPECT_EQ(g_TablaTextosMision, nullptr);
    EXPECT_EQ(mision.GetVisores(), nullptr);
    EXPECT_EQ(GetRelojMision(), nullptr);
}

TEST_F(MisionEnEntorno, HeadIconsAndMarkersShowTheRunningMissionsIconStrip)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ServiciosAnimador& s = GetServiciosAnimador();
    EXPECT_EQ(s.GetDatosMision(), nullptr) << "no mission runs yet";
    InstalacionJuego::PublicaMision(&mision);
    DatosMisionAnimador* datos = s.GetDatosMision();
    ASSERT_NE(datos, nullptr);
    const DatosMision& filas = *mision.GetDatos();
    // Icon numbers 1 to 20 show the numbers' rows; 21 to 25 the noticed, searching, going-to-act,
    // dazed and asleep rows; each with its row's frame count.
    const struct Caso {
        int32_t icono, fila, frames;
    } casos[] = {{1, 7, 1}, {20, 26, 1}, {21, 2, 1}, {22, 3, 1}, {23, 4, 1}, {24, 6, 9}, {25, 5, 16}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.icono);
        int32_t frames = -1;
        const GEImagen* imagen = datos->GetImagenIcono(c.icono, frames);
        ASSERT_NE(imagen, nullptr);
        EXPECT_EQ(imagen, filas.GetGraficoMarcador(c.fila));
        EXPECT_EQ(frames, c.frames);
    }
    for (int32_t fuera : {26, -1}) {
        int32_t frames = -1;
        EXPECT_EQ(datos->GetImagenIcono(fuera, frames), nullptr) << fuera;
        EXPECT_EQ(frames, 0);
    }
    EXPECT_EQ(datos->GetTipoIconoAccion(7), 7);
    EXPECT_EQ(datos->GetTipoIconoAccion(21), 0);
    EXPECT_EQ(datos->GetImagenMarcador(1), filas.GetGraficoMarcador(1));
    EXPECT_EQ(datos->GetImagenMarcador(2), nullptr);
    // A soldier's icon goes to his animator with the picture of its row.
    Bicho* guardia = g_Mundo->BuscaBicho("Guardia1");
    ASSERT_NE(guardia, nullptr);
    ASSERT_NE(guardia->GetAnimador(), nullptr);
    guardia->PonIconoSobreCabeza(22);
    ASSERT_NE(guardia->GetAnimador()->GetParteIcono(), nullptr);
    EXPECT_EQ(guardia->GetAnimador()->GetParteIcono()->imagen, filas.GetGraficoMarcador(3));
    guardia->PonIconoSobreCabeza(0);
    EXPECT_EQ(guardia->GetAnimador()->GetParteIcono(), nullptr);
    InstalacionJuego::RetiraMision(&mision);
    EXPECT_EQ(s.GetDatosMision(), nullptr);
}

TEST_F(MisionEnEntorno, WithoutCamerasTheViewersStartFromNoScenario)
{
    EscribeMision("SINVISOR", Cambia(".VISORES [ .XYZ ( 1470 900 0 ) .ESC EXTERIOR ]", ""));
    ASSERT_EQ(mision.Carga("DEMO", "SINVISOR"), 0);
    const RegistroCamara& c = mision.GetCamaraInicial();
    EXPECT_EQ(c.escenario, -1);
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(c.camara, -1);
    EXPECT_EQ(c.inclinacion, FLT_MAX);
    EXPECT_EQ(c.angulo, FLT_MAX);
    // A viewer needs a scenario: they show the first one from the world's origin.
    EXPECT_EQ(mision.GetVisores()->GetVisor(0)->GetNumEscenario(), 0);
}

TEST_F(MisionEnEntorno, TheBaseFilesNotebookWinsAndItsNameIsUsedAsWritten)
{
    // Without the base file's interior the mission's shower, which sprays there, goes too, and the
    // invasion map's node inside the door stands on the exterior.
    const std::string ducha = ".CHUMINADAS ( ( DUCHA [ .ESC INTERIOR .POS ( 30 60 90 ) ] ) )";
    const std::string nodoDentro = ".ESC INTERIOR .POS ( 65 100 0 )";
    const auto sinBase = [&](const char* bas) {
        std::string t = Cambia(".BAS BASE.DAT", bas);
        const size_t i = t.find(ducha);
        EXPECT_NE(i, std::string::npos);
        if (i != std::string::npos) t.erase(i, ducha.size());
        const size_t n = t.find(nodoDentro);
        EXPECT_NE(n, std::string::npos);
        if (n != std::string::npos) t.replace(n, nodoDentro.size(), ".POS ( 1700 1727 0 )");
        return t;
    };
    EscribeMision("CONBASE", sinBase(".BAS NOTAS"));
    std::ofstream(instalacion / "DATA" / "MISIONES" / "DEMO" / "NOTAS", std::ios::binary)
        << "[ .LIBRETA [ .BMP LIBRETA .OFFSETXMAPA 7 .P1 [ .LIBRETA ( 1 2 ) ] ] ]";
    ASSERT_EQ(mision.Carga("DEMO", "CONBASE"), 0);
    EXPECT_EQ(mision.GetOffsetXMapa(), 7);
    EXPECT_EQ(mision.GetOffsetYMapa(), 0);
    EXPECT_EQ(mision.GetMundoX(), 0);
    EXPECT_EQ(mision.GetLibretaP1()[1], 2);
    EXPECT_EQ(g_Mundo->GetNumEscenarios(), 2);  // the base file has no world of its own
    mision.Descarga();
    // "BASE" is not "BASE.DAT": no base tree, no error, the mission's own notebook.
    EscribeMision("SINEXT", sinBase(".BAS BASE"));
    ASSERT_EQ(mision.Carga("DEMO", "SINEXT"), 0);
    EXPECT_EQ(mision.GetOffsetXMapa(), 12);
    EXPECT_EQ(g_Mundo->GetNumEscenarios(), 2);
}

// Every failing load leaves nothing behind.
TEST_F(MisionEnEntorno, AFailedLoadReleasesEverything)
{
    EscribeMision("SINESC", Cambia(".VISORES [ .XYZ ( 1470 900 0 ) .ESC EXTERIOR ]", ".VISORES [ .XYZ ( 1 2 3 ) ]"));
    EscribeMision("SININTERFAZ", Cambia(".INTERFAZ [", ".OTRA ["));
    EscribeMision("MALPANEL", Cambia("( MOCHILA [", "( PERRO ["));
    EscribeMision("SINMUNDO", "[ .INTERFAZ [ ] ]");
    EscribeMision("SINSTR", Cambia(".STR DEMO.STR", ".STR NOHAY.STR"));
    EscribeMision("MALSTR", Cambia(".STR DEMO.STR", ".STR ..\\\\..\\\\STR\\\\GLOBAL.STR"));
    const std::string largo(300, 'M');
    const struct {
        const char* carpeta;
        std::string nombre;
    } casos[] = {
        {"DEMO", "SINESC"}, {"DEMO", "SININTERFAZ"}, {"DEMO", "MALPANEL"}, {"DEMO", "SINMUNDO"},
        {"DEMO", "SINSTR"}, {"DEMO", "MALSTR"},      {"DEMO", "NOHAY"},    {"..\\DEMO", "DEMO"},
        {"\\DEMO", "DEMO"}, {"DEMO", largo},         {"", "DEMO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.carpeta) + " " + c.nombre.substr(0, 20));
        EXPECT_EQ(mision.Carga(c.carpeta, c.nombre.c_str()), 1);
        EXPECT_FALSE(mision.IsCargada());
        EXPECT_EQ(g_Mundo, nullptr);
        EXPECT_EQ(g_TablaTextosMision, nullptr);
        EXPECT_EQ(mision.GetVisores(), nullptr);
        EXPECT_EQ(mision.GetVentanas(), nullptr);
        EXPECT_EQ(mision.GetMusica(), nullptr);
        EXPECT_EQ(mision.GetDatos(), nullptr);
        EXPECT_TRUE(app.cursorVisible);
    }
    // A mission after the failures loads as if nothing happened.
    EXPECT_EQ(mision.Carga("DEMO", "DEMO"), 0);
}

// The pairings of soldiers and what they watch live with the world of the mission that made them:
// none is left once the mission is released, and a mission loaded after one left behind by other
// code starts with none.
TEST_F(MisionEnEntorno, AMissionsWorldStartsAndEndsWithoutPairings)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    Bicho* vigilante = g_Mundo->BuscaBicho("Guardia1");
    Bicho* vigilado = g_Mundo->BuscaBicho("Comando");
    ASSERT_NE(vigilante, nullptr);
    ASSERT_NE(vigilado, nullptr);
    ASSERT_TRUE(GetRelacionesBichos().Anade(vigilante, vigilado, 7, true));
    mision.Descarga();
    EXPECT_EQ(GetRelacionesBichos().GetNumRelaciones(), 0) << "released with the world";
    Bicho suelto, otro;
    ASSERT_TRUE(GetRelacionesBichos().Anade(&suelto, &otro, 7, true));
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    EXPECT_EQ(GetRelacionesBichos().GetNumRelaciones(), 0) << "a new world starts with none";
}

// The animation definitions a mission's representations read live as long as the mission: a
// mission released, or replaced by the next load, or a saved game loaded and released, leaves the
// registry holding what it held before.
TEST_F(MisionEnEntorno, TheAnimationDefinitionsGoWithTheirMission)
{
    ASSERT_NE(g_RegistroDefAnimacion, nullptr);
    const size_t antes = g_RegistroDefAnimacion->GetNumDefiniciones();
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    const size_t cargada = g_RegistroDefAnimacion->GetNumDefiniciones();
    EXPECT_GT(cargada, antes) << "the demo's characters read their animations";
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    EXPECT_EQ(g_RegistroDefAnimacion->GetNumDefiniciones(), cargada) << "the first load's went with it";
    ASSERT_EQ(mision.GrabaPartida("OUTPUT\\DEFINICIONES.SAV"), 0);
    mision.Descarga();
    EXPECT_EQ(g_RegistroDefAnimacion->GetNumDefiniciones(), antes);
    Mision partida;
    partida.SetAplicacion(&app);
    ASSERT_EQ(partida.CargaPartida("OUTPUT\\DEFINICIONES.SAV"), 0);
    EXPECT_EQ(g_RegistroDefAnimacion->GetNumDefiniciones(), cargada);
    partida.Descarga();
    EXPECT_EQ(g_RegistroDefAnimacion->GetNumDefiniciones(), antes);
    ASSERT_NE(g_RegistroDefAnimacion, nullptr) << "the registry itself stays for the next mission";
    EXPECT_TRUE(g_RegistroDefAnimacion->IsActivo());
}

TEST_F(MisionEnEntorno, TheFacadeServicesGoWithTheWorld)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    EXPECT_GE(GetServiciosFachada().GetNumEscenario("EXTERIOR"), 0) << "answered from the running world";
    mision.Descarga();
    EXPECT_EQ(GetServiciosFachada().GetNumEscenario("EXTERIOR"), -1) << "no world is asked once it is freed";
    EXPECT_EQ(GetServiciosFachada().BuscaBicho("COMANDO", false), nullptr);
}

// The navigation pools live as long as the mission: made before its world, freed after it, so
// that the world's characters hand their path requests back to the pool as they go.
TEST_F(MisionEnEntorno, TheMissionsPathRequestsGoWithItsWorldBeforeItsPools)
{
    const int32_t sueltas = GetNumPeticionesCaminoSueltas();
    const auto peticionDelComando = [&]() -> PeticionCamino* {
        Bicho* comando = g_Mundo ? g_Mundo->BuscaBicho("COMANDO") : nullptr;
        auto* compor = comando ? dynamic_cast<ComporUsuario*>(comando->GetCompor()) : nullptr;
        auto* trepar = compor ? dynamic_cast<AUTreparPared*>(compor->BuscaAccion(AUTreparPared::ID)) : nullptr;
        return trepar ? trepar->GetPeticion() : nullptr;
    };
    for (int32_t vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // A second load releases the first mission, its world before its pools.
        ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
        PeticionCamino* peticion = peticionDelComando();
        ASSERT_NE(peticion, nullptr);
        EXPECT_EQ(GetNumPeticionesCamino(), 1);
        EXPECT_EQ(GetPeticionCamino(peticion->indicePool), peticion);
        EXPECT_EQ(GetNumPeticionesCaminoSueltas(), sueltas);
    }
    mision.Descarga();
    EXPECT_EQ(GetNumPeticionesCamino(), 0);
    EXPECT_EQ(GetNumPeticionesCaminoSueltas(), sueltas);
    PeticionCamino* sinPool = nullptr;
    EXPECT_EQ(CreaPeticionCamino(sinPool), 1);
}

TEST_F(MisionEnEntorno, ASoundNameShorterThanFourCharactersIsPaddedWithZeros)
{
    EscribeMision("CORTO", Cambia(".SONIDOS_ESPECIFICOS_POR_MISION ( RIOS )",
                                  ".SONIDOS_ESPECIFICOS_POR_MISION ( RI \"\" PAT1X )"));
    EXPECT_EQ(mision.Carga("DEMO", "CORTO"), 0);
}

TEST_F(MisionEnEntorno, ACountdownFiresItsEventOnItsStepAfterMinutesSecondsAndTenths)
{
    const struct {
        int32_t m, s, t;
    } casos[] = {{0, 0, 0}, {0, 0, 5}, {0, 2, 3}, {1, 0, 0}, {1, 1, 1}};
    PartesEventos partes;
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    for (const auto& c : casos) {
        partes.eventos.clear();
        mision.SetCuentaAtras(c.m, c.s, c.t, 0x41424344);
        const int32_t pasos = 600 * c.m + 10 * c.s + c.t + 1;
        for (int32_t tick = 1; tick < 3 * pasos; ++tick) mision.ActualizaCuentaAtras();
        EXPECT_TRUE(partes.eventos.empty()) << c.m << " " << c.s << " " << c.t;
        mision.ActualizaCuentaAtras();
        EXPECT_EQ(partes.eventos, std::vector<uint32_t>{0x41424344u});
        EXPECT_FALSE(mision.GetEstadoCuentaAtras().activa);
        int32_t m = 0, s = 0, t = 0;
        EXPECT_FALSE(mision.GetCuentaAtras(m, s, t));
    }
}

TEST_F(MisionEnEntorno, StartingACountdownDoesNotResetThePhaseAndAZeroEventRaisesNothing)
{
    PartesEventos partes;
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    mision.SetCuentaAtras(0, 0, 9, 0);
    mision.ActualizaCuentaAtras();  // phase 1
    int32_t m = 0, s = 0, t = 0;
    ASSERT_TRUE(mision.GetCuentaAtras(m, s, t));
    EXPECT_EQ(t, 9);
    mision.SetCuentaAtras(0, 0, 0, 7);
    mision.ActualizaCuentaAtras();
    EXPECT_TRUE(partes.eventos.empty());
    mision.ActualizaCuentaAtras();  // the first step, two ticks after the start
    EXPECT_EQ(partes.eventos, std::vector<uint32_t>{7u});
    mision.SetCuentaAtras(0, 0, 0, 0);
    for (int32_t i = 0; i < 3; ++i) mision.ActualizaCuentaAtras();
    EXPECT_EQ(partes.eventos.size(), 1u);
    EXPECT_FALSE(mision.GetEstadoCuentaAtras().activa);
}

TEST_F(MisionEnEntorno, WithDrawingOffNothingIsDrawnNorCounted)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    GEVistaSuperficie* vista = nullptr;
    superficie.Bloquea(vista);
    std::memset(vista->pixeles, 0x5A, size_t(vista->pitch) * 480);
    mision.SetPintaActiva(0);
    mision.Pinta(lienzo);
    EXPECT_EQ(mision.GetPintadas(), 0);
    bool intacto = true;
    for (int32_t y = 0; y < 480 && intacto; ++y)
        for (int32_t x = 0; x < 640 * 2; ++x)
            if (vista->pixeles[y * vista->pitch + x] != 0x5A) intacto = false;
    EXPECT_TRUE(intacto);
    mision.SetPintaActiva(1);
    mision.Pinta(lienzo);
    EXPECT_EQ(mision.GetPintadas(), 1);
    superficie.Desbloquea(vista);
}

TEST_F(MisionEnEntorno, PressesRightAfterADoubleClickAreSwallowed)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    auto* ventana = new VentanaRaton;
    const GERect todo{0, 0, 640, 480};
    ASSERT_EQ(ventana->Crea(1, "PRUEBA", &todo), 0);
    // The viewers hang from the root window too: they are taken off so the test window gets the mouse.
    V_Ventana* raiz = mision.GetVentanas()->GetRaiz();
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) raiz->QuitaHijo(mision.GetVisores()->GetVisor(i));
    raiz->AnadeHijo(ventana);
    const auto raton = [&](int32_t tipo) {
        EventoInput e;
        e.tipo = tipo;
        // The screen's middle: the interface's elements sit along its edges.
        e.param1 = 320;
        e.param2 = 200;
        mision.ProcesaMensaje(e);
    };
    raton(EVT_IZQUIERDO_DOBLE);
    raton(EVT_IZQUIERDO_PULSADO);  // swallowed
    raton(EVT_DERECHO_PULSADO);  // the right one is not affected
    for (int32_t i = 0; i < 4; ++i) mision.Actualiza(false);
    raton(EVT_IZQUIERDO_PULSADO);  // still within the five updates
    mision.Actualiza(false);
    raton(EVT_IZQUIERDO_PULSADO);
    raton(EVT_DERECHO_DOBLE);
    raton(EVT_DERECHO_PULSADO);  // swallowed
    raton(EVT_RATON_MOVIDO);  // ends the window at once
    raton(EVT_DERECHO_PULSADO);
    EXPECT_EQ(ventana->tipos, (std::vector<int32_t>{EVT_IZQUIERDO_DOBLE, EVT_DERECHO_PULSADO, EVT_IZQUIERDO_PULSADO,
                                                    EVT_DERECHO_DOBLE, EVT_RATON_MOVIDO, EVT_DERECHO_PULSADO}));
}

TEST(Notificaciones, RemovingAKindRemovesEveryOneOfIt)
{
    Mision mision;
    mision.AnadeNotificacion(3, nullptr);
    mision.AnadeNotificacion(1, std::make_unique<ParametroNotificacion>());
    mision.AnadeNotificacion(3, std::make_unique<ParametroNotificacion>());
    EXPECT_TRUE(mision.HayNotificacion(3));
    mision.QuitaNotificacion(3);
    EXPECT_FALSE(mision.HayNotificacion(3));
    ASSERT_EQ(mision.GetNotificaciones().size(), 1u);
    EXPECT_EQ(mision.GetNotificaciones()[0].tipo, 1);
    mision.AlternaNotificacion(1);
    EXPECT_TRUE(mision.GetNotificaciones().empty());
    mision.AlternaNotificacion(1);
    EXPECT_TRUE(mision.HayNotificacion(1));
}

TEST(FinesMision, TheThreeEndingsAndTheDeveloperSwitchesGoThroughTheApplication)
{
    AplicacionPrueba app;
    Mision mision;
    mision.SetAplicacion(&app);
    mision.TerminaConAviso("aviso");
    mision.TerminaFracasada("fracaso");
    const int32_t valores[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    mision.TerminaConPuntuacion("exito", valores);
    EXPECT_EQ(app.fines, (std::vector<std::string>{"1:aviso", "2:fracaso", "3:exito:9"}));
    EXPECT_FALSE(mision.IsInvulnerable());
    app.invulnerabilidad = 1;
    EXPECT_TRUE(mision.IsInvulnerable());
    app.interruptores[1] = app.interruptores[3] = app.interruptores[4] = true;
    EXPECT_TRUE(mision.IsInvulnerableProtas());
    EXPECT_TRUE(mision.IsACubierto());
    EXPECT_TRUE(mision.IsSinChequeoDistancia());
    // A mission without an application drops the requests.
    Mision sola;
    sola.TerminaFracasada("nadie");
    EXPECT_FALSE(sola.IsInvulnerable());
}

TEST_F(MisionEnEntorno, TheWorldAdvancesOnlyWhenAskedAndNotPaused)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    mision.Actualiza(true);
    mision.Actualiza(false);
    app.pausada = true;
    mision.Actualiza(true);
    EXPECT_EQ(mision.GetTicksMision(), 1);
    EXPECT_EQ(app.pausasContadas, 3);  // the pause is asked on every call
    EXPECT_EQ(TickMision(), 1u);
}

// The running mission answers what the characters ask of it: an ally that moves to another
// scenario marks it visited in the mission's statistics (a soldier does not), and the queries of
// the bichos reach the interface's panels and the window of the main view.
// A player character boarding a lift marks its own panel of the running interface, and getting off
// clears it; a character without a panel of its own marks nothing.
TEST_F(MisionEnEntorno, TheLiftMarksOfAPlayerCharacterReachItsPanel)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    InstalacionJuego::PublicaMision(&mision);
    ServiciosPersonajes& s = GetServiciosPersonajes();
    EXPECT_TRUE(s.IsParteLlena("interface marks"));
    SupraInterfaz* interfaz = mision.GetInterfaz();
    ASSERT_NE(interfaz, nullptr);
    Bicho* comando = g_Mundo->BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    SubInterfaz* panel = interfaz->BuscaSubInterfaz(comando);
    ASSERT_NE(panel, nullptr);
    panel->QuitaMarcaSeleccion();
    s.MarcaPersonaje(comando);
    EXPECT_TRUE(panel->IsMarcaSeleccion());
    s.DesmarcaPersonaje(comando);
    EXPECT_FALSE(panel->IsMarcaSeleccion());
    Bicho* soldado = g_Mundo->BuscaBicho("Centinela");
    ASSERT_NE(soldado, nullptr);
    s.MarcaPersonaje(soldado);
    s.QuitaMarcaParacaidas();
    EXPECT_FALSE(panel->IsMarcaSeleccion());
    InstalacionJuego::RetiraMision(&mision);
}

// Keyboard driving reaches the running interface: the driver's own panel is marked and cleared,
// a panel handed round as the character's control takes the mark; selecting a character withdraws
// its passage view waiting in the inset.
TEST_F(MisionEnEntorno, KeyboardDrivingAndTheSelectionReachTheRunningInterface)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    InstalacionJuego::PublicaMision(&mision);
    ServiciosPersonajes& s = GetServiciosPersonajes();
    SupraInterfaz* interfaz = mision.GetInterfaz();
    ASSERT_NE(interfaz, nullptr);
    Bicho* comando = g_Mundo->BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    SubInterfaz* panel = interfaz->BuscaSubInterfaz(comando);
    ASSERT_NE(panel, nullptr);
    interfaz->Deselecciona();
    s.EmpiezaControlTeclado(comando);
    EXPECT_TRUE(panel->IsControlTeclado());
    s.TerminaControlTeclado(comando);
    EXPECT_FALSE(panel->IsControlTeclado());
    s.SetTecladoControl(panel, true);
    EXPECT_TRUE(panel->IsControlTeclado());
    s.SetTecladoControl(panel, false);
    s.ActualizaControlTeclado();

    ColaPeticionesVista* cola = mision.GetVisores()->GetPeticiones();
    ASSERT_NE(cola, nullptr);
    PeticionVista p;
    p.Tipo = 2;
    p.Id = 77;
    p.EsBicho = 1;
    p.bicho.Enlaza(comando);
    cola->Peticiones.push_back(p);
    interfaz->SeleccionaSubInterfaz(panel, false, true);
    ASSERT_EQ(interfaz->GetSubInterfazActual(), panel);
    EXPECT_TRUE(cola->Peticiones.empty());
    InstalacionJuego::RetiraMision(&mision);
}

TEST_F(MisionEnEntorno, TheRunningMissionAnswersTheCharactersQueries)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    Intendencia* intendencia = g_Mundo->Gestores().GetIntendencia().get();
    ASSERT_NE(intendencia, nullptr);
    ASSERT_NE(intendencia->GetEstadisticas(), nullptr);
    const std::vector<uint8_t>& marcas = intendencia->GetEstadisticas()->GetMarcas();
    ASSERT_EQ(marcas.size(), 5u);
    Bicho* comando = g_Mundo->BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    const int32_t otro = comando->GetEscenario() == 0 ? 1 : 0;
    ASSERT_EQ(marcas[size_t(otro)], 'N');
    GeometriaEscenario* geometria = g_Mundo->GetGeometriaEscenario(otro);
    ASSERT_NE(geometria, nullptr);
    PoligonoMapa* suelo = geometria->GetPoligono(0);
    ASSERT_NE(suelo, nullptr);
    const Vector3D antes = comando->GetPosicion();
    PoligonoMapa* sueloAntes = comando->GetPoligono();
    comando->SetPosicion(antes, suelo, comando->GetAngulo());
    EXPECT_EQ(comando->GetEscenario(), otro);
    EXPECT_EQ(marcas[size_t(otro)], 'S') << "an ally's change of scenario marks it visited";
    comando->SetPosicion(antes, sueloAntes, comando->GetAngulo());

    // The program publishes its running mission.
    InstalacionJuego::PublicaMision(&mision);
    ServiciosConsultasBicho& consultas = GetServiciosConsultasBicho();
    EXPECT_TRUE(consultas.IsParteLlena("interface"));
    SupraInterfaz* interfaz = mision.GetInterfaz();
    ASSERT_NE(interfaz, nullptr);
    EXPECT_EQ(consultas.GetControlActual(), static_cast<ControlPersonaje*>(interfaz->GetSubInterfazActual()));
    int32_t x = -1, y = -1, ancho = 0, alto = 0;
    ASSERT_TRUE(consultas.GetVentanaVisor(x, y, ancho, alto));
    const GERect& r = mision.GetVisores()->GetVisor(0)->GetRect();
    EXPECT_EQ(x, r.x);
    EXPECT_EQ(y, r.y);
    EXPECT_EQ(ancho, r.ancho);
    EXPECT_EQ(alto, r.alto);
    EXPECT_GT(ancho, 0);
    InstalacionJuego::RetiraMision(&mision);
}

}  // namespace
