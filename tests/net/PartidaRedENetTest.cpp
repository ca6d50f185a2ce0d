// Three peers of the network session over ENet on 127.0.0.1: the search finds the host, two
// clients join; players, colours and chat agree on all three; forged messages from another peer
// change nothing and each is logged; a client that quits leaves the tables, a host that quits
// loses the session for the clients.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "net/ConexionRed.h"
#include "net/GestorMensajesRed.h"
#include "net/PartidaRed.h"
#include "platform/Red.h"

namespace {

// A UDP port of this machine that nobody listens on now, for the searches.
uint16_t PuertoLibre()
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    uint16_t puerto = 0;
    if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo) == 0)
        puerto = ntohs(a.sin_port);
    if (s >= 0) close(s);
    return puerto;
}

struct Peer {
    std::unique_ptr<ConexionRed> conexion;
    std::unique_ptr<PartidaRed> partida;
};

// The screens' loop on every peer, run until the condition holds or the time passes.
bool Espera(std::vector<Peer*> peers, const std::function<bool()>& hecho, int milisegundos = 20000)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
    while (std::chrono::steady_clock::now() < fin) {
        for (Peer* p : peers) {
            p->conexion->Recibe();
            GestorMensajesRed* g = p->conexion->GetGestor();
            if (g == nullptr) continue;
            if (g->IsJugadoresCambiados()) p->partida->ActualizaJugadores();
            while (auto m = g->SacaMensaje()) p->partida->ProcesaMensaje(*m);
        }
        if (hecho()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return hecho();
}

// "id name colour" of every player.
std::vector<std::string> Tabla(const PartidaRed& p)
{
    std::vector<std::string> t;
    for (int32_t i = 0; i < p.GetNumJugadores(); ++i) {
        const JugadorPartidaRed* j = p.GetJugador(i);
        t.push_back(std::to_string(j->id) + " " + j->nombre + " " + std::to_string(j->color));
    }
    return t;
}

std::vector<std::string> Chat(const PartidaRed& p)
{
    std::vector<std::string> t;
    for (int32_t i = 0; i < p.GetNumLineasChat(); ++i) t.push_back(p.GetLineaChat(i));
    return t;
}

bool Coloreada(const PartidaRed& p, int32_t jugadores)
{
    if (p.GetNumJugadores() != jugadores) return false;
    for (int32_t i = 0; i < jugadores; ++i)
        if (p.GetJugador(i)->color < 0) return false;
    return true;
}

std::vector<uint8_t> Bytes(const MensajeRed& m) { return {m.GetDatos(), m.GetDatos() + m.GetTamano()}; }

}  // namespace

TEST(PartidaRedENet, ThreePeersAgreeAndForgedMessagesChangeNothing)
{
    plataforma::AjustesRed ajustes;
    ajustes.direccionesBusqueda = {"127.0.0.1"};
    ajustes.direccionEscucha = "127.0.0.1";
    ajustes.puertoBusqueda = PuertoLibre();
    ASSERT_NE(ajustes.puertoBusqueda, 0);
    auto fabrica = [ajustes] {
        std::string error;
        return plataforma::CreaServicioRedENet(ajustes, ConexionRed::kIdPrograma, error);
    };
    Peer peers[3];
    for (Peer& p : peers) {
        p.conexion = std::make_unique<ConexionRed>(fabrica);
        p.partida = std::make_unique<PartidaRed>(*p.conexion, nullptr);
        ASSERT_EQ(p.conexion->Crea(), 0);
        ASSERT_EQ(p.conexion->ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, ""), 0);
    }
    Peer &anfitrion = peers[0], &uno = peers[1], &dos = peers[2];
    ASSERT_EQ(anfitrion.partida->PonTituloPartida(true, 0, 0, "Ana"), 0);
    std::vector<Peer*> todos = {&anfitrion};
    for (Peer* c : {&uno, &dos}) {
        ASSERT_EQ(c->conexion->BuscaSesiones(), 0);
        ASSERT_TRUE(Espera(todos, [&] { return c->conexion->Recibe(), c->conexion->GetNumSesiones() > 0; }));
        ASSERT_EQ(c->partida->PonTituloPartida(false, 0, 0, c == &uno ? "Berta" : "Carla"), 0);
        todos.push_back(c);
    }
    ASSERT_TRUE(Espera(todos, [&] {
        return Coloreada(*anfitrion.partida, 3) && Coloreada(*uno.partida, 3) && Coloreada(*dos.partida, 3);
    }));
    const std::vector<std::string> tabla = Tabla(*anfitrion.partida);
    EXPECT_EQ(Tabla(*uno.partida), tabla);
    EXPECT_EQ(Tabla(*dos.partida), tabla);
    EXPECT_EQ(tabla[0].substr(tabla[0].find(' ')), " Ana 0");

    // Each line once everywhere, in the order sent (a sender shows its own line at once, so lines
    // typed at the same moment on two peers may show in either order).
    int32_t lineas = 0;
    for (auto [p, texto] : {std::pair{&uno, "uno"}, {&dos, "dos"}, {&anfitrion, "tres"}}) {
        p->partida->EnviaLineaTecleada(texto);
        ++lineas;
        ASSERT_TRUE(Espera(todos, [&] {
            return uno.partida->GetLineasRecibidas() == lineas && dos.partida->GetLineasRecibidas() == lineas &&
                   anfitrion.partida->GetLineasRecibidas() == lineas;
        }));
    }
    const std::vector<std::string> chat = {"Berta: uno", "Carla: dos", "Ana: tres"};
    for (Peer* p : todos) EXPECT_EQ(Chat(*p->partida), chat);

    // A peer that joined through the transport alone sends forged messages: a colour (only the
    // host gives them), a confirmed player value, a colour and a character out of range, a short,
    // a long and an unknown one. The host relays what the transport carries; every peer refuses
    // and logs each.
    std::string error;
    auto servicio = fabrica();
    ASSERT_TRUE(servicio && servicio->Busca());
    ASSERT_TRUE(Espera(todos, [&] { return !servicio->SesionesEncontradas().empty(); }));
    auto falso = servicio->UneSesion(servicio->SesionesEncontradas()[0], "Falso", error);
    ASSERT_TRUE(falso) << error;
    plataforma::EventoRed evento;
    ASSERT_TRUE(Espera(todos, [&] {
        while (falso->Sondea(evento)) {}
        return Coloreada(*anfitrion.partida, 4) && Coloreada(*uno.partida, 4) && Coloreada(*dos.partida, 4);
    }));
    const std::vector<std::string> conFalso = Tabla(*anfitrion.partida);
    const uint32_t idUno = uno.conexion->GetIdLocal();
    auto confirmado = MensajeRed::DatosJugador(idUno, 9);
    confirmado->SetConfirmado(true);
    std::vector<uint8_t> colorFuera = Bytes(*MensajeRed::ColorJugador(idUno, 2));
    colorFuera[5] = 9;
    std::vector<uint8_t> aliadoFuera = Bytes(*MensajeRed::AliadoEscogido(3));
    aliadoFuera[1] = 12;
    std::vector<uint8_t> corto = Bytes(*MensajeRed::ColorJugador(idUno, 2));
    corto.resize(4);
    std::vector<uint8_t> largo = Bytes(*MensajeRed::ColorJugador(idUno, 2));
    largo.resize(MensajeRed::kMaxLongitud + 10);
    const std::vector<std::vector<uint8_t>> falsos = {
        Bytes(*MensajeRed::ColorJugador(idUno, 7)), Bytes(*confirmado), colorFuera, aliadoFuera, corto, largo, {40, 0}};
    testing::internal::CaptureStderr();
    for (const auto& f : falsos) falso->EnviaATodos(f.data(), f.size());
    Espera(
        todos,
        [&] {
            while (falso->Sondea(evento)) {}
            return false;
        },
        500);
    const std::string registro = testing::internal::GetCapturedStderr();
    for (Peer* p : todos) EXPECT_EQ(Tabla(*p->partida), conFalso);
    EXPECT_EQ(Chat(*uno.partida), chat);
    size_t refusals = 0;
    for (size_t i = registro.find("network: dropped"); i != std::string::npos;
         i = registro.find("network: dropped", i + 1))
        ++refusals;
    // Each forged message is refused by the host, and what it relays by both clients.
    EXPECT_EQ(refusals, falsos.size() * 3) << registro;
    // A client that quits leaves the tables (the forger stays); a host that quits loses the
    // session of the others.
    const uint32_t idDos = dos.conexion->GetIdLocal();
    dos.conexion->Cierra();
    todos = {&anfitrion, &uno};
    auto sinDos = [&](const PartidaRed& p) { return Coloreada(p, 3) && p.BuscaJugador(idDos) == nullptr; };
    ASSERT_TRUE(Espera(todos, [&] {
        while (falso->Sondea(evento)) {}
        return sinDos(*anfitrion.partida) && sinDos(*uno.partida);
    }));
    EXPECT_EQ(Tabla(*uno.partida), Tabla(*anfitrion.partida));
    anfitrion.conexion->Cierra();
    EXPECT_TRUE(Espera({&uno}, [&] { return uno.conexion->GetGestor()->IsPerdido(); }));
    falso->Cierra();
}
