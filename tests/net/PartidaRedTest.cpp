// The session's set-up: players and colours agreed on every peer, the quick-save match, the
// command-line start, the chat history, its input and its drawing with the notices, and the trace
// dump's text.
#include "net/PartidaRed.h"

#include <gtest/gtest.h>

#include "../utils/AyudasVentanas.h"
#include "ConexionRedPrueba.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/FicheroDatos.h"
#include "data/TablaTextos.h"
#include "net/MisionesRed.h"
#include "utils/EventoInput.h"

using namespace prueba_red;

namespace {

// The screens' loop on every peer: receive, rebuild the table when it changed, act on the messages.
void Atiende(std::vector<ConexionRed*> conexiones, std::vector<PartidaRed*> partidas)
{
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        for (size_t i = 0; i < conexiones.size(); ++i) {
            conexiones[i]->Recibe();
            GestorMensajesRed* g = conexiones[i]->GetGestor();
            if (g == nullptr) continue;
            if (g->IsJugadoresCambiados()) partidas[i]->ActualizaJugadores();
            while (auto m = g->SacaMensaje()) partidas[i]->ProcesaMensaje(*m);
        }
    }
}

std::vector<std::pair<uint32_t, int32_t>> Colores(const PartidaRed& p)
{
    std::vector<std::pair<uint32_t, int32_t>> t;
    for (int32_t i = 0; i < p.GetNumJugadores(); ++i) t.push_back({p.GetJugador(i)->id, p.GetJugador(i)->color});
    return t;
}

MisionesRed ListaDemo()
{
    MisionesRed lista;
    FicheroDatosTexto f;
    f.LeeTexto("[ .A [ .MIS DEMO .TIPO COOPERATIVA ] .B [ .MIS OTRA ] ]", nullptr);
    lista.LeeRaiz(f.GetRaiz());
    return lista;
}

}  // namespace

TEST(PartidaRed, ColoursAgreeEverywhereAreKeptAndANewcomerTakesTheLowestFree)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(1));
    MisionesRed lista = ListaDemo();
    PartidaRed pa(sesion.Anfitrion(), &lista), p1(*sesion.conexiones[1], &lista);
    std::vector<PartidaRed*> partidas = {&pa, &p1};
    Atiende(sesion.Todas(), partidas);
    ASSERT_EQ(pa.GetNumJugadores(), 2);
    EXPECT_EQ(Colores(pa), Colores(p1));
    EXPECT_EQ(pa.GetJugador(0)->color, 0);
    EXPECT_EQ(pa.GetJugador(1)->color, 1);

    // The host's player takes another colour; a second client then gets the lowest free one.
    pa.EnviaColor(pa.GetJugador(0)->id, 4);
    Atiende(sesion.Todas(), partidas);
    sesion.conexiones.push_back(std::make_unique<ConexionRed>(FabricaMemoria(sesion.red)));
    ConexionRed& c2 = *sesion.conexiones.back();
    c2.Crea();
    c2.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "");
    c2.BuscaSesiones();
    ASSERT_EQ(c2.UneSesion(0, "Carla"), 0);
    PartidaRed p2(c2, &lista);
    partidas.push_back(&p2);
    Atiende(sesion.Todas(), partidas);
    ASSERT_EQ(p2.GetNumJugadores(), 3);
    EXPECT_EQ(Colores(pa), (std::vector<std::pair<uint32_t, int32_t>>{
                               {pa.GetJugador(0)->id, 4}, {pa.GetJugador(1)->id, 1}, {c2.GetIdLocal(), 0}}));
    EXPECT_EQ(Colores(p1), Colores(pa));
    EXPECT_EQ(Colores(p2), Colores(pa));

    // A client that leaves leaves every table; the others keep their colours.
    sesion.conexiones[1]->Cierra();
    partidas[1] = nullptr;
    Atiende({&sesion.Anfitrion(), &c2}, {&pa, &p2});
    EXPECT_EQ(Colores(pa),
              (std::vector<std::pair<uint32_t, int32_t>>{{pa.GetJugador(0)->id, 4}, {c2.GetIdLocal(), 0}}));
    EXPECT_EQ(Colores(p2), Colores(pa));
}

TEST(PartidaRed, ChatLinesReachEveryPeerOnceInOneOrder)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(2));
    PartidaRed pa(sesion.Anfitrion(), nullptr), p1(*sesion.conexiones[1], nullptr), p2(*sesion.conexiones[2], nullptr);
    std::vector<PartidaRed*> partidas = {&pa, &p1, &p2};
    Atiende(sesion.Todas(), partidas);
    EXPECT_FALSE(p1.EnviaLineaTecleada(" "));
    EXPECT_TRUE(p1.EnviaLineaTecleada("a"));
    Atiende(sesion.Todas(), partidas);
    EXPECT_TRUE(pa.EnviaLineaTecleada("hola"));
    Atiende(sesion.Todas(), partidas);
    for (PartidaRed* p : partidas) {
        ASSERT_EQ(p->GetNumLineasChat(), 2);
        EXPECT_EQ(p->GetLineaChat(0), "Cliente1: a");
        EXPECT_EQ(p->GetLineaChat(1), "Ana: hola");
    }
}

TEST(PartidaRed, TheChatHistoryKeepsTheLastThreeLinesCut)
{
    PartidaRed p(*std::make_unique<ConexionRed>(FabricaMemoria(plataforma::CreaRedMemoria())), nullptr);
    const std::string setenta(70, 'x');
    for (const std::string& t : {std::string("uno"), std::string("dos"), std::string("tres"), setenta})
        p.AnadeLineaChat(*MensajeRed::Chat(t));
    ASSERT_EQ(p.GetNumLineasChat(), 3);
    EXPECT_EQ(p.GetLineaChat(0), "dos");
    EXPECT_EQ(p.GetLineaChat(2), std::string(59, 'x'));
    EXPECT_EQ(p.GetLineasRecibidas(), 4);
    EXPECT_EQ(p.GetCuentaLineaNueva(), PartidaRed::kDuracionLineaChat);
    for (int i = 0; i < PartidaRed::kDuracionLineaChat; ++i) p.AvanzaChat();
    EXPECT_EQ(p.GetCuentaLineaNueva(), 0);
    p.SetChatAbierto(true);
    p.AnadeLineaChat(*MensajeRed::Chat("cinco"));
    EXPECT_EQ(p.GetCuentaLineaNueva(), 0) << "with the input open the history is shown instead";
}

TEST(PartidaRed, AQuickSaveOfAnotherMissionClearsTheMatch)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(1, 0));
    MisionesRed lista = ListaDemo();
    PartidaRed pa(sesion.Anfitrion(), &lista), p1(*sesion.conexiones[1], &lista);
    std::vector<PartidaRed*> partidas = {&pa, &p1};
    Atiende(sesion.Todas(), partidas);
    EXPECT_EQ(pa.GetMisionRed(), 0);
    pa.SetQuicksavePerfil("Ana2026", "DEMO");
    p1.SetQuicksavePerfil("ana2026", "demo");
    pa.EnviaIdQuicksave();
    p1.EnviaIdQuicksave();
    Atiende(sesion.Todas(), partidas);
    EXPECT_TRUE(pa.IsQuicksavesIguales());
    p1.SetQuicksavePerfil("Ana2026", "OTRA");
    p1.EnviaIdQuicksave();
    Atiende(sesion.Todas(), partidas);
    EXPECT_FALSE(pa.IsQuicksavesIguales());
    // The profile's own quick save of another mission clears it even when every identity agrees.
    pa.SetQuicksavePerfil("Ana2026", "OTRA");
    EXPECT_FALSE(pa.IsQuicksavesIguales());
}

TEST(PartidaRed, TheCommandLineStart)
{
    const struct {
        const char* caso;
        OpcionesLobbyRed opciones;
        int32_t resultado;
        bool fatal, anfitrion;
    } casos[] = {
        {"no playername", {0, 1, 0, true, "", "127.0.0.1"}, 0, false, false},
        {"host", {1, 0, 1, true, "Ana", ""}, 0, false, true},
        {"ip", {1, 1, 0, true, "Ana", "127.0.0.1"}, 0, false, false},
        {"ip and host", {1, 1, 1, true, "Ana", "127.0.0.1"}, 1, true, false},
        {"neither", {1, 0, 0, true, "Ana", ""}, 1, true, false},
        {"host twice", {1, 0, 2, true, "Ana", ""}, 1, true, false},
        {"playername twice", {2, 0, 1, true, "Ana", ""}, 1, true, false},
        {"a word not read", {1, 0, 1, false, "Ana", ""}, 1, true, false},
        {"an address that is no address", {1, 1, 0, true, "Ana", "lejos"}, 1, true, false},
    };
    for (const auto& c : casos) {
        ConexionRed conexion(FabricaMemoria(plataforma::CreaRedMemoria()));
        std::string fatal;
        PartidaRed p(conexion, nullptr, [&fatal](const char* id) { fatal = id; });
        EXPECT_EQ(p.IniciaLobby(c.opciones), c.resultado) << c.caso;
        EXPECT_EQ(fatal, c.fatal ? "ECON" : "") << c.caso;
        if (c.resultado == 0 && c.opciones.playername != 0) {
            EXPECT_TRUE(p.IsDesdeLineaComandos()) << c.caso;
            EXPECT_EQ(p.IsAnfitrionLineaComandos(), c.anfitrion) << c.caso;
            EXPECT_TRUE(conexion.IsRemoto()) << c.caso;
        }
    }
}

TEST(PartidaRed, NamesColoursAndTheDumpsText)
{
    const struct {
        const char* texto;
        bool valido;
    } nombres[] = {{"10.0.0.1", true},   {"   casa", true}, {"abc", false},
                   {"  ab cdef", false}, {"", false},       {nullptr, false}};
    for (const auto& n : nombres) EXPECT_EQ(PartidaRed::IsNombreValido(n.texto), n.valido) << (n.texto ? n.texto : "");
    EXPECT_EQ(PartidaRed::GetColorJugador(0), 0xF800);
    EXPECT_EQ(PartidaRed::GetColorJugador(7), 1040);
    EXPECT_EQ(PartidaRed::GetColorJugador(8), 0xF800);
    EXPECT_STREQ(PartidaRed::GetImagenPequena(5), "peque_celeste");
    EXPECT_STREQ(PartidaRed::GetImagenGrande(-1), "grande_rojo");
    EXPECT_EQ(PartidaRed::ConvierteVolcado("a.b?\nc\rd\r\ne"), "a,b\xBF\r\nc\r\nd\r\ne");
    EXPECT_EQ(PartidaRed::ConvierteVolcado(nullptr), "");
}

namespace {

constexpr int32_t TECLA_ENTER = 13, TECLA_ESC = 27;

EventoInput Evento(int32_t tipo, int32_t param1)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = param1;
    return e;
}
EventoInput Tecla(int32_t tecla) { return Evento(EVT_TECLA_PULSADA, tecla); }
EventoInput Caracter(char c) { return Evento(EVT_CARACTER, c); }

}  // namespace

TEST(PartidaRed, TheChatInputSendsATypedLineOnEnterAndClosesOnEnterOrEsc)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(1));
    PartidaRed pa(sesion.Anfitrion(), nullptr), p1(*sesion.conexiones[1], nullptr);
    FuenteFija fuente;
    pa.SetFuentes(&fuente, &fuente);
    Atiende(sesion.Todas(), {&pa, &p1});
    EXPECT_FALSE(pa.ProcesaTeclaChat(Caracter('x'))) << "closed, the input takes nothing";
    const struct {
        const char* caso;
        std::string tecleado;
        int32_t fin;
        int32_t lineas;  // lines on every peer afterwards
    } casos[] = {
        {"a single blank sends nothing", "", TECLA_ENTER, 0},
        {"one letter", "a", TECLA_ENTER, 1},
        {"Esc sends nothing", "bc", TECLA_ESC, 1},
        {"a blank and a letter", " d", TECLA_ENTER, 2},
    };
    for (const auto& c : casos) {
        pa.AbreChat();
        EXPECT_TRUE(pa.IsChatAbierto()) << c.caso;
        EXPECT_STREQ(pa.GetEntradaChat().GetTexto(), " ") << c.caso;
        EXPECT_FALSE(pa.ProcesaTeclaChat(Evento(EVT_RATON_MOVIDO, 5))) << c.caso << ": not a key event";
        for (char l : c.tecleado) EXPECT_TRUE(pa.ProcesaTeclaChat(Caracter(l))) << c.caso;
        EXPECT_TRUE(pa.ProcesaTeclaChat(Tecla(c.fin))) << c.caso;
        EXPECT_FALSE(pa.IsChatAbierto()) << c.caso;
        Atiende(sesion.Todas(), {&pa, &p1});
        for (PartidaRed* p : {&pa, &p1}) EXPECT_EQ(p->GetNumLineasChat(), c.lineas) << c.caso;
    }
    EXPECT_EQ(p1.GetLineaChat(0), "Ana: a");
    EXPECT_EQ(p1.GetLineaChat(1), "Ana:  d");
}

TEST(PartidaRed, NoticeTextsBreakIntoLinesThatFit)
{
    FuenteFija fuente;  // 8 pixels a character
    const struct {
        const char* texto;
        int32_t limite;
        std::vector<std::string> lineas;
    } casos[] = {
        {"uno dos tres", 100, {"uno dos tres"}},
        {"uno dos tres", 96, {"uno dos", "tres"}},  // the whole text is 96 wide: not below the limit
        {"uno dos tres", 97, {"uno dos tres"}},
        {"palabralarga y", 40, {"palabralarga", "y"}},
        {"a b", -50, {"a", "b"}},  // no frame: every word alone
        {"", 100, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PartidaRed::PartirLineas(fuente, c.texto, c.limite), c.lineas) << c.texto << " in " << c.limite;
}

TEST(PartidaRed, TheStateDrawsTheTimedNoticeTheChatLinesAndThePrompt)
{
    TablaTextos tabla;
    const char tablaTextos[] = "NQLO No se puede\nCCHA Chat:\n";
    tabla.CargaDeMemoria(tablaTextos, sizeof tablaTextos - 1);
    TablaTextos* anterior = g_TablaTextos;
    g_TablaTextos = &tabla;
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(0));
    PartidaRed p(sesion.Anfitrion(), nullptr);
    FuenteFija chat, avisos;
    p.SetFuentes(&chat, &avisos);
    GELienzo lienzo;
    lienzo.ancho = 640;
    lienzo.alto = 480;
    using Filas = std::vector<std::tuple<int32_t, int32_t, std::string, uint16_t>>;
    // What the font drew since the last call: x, y, text, colour.
    auto textos = [](const FuenteFija& f) {
        Filas t;
        for (const FuenteFija::Pintado& d : f.pintados) t.emplace_back(d.x, d.y, d.texto, d.color);
        f.pintados.clear();
        return t;
    };

    // Without a frame picture the notice is placed as for one of size 0, a word a line.
    p.PonAvisoTemporal("NQLO", 2);
    p.AnadeLineaChat(*MensajeRed::Chat("Ana: hola"));
    p.PintaEstado(lienzo);
    EXPECT_EQ(textos(avisos), (Filas{{345, 275, "No", 0}, {345, 288, "se", 0}, {345, 301, "puede", 0}}));
    EXPECT_EQ(textos(chat), (Filas{{50, 392, "Ana: hola", 0xD677}})) << "the newest line, input closed";
    p.PintaEstado(lienzo);
    EXPECT_EQ(textos(avisos).size(), 3u);
    p.PintaEstado(lienzo);
    EXPECT_TRUE(textos(avisos).empty()) << "the timed notice lasts its count of draws";
    textos(chat);
    EXPECT_EQ(p.GetCuentaLineaNueva(), PartidaRed::kDuracionLineaChat - 3);

    // The input open: the history, the prompt right-aligned to the input, the input line.
    p.AnadeLineaChat(*MensajeRed::Chat("Berta: si"));
    p.AbreChat();
    p.PintaEstado(lienzo);
    EXPECT_EQ(textos(chat), (Filas{{50, 392, "Ana: hola", 0xD677},
                                   {50, 412, "Berta: si", 0xD677},
                                   {110, 450, "Chat:", 0xFFFF},
                                   {150, 450, " ", 0xD677}}));
    g_TablaTextos = anterior;
}
