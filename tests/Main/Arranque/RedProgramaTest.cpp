// The network game's objects of the program answer the game's faces: a single player's answers
// outside a network game, the owners' in one.
#include "Main/Arranque/RedPrograma.h"

#include <gtest/gtest.h>

#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Mision/ServiciosPersonajesMision.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "Main/Arranque/OpcionesLinea.h"

TEST(RedPrograma, TheFacesAnswerFromTheOwnersOfTheCharacters)
{
    ASSERT_EQ(CreaRedPrograma(77), 0);
    RedPrograma& red = *GetRedPrograma();
    EXPECT_TRUE(HayDuenosPersonajesSeleccion());
    EXPECT_EQ(GetEnvioOrdenesPaneles().GetJugadorLocal(), 0);
    EXPECT_TRUE(GetEnvioOrdenesPaneles().IsControlLocalPermitido());
    EXPECT_FALSE(IsDuenosPersonajes());
    EXPECT_EQ(red.GetJugadorDeComando("COMANDO"), -1);
    EXPECT_EQ(red.GetNombreJugador(1), nullptr);
    EXPECT_EQ(red.GetPartida().GetComprobacion1(), 77);

    // A network game whose owners give the local player (0 without a session) nothing.
    red.GetDuenos().SetPartidaRed(true);
    const int32_t duenos[kNumPersonajesRed] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    red.GetDuenos().Empieza(0, duenos, false, false);
    EXPECT_TRUE(IsDuenosPersonajes());
    EXPECT_EQ(red.GetJugadorDeComando("comando"), 5);
    EXPECT_FALSE(GetEnvioOrdenesPaneles().IsControlLocalPermitido());
    red.GetDuenos().Limpia();
    EXPECT_FALSE(IsDuenosPersonajes());
    EXPECT_TRUE(GetEnvioOrdenesPaneles().IsControlLocalPermitido());

    BorraRedPrograma();
    EXPECT_FALSE(HayDuenosPersonajesSeleccion());
    EXPECT_FALSE(IsDuenosPersonajes());
}

TEST(RedPrograma, TheCharactersQueriesAndTablesAnswerOwnershipFromTheOwners)
{
    ASSERT_EQ(CreaRedPrograma(77), 0);
    RedPrograma& red = *GetRedPrograma();
    ConsultasBichoPersonajes consultas;
    ServiciosPersonajesMision personajes;
    EXPECT_TRUE(consultas.IsParteLlena("network"));
    EXPECT_TRUE(personajes.IsParteLlena("network ownership"));
    EXPECT_FALSE(personajes.IsParteLlena("network")) << "the network inventory screen is another part's";
    EXPECT_FALSE(consultas.IsDuenosPersonajes());
    EXPECT_FALSE(personajes.IsJuegoConDuenos());
    EXPECT_EQ(personajes.GetJugadorDe(nullptr), -1);

    // A versus game on side 1: the side the creatures are compared with, every character near.
    red.GetDuenos().SetPartidaRed(true);
    red.GetDuenos().Empieza(1, nullptr, false, true);
    EXPECT_TRUE(consultas.IsDuenosPersonajes());
    EXPECT_EQ(consultas.GetBandoDuenos(), 1);
    EXPECT_TRUE(consultas.IsTodosPersonajes());
    EXPECT_TRUE(personajes.IsJuegoConDuenos());
    red.SetJugadorDeComando("RATERO", 7);
    EXPECT_EQ(red.GetJugadorDeComando("ratero"), 7);
    personajes.SetJugadorPersonaje(nullptr, 3);
    EXPECT_EQ(red.GetJugadorDeComando("ratero"), 7) << "no bicho, no change";
    red.GetDuenos().Limpia();
    EXPECT_FALSE(consultas.IsDuenosPersonajes());
    EXPECT_FALSE(consultas.IsTodosPersonajes());
    BorraRedPrograma();
    EXPECT_EQ(consultas.GetBandoDuenos(), 0);
}

// The lobby's start runs at the frame's network update, not inside the windows that asked; without
// a session there is no mission, and the peer leaves the network game the lobby had set up.
TEST(RedPrograma, TheLobbysStartWaitsForTheNetworkUpdateAndAFailedStartLeavesTheGame)
{
    ASSERT_EQ(CreaRedPrograma(77), 0);
    RedPrograma& red = *GetRedPrograma();
    const int32_t duenos[kNumPersonajesRed] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const bool cargaRapida : {false, true}) {
        SCOPED_TRACE(cargaRapida ? "quick load" : "mission");
        red.GetDuenos().SetPartidaRed(true);
        red.GetDuenos().Empieza(0, duenos, false, false);
        red.PideMisionRed(cargaRapida);
        EXPECT_TRUE(red.IsMisionRedPedida());
        EXPECT_TRUE(IsDuenosPersonajes());
        ActualizaPruebaRed();
        EXPECT_FALSE(red.IsMisionRedPedida());
        EXPECT_FALSE(IsDuenosPersonajes());
        EXPECT_FALSE(red.GetPartida().IsJuegoIniciado());
        ActualizaPruebaRed();
        EXPECT_FALSE(IsDuenosPersonajes()) << "a start is tried once";
    }
    BorraRedPrograma();
}

TEST(RedPrograma, TheCommandLineCountsEachNetworkOption)
{
    OpcionesLinea opciones;
    opciones.Lee("-playername Ana -HOST -host -ip 127.0.0.1");
    EXPECT_EQ(opciones.Cuenta("PlayerName"), 1);
    EXPECT_EQ(opciones.Cuenta("host"), 2);
    EXPECT_EQ(opciones.Cuenta("ip"), 1);
    EXPECT_EQ(opciones.Cuenta("warp"), 0);
    EXPECT_EQ(opciones.Cuenta(nullptr), 0);
}
