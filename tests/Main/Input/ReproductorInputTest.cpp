#include "Main/GestorRatonPrueba.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

namespace vk = plataforma::vk;

struct Sesion {
    std::vector<EventoAnotado> eventos;
    std::vector<uint32_t> teclas;  // key bits seen by the application in each frame, from frame 1
    std::vector<uint32_t> botones;
};

class ReproductorInputTest : public EntradaPrueba {
protected:
    // Live input of a short mission, frame by frame, as the main window would hand it over.
    void Juega(int32_t frame)
    {
        switch (frame) {
        case 5:
            plataforma::headless::PonTecla(vk::UP, true);
            raton.TeclaPulsada(vk::UP, 0);
            break;
        case 6: raton.TeclaPulsada(vk::UP, 1); break;
        case 8:
            raton.MueveRaton(120, 80);
            raton.RuedaRaton(120, 80, 240, 120);
            break;
        case 9:
            plataforma::headless::PonTecla(vk::LBUTTON, true);
            raton.PulsaIzquierdo(121, 81);
            break;
        case 10:
            plataforma::headless::PonTecla(vk::LBUTTON, false);
            raton.SueltaIzquierdo(121, 81);
            raton.SaleRaton();
            break;
        case 14:
            plataforma::headless::PonTecla(vk::UP, false);
            raton.TeclaSoltada(vk::UP, 1);
            raton.Caracter('q', 0);
            break;
        case 15: raton.RuedaRaton(0, 0, -120, 120); break;
        default: break;
        }
    }
    void Anota(Sesion& s)
    {
        s.teclas.push_back(raton.GetTeclas().GetBits());
        s.botones.push_back(raton.GetBotones().GetBits());
    }
    Sesion Graba(int32_t frames)
    {
        EXPECT_EQ(
            raton.IniciaGrabacion("MISIONES\\PRUEBA", "PRUEBA.MIS", Ruta("OUTPUT/PRUEBA.ROL").c_str(), 1, 0, false), 0);
        EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_GRABACION);
        Sesion s;
        app.frame = 0;
        app.eventos.clear();
        for (int32_t f = 1; f <= frames; ++f) {
            Juega(f);
            Frame();
            Anota(s);
        }
        raton.TerminaGrabacion();
        s.eventos = app.eventos;
        return s;
    }
    Sesion Reproduce(const char* nombre = "PRUEBA.ROL")
    {
        Sesion s;
        app.frame = 0;
        app.eventos.clear();
        EXPECT_EQ(raton.IniciaReproduccion(nombre, "", false, false), 0);
        for (int i = 0; i < 500 && raton.GetModo() == GestorRaton::MODO_REPRODUCCION; ++i) {
            Frame();
            Anota(s);
        }
        s.eventos = app.eventos;
        return s;
    }
};

TEST_F(ReproductorInputTest, PlaybackFeedsTheSameInputOneFrameLater)
{
    const Sesion grabada = Graba(20);
    ASSERT_EQ(grabada.eventos.size(), 9u);
    const std::vector<std::string> otrosGrabados = app.otros;
    app.otros.clear();

    const Sesion reproducida = Reproduce();
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_VIVO);
    EXPECT_EQ(app.finesReproduccion, 1);
    // The natural end sets the idle count so that the next rolling demo starts at once.
    EXPECT_EQ(raton.GetFramesSinEntrada(), app.timerRolling);

    std::vector<EventoAnotado> esperados = grabada.eventos;
    for (EventoAnotado& e : esperados) ++e.frame;
    EXPECT_EQ(reproducida.eventos, esperados);
    ASSERT_GT(reproducida.teclas.size(), grabada.teclas.size());
    for (size_t k = 0; k + 1 < grabada.teclas.size(); ++k) {
        EXPECT_EQ(reproducida.teclas[k + 1], grabada.teclas[k]) << "recorded frame " << k + 1;
        EXPECT_EQ(reproducida.botones[k + 1], grabada.botones[k]) << "recorded frame " << k + 1;
    }
    // The wheel kept its direction; the mouse-left record came back in its frame.
    EXPECT_EQ(reproducida.eventos[3].evento.param3, 240);
    EXPECT_EQ(reproducida.eventos.back().evento.param3, -120);
    EXPECT_EQ(otrosGrabados, std::vector<std::string>{"MOUT@10"});
    EXPECT_EQ(app.otros.front(), "Cursor(120,80)");
    EXPECT_NE(std::find(app.otros.begin(), app.otros.end(), "MOUT@11"), app.otros.end());
}

TEST_F(ReproductorInputTest, RecordingIsReadableText)
{
    app.ajustes = {800, 600, {1, 0, 1, 0, 0}};
    Graba(12);
    const std::string texto = Lee("OUTPUT/PRUEBA.ROL");
    EXPECT_EQ(texto.rfind("MISIONES\\PRUEBA\r\nPRUEBA.MIS\r\n800 600\r\n1 0 1 0 0\r\n1 0\r\nWAIT 4 0 \r\nSTKB 2\r\n"
                          "KYDN 38 0 0\r\n",
                          0),
              0u)
        << texto;
    EXPECT_NE(texto.find("MWHE 120 80 0 240\r\n"), std::string::npos);
    EXPECT_NE(texto.find("#### 10\r\n"), std::string::npos);
    EXPECT_NE(texto.find("SMOB 1\r\n"), std::string::npos);
    EXPECT_NE(texto.find("MOUT\r\n"), std::string::npos);
}

TEST_F(ReproductorInputTest, RecorderWithoutItsFileFailsAndStaysLive)
{
    EXPECT_EQ(raton.IniciaGrabacion("M", "M.MIS", Ruta("NO_EXISTE/SUB/X.ROL").c_str(), 0, 0, false), 1);
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_VIVO);
    EXPECT_FALSE(grabador.IsAbierto());
    EXPECT_EQ(raton.IniciaGrabacion("M", "M.MIS", nullptr, 0, 0, false), 1);
}

TEST_F(ReproductorInputTest, EscStopsAPlaybackElevenFramesLater)
{
    Escribe("OUTPUT/LARGA.ROL", "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\nWAIT 2147483647 3\r\n");
    EXPECT_EQ(raton.IniciaReproduccion("LARGA.ROL", "", false, false), 0);
    Frames(3);
    EXPECT_EQ(raton.GetTeclas().GetBits(), 3u);
    raton.TeclaPulsada(27, 0);  // in playback, keys steer the playback instead of the game
    EXPECT_TRUE(raton.IsParadaPorUsuario());
    Frames(10);
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_REPRODUCCION);
    Frame();
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_VIVO);
    EXPECT_EQ(raton.GetFramesSinEntrada(), 0);
    EXPECT_TRUE(app.eventos.empty());
}

// A lesson started by a recorded press at the tutorial's desk plays in the place of the recording
// that pressed; when it ends the game closes and that recording goes on where it was.
TEST_F(ReproductorInputTest, APlaybackStartedDuringAnotherPutsItAsideUntilItEnds)
{
    Escribe("OUTPUT/FUERA.ROL", "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\n"
                                "WAIT 2 0\r\nKYDN 65 0 0\r\nWAIT 3 0\r\nKYDN 66 0 0\r\n");
    Escribe("OUTPUT/DENTRO.ROL", "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\nWAIT 2 0\r\nKYDN 67 0 0\r\n");
    ASSERT_EQ(raton.IniciaReproduccion("FUERA.ROL", "", false, false), 0);
    Frames(3);
    ReproductorInput* instalado = g_ReproductorInput;
    ASSERT_EQ(raton.IniciaReproduccion("DENTRO.ROL", "", false, false), 0);
    EXPECT_TRUE(raton.IsReproduccionApartada());
    EXPECT_TRUE(instalado->IsAnidada());
    int32_t frames = 0;
    while (raton.IsReproduccionApartada() && frames < 40) {
        Frame();
        ++frames;
    }
    EXPECT_LT(frames, 20);  // its two frames, then the frames a playback goes on after its end
    EXPECT_EQ(app.finesReproduccion, 1);
    EXPECT_EQ(app.finesAnidados, 1);
    EXPECT_FALSE(raton.IsReproduccionApartada());
    EXPECT_EQ(g_ReproductorInput, instalado);  // the installed player is never swapped out
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_REPRODUCCION);
    Frames(20);
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_VIVO);
    EXPECT_EQ(app.finesReproduccion, 2);
    EXPECT_EQ(app.finesAnidados, 1);
    std::vector<int32_t> teclas;
    for (const EventoAnotado& e : app.eventos) teclas.push_back(e.evento.param1);
    EXPECT_EQ(teclas, (std::vector<int32_t>{65, 67, 66}));
    // A nested playback that cannot start leaves the first one playing.
    ASSERT_EQ(raton.IniciaReproduccion("FUERA.ROL", "", false, false), 0);
    EXPECT_EQ(raton.IniciaReproduccion("NINGUNA.ROL", "", false, false), 1);
    EXPECT_FALSE(raton.IsReproduccionApartada());
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_REPRODUCCION);
}

TEST_F(ReproductorInputTest, DamagedRecordingsPlayWhatTheyCanAndEndCleanly)
{
    const std::string cabecera = "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\n";
    const std::string largo(5000, 'K');
    struct Caso {
        const char* nombre;
        std::string texto;
        size_t eventos;
    };
    const Caso casos[] = {
        {"empty file", "", 0},
        {"header cut short", "M\r\nM.MI", 0},
        {"binary garbage", std::string("\x00\xff\x13\x07WAIT\n\n\xfe", 10), 0},
        {"event line without its numbers", cabecera + "KYDN 65\r\nKYDN 66 0 0\r\n", 1},
        {"over-long line", cabecera + "KYDN" + largo + "\r\nKYDN 67 0 0\r\n", 1},
        {"huge numbers", cabecera + "KYDN 99999999999999 -99999999999999 0\r\nSTKB 99999999999\r\n", 1},
        {"no line end at the end", cabecera + "KYDN 68 0 0", 1},
        {"window size out of bounds", "M\r\nM.MIS\r\n-5 999999\r\n0 0 0 0 0\r\n0 0\r\nKYDN 69 0 0\r\n", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escribe("OUTPUT/DANADA.ROL", c.texto);
        app.eventos.clear();
        app.ajustesPuestos.clear();
        ASSERT_EQ(raton.IniciaReproduccion("DANADA.ROL", "", false, false), 0);
        Frames(40);
        EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_VIVO);
        EXPECT_EQ(app.eventos.size(), c.eventos);
        for (const OpcionesPantalla& a : app.ajustesPuestos) {
            EXPECT_GT(a.ancho, 0);
            EXPECT_LE(a.alto, CabeceraGrabacion::ANCHO_MAXIMO);
        }
    }
}

TEST_F(ReproductorInputTest, PlaybackNamesStayInTheOutputFolder)
{
    Escribe("FUERA.ROL", "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\n");
    for (const char* nombre :
         {"..\\FUERA.ROL", "../FUERA.ROL", "A\\..\\..\\FUERA.ROL", "\\FUERA.ROL", "C:FUERA.ROL", ""})
        EXPECT_EQ(raton.IniciaReproduccion(nombre, "", false, false), 1) << nombre;
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_VIVO);
    EXPECT_EQ(raton.IniciaReproduccion(Ruta("FUERA.ROL").c_str(), "", false, true), 0);  // read directly: as given
    raton.TerminaReproduccion();

    std::string ruta;
    EXPECT_TRUE(RutaEnSalida("CAPTURAS\\DEMO1.ROL", ruta));
    EXPECT_EQ(ruta, "OUTPUT\\CAPTURAS\\DEMO1.ROL");
    EXPECT_FALSE(RutaEnSalida("CAPTURAS\\\\DEMO1.ROL", ruta));
}

TEST_F(ReproductorInputTest, RollingListFiresByMissionTick)
{
    Escribe("OUTPUT/PRUEBA.ROL", "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\nWAIT 30 0\r\n");
    Escribe("OUTPUT/PRUEBA.CSA", "( [ .VUELTAPROG 2 .TIPO wave .NOMBRE S_UNO ]\n"
                                 "  [ .VUELTAPROG 2 .TIPO BITMAP .NOMBRE LOGO .X 10 .Y 20 .TIEMPO 2 ]\n"
                                 "  [ .VUELTAPROG 5 .TIPO OTRO ]\n"
                                 "  [ .VUELTAPROG 6 .TIPO DEACT_TECLAS ] )");
    ASSERT_EQ(raton.IniciaReproduccion("PRUEBA.ROL", "", false, false), 0);
    ASSERT_EQ(reproductor.GetLista().size(), 4u);
    EXPECT_EQ(reproductor.GetLista()[2].tipo, EntradaRollingTemporizada::NINGUNO);
    Frames(2);  // no mission yet: nothing fires
    EXPECT_TRUE(app.otros.empty());
    app.hayMision = true;
    app.vuelta = 2;
    Frame();  // one entry a frame
    EXPECT_EQ(app.otros, std::vector<std::string>{"WAVE S_UNO"});
    EXPECT_FALSE(reproductor.IsSuperposicionVisible());
    Frame();
    EXPECT_TRUE(reproductor.IsSuperposicionVisible());
    EXPECT_TRUE(reproductor.IsMostrarTeclas());
    app.vuelta = 6;
    Frames(2);
    EXPECT_FALSE(reproductor.IsMostrarTeclas());
}

// The list ends with the first entry that lacks its tick or its type; that entry is still read.
TEST_F(ReproductorInputTest, TheRollingListStopsAfterTheFirstEntryWithoutTickOrType)
{
    Escribe("OUTPUT/PRUEBA.ROL", "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\nWAIT 30 0\r\n");
    struct Caso {
        const char* lista;
        std::vector<int32_t> tipos;
    } casos[] = {
        {"( [ .VUELTAPROG 1 .TIPO WAVE ] [ .TIPO BITMAP .NOMBRE A ] [ .VUELTAPROG 3 .TIPO WAVE ] )",
         {EntradaRollingTemporizada::WAVE, EntradaRollingTemporizada::BITMAP}},
        {"( [ .VUELTAPROG 1 .NOMBRE A ] [ .VUELTAPROG 2 .TIPO WAVE ] )", {EntradaRollingTemporizada::NINGUNO}},
        {"( [ .VUELTAPROG 1 .TIPO act_teclas ] [ .VUELTAPROG 2 .TIPO WAVE ] )",
         {EntradaRollingTemporizada::ACT_TECLAS, EntradaRollingTemporizada::WAVE}},
    };
    for (const Caso& caso : casos) {
        Escribe("OUTPUT/PRUEBA.CSA", caso.lista);
        ASSERT_EQ(raton.IniciaReproduccion("PRUEBA.ROL", "", false, false), 0) << caso.lista;
        std::vector<int32_t> tipos;
        for (const EntradaRollingTemporizada& e : reproductor.GetLista()) tipos.push_back(e.tipo);
        EXPECT_EQ(tipos, caso.tipos) << caso.lista;
        raton.TerminaReproduccion();
    }
}

// Lines are read as the file streams read them: a lone CR ends a line as LF and CR LF do, and a
// line longer than 511 characters comes in pieces, the rest of it being read as the next line.
TEST_F(ReproductorInputTest, BodyLinesEndAtALoneCRAndLongOnesComeInPieces)
{
    // A "****" line of 600 characters: its first 511 are the text, the rest a line of its own that
    // names no code and so ends the frame. The wheel line has the three numbers of a line without
    // its amount.
    const std::string largo = "****" + std::string(596, 'x');
    Escribe("OUTPUT/PRUEBA.ROL", "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\nSTKB 0\rKYDN 65 0 0\r" + largo +
                                     "\r\nMWHE 5 6 0\nKYDN 66 0 0\r\n");
    ASSERT_EQ(raton.IniciaReproduccion("PRUEBA.ROL", "", false, false), 0);
    Frames(4);
    ASSERT_EQ(app.eventos.size(), 3u);
    EXPECT_EQ(app.eventos[0].evento.param1, 65);
    EXPECT_EQ(reproductor.GetTexto(), std::string(507, 'x'));
    EXPECT_EQ(app.eventos[1].evento.tipo, EVT_RUEDA);
    EXPECT_EQ(app.eventos[1].evento.param1, 5);
    EXPECT_EQ(app.eventos[1].evento.param3, 0);
    EXPECT_EQ(app.eventos[2].evento.param1, 66);
    // The key-down of frame 2 and the rest of the long line (frame 3) each end their own frame.
    EXPECT_EQ(app.eventos[0].frame + 1, app.eventos[1].frame);
}

// An overlay that notes what it is asked to draw.
class SuperposicionAnotadora : public SuperposicionRolling {
public:
    bool carga = true;
    std::vector<std::string> notas;
    bool Carga(const char* biblioteca) override
    {
        notas.push_back(std::string("Carga ") + biblioteca);
        return carga;
    }
    void Libera() override { notas.push_back("Libera"); }
    void PintaImagen(GELienzo&, const char* nombre, int32_t x, int32_t y) override
    {
        notas.push_back(std::string(nombre) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void PintaTexto(GELienzo&, int32_t, int32_t, const char* texto) override { notas.push_back(texto); }
};

TEST_F(ReproductorInputTest, OverlayPicturesStayTheirFramesAndAMissingLibraryRefusesThePlayback)
{
    SuperposicionAnotadora capa;
    ServiciosGlobales::Publica<SuperposicionRolling>(&capa);
    Escribe("OUTPUT/PRUEBA.ROL", "M\r\nM.MIS\r\n1024 768\r\n0 0 0 0 0\r\n0 0\r\nGRAF LOGO 5 6 2\r\nWAIT 9 0\r\n");
    capa.carga = false;
    EXPECT_EQ(raton.IniciaReproduccion("PRUEBA.ROL", "", false, false), 1);
    EXPECT_EQ(app.ajustes.ancho, 640);  // the display settings were given back
    capa.carga = true;
    ASSERT_EQ(raton.IniciaReproduccion("PRUEBA.ROL", "", false, false), 0);
    EXPECT_EQ(app.ajustes.ancho, 1024);
    Frame();
    GELienzo lienzo;
    for (int i = 0; i < 4; ++i) reproductor.Pinta(lienzo);
    EXPECT_EQ(capa.notas, (std::vector<std::string>{"Carga DATA\\BRIEFING\\Rolling.grl",
                                                    "Carga DATA\\BRIEFING\\Rolling.grl", "LOGO 5,6", "LOGO 5,6"}));
    raton.TerminaReproduccion();
    EXPECT_EQ(capa.notas.back(), "Libera");
    EXPECT_EQ(app.ajustes.ancho, 640);
    ServiciosGlobales::Publica<SuperposicionRolling>(nullptr);
}

TEST_F(ReproductorInputTest, QuickSaveAndResumeKeepTheRecordingInTheOutputFolder)
{
    ASSERT_EQ(raton.IniciaGrabacion("M", "M.MIS", Ruta("OUTPUT/PRUEBA.ROL").c_str(), 0, 0, false), 0);
    raton.TeclaPulsada('A', 0);
    Frames(3);
    raton.GuardaEstadoGrabacion("QLOAD.ROL", "ROLSTAT.DAT", 1);
    const std::string copia = Lee("OUTPUT/QLOAD.ROL");
    EXPECT_EQ(copia, Lee("OUTPUT/PRUEBA.ROL"));
    raton.TeclaPulsada('B', 0);
    Frames(3);
    raton.TerminaGrabacion();
    EXPECT_NE(Lee("OUTPUT/PRUEBA.ROL").find("KYDN 66"), std::string::npos);

    ASSERT_EQ(raton.ReanudaGrabacion("QLOAD.ROL", "ROLSTAT.DAT"), 0);
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_GRABACION);
    EXPECT_EQ(grabador.GetFrames(), 3);
    EXPECT_TRUE(grabador.GetCabecera().terminal);
    raton.TerminaGrabacion();
    EXPECT_EQ(Lee("OUTPUT/PRUEBA.ROL"), copia);  // the frames after the save are gone

    // A state file that names a recording elsewhere only ever reaches the output folder.
    std::string estado = Lee("OUTPUT/ROLSTAT.DAT");
    estado.replace(0, estado.find("\r\n"), "..\\..\\ESCAPADA.ROL");
    Escribe("OUTPUT/ROLSTAT.DAT", estado);
    ASSERT_EQ(raton.ReanudaGrabacion("QLOAD.ROL", "ROLSTAT.DAT"), 0);
    raton.TerminaGrabacion();
    EXPECT_TRUE(std::filesystem::exists(carpeta / "OUTPUT" / "ESCAPADA.ROL"));
    EXPECT_FALSE(std::filesystem::exists(carpeta.parent_path() / "ESCAPADA.ROL"));
    // A state file cut before its header's display size leaves the application's own size.
    app.ajustes = OpcionesPantalla{800, 600, {0, 0, 0, 0, 0}};
    app.ajustesPuestos.clear();
    Escribe("OUTPUT/ROLSTAT.DAT", estado.substr(0, estado.find("M.MIS")));
    ASSERT_EQ(raton.ReanudaGrabacion("QLOAD.ROL", "ROLSTAT.DAT"), 0);
    raton.TerminaGrabacion();
    ASSERT_FALSE(app.ajustesPuestos.empty());
    for (const OpcionesPantalla& puesta : app.ajustesPuestos) {
        EXPECT_EQ(puesta.ancho, 800);
        EXPECT_EQ(puesta.alto, 600);
    }
    Escribe("OUTPUT/ROLSTAT.DAT", "\r\n");
    EXPECT_EQ(raton.ReanudaGrabacion("QLOAD.ROL", "ROLSTAT.DAT"), 1);
    EXPECT_EQ(raton.ReanudaGrabacion("QLOAD.ROL", "NO_ESTA.DAT"), 1);
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_VIVO);
}

}  // namespace
