// The message hub and the connection, three peers on the in-memory network: who queues what, the
// one order of players, departures while open and once closed, and messages nobody may send.
#include "net/GestorMensajesRed.h"

#include <gtest/gtest.h>

#include "ConexionRedPrueba.h"

using namespace prueba_red;

TEST(ConexionRed, TcpIpAloneGivesTwoRecordsAndIpxIsListedUnavailable)
{
    ConexionRed c(FabricaMemoria(plataforma::CreaRedMemoria()));
    ASSERT_EQ(c.Crea(), 0);
    ASSERT_EQ(c.GetNumProveedores(), 3);
    const struct {
        int32_t indice;
        const char* caption;
        bool disponible;
        int32_t fila;
    } casos[] = {{0, "CIPX", false, ConexionRed::PROVEEDOR_IPX},
                 {1, "CTCL", true, ConexionRed::PROVEEDOR_TCPIP},
                 {2, "CTCI", true, ConexionRed::PROVEEDOR_TCPIP_REMOTO},
                 {3, "", false, -1}};
    for (const auto& k : casos) {
        EXPECT_STREQ(c.GetNombreProveedor(k.indice), k.caption);
        EXPECT_EQ(c.IsProveedorDisponible(k.indice), k.disponible);
        EXPECT_EQ(c.GetTipoProveedor(k.indice), k.fila);
    }
    EXPECT_NE(c.ConectaProveedor(ConexionRed::PROVEEDOR_IPX, nullptr), 0);
    EXPECT_FALSE(c.IsRemoto());
    EXPECT_NE(c.ConectaProveedorIndice(2, "not an address"), 0);
    EXPECT_EQ(c.ConectaProveedorIndice(2, "127.0.0.1"), 0);
    EXPECT_TRUE(c.IsRemoto());
    EXPECT_EQ(c.ConectaProveedorIndice(1, ""), 0);
    EXPECT_FALSE(c.IsRemoto());
}

TEST(ConexionRed, SessionsKeepTheirNameOfAtMost32AndAnEmptyOneIsSinNombre)
{
    auto red = plataforma::CreaRedMemoria();
    ConexionRed a(FabricaMemoria(red));
    a.Crea();
    a.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "");
    const std::string cuarenta(40, 'n');
    ASSERT_EQ(a.CreaSesion("", cuarenta.c_str(), 2, 77, 0), 0);
    EXPECT_STREQ(a.GetSesionActual().nombre, "SIN NOMBRE");
    EXPECT_EQ(a.GetSesionActual().usuario[0], 2u);
    ASSERT_EQ(a.GetGestor()->GetNumJugadores(), 1);
    EXPECT_EQ(std::string(a.GetGestor()->GetJugador(0)->nombre), std::string(32, 'n'));
    EXPECT_EQ(a.GetGestor()->GetJugador(0)->flags, static_cast<uint32_t>(JugadorRed::SERVIDOR));

    ConexionRed b(FabricaMemoria(red));
    b.Crea();
    b.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "");
    ASSERT_EQ(b.BuscaSesiones(), 0);
    ConexionRed::Sesion s;
    ASSERT_TRUE(b.GetSesion(s, 0));
    EXPECT_TRUE(s.unible);
    EXPECT_EQ(s.usuario[1], 77u);
    EXPECT_FALSE(b.GetSesion(s, 1));
}

TEST(GestorMensajesRed, WhoQueuesWhat)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(2));
    ConexionRed& anfitrion = sesion.Anfitrion();
    ConexionRed& uno = *sesion.conexiones[1];
    ConexionRed& dos = *sesion.conexiones[2];
    GestorMensajesRed& gA = *anfitrion.GetGestor();
    GestorMensajesRed& g1 = *uno.GetGestor();
    GestorMensajesRed& g2 = *dos.GetGestor();
    // One order of players everywhere, the host first.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g1.GetJugador(i)->id, gA.GetJugador(i)->id);
        EXPECT_EQ(g2.GetJugador(i)->id, gA.GetJugador(i)->id);
    }
    EXPECT_EQ(g1.BuscaAnfitrion()->id, anfitrion.GetIdLocal());
    EXPECT_EQ(gA.BuscaJugador(12345), -1);
    EXPECT_EQ(gA.GetJugador(3), nullptr);
    const std::string a = std::to_string(anfitrion.GetIdLocal());
    const std::string u = std::to_string(uno.GetIdLocal());
    Saca(gA), Saca(g1), Saca(g2);

    // The host's request goes nowhere but its own queue, under its own id.
    gA.Envia(*MensajeRed::DeTurno(PAUSAR_JUEGO, 3));
    // A client's broadcast reaches the others and queues nothing on it.
    g1.EnviaATodos(*MensajeRed::DeTurno(MISION_FRACASADA, 0));
    // A client's request reaches the host alone.
    g1.Envia(*MensajeRed::DeTurno(SALVAR_PARTIDA, 3));
    Espera(sesion.Todas(), [] { return false; });
    EXPECT_EQ(Saca(gA),
              (std::vector<std::string>{a + ":PAUSAR_JUEGO", u + ":MISION_FRACASADA", u + ":SALVAR_PARTIDA"}));
    EXPECT_TRUE(Saca(g1).empty());
    EXPECT_EQ(Saca(g2), (std::vector<std::string>{u + ":MISION_FRACASADA"}));

    // The host's broadcast is queued everywhere, its own copy included.
    auto confirmado = MensajeRed::DeTurno(PAUSAR_JUEGO, 3);
    confirmado->SetConfirmado(true);
    gA.EnviaATodos(*confirmado);
    Espera(sesion.Todas(), [] { return false; });
    for (GestorMensajesRed* g : {&gA, &g1, &g2}) EXPECT_EQ(Saca(*g), (std::vector<std::string>{a + ":PAUSAR_JUEGO"}));

    // A chat is sent without copy and queued locally: once everywhere.
    g2.DifundeSinCopia(*MensajeRed::Chat("x"));
    g2.EncolaLocal(*MensajeRed::Chat("x"));
    Espera(sesion.Todas(), [] { return false; });
    for (GestorMensajesRed* g : {&gA, &g1, &g2}) EXPECT_EQ(Saca(*g).size(), 1u);
}

// The lobby of a client that has just joined sends its quick save and its character choice at once,
// while its join still waits for the host's answer: both reach the host, in order, under the
// client's id, and once only.
TEST(GestorMensajesRed, WhatAClientSendsTheHostBeforeItsJoinIsAnsweredArrivesOnceInOrder)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(0));
    ConexionRed& anfitrion = sesion.Anfitrion();
    ConexionRed cliente(FabricaMemoria(sesion.red));
    ASSERT_EQ(cliente.Crea(), 0);
    ASSERT_EQ(cliente.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, ""), 0);
    ASSERT_EQ(cliente.BuscaSesiones(), 0);
    ASSERT_EQ(cliente.UneSesion(0, "Berta"), 0);
    ASSERT_EQ(cliente.GetIdLocal(), 0u) << "the join waits for the host";
    cliente.GetGestor()->Envia(*MensajeRed::IdQuicksave("Berta01/01/2700:00:00", "DEMO_RED"));
    cliente.GetGestor()->Envia(*MensajeRed::AliadoEscogido(2));
    Saca(*anfitrion.GetGestor());
    std::vector<std::string> llegadas;
    Espera({&anfitrion, &cliente}, [&] {
        for (const std::string& m : Saca(*anfitrion.GetGestor())) llegadas.push_back(m);
        return false;
    });
    ASSERT_NE(cliente.GetIdLocal(), 0u);
    const std::string c = std::to_string(cliente.GetIdLocal());
    EXPECT_EQ(llegadas, (std::vector<std::string>{c + ":SEND_ID_QUICKSAVE", c + ":SET_ALIADO_ESCOGIDO"}));
}

TEST(GestorMensajesRed, SincronizacionMarksItsSenderAndIsNeverQueued)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(1));
    GestorMensajesRed& gA = *sesion.Anfitrion().GetGestor();
    ConexionRed& uno = *sesion.conexiones[1];
    gA.LimpiaSincronizacion();
    EXPECT_FALSE(gA.IsTodosSincronizados());
    MensajeRed s;
    s.Prepara(SINCRONIZACION, 0, 0, 0);
    uno.GetGestor()->Envia(s);
    Espera(sesion.Todas(), [] { return false; });
    EXPECT_EQ(gA.GetNumMensajes(), 0);
    EXPECT_EQ(gA.GetJugador(gA.BuscaJugador(uno.GetIdLocal()))->sincronizado, 1);
    EXPECT_FALSE(gA.IsTodosSincronizados());
    gA.EncolaLocal(s);
    EXPECT_TRUE(gA.IsTodosSincronizados());
    EXPECT_EQ(gA.GetNumMensajes(), 0);
}

TEST(GestorMensajesRed, ADepartureDropsThePlayersMessagesWhileOpenAndLosesTheSessionOnceClosed)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(2));
    GestorMensajesRed& gA = *sesion.Anfitrion().GetGestor();
    ConexionRed& uno = *sesion.conexiones[1];
    ConexionRed& dos = *sesion.conexiones[2];
    Saca(gA);
    uno.GetGestor()->Envia(*MensajeRed::DeTurno(SALVAR_PARTIDA, 1));
    dos.GetGestor()->Envia(*MensajeRed::DeTurno(CARGAR_PARTIDA, 1));
    // The messages arrive; the departure follows before the host takes them.
    Espera(sesion.Todas(), [&] { return gA.GetNumMensajes() == 2; });
    gA.LimpiaJugadoresCambiados();
    uno.Cierra();
    Espera(sesion.Todas(), [&] { return gA.GetNumJugadores() == 2; });
    EXPECT_EQ(Saca(gA), (std::vector<std::string>{std::to_string(dos.GetIdLocal()) + ":CARGAR_PARTIDA"}));
    EXPECT_TRUE(gA.IsJugadoresCambiados());
    EXPECT_FALSE(gA.IsPerdido());
    EXPECT_EQ(dos.GetGestor()->GetNumJugadores(), 2);

    gA.CierraSesion();
    EXPECT_FALSE(gA.IsAbierto());
    dos.Cierra();
    Espera(sesion.Todas(), [&] { return gA.IsPerdido(); });
    EXPECT_TRUE(gA.IsPerdido());
    // Lost is final: nothing is sent or queued.
    gA.Envia(*MensajeRed::DeTurno(PAUSAR_JUEGO, 1));
    EXPECT_EQ(gA.GetNumMensajes(), 0);
}

TEST(GestorMensajesRed, AHostThatQuitsMakesTheClientsHubsLost)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(2));
    sesion.Anfitrion().Cierra();
    Espera(sesion.Todas(), [&] {
        return sesion.conexiones[1]->GetGestor()->IsPerdido() && sesion.conexiones[2]->GetGestor()->IsPerdido();
    });
    EXPECT_TRUE(sesion.conexiones[1]->GetGestor()->IsPerdido());
    EXPECT_TRUE(sesion.conexiones[2]->GetGestor()->IsPerdido());
}

// What only the host may send is dropped from anybody else, and so is every confirmed message.
TEST(GestorMensajesRed, ClientsTakeTheHostsMessagesFromTheHostOnly)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(2));
    GestorMensajesRed& gA = *sesion.Anfitrion().GetGestor();
    GestorMensajesRed& g1 = *sesion.conexiones[1]->GetGestor();
    GestorMensajesRed& g2 = *sesion.conexiones[2]->GetGestor();
    Saca(gA), Saca(g1), Saca(g2);
    auto confirmado = MensajeRed::DeTurno(PAUSAR_JUEGO, 1);
    confirmado->SetConfirmado(true);
    const int32_t duenos[kNumPersonajesRed] = {};
    std::vector<std::unique_ptr<MensajeRed>> forjados;
    forjados.push_back(MensajeRed::ColorJugador(sesion.conexiones[1]->GetIdLocal(), 3));
    forjados.push_back(MensajeRed::DatosPartida(0, 0, duenos, 0, 0, false));
    forjados.push_back(MensajeRed::EmpezarPartida(0));
    forjados.push_back(std::move(confirmado));
    for (const auto& m : forjados) {
        g1.EnviaATodos(*m);
        g1.Envia(*m);
    }
    Espera(sesion.Todas(), [] { return false; });
    EXPECT_TRUE(Saca(gA).empty());
    EXPECT_TRUE(Saca(g2).empty());
    // The host's own broadcast of the same is taken.
    gA.EnviaATodos(*forjados[0]);
    Espera(sesion.Todas(), [] { return false; });
    EXPECT_EQ(Saca(g2).size(), 1u);
}
