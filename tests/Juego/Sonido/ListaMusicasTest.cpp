// The mission's music list over the program's sound stack: the track table and each scenario's
// track, following the viewed scenario, a scenario without music (silent while shown, and only
// then), the game's music switched off and back on, overrides for good and for a while, and a
// track that cannot start.
#include <gtest/gtest.h>

#include "AudioMisionPrueba.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "data/FicheroDatos.h"

using namespace prueba_audio;

namespace {

class ListaMusicasTest : public AudioMision {
protected:
    void SetUp() override
    {
        AudioMision::SetUp();
        Monta({}, {{"M_DEFECT.WAV", 2000},
                   {"TUT00517.WAV", 2000},
                   {"BOSQUE.WAV", 2000},
                   {"CUEVA.WAV", 2000},
                   {"INVASION.WAV", 2000},
                   {"FANFARRIA.WAV", 100}});
        // Scenarios: 0 and 1 play "BOSQUE", 2 has no music name (the default), 3 names a track the
        // table lacks, 4 plays "CUEVA", 5 names "ROTA", whose file is missing.
        servicios.escenarios = {{"A", "BOSQUE"},  {"B", "bosque"}, {"C", ""},
                                {"D", "NINGUNA"}, {"E", "CUEVA"},  {"F", "ROTA"}};
    }
    int32_t Inicializa(const char* texto)
    {
        if (texto == nullptr) return lista.Inicializa(nullptr);
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0);
        return lista.Inicializa(fichero.GetRaiz());
    }
    // One tick looking at a scenario.
    void Tick(int32_t escenario)
    {
        servicios.activo = escenario;
        lista.ActualizaPista();
    }
    std::string Suena() const
    {
        const RanuraMusica& r = lista.GetActual();
        if (r.sonido == 0) return "";
        if (!r.guardado) return Fichero(uint32_t(r.sonido));
        const SonidoNombrado* n = const_cast<ListaMusicasTest*>(this)->Gestor().BuscaNombrado(r.sonido);
        return n != nullptr ? Fichero(uint32_t(n->manejadorStream)) : "";
    }

    FicheroDatosTexto fichero;
    ListaMusicas lista;
};

const char* const kMusica = "[ .MUSICAS ( ( BOSQUE.WAV BOSQUE ) ( CUEVA.WAV CUEVA ) ( INVASION.WAV INVASION ) "
                            "( FANFARRIA.WAV FANFARRIA ) ( FALTA.WAV ROTA ) ) .MUSICA_POR_DEFECTO DEFECTO ]";

}  // namespace

TEST_F(ListaMusicasTest, TablaYPistaDeCadaEscenario)
{
    ASSERT_EQ(Inicializa(kMusica), 0);
    EXPECT_TRUE(lista.IsValida());
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::PARADA);
    ASSERT_EQ(lista.GetNumPistas(), 7);
    EXPECT_STREQ(lista.GetPista(0)->fichero, "M_DEFECT.WAV");
    EXPECT_STREQ(lista.GetPista(1)->nombre, "ACUCHILLAR");
    EXPECT_STREQ(lista.GetPista(2)->fichero, "BOSQUE.WAV");
    EXPECT_EQ(lista.BuscaPista("invasion"), 4);
    EXPECT_EQ(lista.BuscaPista("NADA"), -1);
    const int32_t esperadas[] = {2, 2, 0, -1, 3, 6};
    for (int32_t e = 0; e < 6; ++e) EXPECT_EQ(lista.GetPistaEscenario(e), esperadas[e]) << e;

    // Without "MUSICAS" but with "ACUCHILLAR" as default, every scenario without a music name
    // plays "TUT00517.wav"; without a music block the default is the first built-in track.
    ASSERT_EQ(Inicializa("[ .MUSICA_POR_DEFECTO ACUCHILLAR ]"), 0);
    EXPECT_EQ(lista.GetPistaEscenario(2), 1);
    EXPECT_EQ(lista.GetPistaEscenario(0), -1);
    lista.Activa();
    Tick(2);
    EXPECT_EQ(Suena(), "TUT00517.wav");
    lista.Para();
    ASSERT_EQ(Inicializa(nullptr), 0);
    EXPECT_EQ(lista.GetPistaEscenario(2), 0);
    // A default that names no track leaves the list invalid.
    EXPECT_EQ(Inicializa("[ .MUSICA_POR_DEFECTO OTRA ]"), 1);
    EXPECT_FALSE(lista.IsValida());
}

TEST_F(ListaMusicasTest, SigueAlEscenarioVisto)
{
    ASSERT_EQ(Inicializa(kMusica), 0);
    Tick(0);
    EXPECT_EQ(Suena(), "");  // stopped until activated
    lista.Activa();
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::ESCENARIO);
    Tick(0);
    EXPECT_EQ(Suena(), "BOSQUE.WAV");
    const int32_t sonido = lista.GetActual().sonido;
    // Another scenario with the same track does not restart it.
    Tick(1);
    EXPECT_EQ(lista.GetActual().sonido, sonido);
    // No viewer: nothing changes.
    Tick(-1);
    EXPECT_EQ(lista.GetActual().sonido, sonido);
    Tick(4);
    EXPECT_EQ(Suena(), "CUEVA.WAV");
    EXPECT_EQ(Gestor().GetNombrados().size(), 1u);
    // A scenario without music silences the list while it is shown and no longer.
    Tick(3);
    EXPECT_EQ(Suena(), "");
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::ESCENARIO);
    EXPECT_TRUE(Gestor().GetNombrados().empty());
    Tick(0);
    EXPECT_EQ(Suena(), "BOSQUE.WAV");
    // Nothing moves while the application loads.
    servicios.cargando = true;
    Tick(4);
    EXPECT_EQ(Suena(), "BOSQUE.WAV");
}

// A briefing suspends the list: its tracks stop and it stays silent, whatever the ticks or the
// music switch do, until it is resumed into its stopped state, from which it plays again.
TEST_F(ListaMusicasTest, SuspendidaCallaHastaQueSeReanuda)
{
    ASSERT_EQ(Inicializa(kMusica), 0);
    lista.Activa();
    Tick(0);
    ASSERT_EQ(Suena(), "BOSQUE.WAV");
    lista.Suspende();
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::SUSPENDIDA);
    EXPECT_EQ(Suena(), "");
    EXPECT_TRUE(Gestor().GetNombrados().empty());
    lista.Activa();
    Tick(0);
    lista.Restablece(true);
    EXPECT_EQ(Suena(), "");
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::SUSPENDIDA);
    // A saved game taken meanwhile holds a stopped list.
    EXPECT_EQ(lista.GetEstadoGuardado().estado, ListaMusicas::PARADA);
    lista.Reanuda();
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::PARADA);
    lista.Activa();
    Tick(0);
    EXPECT_EQ(Suena(), "BOSQUE.WAV");
    // Resuming a list that is not suspended changes nothing.
    lista.Reanuda();
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::ESCENARIO);
    EXPECT_EQ(Suena(), "BOSQUE.WAV");
}

TEST_F(ListaMusicasTest, MusicaDelJuegoApagada)
{
    ASSERT_EQ(Inicializa(kMusica), 0);
    opciones.musicaJuego = false;
    lista.Activa();
    Tick(4);
    EXPECT_EQ(lista.GetActual().pista, 3);
    EXPECT_EQ(lista.GetActual().sonido, 0);
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::ESCENARIO);
    opciones.musicaJuego = true;
    lista.Restablece(true);
    EXPECT_EQ(Suena(), "CUEVA.WAV");
    lista.Restablece(false);
    EXPECT_EQ(Suena(), "");
    EXPECT_EQ(lista.GetActual().pista, 3);
    // The volume reaches the kept sounds.
    lista.Restablece(true);
    lista.SetVolumen(0.3f);
    EXPECT_FLOAT_EQ(Gestor().BuscaNombrado(lista.GetActual().sonido)->volumen, 0.3f);
}

TEST_F(ListaMusicasTest, PistaQueNoArrancaDesactivaLaLista)
{
    ASSERT_EQ(Inicializa(kMusica), 0);
    lista.Activa();
    Tick(5);
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::DESACTIVADA);
    EXPECT_EQ(lista.GetActual().pista, -1);
    Tick(0);
    EXPECT_EQ(Suena(), "");
    ASSERT_EQ(Inicializa(kMusica), 0);
    lista.Activa();
    Tick(0);
    EXPECT_EQ(Suena(), "BOSQUE.WAV");
}

// A file name of 32 characters fills the table's field and is kept whole; a longer one is refused
// rather than cut into another name: the track stays, without a file, and plays nothing, as a
// missing file would.
TEST_F(ListaMusicasTest, UnNombreDeFicheroLargoSeRechazaSinCortarlo)
{
    const std::string de32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12.WAV", de33 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123.WAV";
    ASSERT_EQ(de32.size(), 32u);
    ASSERT_EQ(
        Inicializa(
            ("[ .MUSICAS ( ( " + de32 + " BOSQUE ) ( " + de33 + " CUEVA ) ) .MUSICA_POR_DEFECTO DEFECTO ]").c_str()),
        0);
    ASSERT_EQ(lista.GetNumPistas(), 4);
    EXPECT_EQ(std::string(lista.GetPista(2)->fichero), de32);
    EXPECT_STREQ(lista.GetPista(3)->fichero, "");
    EXPECT_STREQ(lista.GetPista(3)->nombre, "CUEVA");
    EXPECT_EQ(lista.GetPistaEscenario(4), 3);
    lista.Activa();
    Tick(4);
    EXPECT_EQ(Suena(), "");
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::DESACTIVADA);
}

TEST_F(ListaMusicasTest, Sustituciones)
{
    ASSERT_EQ(Inicializa(kMusica), 0);
    // While stopped an override does nothing.
    lista.Reproduce("INVASION");
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::PARADA);
    EXPECT_EQ(Suena(), "");
    lista.Activa();
    Tick(0);
    lista.Reproduce("INVASION");
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::TEMPORAL);
    EXPECT_EQ(Suena(), "INVASION.WAV");
    EXPECT_EQ(Gestor().GetNombrados().size(), 1u);
    Tick(4);
    EXPECT_EQ(Suena(), "INVASION.WAV");
    // Stopped and activated again, the scenario's music comes back at the next tick.
    lista.Para();
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::PARADA);
    EXPECT_TRUE(Gestor().GetNombrados().empty());
    lista.Activa();
    Tick(4);
    EXPECT_EQ(Suena(), "CUEVA.WAV");
    // An override of a name the table lacks plays nothing.
    lista.Reproduce("NADA");
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::TEMPORAL);
    EXPECT_EQ(lista.GetActual().pista, -1);
    EXPECT_EQ(Suena(), "");
}

TEST_F(ListaMusicasTest, SustitucionTemporal)
{
    ASSERT_EQ(Inicializa(kMusica), 0);
    lista.Activa();
    Tick(0);
    const int32_t bosque = lista.GetActual().sonido;
    // A plain fanfare plays once while the forest waits paused; when it ends the forest resumes.
    const int32_t n = lista.ReproduceTemporal("FANFARRIA", false);
    EXPECT_NE(n, -1);
    EXPECT_EQ(Suena(), "FANFARRIA.WAV");
    EXPECT_EQ(lista.GetGuardada().sonido, bosque);
    EXPECT_EQ(Gestor().BuscaNombrado(bosque)->pausado, 1);
    Tick(0);
    EXPECT_EQ(Suena(), "FANFARRIA.WAV");
    for (int i = 0; i < 50 && IsSonidoActivo(uint32_t(lista.GetActual().sonido)); ++i) Pasa(100);
    Tick(0);
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::ESCENARIO);
    EXPECT_EQ(lista.GetActual().sonido, bosque);
    EXPECT_EQ(Gestor().BuscaNombrado(bosque)->pausado, 0);
    // A kept one loops until it is ended by its number (another number does nothing).
    const int32_t m = lista.ReproduceTemporal("INVASION", true);
    EXPECT_NE(m, n);
    Pasa(3000);
    Tick(0);
    EXPECT_EQ(Suena(), "INVASION.WAV");
    lista.TerminaTemporal(m + 1);
    EXPECT_EQ(Suena(), "INVASION.WAV");
    lista.TerminaTemporal(m);
    EXPECT_EQ(lista.GetEstado(), ListaMusicas::ESCENARIO);
    EXPECT_EQ(lista.GetActual().sonido, bosque);
    EXPECT_EQ(Gestor().GetNombrados().size(), 1u);
    // Stopped, no temporary override starts.
    lista.Para();
    EXPECT_EQ(lista.ReproduceTemporal("INVASION", true), -1);
}

// A list restored from a saved game goes on with the kept named sound its state names (the
// physical sound manager brings that one back with the game) and starts no second copy of it.
TEST_F(ListaMusicasTest, UnEstadoGuardadoSigueConSuSonidoSinArrancarOtro)
{
    ASSERT_EQ(Inicializa(kMusica), 0);
    lista.Activa();
    Tick(0);
    ASSERT_EQ(Suena(), "BOSQUE.WAV");
    const EstadoListaMusicas estado = lista.GetEstadoGuardado();
    ASSERT_EQ(Gestor().GetNombrados().size(), 1u);

    ListaMusicas restaurada;
    ASSERT_EQ(fichero.LeeTexto(kMusica, nullptr), 0);
    ASSERT_EQ(restaurada.Inicializa(fichero.GetRaiz()), 0);
    ASSERT_EQ(restaurada.SetEstadoGuardado(estado), 0);
    EXPECT_EQ(restaurada.GetEstado(), ListaMusicas::ESCENARIO);
    EXPECT_EQ(restaurada.GetActual().sonido, estado.actual.sonido);
    EXPECT_EQ(Gestor().GetNombrados().size(), 1u);
    servicios.activo = 0;
    restaurada.ActualizaPista();
    EXPECT_EQ(restaurada.GetActual().sonido, estado.actual.sonido);
    EXPECT_EQ(Gestor().GetNombrados().size(), 1u);
}
