// The lockstep turn loop and the session requests, between peers on one in-memory network: the ring
// and its priming, turns that wait for every player's orders, the world check, the agreement to keep
// waiting, the requests through the host and its handshakes, the shared briefing, and forged
// messages refused.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "../utils/AyudasVentanas.h"
#include "ConexionRedPrueba.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "net/GestorMensajesRed.h"
#include "net/PartidaRed.h"
#include "platform/Plataforma.h"

using namespace prueba_red;

namespace {

// A mission of one counter: each world tick adds one; an order is a text applied at the turn it
// runs. Saving keeps the counter, loading takes it back, a restart sets it to 0.
struct JuegoPrueba : JuegoRed {
    PartidaRed* partida = nullptr;
    int32_t mundo = 0, quietos = 0, grabadas = 0, cargas = 0, reinicios = 0, guardado = 0;
    bool teclas = false, salido = false, fallaCarga = false;
    std::vector<std::string> pendientes;
    std::vector<std::pair<int32_t, std::string>> aplicadas;  // turn, order
    std::map<int32_t, int32_t> opciones;
    std::vector<int32_t> eventos;
    uint32_t estado = 0;

    bool HayMision() override { return !salido; }
    bool DescuentaPausa() override { return true; }
    // The mission's scored end from world tick `finEn` on (-1 never): asked on every world tick
    // until the session lets it go on; the turn it went on at, and the mission is gone.
    int32_t finEn = -1, finVuelta = -1;
    void ActualizaMision(bool conMundo) override
    {
        conMundo ? ++mundo : ++quietos;
        if (!conMundo || finEn < 0 || mundo < finEn || !partida->PideFinMision()) return;
        finVuelta = partida->GetVueltasEjecutadas();
        salido = true;
    }
    int32_t GetNumOrdenesPendientes() override { return static_cast<int32_t>(pendientes.size()); }
    uint32_t GetBytesOrdenesPendientes() override
    {
        uint32_t n = 0;
        for (const std::string& o : pendientes) n += static_cast<uint32_t>(o.size() + 1);
        return n;
    }
    void VuelcaOrdenes(BufferBytes& destino) override
    {
        for (const std::string& o : pendientes) destino.Escribe(o.c_str(), 0);
        pendientes.clear();
    }
    int32_t AplicaOrdenes(BufferBytes& ordenes, int32_t cuenta) override
    {
        int32_t n = 0;
        for (; n < cuenta; ++n) {
            const uint8_t* texto = ordenes.Lee(0);
            if (texto == nullptr) break;
            aplicadas.push_back({partida->GetVuelta(), reinterpret_cast<const char*>(texto)});
        }
        return n;
    }
    bool BloqueMundo(std::vector<uint8_t>& bloque, std::vector<std::string>& nombres) override
    {
        const uint32_t w[4] = {static_cast<uint32_t>(mundo), 7, 9, estado};
        bloque.resize(sizeof w);
        std::memcpy(bloque.data(), w, sizeof w);
        nombres = {"CONTADOR"};
        return true;
    }
    void ChecksumDatos(uint32_t& a, uint32_t& b) override { a = b = 5; }
    bool GrabaPartida(const char*) override
    {
        ++grabadas;
        guardado = mundo;
        return true;
    }
    bool CargaPartida(const char*) override
    {
        if (fallaCarga) return false;
        ++cargas;
        mundo = guardado;
        return true;
    }
    bool ReiniciaMision() override
    {
        ++reinicios;
        mundo = 0;
        return true;
    }
    bool IsTeclasDesarrollo() override { return teclas; }
    void CambiaOpcionDepuracion(int32_t flag, int32_t valor) override
    {
        opciones[flag] = valor < 0 ? !opciones[flag] : valor;
    }
    int32_t GetOpcionDepuracion(int32_t flag) override { return opciones[flag]; }
    void LanzaEvento(int32_t evento) override { eventos.push_back(evento); }
    void ActualizaChichinabos() override {}
    void Sale() override { salido = true; }
    // A shared briefing over the mission: each step counted, the world running under it as
    // `mundoBriefing` says; its end and its release note the turn they came at.
    bool IsBriefingRed() override { return briefing; }
    bool PasoBriefing() override
    {
        ++pasos;
        return mundoBriefing;
    }
    void CierraBriefing() override
    {
        briefing = false;
        finBriefing = partida->GetVuelta();
    }
    void LiberaBriefing() override { liberaciones.push_back(partida->GetVuelta()); }
    bool briefing = false, mundoBriefing = false;
    int32_t pasos = 0, finBriefing = -1;
    std::vector<int32_t> liberaciones;
    // The active profile: its name and its stored network quick save.
    std::string perfil = "Ana", idPerfil, misionPerfil;
    int32_t perfilesGrabados = 0;
    std::string GetNombrePerfil() override { return perfil; }
    std::string GetMisionSesion() override { return "DEMO"; }
    bool GetQuicksavePerfil(std::string& identidad, std::string& mision) override
    {
        identidad = idPerfil;
        mision = misionPerfil;
        return true;
    }
    void GuardaQuicksavePerfil(const std::string& identidad, const std::string& mision) override
    {
        idPerfil = identidad;
        misionPerfil = mision;
        ++perfilesGrabados;
    }
};

// N peers of one session, each with its turn loop over a counting mission.
struct Pares {
    Sesion sesion;
    std::vector<std::unique_ptr<JuegoPrueba>> juegos;
    std::vector<std::unique_ptr<PartidaRed>> partidas;

    explicit Pares(int32_t jugadores, int32_t colchon = 3, bool crc = false)
    {
        plataforma::headless::RelojManual(true);
        EXPECT_TRUE(sesion.Monta(jugadores - 1));
        for (auto& c : sesion.conexiones) {
            auto p = std::make_unique<PartidaRed>(*c, nullptr);
            auto j = std::make_unique<JuegoPrueba>();
            j->partida = p.get();
            p->SetJuego(j.get());
            p->SetColchon(colchon);
            p->SetOpcionesCRC(crc, false);
            partidas.push_back(std::move(p));
            juegos.push_back(std::move(j));
        }
        for (auto& p : partidas) p->IniciaJuegoRed();
    }
    ~Pares() { plataforma::headless::RelojManual(false); }
    PartidaRed& P(size_t i) { return *partidas[i]; }
    JuegoPrueba& J(size_t i) { return *juegos[i]; }
    // Every peer's update, `n` times; the peers of `quietos` do not run.
    void Actualiza(int32_t n, std::vector<size_t> quietos = {})
    {
        for (int32_t k = 0; k < n; ++k)
            for (size_t i = 0; i < partidas.size(); ++i)
                if (std::find(quietos.begin(), quietos.end(), i) == quietos.end()) partidas[i]->FinVuelta();
    }
    // Updates until every peer ran `turno` turns (false after 2000 rounds).
    bool HastaVuelta(int32_t turno)
    {
        for (int32_t k = 0; k < 2000; ++k) {
            bool hecho = true;
            for (auto& p : partidas) hecho = hecho && p->GetVuelta() >= turno;
            if (hecho) return true;
            Actualiza(1);
        }
        return false;
    }
};

}  // namespace

TEST(PartidaRedVueltas, TheRingHasTwiceTheCushionAndACushionOfZeroActsAsOne)
{
    struct Caso {
        int32_t colchon, esperado;
    };
    for (const Caso c : {Caso{3, 3}, Caso{0, 1}, Caso{-2, 1}, Caso{5, 5}}) {
        Pares pares(1, c.colchon);
        EXPECT_EQ(pares.P(0).GetColchon(), c.esperado) << c.colchon;
        EXPECT_EQ(pares.P(0).GetNumVueltas(), 2 * c.esperado) << c.colchon;
    }
}

TEST(PartidaRedVueltas, ALoneHostRunsItsPrimedTurnsAndItsEarlyOrdersRunInTurnC)
{
    Pares pares(1, 3);
    pares.J(0).pendientes = {"ANDA"};
    ASSERT_TRUE(pares.HastaVuelta(6));
    ASSERT_EQ(pares.J(0).aplicadas.size(), 1u);
    EXPECT_EQ(pares.J(0).aplicadas[0], (std::pair<int32_t, std::string>{3, "ANDA"}));
    EXPECT_EQ(pares.J(0).mundo, pares.P(0).GetVuelta());
}

TEST(PartidaRedVueltas, OrdersRunOnEveryPeerInTheSameTurnInPlayerOrder)
{
    Pares pares(3, 2);
    pares.HastaVuelta(4);
    pares.J(2).pendientes = {"C1"};
    pares.J(0).pendientes = {"A1", "A2"};
    ASSERT_TRUE(pares.HastaVuelta(12));
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(pares.J(i).aplicadas.size(), 3u) << i;
        EXPECT_EQ(pares.J(i).aplicadas, pares.J(0).aplicadas) << i;
        EXPECT_EQ(pares.J(i).aplicadas[0].second, "A1");
        EXPECT_EQ(pares.J(i).aplicadas[2].second, "C1");
    }
}

TEST(PartidaRedVueltas, ATurnMissingOnePlayersOrdersNeverRunsAndTheWaitShows)
{
    Pares pares(2, 3);
    pares.Actualiza(50, {1});  // the client never sends its orders
    EXPECT_EQ(pares.P(0).GetVuelta(), 3);  // the primed turns only
    EXPECT_EQ(pares.J(0).mundo, 3);
    EXPECT_GT(pares.J(0).quietos, 0);  // the interface keeps running
    struct Caso {
        int64_t ms;
        bool esperando, bloqueado;
    };
    for (const Caso c : {Caso{6000, true, false}, Caso{31000, true, true}}) {
        plataforma::headless::AvanzaReloj(c.ms * 1000);
        pares.Actualiza(1, {1});
        EXPECT_EQ(pares.P(0).IsEsperando(), c.esperando) << c.ms;
        EXPECT_EQ(pares.P(0).IsBloqueado(), c.bloqueado) << c.ms;
        EXPECT_EQ(pares.P(0).GetVuelta(), 3);
    }
    // Escape pressed five times while stalled leaves the game.
    for (int i = 0; i < 5; ++i) pares.P(0).CuentaEscapeEspera();
    pares.Actualiza(1, {1});
    EXPECT_TRUE(pares.J(0).salido);
}

TEST(PartidaRedVueltas, OneDifferingWorldReportOfThreeFlagsEveryPeer)
{
    Pares pares(3, 2, true);
    ASSERT_TRUE(pares.HastaVuelta(10));
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(pares.P(i).IsDesincronizado()) << i;
    pares.J(1).estado = 1;  // one creature of one peer moves on its own
    ASSERT_TRUE(pares.HastaVuelta(16));
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(pares.P(i).IsDesincronizado()) << i;
    // The game goes on.
    ASSERT_TRUE(pares.HastaVuelta(20));
}

TEST(PartidaRedVueltas, RefreshIsAnsweredOnlyAfterEveryPlayerAsked)
{
    Pares pares(2, 3);
    pares.Actualiza(5, {1});
    plataforma::headless::AvanzaReloj(31000 * 1000LL);
    pares.Actualiza(1, {1});
    ASSERT_TRUE(pares.P(0).IsBloqueado());
    pares.P(0).EnviaRefrescar();
    pares.Actualiza(3, {1});
    EXPECT_TRUE(pares.P(0).IsBloqueado());  // one of two asked
    pares.P(1).EnviaRefrescar();  // straight to the host: the client's turn loop stays still
    pares.Actualiza(3, {1});
    EXPECT_FALSE(pares.P(0).IsBloqueado());
}

TEST(PartidaRedVueltas, AClientsPauseActsCTurnsLaterOnAllAndTheResumeAtOnce)
{
    Pares pares(2, 3);
    ASSERT_TRUE(pares.HastaVuelta(5));
    pares.Actualiza(1);
    const int32_t pedido = pares.P(1).GetVueltasEjecutadas();
    pares.P(1).PidePausa();
    pares.Actualiza(40);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pares.P(i).GetEstadoJuego(), PartidaRed::JUEGO_PAUSADO) << i;
        EXPECT_TRUE(pares.P(i).IsAvisoPausa());
        // The asking turn ran; the next one stamped C ahead is where the pause stopped it.
        EXPECT_EQ(pares.P(i).GetVuelta(), pedido + 3) << i;
        EXPECT_EQ(pares.J(i).mundo, pares.J(0).mundo);
    }
    pares.P(0).PidePausa();
    pares.Actualiza(3);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(pares.P(i).GetEstadoJuego(), PartidaRed::JUEGO_NORMAL) << i;
    ASSERT_TRUE(pares.HastaVuelta(pedido + 10));
}

TEST(PartidaRedVueltas, AScoredEndGoesOnAtOneTurnOnEveryPeerOnceAllReachedIt)
{
    struct Caso {
        int32_t jugadores, colchon;
    };
    for (const Caso c : {Caso{2, 1}, Caso{2, 3}, Caso{3, 3}, Caso{3, 5}}) {
        SCOPED_TRACE(testing::Message() << c.jugadores << " players, cushion " << c.colchon);
        Pares pares(c.jugadores, c.colchon);
        for (auto& j : pares.juegos) j->finEn = 20;
        pares.Actualiza(200);
        for (size_t i = 0; i < pares.partidas.size(); ++i) {
            EXPECT_TRUE(pares.P(i).IsMisionTerminada()) << i;
            // The end reached in the world's 20th tick (turn 19) goes on C turns later.
            EXPECT_EQ(pares.J(i).finVuelta, 19 + c.colchon) << i;
            EXPECT_EQ(pares.J(i).mundo, 20 + c.colchon) << i;
        }
    }
}

TEST(PartidaRedVueltas, AScoredEndWaitsWhileOnePeerHasNotReachedIt)
{
    Pares pares(2, 3);
    pares.J(0).finEn = 10;
    pares.Actualiza(100);
    EXPECT_FALSE(pares.P(0).IsMisionTerminada());
    EXPECT_EQ(pares.J(0).finVuelta, -1);
    EXPECT_GT(pares.J(0).mundo, 30);  // the world goes on meanwhile
    // The other peer reaching it later lets both go on: that peer C turns after its report, the
    // waiting one once the host's answer came, within those C turns.
    pares.J(1).finEn = pares.J(1).mundo + 5;
    const int32_t informe = pares.J(1).finEn - 1;
    pares.Actualiza(100);
    EXPECT_TRUE(pares.P(0).IsMisionTerminada());
    EXPECT_EQ(pares.J(1).finVuelta, informe + 3);
    EXPECT_GE(pares.J(0).finVuelta, informe);
    EXPECT_LE(pares.J(0).finVuelta, informe + 3);
}

TEST(PartidaRedVueltas, TheQuickSaveIdentityIsTheProfileNameDateAndTime)
{
    const std::string largo(1100, 'x');
    const struct {
        std::string perfil;
        const char *fecha, *hora;
        std::string esperada;
    } casos[] = {
        {"Ana", "12/31/26", "20:01:02", "Ana12/31/2620:01:02"},
        {"", "01/02/27", "00:00:00", "01/02/2700:00:00"},
        {"Berta", nullptr, nullptr, "Berta"},
        {largo, "12/31/26", "20:01:02", largo.substr(0, PartidaRed::kMaxIdQuicksave)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PartidaRed::IdentidadQuicksave(c.perfil, c.fecha, c.hora), c.esperada) << c.perfil.substr(0, 8);
}

TEST(PartidaRedVueltas, ASaveStoresTheHostsNewIdentityInEveryPeersProfile)
{
    Pares pares(2, 3);
    pares.J(0).perfil = "Ana";
    pares.J(1).perfil = "Berta";
    pares.J(1).idPerfil = "Berta01/01/2600:00:00";
    pares.J(1).misionPerfil = "OTRA";
    // The lobby sends the profile's stored quick save.
    pares.P(1).EnviaIdQuicksave();
    EXPECT_EQ(pares.P(1).GetIdQuicksavePerfil(), "Berta01/01/2600:00:00");
    ASSERT_TRUE(pares.HastaVuelta(4));
    pares.P(1).PideGrabar();
    pares.Actualiza(30);
    const std::string id = pares.P(0).GetIdQuicksaveSesion();
    // The host's profile name, then a date and a time.
    EXPECT_EQ(id.rfind("Ana", 0), 0u) << id;
    EXPECT_EQ(id.size(), std::string("Ana").size() + 8 + 8) << id;
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pares.J(i).grabadas, 1) << i;
        EXPECT_EQ(pares.J(i).perfilesGrabados, 1) << i;
        EXPECT_EQ(pares.J(i).idPerfil, id) << i;
        EXPECT_EQ(pares.J(i).misionPerfil, "DEMO") << i;
        EXPECT_EQ(pares.P(i).GetIdQuicksavePerfil(), id) << i;
        EXPECT_TRUE(pares.P(i).IsQuicksavesIguales()) << i;
    }
}

TEST(PartidaRedVueltas, TheStatisticsLineTellsTurnsPerSecondTheLastTurnAndTheTurnsRun)
{
    Pares pares(2, 3);
    FuenteFija fuente;
    GELienzo lienzo;
    using Filas = std::vector<std::tuple<int32_t, int32_t, std::string, uint16_t>>;
    auto textos = [&] {
        Filas t;
        for (const FuenteFija::Pintado& d : fuente.pintados) t.emplace_back(d.x, d.y, d.texto, d.color);
        fuente.pintados.clear();
        return t;
    };
    for (auto& p : pares.partidas) p->SetFuentes(nullptr, &fuente);
    // No turn measured yet: only the cushion, when asked for.
    pares.P(0).PintaEstadisticas(lienzo, false, 600);
    EXPECT_TRUE(textos().empty());
    pares.P(0).PintaEstadisticas(lienzo, true, 600);
    EXPECT_EQ(textos(), (Filas{{0, 0, "\t090TicksColchon:\t990 3", 0xFFFF}}));
    // Turns of 40 ms, then one of 25 ms.
    for (int32_t k = 0; k < 5; ++k) {
        plataforma::headless::AvanzaReloj(40 * 1000);
        pares.Actualiza(1);
    }
    const int32_t corridas = pares.P(0).GetVueltasEjecutadas();
    ASSERT_GT(corridas, 0);
    const struct {
        int32_t ms;
        const char* anfitrion;
        const char* cliente;
    } casos[] = {
        {40, "FPSRED: 25.00 ( 40.00 ms) VR: %d SERV", "FPSRED: 25.00 ( 40.00 ms) VR: %d  "},
        {25, "FPSRED: 40.00 ( 25.00 ms) VR: %d SERV", "FPSRED: 40.00 ( 25.00 ms) VR: %d  "},
    };
    for (const auto& c : casos) {
        if (c.ms != 40) {
            plataforma::headless::AvanzaReloj(c.ms * 1000);
            pares.Actualiza(1);
        }
        for (size_t i = 0; i < 2; ++i) {
            char esperado[128];
            std::snprintf(esperado, sizeof esperado, i == 0 ? c.anfitrion : c.cliente,
                          pares.P(i).GetVueltasEjecutadas());
            pares.P(i).PintaEstadisticas(lienzo, false, 600);
            EXPECT_EQ(textos(), (Filas{{300, 580, esperado, 0xF800}})) << c.ms << " ms, peer " << i;
        }
    }
    pares.P(1).PintaEstadisticas(lienzo, true, 480);
    const Filas ambas = textos();
    ASSERT_EQ(ambas.size(), 2u);
    EXPECT_EQ(std::get<1>(ambas[0]), 460);
    EXPECT_EQ(std::get<2>(ambas[1]), "\t090TicksColchon:\t990 3");
}

TEST(PartidaRedVueltas, ALoadWhileTheQuickSavesDifferShowsNQLOAndSendsNothing)
{
    Pares pares(2, 3);
    ASSERT_TRUE(pares.HastaVuelta(4));
    pares.P(1).CargaPartidaRed();
    pares.Actualiza(20);
    EXPECT_EQ(pares.P(1).GetAvisoTemporal(), "NQLO");
    EXPECT_EQ(pares.J(0).cargas + pares.J(1).cargas, 0);
    EXPECT_EQ(pares.P(0).GetEstadoServidor(), PartidaRed::SERVIDOR_NORMAL);
}

TEST(PartidaRedVueltas, TwoRequestsOfOneTurnAreBothCarriedOutOneTurnApart)
{
    Pares pares(2, 3);
    ASSERT_TRUE(pares.HastaVuelta(4));
    pares.P(0).PideGrabar();
    pares.P(0).PidePausa();
    pares.Actualiza(40);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pares.J(i).grabadas, 1) << i;
        EXPECT_EQ(pares.P(i).GetEstadoJuego(), PartidaRed::JUEGO_PAUSADO) << i;
        EXPECT_EQ(pares.J(i).guardado + 1, pares.J(i).mundo) << i;  // the pause came one turn later
    }
}

TEST(PartidaRedVueltas, ALoadOfThreeResumesOnlyAfterTheThirdAnswer)
{
    Pares pares(3, 2);
    ASSERT_TRUE(pares.HastaVuelta(4));
    pares.P(1).PideGrabar();
    ASSERT_TRUE(pares.HastaVuelta(12));
    ASSERT_TRUE(pares.P(1).IsQuicksavesIguales());
    pares.P(2).CargaPartidaRed();
    bool empezo = false, reanudo = false;
    for (int32_t k = 0; k < 400 && !reanudo; ++k) {
        for (size_t i = 0; i < 3; ++i) {
            pares.P(i).FinVuelta();
            const auto estado = pares.P(0).GetEstadoServidor();
            if (estado == PartidaRed::ESPERANDO_MENSAJES_PARTIDAS_CARGADAS) empezo = true;
            if (empezo && estado == PartidaRed::SERVIDOR_NORMAL) {
                reanudo = true;
                for (size_t j = 0; j < 3; ++j) EXPECT_EQ(pares.J(j).cargas, 1) << j;
            }
        }
    }
    ASSERT_TRUE(reanudo);
    ASSERT_TRUE(pares.HastaVuelta(6));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pares.P(i).GetEstadoJuego(), PartidaRed::JUEGO_NORMAL) << i;
        EXPECT_EQ(pares.J(i).guardado, pares.J(0).guardado) << i;
        EXPECT_EQ(pares.J(i).mundo, pares.J(i).guardado + pares.P(i).GetVuelta()) << i;
    }
}

TEST(PartidaRedVueltas, ARestartStartsEveryPeerAgainAtTurnZero)
{
    Pares pares(2, 3);
    ASSERT_TRUE(pares.HastaVuelta(8));
    pares.P(1).PideRestart();
    for (int32_t k = 0; k < 100; ++k) pares.Actualiza(1);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pares.J(i).reinicios, 1) << i;
        EXPECT_EQ(pares.P(i).GetEstadoJuego(), PartidaRed::JUEGO_NORMAL) << i;
        EXPECT_EQ(pares.J(i).mundo, pares.P(i).GetVuelta()) << i;
    }
}

TEST(PartidaRedVueltas, CheatsNeedTheHostsDeveloperKeysAndTheRefusalReachesTheAsker)
{
    struct Caso {
        bool teclas;
        int32_t opcion, rechazos;
    };
    for (const Caso c : {Caso{false, 0, 1}, Caso{true, 1, 0}}) {
        Pares pares(2, 3);
        pares.J(0).teclas = c.teclas;
        ASSERT_TRUE(pares.HastaVuelta(4));
        pares.P(1).PideSwitchCheat(2);
        ASSERT_TRUE(pares.HastaVuelta(14));
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(pares.J(i).opciones[3], c.opcion) << c.teclas << i;
        EXPECT_EQ(pares.P(1).GetCheatsRechazados(), c.rechazos) << c.teclas;
        // A cheat code that means nothing is carried and does nothing.
        pares.P(1).PideSetCheat(7, 1);
        ASSERT_TRUE(pares.HastaVuelta(24));
        EXPECT_TRUE(pares.J(0).eventos.empty());
    }
}

// The host's debug flags as the lobby sends them: a peer takes the invisibility and flag 5 (both
// ways) and nothing else; a client's send goes nowhere.
TEST(PartidaRedVueltas, TheHostsCheatFlagsSetTheInvisibilityAndFlagFiveOnEveryPeer)
{
    Pares pares(2, 3);
    pares.J(0).opciones = {{1, 1}, {2, 1}, {3, 1}, {5, 0}};
    pares.J(1).opciones = {{5, 1}};
    ASSERT_TRUE(pares.HastaVuelta(4));
    pares.P(1).EnviaDatosCheats();
    pares.P(0).EnviaDatosCheats();
    ASSERT_TRUE(pares.HastaVuelta(14));
    EXPECT_EQ(pares.J(1).opciones, (std::map<int32_t, int32_t>{{3, 1}, {5, 0}}));
    EXPECT_EQ(pares.J(0).opciones[5], 0) << "the client's flags never reach the host";
}

TEST(PartidaRedVueltas, AQuitAnsweredByAllMakesTheHostLeave)
{
    Pares pares(2, 3);
    ASSERT_TRUE(pares.HastaVuelta(4));
    pares.P(1).PideAbandonar();
    pares.Actualiza(60);
    EXPECT_TRUE(pares.J(0).salido);
    // The client waits for the session to end, then leaves.
    pares.Actualiza(5);
    EXPECT_TRUE(pares.J(1).salido);
}

TEST(PartidaRedVueltas, APeerWhoseLoadFailsLeavesAndTheOthersSeeTheSessionEnd)
{
    Pares pares(2, 3);
    ASSERT_TRUE(pares.HastaVuelta(4));
    pares.P(0).PideGrabar();
    ASSERT_TRUE(pares.HastaVuelta(12));
    pares.J(1).fallaCarga = true;
    pares.P(0).CargaPartidaRed();
    pares.Actualiza(40);
    EXPECT_TRUE(pares.J(1).salido);
    EXPECT_TRUE(pares.P(0).IsConexionPerdida() || pares.J(0).salido);
    pares.Actualiza(120);
    EXPECT_TRUE(pares.J(0).salido);
}

TEST(PartidaRedVueltas, ForgedRequestsAreRefusedAndChangeNeitherWorld)
{
    struct Caso {
        const char* nombre;
        std::function<std::unique_ptr<MensajeRed>(uint32_t cliente, uint32_t otro, int32_t turno)> crea;
    };
    const std::vector<Caso> casos = {
        {"orders under another player's id",
         [](uint32_t, uint32_t otro, int32_t turno) {
             auto m = std::make_unique<MensajeRed>();
             m->Prepara(ORDENES_USUARIO, 0, 0, 0);
             m->Set32(1, turno);
             m->Set32(5, static_cast<int32_t>(otro));
             return m;
         }},
        {"orders far past the ring",
         [](uint32_t cliente, uint32_t, int32_t turno) {
             auto m = std::make_unique<MensajeRed>();
             m->Prepara(ORDENES_USUARIO, 0, 0, 0);
             m->Set32(1, turno + 50);
             m->Set32(5, static_cast<int32_t>(cliente));
             return m;
         }},
        {"a FIN_WAVE under another player's id",
         [](uint32_t, uint32_t otro, int32_t turno) {
             auto m = std::make_unique<MensajeRed>();
             m->Prepara(FIN_WAVE, 0, 0, 0);
             m->Set32(1, static_cast<int32_t>(otro));
             m->Set32(5, turno);
             return m;
         }},
        {"a pause for a past turn", [](uint32_t, uint32_t, int32_t) { return MensajeRed::DeTurno(PAUSAR_JUEGO, -4); }},
        {"a resume after a load nobody made",
         [](uint32_t, uint32_t, int32_t) { return MensajeRed::DeTurno(REANUDAR_DESPUES_DE_PARTIDA_CARGADA, 0); }},
        {"a confirmed save",
         [](uint32_t, uint32_t, int32_t turno) {
             auto m = MensajeRed::DeTurno(SALVAR_PARTIDA, turno);
             m->SetConfirmado(true);
             return m;
         }},
    };
    for (const Caso& c : casos) {
        Pares pares(3, 3);
        ASSERT_TRUE(pares.HastaVuelta(4));
        ConexionRed& cliente = *pares.sesion.conexiones[1];
        auto m = c.crea(cliente.GetIdLocal(), pares.sesion.conexiones[2]->GetIdLocal(), pares.P(0).GetVuelta() + 3);
        cliente.EnviaAlAnfitrion(*m);
        ASSERT_TRUE(pares.HastaVuelta(20)) << c.nombre;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pares.P(i).GetEstadoJuego(), PartidaRed::JUEGO_NORMAL) << c.nombre << i;
            EXPECT_EQ(pares.J(i).grabadas, 0) << c.nombre;
            EXPECT_TRUE(pares.J(i).aplicadas.empty()) << c.nombre;
        }
    }
}

// While the shared briefing is current, each run turn steps it once and ticks the mission with its
// answer; a peer's request to leave it ends it at one turn on every peer; its waits are released
// only once every player's wait has ended.
TEST(PartidaRedVueltas, TheSharedBriefingIsSteppedByTheTurnsAndLeftThroughTheHost)
{
    Pares pares(2, 2);
    for (size_t i = 0; i < 2; ++i) pares.J(i).briefing = true;
    ASSERT_TRUE(pares.HastaVuelta(6));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pares.J(i).pasos, pares.P(i).GetVuelta()) << i;
        EXPECT_EQ(pares.J(i).mundo, 0) << i;
    }
    pares.J(1).mundoBriefing = pares.J(0).mundoBriefing = true;
    ASSERT_TRUE(pares.HastaVuelta(8));
    EXPECT_GT(pares.J(0).mundo, 0);
    EXPECT_EQ(pares.J(0).mundo, pares.J(1).mundo);

    pares.P(1).PideFinWave();
    ASSERT_TRUE(pares.HastaVuelta(20));
    EXPECT_TRUE(pares.J(0).liberaciones.empty());
    EXPECT_TRUE(pares.J(1).liberaciones.empty());
    pares.P(0).PideFinWave();
    ASSERT_TRUE(pares.HastaVuelta(30));
    ASSERT_EQ(pares.J(0).liberaciones.size(), 1u);
    EXPECT_EQ(pares.J(0).liberaciones, pares.J(1).liberaciones);
    EXPECT_FALSE(pares.P(0).IsRetencionBriefing());

    pares.P(1).PideSalirDeBriefing();
    EXPECT_TRUE(pares.P(1).IsRetencionBriefing());
    ASSERT_TRUE(pares.HastaVuelta(40));
    EXPECT_GT(pares.J(0).finBriefing, 30);
    EXPECT_EQ(pares.J(0).finBriefing, pares.J(1).finBriefing);
    const int32_t pasos = pares.J(0).pasos;
    ASSERT_TRUE(pares.HastaVuelta(45));
    EXPECT_EQ(pares.J(0).pasos, pasos);
    EXPECT_EQ(pares.J(0).mundo, pares.J(1).mundo);
}
