// Saved games of the mission: the whole mission written to one "SAVT" block and read back into a
// new mission, which goes on as the saved one would; the header's fields and texts; a mission
// that was never loaded, a missing or damaged file, names that leave the data folders, the simple
// save file, and the difficulty kept in the header.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "EngineGrafico/Escena/CamaraVisor.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mision/Perfiles.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "base/GeneradorAleatorio.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/FicheroDatos.h"
#include "data/GrabaCarga.h"

namespace {

using namespace prueba_mision;

constexpr const char* kPartida = "OUTPUT\\PRUEBA.SAV";

std::vector<uint8_t> BloqueMundo()
{
    FlujoEscrituraMemoria flujo(4096, 4096);
    EXPECT_TRUE(g_Mundo->GrabaCargaBloque(GRABA, &flujo));
    uint32_t n = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

uint32_t NumCargas() { return uint32_t(g_Mundo->Gestores().GetIntendencia()->GetEstadisticas()->GetNumCargas()); }

std::vector<uint8_t> Cabecera(Mision& m)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.GrabaCargaCabecera(d, f); });
}

class MisionGraba : public EntornoMision {
protected:
    fs::path Partida() const { return instalacion / "OUTPUT" / "PRUEBA.SAV"; }
};

// A frame of the mission: its update, then its drawing into a picture of the screen's size.
class Fotogramas {
public:
    Fotogramas()
    {
        superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
    }
    ~Fotogramas() { superficie.Desbloquea(vista); }
    void Avanza(Mision& m, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            m.Actualiza(true);
            m.Pinta(lienzo);
        }
    }
    void Pinta(Mision& m) { m.Pinta(lienzo); }

private:
    GESuperficieMemoria superficie;
    GEVistaSuperficie* vista = nullptr;
    GELienzo lienzo;
};

TEST_F(MisionGraba, AGameLoadsBackWhereItWasSavedAndGoesOnAlike)
{
    Fotogramas fotogramas;
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    mision.SetCuentaAtras(2, 3, 4, 0x4142);
    mision.AnadeNotificacion(5, nullptr);
    fotogramas.Avanza(mision, 30);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    ASSERT_TRUE(fs::exists(Partida()));
    CuentaUnaCarga();
    const std::vector<uint8_t> mundo = BloqueMundo();
    const std::vector<uint8_t> cabecera = Cabecera(mision);
    fotogramas.Avanza(mision, 20);
    const std::vector<uint8_t> despues = BloqueMundo();
    mision.Descarga();

    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
    EXPECT_TRUE(cargada.IsCargada());
    EXPECT_EQ(cargada.GetTicksMision(), 30);
    EXPECT_STREQ(cargada.GetNombre(), "DEMO");
    EXPECT_EQ(cargada.GetEstadoCuentaAtras().minutos, 2);
    EXPECT_EQ(cargada.GetEstadoCuentaAtras().evento, 0x4142u);
    EXPECT_TRUE(cargada.GetVisores()->IsCreado());
    EXPECT_STREQ(cargada.GetBriefing()->GetPreview(), "DEMO_AVANCE");
    EXPECT_EQ(Cabecera(cargada), cabecera);
    EXPECT_EQ(BloqueMundo(), mundo);
    // A loaded game waits for its first drawing: its first update runs no tick.
    fotogramas.Avanza(cargada, 21);
    EXPECT_EQ(BloqueMundo(), despues);
    cargada.Descarga();
}

// A game saved on any tick after a load is the game the uninterrupted run saves on that tick, byte
// for byte, the first tick after the load too. Each save is taken between a frame's update and its
// drawing, as the program saves: the viewers' block then holds what the last drawing asked the
// renderer for (whether it redrew the background, from the viewer's pending redraw and the detail
// and mesh mode it last drew with), and the world's sounds the footsteps the walkers last played
// (drawn from the footstep generator).
TEST_F(MisionGraba, EveryTickSavedAfterALoadIsTheUninterruptedGamesSave)
{
    constexpr int32_t kGrabado = 30, kTicks = 40;
    const auto partida = [](int32_t tick) { return "OUTPUT\\PRUEBA_" + std::to_string(tick) + ".SAV"; };
    const auto fichero = [&](int32_t tick) {
        return instalacion / "OUTPUT" / ("PRUEBA_" + std::to_string(tick) + ".SAV");
    };
    Fotogramas fotogramas;
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    fotogramas.Avanza(mision, kGrabado - 1);
    std::vector<std::string> seguidas(kTicks + 1);
    for (int32_t tick = kGrabado; tick <= kTicks; ++tick) {
        mision.Actualiza(true);
        ASSERT_EQ(mision.GrabaPartida(partida(tick).c_str()), 0);
        seguidas[size_t(tick)] = LeeFichero(fichero(tick));
        if (tick == kGrabado) CuentaUnaCarga();
        fotogramas.Pinta(mision);
    }
    mision.Descarga();

    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida(partida(kGrabado).c_str()), 0);
    // Its first update runs no tick; its first drawing comes before the next tick.
    cargada.Actualiza(true);
    fotogramas.Pinta(cargada);
    for (int32_t tick = kGrabado + 1; tick <= kTicks; ++tick) {
        cargada.Actualiza(true);
        ASSERT_EQ(cargada.GetTicksMision(), tick);
        ASSERT_EQ(cargada.GrabaPartida(partida(tick).c_str()), 0);
        const std::string bytes = LeeFichero(fichero(tick));
        ASSERT_EQ(bytes.size(), seguidas[size_t(tick)].size()) << "tick " << tick;
        const auto dif = std::mismatch(bytes.begin(), bytes.end(), seguidas[size_t(tick)].begin());
        EXPECT_EQ(dif.first, bytes.end())
            << "the game saved at tick " << tick << " after the load differs at byte " << (dif.first - bytes.begin());
        fotogramas.Pinta(cargada);
    }
    cargada.Descarga();
}

// The footstep generator goes on with a loaded game from where the saved game had it, so that the
// loaded walkers' steps play the sounds the saved game's would have; a save written before the
// generator's record (the record cut off, the block's length put right) loads with the generator
// freshly seeded, and a record whose mark is damaged is refused.
TEST_F(MisionGraba, TheFootstepGeneratorGoesOnWithALoadedGame)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    GeneradorAleatorio sembrado;
    sembrado.Siembra("SONIDO_PASOS");
    for (int32_t i = 0; i < 5; ++i) ReproducePaso({}, nullptr, 0, 1.0f);
    const uint32_t estado = GetEstadoAleatorioPasos();
    ASSERT_NE(estado, sembrado.GetEstado());
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    for (int32_t i = 0; i < 3; ++i) ReproducePaso({}, nullptr, 0, 1.0f);
    mision.Descarga();
    const std::string bytes = LeeFichero(Partida());
    ASSERT_GT(bytes.size(), 16u);
    ASSERT_EQ(bytes.substr(bytes.size() - 8, 4), "PASO");

    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
    EXPECT_EQ(GetEstadoAleatorioPasos(), estado);
    cargada.Descarga();

    std::string antigua = bytes.substr(0, bytes.size() - 8);
    const uint32_t longitud = uint32_t(antigua.size() - 8);
    for (int32_t i = 0; i < 4; ++i) antigua[size_t(4 + i)] = char(uint8_t(longitud >> (8 * i)));
    std::ofstream(Partida(), std::ios::binary | std::ios::trunc) << antigua;
    ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
    EXPECT_EQ(GetEstadoAleatorioPasos(), sembrado.GetEstado());
    cargada.Descarga();

    std::string danada = bytes;
    danada[bytes.size() - 8] = 'X';
    std::ofstream(Partida(), std::ios::binary | std::ios::trunc) << danada;
    EXPECT_EQ(cargada.CargaPartida(kPartida), 1);
    EXPECT_FALSE(cargada.IsCargada());
    EXPECT_EQ(g_Mundo, nullptr);
}

// The music block: a kept named sound's number is the one the physical sound manager restores
// with the game, so it is read back; a plain stream's handle means nothing in another run and is
// cleared.
TEST_F(MisionGraba, TheMusicBlockKeepsANamedSoundsNumberAndDropsAStreamHandle)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ListaMusicas* musica = mision.GetMusica();
    ASSERT_NE(musica, nullptr);
    EstadoListaMusicas e = musica->GetEstadoGuardado();
    e.estado = ListaMusicas::TEMPORAL;
    e.actual = {0, 7, 1};
    e.guardada = {1, 9, 0};
    ASSERT_EQ(musica->SetEstadoGuardado(e), 0);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    mision.Descarga();

    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
    ASSERT_NE(cargada.GetMusica(), nullptr);
    const RanuraMusica& actual = cargada.GetMusica()->GetActual();
    const RanuraMusica& guardada = cargada.GetMusica()->GetGuardada();
    EXPECT_EQ(actual.pista, 0);
    EXPECT_EQ(actual.sonido, 7);
    EXPECT_EQ(guardada.pista, 1);
    EXPECT_EQ(guardada.sonido, 0);
    cargada.Descarga();
}

// The viewers' block binds the shown view again, which would place the camera on its own point
// with the zoom the view allows there: the saved place and zoom must come back, or the loaded
// game shows (and so animates) other things than the saved one.
TEST_F(MisionGraba, TheMainViewerComesBackWhereItWasAndAtItsZoom)
{
    Fotogramas fotogramas;
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    V_Visor* visor = mision.GetVisores()->GetVisor(0);
    visor->GetCamara()->SetPosicion({240.0f, 171.0f, 1.5f});
    fotogramas.Avanza(mision, 2);
    const float x = visor->GetCamara()->X, y = visor->GetCamara()->Y, zoom = visor->GetCamara()->Zoom;
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    CuentaUnaCarga();
    const std::vector<uint8_t> mundo = BloqueMundo();
    mision.Descarga();
    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
    const CamaraVisor* camara = cargada.GetVisores()->GetVisor(0)->GetCamara();
    EXPECT_FLOAT_EQ(camara->X, x);
    EXPECT_FLOAT_EQ(camara->Y, y);
    EXPECT_FLOAT_EQ(camara->Zoom, zoom);
    EXPECT_EQ(BloqueMundo(), mundo);
    cargada.Descarga();
}

TEST_F(MisionGraba, FixedTextsAreWrittenWholeWithZerosAfterTheirEnd)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    const std::vector<uint8_t> bytes = Cabecera(mision);
    // After the loaded byte, the pointer byte and two camera records: the notebook's picture.
    const size_t libreta = 1 + 1 + 28 + 28;
    EXPECT_EQ(std::memcmp(&bytes[libreta], "LIBRETA", 8), 0);
    for (size_t i = libreta + 8; i < libreta + 260; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST_F(MisionGraba, ANeverLoadedMissionCannotBeSavedAndAMissingFileLoadsNothing)
{
    EXPECT_EQ(mision.GrabaPartida(kPartida), 1);
    EXPECT_FALSE(fs::exists(Partida()));
    EXPECT_EQ(mision.CargaPartida("OUTPUT\\NOHAY.SAV"), 1);
    EXPECT_FALSE(mision.IsCargada());
    EXPECT_EQ(g_Mundo, nullptr);
    EXPECT_TRUE(app.cursorVisible);
}

TEST_F(MisionGraba, NamesOutsideTheDataFoldersAreRefused)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    const std::string largo(300, 'S');
    for (const std::string& nombre : {std::string("..\\..\\FUERA.SAV"), std::string("\\FUERA.SAV"),
                                      std::string("C:\\FUERA.SAV"), largo, std::string()}) {
        EXPECT_EQ(mision.GrabaPartida(nombre.c_str()), 1) << nombre.substr(0, 20);
        EXPECT_TRUE(mision.IsCargada());
    }
    // One mission at a time, as in the game: a load makes the navigation pools anew.
    mision.Descarga();
    Mision otra;
    EXPECT_EQ(otra.CargaPartida("..\\..\\FUERA.SAV"), 1);
    EXPECT_EQ(otra.CargaPartida(nullptr), 1);
}

TEST_F(MisionGraba, AFailedSaveLeavesTheMissionAndTheOldFile)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    const std::string antes = LeeFichero(Partida());
    // A folder in the way of the new file: the save cannot be written.
    fs::create_directories(instalacion / "OUTPUT" / "PRUEBA.SAV.NUEVO");
    mision.Actualiza(true);
    EXPECT_EQ(mision.GrabaPartida(kPartida), 1);
    EXPECT_TRUE(mision.IsCargada());
    EXPECT_NE(g_Mundo, nullptr);
    EXPECT_EQ(LeeFichero(Partida()), antes);
}

TEST_F(MisionGraba, AHeaderThatCannotBeWrittenChangesNothing)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    const std::vector<uint8_t> cabecera = Cabecera(mision);
    for (uint32_t limite : {0u, 1u, 40u, 300u, uint32_t(cabecera.size() - 1)}) {
        FlujoQueFalla flujo(limite);
        EXPECT_NE(mision.GrabaCargaCabecera(GRABA, &flujo), 0) << limite;
        EXPECT_TRUE(mision.IsCargada());
        EXPECT_NE(g_Mundo, nullptr);
    }
    EXPECT_EQ(Cabecera(mision), cabecera);
}

TEST_F(MisionGraba, ADamagedFileIsRefusedWithNothingLeftLoaded)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    mision.Descarga();
    const std::string bytes = LeeFichero(Partida());
    // Cut at several places, and with the block's length larger than the file.
    for (size_t n : {size_t(4), size_t(8), size_t(100), bytes.size() / 2, bytes.size() - 1}) {
        std::ofstream(Partida(), std::ios::binary) << bytes.substr(0, n);
        EXPECT_EQ(mision.CargaPartida(kPartida), 1) << n;
        EXPECT_FALSE(mision.IsCargada());
        EXPECT_EQ(g_Mundo, nullptr);
        EXPECT_EQ(g_TablaTextosMision, nullptr);
    }
    std::string largo = bytes;
    largo[7] = char(0x7F);
    std::ofstream(Partida(), std::ios::binary) << largo;
    EXPECT_EQ(mision.CargaPartida(kPartida), 1);
    // A header that names a mission outside the missions folder.
    std::string fuera = bytes;
    const size_t nombre = fuera.find("DEMO\0", 0);
    ASSERT_NE(nombre, std::string::npos);
    fuera.replace(nombre, 5, std::string("..\\X\0", 5));
    std::ofstream(Partida(), std::ios::binary) << fuera;
    EXPECT_EQ(mision.CargaPartida(kPartida), 1);
    EXPECT_EQ(g_Mundo, nullptr);
}

TEST_F(MisionGraba, WithTheSimpleSaveNoBlockIsWrittenOrRead)
{
    // No player session: the simple save cannot be written, and nothing else is tried.
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto("[ .DATOS_POR_NOMBRE ( ( GRABACARGASENCILLO BOOL 1 ) ) ]", nullptr), 0);
    ParGlobal sencillo;
    sencillo.LeeDe(*texto.GetRaiz());
    g_ParGlobal = &sencillo;
    EXPECT_EQ(mision.GrabaPartida(kPartida), 1);
    EXPECT_FALSE(fs::exists(Partida()));
    EXPECT_EQ(mision.CargaPartida(kPartida), 1);
    g_ParGlobal = nullptr;
}

// The saved-game fuzz target's seeds of a demo game, written into `carpeta`: the game saved at
// tick 30, that save cut after 9000 bytes, damaged (every 997th byte from the 400th xored with
// 0x5A), and naming a mission outside its folder (the header's folder field "DEMO" made "..\X").
void EscribeSemillasPartida(Mision& mision, const fs::path& partida, const fs::path& carpeta)
{
    Fotogramas fotogramas;
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    fotogramas.Avanza(mision, 30);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    mision.Descarga();
    std::ifstream in(partida, std::ios::binary);
    const std::string entera((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(entera.size(), 9000u);
    std::string estropeada = entera;
    for (size_t i = 400; i < estropeada.size(); i += 997) estropeada[i] = char(estropeada[i] ^ 0x5A);
    std::string fuera = entera;
    ASSERT_EQ(fuera.compare(624, 4, "DEMO"), 0);
    fuera.replace(624, 4, "..\\X");
    const std::pair<const char*, std::string> formas[] = {{"demo_tick30.sav", entera},
                                                          {"demo_cortada.sav", entera.substr(0, 9000)},
                                                          {"demo_estropeada.sav", estropeada},
                                                          {"demo_fuera.sav", fuera}};
    for (const auto& [nombre, bytes] : formas) {
        std::ofstream out(carpeta / nombre, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        ASSERT_TRUE(out.good()) << nombre;
    }
}

// The saved-game fuzz target's seed of a whole demo game still loads whole, so that fuzzing
// starts from inputs that reach every block. With BRDL_SEMILLAS_PARTIDA naming a folder the seeds
// are written there first (the checkout's fuzz/corpus/PartidaGuardada rewrites the committed ones).
TEST_F(MisionGraba, TheFuzzSeedOfADemoGameLoadsWhole)
{
    const char* destino = std::getenv("BRDL_SEMILLAS_PARTIDA");
    const fs::path carpeta = destino != nullptr && *destino != '\0'
                                 ? fs::path(destino)
                                 : fs::path(BRDL_DIR_FUENTES_PRUEBAS) / ".." / "fuzz" / "corpus" / "PartidaGuardada";
    if (destino != nullptr && *destino != '\0') {
        fs::create_directories(carpeta);
        EscribeSemillasPartida(mision, Partida(), carpeta);
    }
    const fs::path semilla = carpeta / "demo_tick30.sav";
    ASSERT_TRUE(fs::exists(semilla));
    fs::copy_file(semilla, Partida(), fs::copy_options::overwrite_existing);
    ASSERT_EQ(mision.CargaPartida(kPartida), 0);
    EXPECT_EQ(mision.GetTicksMision(), 30);
    EXPECT_NE(g_Mundo, nullptr);
}

// Each load of a saved game counts one more load in the mission's statistics, which the score
// window shows: the count is saved with the world, so a game loaded, saved and loaded again has
// counted two; a mission started afresh has counted none, and its save (count 0, as a game saved
// before loads were counted) loads as a first load.
TEST_F(MisionGraba, EachLoadOfASavedGameIsCountedAndTheCountIsSaved)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    EXPECT_EQ(NumCargas(), 0u);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    EXPECT_EQ(NumCargas(), 0u) << "saving is no load";
    mision.Descarga();
    for (uint32_t vez = 1; vez <= 3; ++vez) {
        Mision cargada;
        cargada.SetAplicacion(&app);
        ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
        EXPECT_EQ(NumCargas(), vez);
        ASSERT_EQ(cargada.GrabaPartida(kPartida), 0);
        cargada.Descarga();
    }
}

TEST_F(MisionGraba, TheSavedDifficultyBecomesCurrentOnLoading)
{
    Perfiles perfiles;
    ASSERT_EQ(perfiles.Inicializa(), 0);
    Perfiles* anteriores = g_Perfiles;
    g_Perfiles = &perfiles;
    SetDificultadActual(DIFICULTAD_DIFICIL);
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    mision.Descarga();
    SetDificultadActual(DIFICULTAD_FACIL);
    ASSERT_EQ(mision.CargaPartida(kPartida), 0);
    EXPECT_EQ(GetDificultadActual(), DIFICULTAD_DIFICIL);
    mision.Descarga();
    g_Perfiles = anteriores;
}

}  // namespace

namespace {

// The demo ladder's access point, a bicho the ladder made when it entered the world, saves and
// loads with the rest; the loaded ladder links its edges again and the access point is back in
// the world's index of accesses, leading to the loaded ladder. Saving the loaded game again
// writes the same world.
TEST_F(MisionGraba, TheLaddersAccessPointAndLinkComeBackWithASavedGame)
{
    Fotogramas fotogramas;
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    fotogramas.Avanza(mision, 2);
    ASSERT_NE(g_Mundo->BuscaBicho("ED_EscalaEdificio"), nullptr);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    CuentaUnaCarga();
    const std::vector<uint8_t> mundo = BloqueMundo();
    mision.Descarga();

    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
    Bicho* escala = g_Mundo->BuscaBicho("EscalaEdificio");
    const ComporEscala* compor = GetComporEscala(escala);
    ASSERT_NE(compor, nullptr);
    ASSERT_NE(compor->escalada.tramoAbajo, nullptr);
    EXPECT_EQ(compor->escalada.tramoAbajo->escala, escala);
    EXPECT_EQ(compor->escalada.tramoArriba->escala, escala);
    Bicho* acceso = g_Mundo->BuscaBicho("ED_EscalaEdificio");
    ASSERT_NE(acceso, nullptr);
    EXPECT_EQ(g_Mundo->BuscaBicho("ED_EscalaEdificio1"), nullptr) << "not made a second time";
    EXPECT_EQ(acceso->GetTipoCompor(), TIPO_COMPOR_ACCESO_ESCALA);
    const auto* datos = dynamic_cast<const ComporAccesoEscala*>(acceso->GetCompor());
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->escala, escala);
    CLista<Bicho*>* marcas = g_Mundo->BuscaAccesosEscala(compor->escalada.destinoBajada.poligono);
    ASSERT_NE(marcas, nullptr);
    EXPECT_TRUE(marcas->Contiene(acceso));
    EXPECT_EQ(BloqueMundo(), mundo);
    cargada.Descarga();
}

}  // namespace
