// Character ownership: the names' look-up, and who may command which character in and out of a
// network game.
#include "net/DuenosPersonajes.h"

#include <gtest/gtest.h>

#include "ConexionRedPrueba.h"

using namespace prueba_red;

TEST(DuenosPersonajes, GetIndiceComandoIgnoresCase)
{
    const struct {
        const char* nombre;
        int32_t indice;
    } casos[] = {{"comando", 2}, {"ESPIA", 0}, {"Tarbek", 9}, {"PERRO", -1}, {"", -1}, {nullptr, -1}};
    for (const auto& c : casos) EXPECT_EQ(GetIndiceComando(c.nombre), c.indice) << (c.nombre ? c.nombre : "null");
}

TEST(DuenosPersonajes, OutsideANetworkGameEveryCharacterIsLocal)
{
    DuenosPersonajes d;
    d.Inicializa();
    EXPECT_EQ(d.GetLadoLocal(), -1);
    EXPECT_EQ(d.GetJugadorLocal(), 0);
    for (const char* n : NombresPersonajesRed) EXPECT_TRUE(d.IsComandoLocal(n)) << n;
    EXPECT_TRUE(d.IsControlLocalPermitido());
    EXPECT_TRUE(d.IsAnfitrionOLocal());
    EXPECT_EQ(d.SetJugadorDeComando("PERRO", 3), -1);
    EXPECT_EQ(d.SetJugadorDeComando("ratero", 3), 7);
    EXPECT_EQ(d.GetJugadorDeComando("RATERO"), 3);
    EXPECT_EQ(d.GetJugadorDeComando("PERRO"), -1);
    EXPECT_TRUE(d.IsComandoLocal("RATERO")) << "ownership is off until a game starts";
}

TEST(DuenosPersonajes, InANetworkGameOnlyTheOwnerCommands)
{
    Sesion sesion;
    ASSERT_TRUE(sesion.Monta(1));
    ConexionRed& cliente = *sesion.conexiones[1];
    const int32_t yo = static_cast<int32_t>(cliente.GetIdLocal());
    const int32_t otro = static_cast<int32_t>(sesion.Anfitrion().GetIdLocal());
    DuenosPersonajes d;
    d.Inicializa();
    d.SetConexion(&cliente);
    d.SetPartidaRed(true);
    const int32_t duenos[kNumPersonajesRed] = {yo, otro, -1, yo, otro, -1, -1, -1, -1, -1};
    d.Empieza(0, duenos, false, false);
    EXPECT_EQ(d.GetJugadorLocal(), yo);
    EXPECT_FALSE(d.IsAnfitrionOLocal());
    const struct {
        const char* nombre;
        bool local;
    } casos[] = {{"ESPIA", true}, {"MIRELDA", false}, {"COMANDO", false}, {"francotirador", true}, {"PERRO", true}};
    for (const auto& c : casos) EXPECT_EQ(d.IsComandoLocal(c.nombre), c.local) << c.nombre;
    EXPECT_TRUE(d.IsControlLocalPermitido());

    const int32_t ninguno[kNumPersonajesRed] = {otro, otro, -1, -1, -1, -1, -1, -1, -1, -1};
    d.Empieza(0, ninguno, false, false);
    EXPECT_FALSE(d.IsControlLocalPermitido());

    d.Limpia();
    EXPECT_FALSE(d.IsPartidaRed());
    EXPECT_TRUE(d.IsControlLocalPermitido());
    EXPECT_EQ(d.GetJugadorDeComando("ESPIA"), otro) << "the owners stay";
}
