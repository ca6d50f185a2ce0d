#include "platform/Red.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/EnlaceRed.h"

using namespace plataforma;

namespace {

const IdentificadorRed kPrograma = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The events each peer took, kept apart by peer.
struct Par {
    std::unique_ptr<SesionRed> sesion;
    std::vector<EventoRed> eventos;

    void Sondea()
    {
        EventoRed e;
        while (sesion && sesion->Sondea(e)) eventos.push_back(e);
    }
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> t;
        for (const auto& e : eventos)
            if (e.tipo == EventoRed::Tipo::Mensaje)
                t.push_back(std::to_string(e.emisor) + ":" + std::string(e.datos.begin(), e.datos.end()));
        return t;
    }
    bool Tuvo(EventoRed::Tipo tipo, uint32_t emisor = 0) const
    {
        for (const auto& e : eventos)
            if (e.tipo == tipo && (emisor == 0 || e.emisor == emisor)) return true;
        return false;
    }
};

std::vector<uint8_t> Bytes(const std::string& t) { return std::vector<uint8_t>(t.begin(), t.end()); }

// Polls every peer until the condition holds or two seconds passed.
bool Espera(std::vector<Par*> pares, const std::function<bool()>& hecho)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < fin) {
        for (Par* p : pares) p->Sondea();
        if (hecho()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return hecho();
}

// Polls every peer for a while, for what must not happen.
void Bombea(std::vector<Par*> pares, int milisegundos)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
    do {
        for (Par* p : pares) p->Sondea();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < fin);
}

std::vector<uint32_t> Ids(const SesionRed& s)
{
    std::vector<uint32_t> ids;
    for (const auto& j : s.Jugadores()) ids.push_back(j.id);
    return ids;
}

DescripcionSesion Descripcion(const std::string& nombre)
{
    DescripcionSesion d;
    d.nombre = nombre;
    d.usuario = {3, 77, 0};
    return d;
}

}  // namespace

TEST(AjustesRed, TheTestsSearchAndListenOnThisMachineOnly)
{
    const AjustesRed ajustes = AjustesRedDelEntorno();
    ASSERT_FALSE(ajustes.direccionesBusqueda.empty());
    for (const auto& d : ajustes.direccionesBusqueda) EXPECT_TRUE(IsDireccionLocal(d)) << d;
    EXPECT_TRUE(IsDireccionLocal(ajustes.direccionEscucha)) << ajustes.direccionEscucha;
}

TEST(AjustesRed, ThePlayersDefaultsAskTheLocalNetwork)
{
    const AjustesRed ajustes;
    EXPECT_EQ(ajustes.direccionesBusqueda, (std::vector<std::string>{"255.255.255.255", "127.0.0.1"}));
    EXPECT_TRUE(ajustes.direccionEscucha.empty());
    EXPECT_NE(ajustes.puertoBusqueda, 0);
}

TEST(AjustesRed, AddressesOnThisMachine)
{
    const struct {
        const char* direccion;
        bool local;
    } casos[] = {{"127.0.0.1", true},    {"127.255.3.4", true}, {"128.0.0.1", false}, {"255.255.255.255", false},
                 {"127.0.0.1x", false},  {"127.0.0", false},    {"", false},          {"localhost", false},
                 {"127.0.0.256", false}, {"10.0.0.1", false}};
    for (const auto& c : casos) EXPECT_EQ(IsDireccionLocal(c.direccion), c.local) << c.direccion;
}

TEST(AjustesRed, TheEnvironmentGivesTheAddressesAndThePort)
{
    const char* antes = std::getenv("BRDL_RED_BUSQUEDA");
    const std::string guardado = antes != nullptr ? antes : "";
    setenv("BRDL_RED_BUSQUEDA", "127.0.0.1,,127.0.0.2", 1);
    setenv("BRDL_RED_PUERTO", "4000", 1);
    AjustesRed a = AjustesRedDelEntorno();
    EXPECT_EQ(a.direccionesBusqueda, (std::vector<std::string>{"127.0.0.1", "127.0.0.2"}));
    EXPECT_EQ(a.puertoBusqueda, 4000);
    setenv("BRDL_RED_PUERTO", "70000", 1);
    EXPECT_EQ(AjustesRedDelEntorno().puertoBusqueda, AjustesRed().puertoBusqueda);
    unsetenv("BRDL_RED_PUERTO");
    setenv("BRDL_RED_BUSQUEDA", guardado.c_str(), 1);
}

TEST(RespuestaBusqueda, RoundTripsAndRefusesWhatIsNotAnAnswerOfThisProgram)
{
    DescripcionSesion d = Descripcion("(Ana)");
    d.jugadores = 2;
    d.cerrada = true;
    const std::vector<uint8_t> bien = CodificaRespuestaBusqueda(kPrograma, 4321, d);
    uint16_t puerto = 0;
    DescripcionSesion leida;
    ASSERT_TRUE(DecodificaRespuestaBusqueda(bien.data(), bien.size(), kPrograma, puerto, leida));
    EXPECT_EQ(puerto, 4321);
    EXPECT_EQ(leida.nombre, "(Ana)");
    EXPECT_EQ(leida.jugadores, 2);
    EXPECT_TRUE(leida.cerrada);
    EXPECT_EQ(leida.usuario, d.usuario);

    IdentificadorRed otro = kPrograma;
    otro[15] ^= 1;
    constexpr size_t nombre = 4 + 16 + 2;  // where the name's length sits
    const struct {
        const char* caso;
        std::function<void(std::vector<uint8_t>&)> cambia;
    } casos[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"cut by one", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"a byte more", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"another magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"another program", [&otro](std::vector<uint8_t>& b) { std::copy(otro.begin(), otro.end(), b.begin() + 4); }},
        {"port 0", [](std::vector<uint8_t>& b) { b[20] = b[21] = 0; }},
        {"name longer than the rest", [](std::vector<uint8_t>& b) { b[nombre] = 200; }},
        {"name over 32", [](std::vector<uint8_t>& b) { b[nombre] = 33; }},
        {"more players than the maximum", [](std::vector<uint8_t>& b) { b[nombre + 6] = 9; }},
        {"closed flag not 0 or 1", [](std::vector<uint8_t>& b) { b[nombre + 8] = 2; }},
    };
    for (const auto& c : casos) {
        std::vector<uint8_t> b = bien;
        c.cambia(b);
        puerto = 7;
        EXPECT_FALSE(DecodificaRespuestaBusqueda(b.data(), b.size(), kPrograma, puerto, leida)) << c.caso;
        EXPECT_EQ(puerto, 7) << c.caso;
    }
    EXPECT_FALSE(DecodificaRespuestaBusqueda(bien.data(), bien.size(), otro, puerto, leida));
}

// Three peers on the in-memory network: the one order of players, relays under the sender's id,
// departures, and the host's leaving.
TEST(SesionRedMemoria, ThreePeersShareOneTableAndEveryMessageOnce)
{
    auto red = CreaRedMemoria();
    auto sAnfitrion = CreaServicioRedMemoria(red, kPrograma);
    auto sUno = CreaServicioRedMemoria(red, kPrograma);
    auto sDos = CreaServicioRedMemoria(red, kPrograma);
    std::string error;
    Par anfitrion{sAnfitrion->CreaSesion(Descripcion("(Ana)"), "Ana", error), {}};
    ASSERT_TRUE(anfitrion.sesion);
    ASSERT_TRUE(sUno->Busca());
    ASSERT_EQ(sUno->SesionesEncontradas().size(), 1u);
    EXPECT_EQ(sUno->SesionesEncontradas()[0].descripcion.nombre, "(Ana)");
    EXPECT_EQ(sUno->SesionesEncontradas()[0].descripcion.usuario[1], 77u);
    auto otroPrograma = CreaServicioRedMemoria(red, IdentificadorRed{});
    otroPrograma->Busca();
    EXPECT_TRUE(otroPrograma->SesionesEncontradas().empty());

    Par uno{sUno->UneSesion(sUno->SesionesEncontradas()[0], "Berta", error), {}};
    sDos->Busca();
    Par dos{sDos->UneSesion(sDos->SesionesEncontradas()[0], std::string(40, 'c'), error), {}};
    std::vector<Par*> todos = {&anfitrion, &uno, &dos};
    ASSERT_TRUE(Espera(todos, [&] { return Ids(*uno.sesion).size() == 3 && Ids(*dos.sesion).size() == 3; }));
    EXPECT_EQ(Ids(*anfitrion.sesion), Ids(*uno.sesion));
    EXPECT_EQ(Ids(*anfitrion.sesion), Ids(*dos.sesion));
    EXPECT_TRUE(anfitrion.sesion->Jugadores()[0].servidor);
    EXPECT_EQ(anfitrion.sesion->Jugadores()[2].nombre, std::string(32, 'c'));
    EXPECT_EQ(anfitrion.sesion->Descripcion().jugadores, 3);
    const uint32_t idUno = uno.sesion->IdLocal();
    const uint32_t idDos = dos.sesion->IdLocal();
    EXPECT_TRUE(anfitrion.Tuvo(EventoRed::Tipo::JugadorCreado, idDos));
    EXPECT_TRUE(uno.Tuvo(EventoRed::Tipo::JugadorCreado, idDos));

    const std::vector<uint8_t> hola = Bytes("hola"), adios = Bytes("adios"), solo = Bytes("solo");
    EXPECT_TRUE(uno.sesion->EnviaATodos(hola.data(), hola.size()));
    ASSERT_TRUE(Espera(todos, [&] { return dos.Textos().size() == 1; }));
    EXPECT_TRUE(anfitrion.sesion->EnviaATodos(adios.data(), adios.size()));
    EXPECT_TRUE(uno.sesion->EnviaA(idDos, solo.data(), solo.size()));
    EXPECT_FALSE(uno.sesion->EnviaA(idUno, solo.data(), solo.size()));
    Espera(todos, [&] { return dos.Textos().size() == 3; });
    const std::string u = std::to_string(idUno);
    EXPECT_EQ(anfitrion.Textos(), (std::vector<std::string>{u + ":hola"}));
    EXPECT_EQ(uno.Textos(), (std::vector<std::string>{"1:adios"}));
    EXPECT_EQ(dos.Textos(), (std::vector<std::string>{u + ":hola", "1:adios", u + ":solo"}));

    uno.sesion->Cierra();
    ASSERT_TRUE(Espera(todos, [&] { return Ids(*dos.sesion).size() == 2; }));
    EXPECT_EQ(Ids(*anfitrion.sesion), (std::vector<uint32_t>{1, idDos}));
    EXPECT_TRUE(anfitrion.Tuvo(EventoRed::Tipo::JugadorDestruido, idUno));
    EXPECT_TRUE(dos.Tuvo(EventoRed::Tipo::JugadorDestruido, idUno));

    anfitrion.sesion->Cierra();
    ASSERT_TRUE(Espera(todos, [&] { return dos.sesion->IsPerdida(); }));
    EXPECT_TRUE(dos.Tuvo(EventoRed::Tipo::SesionPerdida));
    EXPECT_FALSE(dos.sesion->EnviaATodos(hola.data(), hola.size()));
}

TEST(SesionRedMemoria, AClosedOrFullSessionRefusesNewcomers)
{
    auto red = CreaRedMemoria();
    auto servicio = CreaServicioRedMemoria(red, kPrograma);
    std::string error;
    Par anfitrion{servicio->CreaSesion(Descripcion("(Ana)"), "Ana", error), {}};
    servicio->Busca();
    const SesionEncontrada sesion = servicio->SesionesEncontradas().at(0);
    std::vector<Par> clientes(7);
    std::vector<Par*> todos = {&anfitrion};
    for (auto& c : clientes) {
        c.sesion = servicio->UneSesion(sesion, "x", error);
        todos.push_back(&c);
    }
    ASSERT_TRUE(Espera(todos, [&] { return anfitrion.sesion->Jugadores().size() == 8; }));
    Par octavo{servicio->UneSesion(sesion, "tarde", error), {}};
    todos.push_back(&octavo);
    EXPECT_TRUE(Espera(todos, [&] { return octavo.sesion->IsPerdida(); }));
    EXPECT_EQ(anfitrion.sesion->Jugadores().size(), 8u);

    clientes[0].sesion->Cierra();
    DescripcionSesion cerrada = anfitrion.sesion->Descripcion();
    cerrada.cerrada = true;
    anfitrion.sesion->PonDescripcion(cerrada);
    Par noveno{servicio->UneSesion(sesion, "tarde", error), {}};
    todos.push_back(&noveno);
    EXPECT_TRUE(Espera(todos, [&] { return noveno.sesion->IsPerdida(); }));
    EXPECT_EQ(anfitrion.sesion->Jugadores().size(), 7u);
    EXPECT_TRUE(clientes[1].sesion->Descripcion().cerrada);
}

// A peer that writes its own frames: whatever it forges, the host takes nothing from it but what a
// client may send, under the id the host gave it.
TEST(SesionRedMemoria, ForgedFramesChangeNothing)
{
    auto red = CreaRedMemoria();
    auto servicio = CreaServicioRedMemoria(red, kPrograma);
    std::string error;
    Par anfitrion{servicio->CreaSesion(Descripcion("(Ana)"), "Ana", error), {}};
    servicio->Busca();
    const SesionEncontrada sesion = servicio->SesionesEncontradas().at(0);
    Par honrado{servicio->UneSesion(sesion, "Berta", error), {}};
    std::vector<Par*> todos = {&anfitrion, &honrado};
    ASSERT_TRUE(Espera(todos, [&] { return honrado.sesion->IdLocal() != 0; }));

    auto falso = ConectaEnlaceMemoria(red, sesion.puerto);
    auto trama = [](std::initializer_list<uint8_t> b) { return std::vector<uint8_t>(b); };
    // Before its greeting a message is refused.
    falso->Envia(1, trama({4, 0, 0, 0, 0, 'x'}));
    falso->Envia(1, trama({1, 3, 'E', 'v', 'a'}));
    Espera(todos, [&] { return anfitrion.sesion->Jugadores().size() == 3; });
    ASSERT_EQ(anfitrion.sesion->Jugadores().size(), 3u);
    const uint32_t idFalso = anfitrion.sesion->Jugadores()[2].id;
    const struct {
        const char* caso;
        std::vector<uint8_t> trama;
    } forjadas[] = {
        {"a second greeting", trama({1, 3, 'A', 'n', 'a'})},
        {"a delivery with the host's id", trama({5, 1, 0, 0, 0, 0, 0, 0, 0, 'x'})},
        {"a player table", trama({2, 2, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0})},
        {"an empty message", trama({4, 0, 0, 0, 0})},
        {"a short header", trama({4, 0, 0})},
        {"to a player not in the session", trama({4, 99, 0, 0, 0, 'x'})},
        {"to itself", trama({4, static_cast<uint8_t>(idFalso), 0, 0, 0, 'x'})},
        {"an unknown kind", trama({9, 1, 2, 3})},
        {"nothing", trama({})},
    };
    for (const auto& f : forjadas) {
        falso->Envia(1, f.trama);
        Bombea(todos, 0);
        EXPECT_TRUE(anfitrion.Textos().empty()) << f.caso;
        EXPECT_TRUE(honrado.Textos().empty()) << f.caso;
        EXPECT_EQ(anfitrion.sesion->Jugadores().size(), 3u) << f.caso;
    }
    // A message to everybody reaches both under the id the host gave, whatever the bytes say.
    falso->Envia(1, trama({4, 0, 0, 0, 0, 1, 0, 0, 0}));
    Espera(todos, [&] { return honrado.Textos().size() == 1; });
    ASSERT_EQ(anfitrion.eventos.back().tipo, EventoRed::Tipo::Mensaje);
    EXPECT_EQ(anfitrion.eventos.back().emisor, idFalso);
    EXPECT_EQ(honrado.eventos.back().emisor, idFalso);
    EXPECT_EQ(honrado.sesion->Jugadores().size(), 3u);
}

// The same protocol over ENet on 127.0.0.1, ports picked by the system.
TEST(SesionRedENet, TheSearchFindsTheHostAndTwoClientsJoin)
{
    AjustesRed ajustes;
    ajustes.direccionesBusqueda = {"127.0.0.1"};
    ajustes.direccionEscucha = "127.0.0.1";
    ajustes.puertoBusqueda = 0;
    std::string error;
    auto sAnfitrion = CreaServicioRedENet(ajustes, kPrograma, error);
    ASSERT_TRUE(sAnfitrion) << error;
    Par anfitrion{sAnfitrion->CreaSesion(Descripcion("(Ana)"), "Ana", error), {}};
    ASSERT_TRUE(anfitrion.sesion) << error;
    ajustes.puertoBusqueda = sAnfitrion->PuertoBusqueda();
    ASSERT_NE(ajustes.puertoBusqueda, 0);

    auto sUno = CreaServicioRedENet(ajustes, kPrograma, error);
    auto sDos = CreaServicioRedENet(ajustes, kPrograma, error);
    ASSERT_TRUE(sUno->Busca());
    ASSERT_TRUE(Espera({&anfitrion}, [&] { return !sUno->SesionesEncontradas().empty(); }));
    const SesionEncontrada encontrada = sUno->SesionesEncontradas()[0];
    EXPECT_EQ(encontrada.direccion, "127.0.0.1");
    EXPECT_EQ(encontrada.descripcion.nombre, "(Ana)");

    Par uno{sUno->UneSesion(encontrada, "Berta", error), {}};
    Par dos{sDos->UneSesion(encontrada, "Carla", error), {}};
    ASSERT_TRUE(uno.sesion && dos.sesion) << error;
    std::vector<Par*> todos = {&anfitrion, &uno, &dos};
    ASSERT_TRUE(Espera(todos, [&] { return Ids(*uno.sesion).size() == 3 && Ids(*dos.sesion).size() == 3; }));
    EXPECT_EQ(Ids(*anfitrion.sesion), Ids(*uno.sesion));
    EXPECT_EQ(Ids(*anfitrion.sesion), Ids(*dos.sesion));

    const std::vector<uint8_t> hola = Bytes("hola");
    uno.sesion->EnviaATodos(hola.data(), hola.size());
    ASSERT_TRUE(Espera(todos, [&] { return anfitrion.Textos().size() == 1 && dos.Textos().size() == 1; }));
    EXPECT_EQ(dos.Textos()[0], std::to_string(uno.sesion->IdLocal()) + ":hola");

    // A raw ENet peer that claims the host's id in a delivery frame is dropped.
    ENetHost* crudo = enet_host_create(nullptr, 1, 1, 0, 0);
    ASSERT_NE(crudo, nullptr);
    ENetAddress destino{};
    enet_address_set_host_ip(&destino, "127.0.0.1");
    destino.port = encontrada.puerto;
    ENetPeer* par = enet_host_connect(crudo, &destino, 1, 0);
    auto envia = [&](std::vector<uint8_t> b) {
        enet_peer_send(par, 0, enet_packet_create(b.data(), b.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(crudo);
    };
    auto sirve = [&] {
        ENetEvent e{};
        while (enet_host_service(crudo, &e, 0) > 0)
            if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
    };
    Espera(todos, [&] {
        sirve();
        return par->state == ENET_PEER_STATE_CONNECTED;
    });
    envia({5, 1, 0, 0, 0, 0, 0, 0, 0, 'x'});
    envia({4, 0, 0, 0, 0, 'y'});
    envia(std::vector<uint8_t>(kMaxMensajeRed + 100, 4));
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < fin) {
        sirve();
        Bombea(todos, 1);
    }
    EXPECT_EQ(anfitrion.Textos().size(), 1u);
    EXPECT_EQ(dos.Textos().size(), 1u);
    enet_peer_reset(par);
    enet_host_destroy(crudo);

    dos.sesion->Cierra();
    ASSERT_TRUE(Espera(todos, [&] { return Ids(*uno.sesion).size() == 2; }));
    EXPECT_EQ(Ids(*anfitrion.sesion), Ids(*uno.sesion));
    anfitrion.sesion->Cierra();
    EXPECT_TRUE(Espera(todos, [&] { return uno.sesion->IsPerdida(); }));
}
