// The multiplayer windows over an in-memory network: the address check of the connection window,
// the session list's selection across refreshes and its notices, and the character-choice lobby
// shared by a host and a client (claiming and releasing characters, the role buttons' rows, what a
// client may not do, the start on both peers, the host's cheat flags).
#include "net/V_VentanaConexion.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ConexionRedPrueba.h"
#include "Juego/Mision/ListaMisiones.h"
#include "data/FicheroDatos.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "net/DuenosPersonajes.h"
#include "net/MisionesRed.h"
#include "net/PartidaRed.h"
#include "net/V_VentanaPartidaRed.h"
#include "utils/EventoInput.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"
#include "utils/V_VentanaConfirmacion.h"

using namespace prueba_red;

namespace {

class FrontalRed : public PantallaFrontal {
public:
    void GetModoVideo(int32_t& a, int32_t& h) const override { a = 640, h = 480; }
    void ReiniciaRaton() override {}
    void MuestraVentana(int32_t cual) override { pedidos.push_back("ventana " + std::to_string(cual)); }
    void CargaLibreria(const char*, const char*) override {}
    void CargaImagenFondo(const char*, const char*, const char*) override {}
    void QuitaFondo() override {}
    GEImagen* GetGraficoLibreria(const char*) const override { return nullptr; }
    void ActivaMusicaMenu(bool) override {}
    void SetVolumenMusica(float) override {}
    void ActualizaMusica() override {}
    void CambiaModoVideo(int32_t, int32_t) override {}
    uint32_t TocaMusica(const char*, float) override { return 0; }
    void ParaMusica(uint32_t) override {}
    void SetCursorVisible(bool) override {}
    GEDispositivoGrafico* GetDispositivo() const override { return nullptr; }
    GEFuente* GetFuente(int32_t) const override { return nullptr; }
    int32_t GetVersionDatos() const override { return 0; }
    int32_t GetClaseMedida() const override { return 0; }
    void PidePruebaRendimiento() override {}
    void RecargaMapeado() override {}
    bool IsModoDesarrollo() const override { return false; }
    void PideSalida() override { pedidos.push_back("salida"); }
    void IniciaMision(bool) override { pedidos.push_back("inicia"); }
    void IniciaMisionRed(bool carga) override { pedidos.push_back(carga ? "inicia red carga" : "inicia red"); }
    void PideEscritorio() override { pedidos.push_back("escritorio"); }
    void PideListaTutoriales() override { pedidos.push_back("lista tutoriales"); }
    bool IsSegundoPackPresente() const override { return true; }
    const char* GetCarpetaInstalacion() const override { return ""; }
    V_VentanaPuntuacion* GetVentanaPuntuacion() const override { return nullptr; }
    RedFrontal* GetRed() const override { return nullptr; }

    std::vector<std::string> pedidos;
};

std::string Ventana(int32_t cual) { return "ventana " + std::to_string(cual); }

EventoInput Tecla(int32_t tecla)
{
    EventoInput e;
    e.tipo = EVT_TECLA_PULSADA;
    e.param1 = tecla;
    return e;
}

// A peer's game as far as the lobby reaches it: the debug flags the host's cheats set.
struct OpcionesJuego : JuegoRed {
    std::map<int32_t, int32_t> opciones;
    bool HayMision() override { return false; }
    bool DescuentaPausa() override { return true; }
    void ActualizaMision(bool) override {}
    int32_t GetNumOrdenesPendientes() override { return 0; }
    uint32_t GetBytesOrdenesPendientes() override { return 0; }
    void VuelcaOrdenes(BufferBytes&) override {}
    int32_t AplicaOrdenes(BufferBytes&, int32_t) override { return 0; }
    bool BloqueMundo(std::vector<uint8_t>&, std::vector<std::string>&) override { return false; }
    void ChecksumDatos(uint32_t& a, uint32_t& b) override { a = b = 0; }
    bool GrabaPartida(const char*) override { return false; }
    bool CargaPartida(const char*) override { return false; }
    bool ReiniciaMision() override { return false; }
    bool IsTeclasDesarrollo() override { return false; }
    void CambiaOpcionDepuracion(int32_t flag, int32_t valor) override { opciones[flag] = valor; }
    int32_t GetOpcionDepuracion(int32_t flag) override { return opciones.count(flag) ? opciones[flag] : 0; }
    void LanzaEvento(int32_t) override {}
    void ActualizaChichinabos() override {}
    void Sale() override {}
};

// One peer: its connection on the shared network, its session object and the windows' look-up.
struct Peer {
    explicit Peer(std::shared_ptr<plataforma::RedMemoria> red)
        : conexion(FabricaMemoria(red)), partida(conexion, &misiones)
    {
        FicheroDatosTexto f;
        f.LeeTexto("[ .A [ .MIS DEMO .TIPO COOPERATIVA ] .B [ .MIS NUEVE .TIPO COOPERATIVA ] ]", nullptr);
        misiones.LeeRaiz(f.GetRaiz());
        duenos.Inicializa();
        duenos.SetConexion(&conexion);
        conexion.Crea();
    }
    ConexionRed conexion;
    MisionesRed misiones;
    PartidaRed partida;
    DuenosPersonajes duenos;
    FrontalRed frontal;
};

// The windows find their peer through one pointer, switched before each call.
Peer* s_peer = nullptr;
RedVentanas RedDelPeer()
{
    return s_peer ? RedVentanas{&s_peer->conexion, &s_peer->partida, &s_peer->misiones, &s_peer->duenos}
                  : RedVentanas{};
}

template <typename V>
void CreaVentana(V& ventana, Peer& peer)
{
    s_peer = &peer;
    ASSERT_EQ(ventana.Crea(&peer.frontal, &RedDelPeer, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", {0, 0, 640, 480}), 0);
}

// The campaign list the lobby places its role buttons from.
struct ListaCampana {
    ListaCampana()
    {
        FicheroDatosTexto f;
        f.LeeTexto("( [ .MIS DEMO .DIR DEMO .ALIADOS ( COMANDO ESPIA ) ] [ .MIS NUEVE .DIR NUEVE .ALIADOS ( ESPIA "
                   "MIRELDA COMANDO FRANCOTIRADOR CONDUCTOR ARTIFICIERO LANCHERO RATERO TARBEK ) ] )",
                   nullptr);
        lista.LeeRaiz(f.GetRaiz(), "prueba");
        PonListaMisiones(&lista);
    }
    ~ListaCampana() { PonListaMisiones(nullptr); }
    ListaMisiones lista;
};

}  // namespace

TEST(VentanaConexion, TheAddressLineServesOnlyTheRemoteProviderAndShortAddressesAreRefused)
{
    Peer peer(plataforma::CreaRedMemoria());
    V_VentanaConexion ventana;
    CreaVentana(ventana, peer);
    ventana.Muestra();
    ASSERT_EQ(ventana.GetLista()->GetCuenta(), peer.conexion.GetNumProveedores());
    for (int32_t i = 0; i < peer.conexion.GetNumProveedores(); ++i) {
        ventana.GetLista()->Selecciona(i);
        ventana.Actualiza();
        EXPECT_EQ(ventana.IsDireccionActiva(), peer.conexion.GetTipoProveedor(i) == ConexionRed::PROVEEDOR_TCPIP_REMOTO)
            << "provider " << i;
    }
    int32_t remoto = -1;
    for (int32_t i = 0; i < peer.conexion.GetNumProveedores(); ++i)
        if (peer.conexion.GetTipoProveedor(i) == ConexionRed::PROVEEDOR_TCPIP_REMOTO) remoto = i;
    ASSERT_GE(remoto, 0);
    for (const char* direccion : {" ", "abc", "   ab", "ab cdefgh", ""}) {
        ventana.GetLista()->Selecciona(remoto);
        ventana.Actualiza();
        ventana.GetDireccion().SetTexto(direccion);
        peer.frontal.pedidos.clear();
        ventana.ProcesaTecla(0, Tecla(V_VentanaMenu::TECLA_ENTER));
        EXPECT_EQ(ventana.GetUltimoAviso(), "IPIN") << '"' << direccion << '"';
        EXPECT_TRUE(peer.frontal.pedidos.empty()) << "no connection was tried for \"" << direccion << '"';
        EXPECT_FALSE(peer.conexion.IsEnSesion());
    }
    ventana.Oculta();
}

// The provider's rows show the names of the player's language, once: a name translated again would
// be looked up as a text id of its own, which no table holds, and the row would show nothing.
TEST(VentanaConexion, TheProvidersRowsShowTheirNamesInThePlayersLanguage)
{
    TablaTextos tabla;
    const char textos[] = "CIPX IPX\nCTCL TCP/IP en red local\nCTCI TCP/IP por Internet\n";
    tabla.CargaDeMemoria(textos, sizeof textos - 1);
    TablaTextos* anterior = g_TablaTextos;
    g_TablaTextos = &tabla;
    Peer peer(plataforma::CreaRedMemoria());
    V_VentanaConexion ventana;
    CreaVentana(ventana, peer);
    ventana.Muestra();
    std::vector<std::string> nombres;
    for (int32_t i = 0; i < ventana.GetLista()->GetCuenta(); ++i)
        nombres.push_back(static_cast<V_ElementoProveedor*>(ventana.GetLista()->GetElemento(i))->GetNombre());
    EXPECT_EQ(nombres, (std::vector<std::string>{"IPX", "TCP/IP en red local", "TCP/IP por Internet"}));
    ventana.Oculta();
    g_TablaTextos = anterior;
}

TEST(VentanaSesiones, TheSelectionIsKeptAcrossRefreshesAndTheLastIsTakenWhenTheListShrinks)
{
    auto red = plataforma::CreaRedMemoria();
    std::vector<std::unique_ptr<ConexionRed>> anfitriones;
    for (int i = 0; i < 3; ++i) {
        anfitriones.push_back(std::make_unique<ConexionRed>(FabricaMemoria(red)));
        ConexionRed& a = *anfitriones.back();
        ASSERT_EQ(a.Crea(), 0);
        ASSERT_EQ(a.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, ""), 0);
        const std::string nombre = "(H" + std::to_string(i) + ")";
        ASSERT_EQ(a.CreaSesion(nombre.c_str(), "H", 0, 0, 0), 0);
    }
    Peer cliente(red);
    ASSERT_EQ(cliente.conexion.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, ""), 0);
    V_VentanaSesiones ventana;
    CreaVentana(ventana, cliente);
    ventana.Muestra();
    ASSERT_EQ(ventana.GetLista()->GetCuenta(), 3);
    const struct {
        int32_t seleccion, cerrados, esperada;
    } casos[] = {{1, 0, 1}, {2, 0, 2}, {0, 0, 0}, {2, 1, 1}, {1, 1, 0}};
    int32_t cerrados = 0;
    for (const auto& c : casos) {
        ventana.GetLista()->Selecciona(c.seleccion);
        for (int32_t i = 0; i < c.cerrados; ++i) anfitriones[size_t(2 - cerrados++)]->Cierra();
        ventana.Refresca();
        EXPECT_EQ(ventana.GetLista()->GetIndiceSeleccionado(), c.esperada) << "selected " << c.seleccion;
    }
    ventana.Oculta();
}

TEST(VentanaSesiones, AFailedSearchGoesBackToTheConnectionWindow)
{
    Peer cliente(plataforma::CreaRedMemoria());  // no provider chosen: nothing can be searched
    V_VentanaSesiones ventana;
    CreaVentana(ventana, cliente);
    ventana.Muestra();
    EXPECT_EQ(cliente.frontal.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_CONEXION)});
    ventana.Oculta();
}

TEST(VentanaSesiones, JoinAgainWhileANoticeIsShownOnlyClosesTheNotice)
{
    auto red = plataforma::CreaRedMemoria();
    ConexionRed anfitrion(FabricaMemoria(red));
    ASSERT_EQ(anfitrion.Crea(), 0);
    ASSERT_EQ(anfitrion.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, ""), 0);
    ASSERT_EQ(anfitrion.CreaSesion("(A)", "A", 0, 77, 0), 0);  // another data version than the client's 0
    Peer cliente(red);
    ASSERT_EQ(cliente.conexion.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, ""), 0);
    V_VentanaSesiones ventana;
    CreaVentana(ventana, cliente);
    ventana.Muestra();
    ventana.GetLista()->Selecciona(0);
    V_Boton* unirse = ventana.GetBoton(V_VentanaSesiones::UNIRSE);
    ventana.Comando(unirse, V_Boton::COMANDO_IZQUIERDO, 0);
    EXPECT_EQ(ventana.GetUltimoAviso(), "VJUI");
    EXPECT_TRUE(ventana.IsAvisoAbierto());
    ventana.SetRespuesta(V_VentanaConfirmacion::RESPUESTA_OK);
    ventana.Comando(unirse, V_Boton::COMANDO_IZQUIERDO, 0);
    EXPECT_FALSE(ventana.IsAvisoAbierto());
    EXPECT_FALSE(cliente.conexion.IsEnSesion());
    EXPECT_TRUE(cliente.frontal.pedidos.empty());
    ventana.Oculta();
}

namespace {

// A host and a client in the character-choice lobby of a network mission.
struct Lobby {
    explicit Lobby(uint32_t mision, std::map<int32_t, int32_t> opcionesAnfitrion = {})
    {
        juegoAnfitrion.opciones = std::move(opcionesAnfitrion);
        anfitrion.partida.SetJuego(&juegoAnfitrion);
        cliente.partida.SetJuego(&juegoCliente);
        anfitrion.partida.SetComprobaciones(0);
        cliente.partida.SetComprobaciones(0);
        anfitrion.conexion.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "");
        anfitrion.partida.PonTituloPartida(true, 0, static_cast<int32_t>(mision), "Ana");
        cliente.conexion.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "");
        cliente.conexion.BuscaSesiones();
        cliente.partida.PonTituloPartida(false, 0, 0, "Beto");
        CreaVentana(ventanaAnfitrion, anfitrion);
        CreaVentana(ventanaCliente, cliente);
        s_peer = &anfitrion;
        ventanaAnfitrion.Muestra();
        s_peer = &cliente;
        ventanaCliente.Muestra();
        Corre();
    }
    ~Lobby()
    {
        s_peer = &anfitrion;
        ventanaAnfitrion.Oculta();
        s_peer = &cliente;
        ventanaCliente.Oculta();
        s_peer = nullptr;
    }
    // Both lobbies' frames, a few rounds.
    void Corre()
    {
        for (int i = 0; i < 30; ++i) {
            s_peer = &anfitrion;
            ventanaAnfitrion.Actualiza();
            s_peer = &cliente;
            ventanaCliente.Actualiza();
        }
    }
    void PulsaRol(Peer& peer, V_VentanaPartidaRed& ventana, int32_t rol)
    {
        s_peer = &peer;
        ventana.Comando(ventana.GetBotonRol(rol), V_Boton::COMANDO_IZQUIERDO, 0);
        Corre();
    }
    uint32_t IdCliente() const { return cliente.conexion.GetIdLocal(); }

    ListaCampana campana;
    std::shared_ptr<plataforma::RedMemoria> red = plataforma::CreaRedMemoria();
    Peer anfitrion{red}, cliente{red};
    OpcionesJuego juegoAnfitrion, juegoCliente;
    V_VentanaPartidaRed ventanaAnfitrion, ventanaCliente;
};

}  // namespace

TEST(VentanaPartidaRed, ASecondPressReleasesTheCharacterOnEveryPeer)
{
    Lobby l(0);
    ASSERT_EQ(l.anfitrion.partida.GetNumJugadores(), 2);
    const int32_t espia = GetIndiceComando("ESPIA");
    const int32_t comando = GetIndiceComando("COMANDO");
    ASSERT_TRUE(l.ventanaCliente.IsRolColocado(espia));
    const struct {
        bool delCliente;
        int32_t rol;
        int32_t duenoEspia, duenoComando;  // 1 the client, 0 the host, -1 nobody
    } pasos[] = {{true, espia, 1, -1},
                 {true, espia, -1, -1},
                 {false, comando, -1, 0},
                 {true, comando, -1, 1},
                 {true, comando, -1, -1}};
    const auto Id = [&](int32_t quien) {
        return quien < 0 ? -1 : static_cast<int32_t>(quien == 1 ? l.IdCliente() : l.anfitrion.conexion.GetIdLocal());
    };
    int32_t paso = 0;
    for (const auto& p : pasos) {
        if (p.delCliente)
            l.PulsaRol(l.cliente, l.ventanaCliente, p.rol);
        else
            l.PulsaRol(l.anfitrion, l.ventanaAnfitrion, p.rol);
        for (V_VentanaPartidaRed* v : {&l.ventanaAnfitrion, &l.ventanaCliente}) {
            EXPECT_EQ(v->GetDueno(espia), Id(p.duenoEspia)) << "step " << paso;
            EXPECT_EQ(v->GetDueno(comando), Id(p.duenoComando)) << "step " << paso;
        }
        ++paso;
    }
}

// The host sends its debug flags with the lobby's state; the client takes the invisibility and
// flag 5 only.
TEST(VentanaPartidaRed, TheHostsCheatFlagsReachTheClientWithTheLobbysState)
{
    Lobby l(0, {{1, 1}, {3, 1}, {5, 1}});
    EXPECT_EQ(l.juegoCliente.opciones, (std::map<int32_t, int32_t>{{3, 1}, {5, 1}}));
    EXPECT_EQ(l.juegoAnfitrion.opciones, (std::map<int32_t, int32_t>{{1, 1}, {3, 1}, {5, 1}}));
}

TEST(VentanaPartidaRed, NineCharactersTakeEightButtonsOnTheFirstRowAndTheNinthBelow)
{
    Lobby l(1);
    std::vector<int32_t> colocados;
    for (int32_t i = 0; i < kNumPersonajesRed; ++i)
        if (l.ventanaCliente.IsRolColocado(i)) colocados.push_back(i);
    ASSERT_EQ(colocados.size(), 9u) << "BRUNDO is not in the mission";
    const std::vector<std::pair<const char*, std::array<int32_t, 2>>> sitios = {
        {"ESPIA", {49, 137}},          {"MIRELDA", {126, 137}},   {"COMANDO", {203, 137}},
        {"FRANCOTIRADOR", {280, 137}}, {"CONDUCTOR", {357, 137}}, {"ARTIFICIERO", {434, 137}},
        {"LANCHERO", {511, 137}},      {"RATERO", {588, 137}},    {"TARBEK", {49, 232}}};
    for (const auto& [nombre, sitio] : sitios) {
        const V_Boton* b = l.ventanaCliente.GetBotonRol(GetIndiceComando(nombre));
        const GERect& r = b->GetRect();
        EXPECT_EQ(r.x + r.ancho / 2, sitio[0]) << nombre;
        EXPECT_EQ(r.y + r.alto / 2, sitio[1]) << nombre;
    }
    EXPECT_FALSE(l.ventanaCliente.IsRolColocado(GetIndiceComando("BRUNDO")));
    EXPECT_STREQ(kCarasPersonajesRed[GetIndiceComando("TARBEK")], "Cara_Tarbek");
}

TEST(VentanaPartidaRed, AClientCannotStartNorMoveTheDifficultyAndTheHostsStartReachesBoth)
{
    Lobby l(0);
    EXPECT_TRUE(l.ventanaAnfitrion.TieneHijo(l.ventanaAnfitrion.GetBotonEmpezar()));
    EXPECT_TRUE(l.ventanaAnfitrion.TieneHijo(l.ventanaAnfitrion.GetBotonCargaRapida()));
    EXPECT_TRUE(l.ventanaAnfitrion.GetBarra()->IsHabilitada());
    EXPECT_FALSE(l.ventanaCliente.TieneHijo(l.ventanaCliente.GetBotonEmpezar()));
    EXPECT_FALSE(l.ventanaCliente.TieneHijo(l.ventanaCliente.GetBotonCargaRapida()));
    EXPECT_FALSE(l.ventanaCliente.GetBarra()->IsHabilitada());

    // The client's own start is no start.
    s_peer = &l.cliente;
    l.ventanaCliente.Comando(l.ventanaCliente.GetBotonEmpezar(), V_Boton::COMANDO_IZQUIERDO, 0);
    l.Corre();
    EXPECT_TRUE(l.anfitrion.frontal.pedidos.empty());
    EXPECT_TRUE(l.cliente.frontal.pedidos.empty());

    // The host's difficulty reaches the client.
    s_peer = &l.anfitrion;
    l.ventanaAnfitrion.GetBarra()->SetValor(2);
    l.ventanaAnfitrion.Comando(l.ventanaAnfitrion.GetBarra(), V_Barra::COMANDO_VALOR, 0);
    l.Corre();
    EXPECT_EQ(l.ventanaCliente.GetBarra()->GetValor(), 2);

    // Nobody owns a character yet, then one player has none, then a placed character is free.
    const int32_t espia = GetIndiceComando("ESPIA"), comando = GetIndiceComando("COMANDO");
    const auto Empieza = [&] {
        s_peer = &l.anfitrion;
        l.ventanaAnfitrion.Comando(l.ventanaAnfitrion.GetBotonEmpezar(), V_Boton::COMANDO_IZQUIERDO, 0);
        l.ventanaAnfitrion.SetRespuesta(V_VentanaConfirmacion::RESPUESTA_OK);
        l.ventanaAnfitrion.Comando(l.ventanaAnfitrion.GetBotonEmpezar(), V_Boton::COMANDO_IZQUIERDO, 0);
        l.Corre();
        return l.ventanaAnfitrion.GetUltimoAviso();
    };
    EXPECT_EQ(Empieza(), "AJSC");
    l.PulsaRol(l.anfitrion, l.ventanaAnfitrion, espia);
    EXPECT_EQ(Empieza(), "AJSC");
    l.PulsaRol(l.cliente, l.ventanaCliente, comando);
    s_peer = &l.anfitrion;
    l.ventanaAnfitrion.Comando(l.ventanaAnfitrion.GetBotonCargaRapida(), V_Boton::COMANDO_IZQUIERDO, 0);
    EXPECT_EQ(l.ventanaAnfitrion.GetUltimoAviso(), "NQLO") << "the players hold no matching quick saves";
    l.ventanaAnfitrion.SetRespuesta(V_VentanaConfirmacion::RESPUESTA_OK);
    l.ventanaAnfitrion.Comando(l.ventanaAnfitrion.GetBotonCargaRapida(), V_Boton::COMANDO_IZQUIERDO, 0);
    EXPECT_TRUE(l.anfitrion.frontal.pedidos.empty());

    s_peer = &l.anfitrion;
    l.ventanaAnfitrion.Comando(l.ventanaAnfitrion.GetBotonEmpezar(), V_Boton::COMANDO_IZQUIERDO, 0);
    l.Corre();
    EXPECT_EQ(l.anfitrion.frontal.pedidos, std::vector<std::string>{"inicia red"});
    EXPECT_EQ(l.cliente.frontal.pedidos, std::vector<std::string>{"inicia red"});
    EXPECT_TRUE(l.cliente.duenos.IsPropiedad());
    EXPECT_EQ(l.cliente.duenos.GetJugador(comando), static_cast<int32_t>(l.IdCliente()));
}
