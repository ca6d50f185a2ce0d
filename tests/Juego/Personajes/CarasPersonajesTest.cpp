// The player characters' answers through the running game's install: the entities' queries, the
// interaction tests and the health part read a character's status record once the game is
// installed, the speed and step-noise lookups by bicho find their table, and the empty faces stay
// the stand-ins' until then.
#include <gtest/gtest.h>

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "base/RegistroCaras.h"
#include "comun/JuegoInstalado.h"

namespace {

Bicho* s_comando = nullptr;

// A commando in the roster with a status record lent to it.
class CarasPersonajesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        comando.SetNombre("COMANDO");
        s_comando = &comando;
        RellenaPlantilla([](const char* n, int32_t) { return std::strcmp(n, "COMANDO") == 0 ? s_comando : nullptr; });
        comando.SetParametrosPersonaje(&parametros);
    }
    void TearDown() override
    {
        comando.SetParametrosPersonaje(nullptr);
        VaciaPlantilla();
        s_comando = nullptr;
    }

    Bicho comando;
    ParametrosPersonaje parametros;
};

TEST_F(CarasPersonajesTest, WithoutTheInstallNoCharacterHasData)
{
    uint32_t estado = 0, segunda = 0;
    EXPECT_FALSE(GetServiciosConsultasBicho().GetPalabrasPersonaje(&comando, estado, segunda));
    DatosPersonajeInteraccion datos;
    EXPECT_FALSE(GetServiciosInteraccion().GetDatosPersonaje(&comando, datos));
    EXPECT_EQ(GetModoMovimiento(&comando), -1);
    EXPECT_FLOAT_EQ(GetVelocidadAliadoAndar(&comando), -1.0f);
}

TEST_F(CarasPersonajesTest, TheEntitiesQueriesReadTheStatusRecord)
{
    prueba::JuegoInstalado juego;
    // The passage bits of the status flags: a character using a door is not free.
    parametros.banderasEstado = 0x200;
    EXPECT_FALSE(PersonajeLibre(&comando));
    parametros.banderasEstado = 0;
    EXPECT_TRUE(PersonajeLibre(&comando));
    parametros.banderasEstado = 0x100;
    EXPECT_TRUE(IsPersonajeMarcado(&comando));
    parametros.salidasVentana = 0x400;
    EXPECT_TRUE(IsPersonajeMarcado2(&comando));

    // The health state: air out first, then cold out, then by life.
    comando.SetVidaMaxima(90);
    comando.SetVida(90);
    struct Caso {
        float aire, frio;
        int32_t salud;
    };
    for (const Caso& c : {Caso{0.0f, 50.0f, 1}, Caso{50.0f, 0.0f, 2}, Caso{0.0f, 0.0f, 1}, Caso{100.0f, 100.0f, 0}}) {
        parametros.porcentajeAire = c.aire;
        parametros.porcentajeFrio = c.frio;
        EXPECT_EQ(GetEstadoSaludPersonaje(&comando), c.salud) << c.aire << " " << c.frio;
    }
    // A bicho without a record has no character data.
    Bicho otro;
    EXPECT_EQ(GetEstadoSaludPersonaje(&otro), 0);
    EXPECT_FALSE(PersonajeLibre(&otro));
}

TEST_F(CarasPersonajesTest, SpeedAndStepNoiseLookupsFindTheirTable)
{
    prueba::JuegoInstalado juego;
    // The record's movement mode chooses the table: 6 after a reset.
    EXPECT_EQ(GetModoMovimiento(&comando), 6);
    ASSERT_NE(TablaParamAliado(&comando), nullptr);
    EXPECT_EQ(TablaParamAliado(&comando), &GetParamAliadoPorNombre("COMANDO"));
    EXPECT_GT(GetVelocidadAliadoAndar(&comando), 0.0f);
    // The walking speed of a walking character, the crouched speed of a crouched one.
    comando.SetEstadoFisico(1);
    EXPECT_FLOAT_EQ(GetVelocidadSegunEstado(&comando, false), GetVelocidadAliadoAndar(&comando));
    EXPECT_FLOAT_EQ(GetVelocidadSegunEstado(&comando, true), GetVelocidadAliadoCorrer(&comando));
    comando.SetEstadoFisico(11);
    EXPECT_FLOAT_EQ(GetVelocidadSegunEstado(&comando, true), GetVelocidadAliadoAgachado(&comando));
    // Every mode outside the tables reads no row.
    parametros.modoMovimiento = 7;
    EXPECT_EQ(TablaParamAliado(&comando), nullptr);
    EXPECT_FLOAT_EQ(GetVelocidadSegunEstado(&comando, false), 0.0f);
    parametros.modoMovimiento = 6;
    EXPECT_EQ(&GetFilaRuidosPasos(&comando), &GetFilaRuidosPasosPorNombre("COMANDO"));
}

TEST_F(CarasPersonajesTest, TheInteractionTestsReadTheRecordsWords)
{
    prueba::JuegoInstalado juego;
    Bicho ventana;
    parametros.accionesPosibles1 = 0x40000000;
    parametros.accionesPosibles2 = 0x10000;
    parametros.accionesPosibles3 = 0x40000;
    parametros.habilidadesPaso = 0x1000000;
    parametros.PonCapacidad(328);  // published by the slipping-through action: passage ability 0x100
    parametros.municionPistola = 12;
    parametros.fachada = 3;
    parametros.ventanaMira = &ventana;
    DatosPersonajeInteraccion datos;
    ASSERT_TRUE(GetServiciosInteraccion().GetDatosPersonaje(&comando, datos));
    EXPECT_EQ(datos.palabraEstado, 0x40000000u);
    EXPECT_EQ(datos.segundaPalabra, 0x10000u);
    EXPECT_EQ(datos.terceraPalabra, 0x40000u);
    EXPECT_EQ(datos.habilidadesPaso, 0x1000100u);
    EXPECT_EQ(datos.armas[ARMA_PISTOLA], 12);
    EXPECT_EQ(datos.armas[ARMA_BAZOOKA], 0);
    // The record names a facade by its identity; the tests read the group of the description the
    // character climbs, and this one climbs none.
    EXPECT_EQ(datos.grupoFachada, -1);
    EXPECT_EQ(datos.ventanaA, &ventana);
    Bicho otro;
    EXPECT_FALSE(GetServiciosInteraccion().GetDatosPersonaje(&otro, datos));
}

TEST_F(CarasPersonajesTest, TheHealthPartReadsTheRecordsNumberedFlags)
{
    prueba::JuegoInstalado juego;
    ServiciosMuerte& s = GetServiciosMuerte();
    // Flag 33 is bit 1 of the second word; flag 26 bit 26 of the first.
    EXPECT_FALSE(s.TieneFlag(&comando, 33));
    parametros.accionesPosibles2 = 0x2;
    EXPECT_TRUE(s.TieneFlag(&comando, 33));
    EXPECT_FALSE(s.TieneFlag(&comando, 26));
    parametros.accionesPosibles1 = 1u << 26;
    EXPECT_TRUE(s.TieneFlag(&comando, 26));
    Bicho soldado;
    EXPECT_FALSE(s.TieneFlag(&soldado, 33));
    EXPECT_EQ(s.GetVoz(&comando), 0);
    // The motors' answers stay with it, and a passenger's seat change is the seats' face's.
    EXPECT_TRUE(s.IsParteLlena("motors"));
    EXPECT_TRUE(s.IsParteLlena("player characters"));
    EXPECT_TRUE(s.IsParteLlena("vehicles"));
    EXPECT_FALSE(s.IsParteLlena("network"));
}

// The groups the player characters fill are filled only while the game is installed; the groups of
// the same faces owned by other parts stay empty.
TEST_F(CarasPersonajesTest, OnlyThePlayerCharactersGroupsAreFilled)
{
    auto vacio = [](const char* cara, const char* grupo) {
        for (const GrupoCara& g : RegistroCaras::GetVacios())
            if (std::strcmp(g.cara, cara) == 0 && std::strcmp(g.grupo, grupo) == 0) return true;
        return false;
    };
    struct Fila {
        const char* cara;
        const char* grupo;
        bool lleno;
    };
    const Fila filas[] = {
        {"ServiciosConsultasBicho", "character data, companion and speeds", true},
        {"ServiciosConsultasBicho", "character ownership per player", true},
        {"ServiciosInteraccion", "the character data a player behaviour lends its bicho", true},
        {"ServiciosInteraccion", "the world's protected list", false},
        {"ServiciosMuerte", "a character's voice", true},
        {"ServiciosMuerte", "the numbered flags of the character data a player behaviour lends", true},
        {"ServiciosMuerte", "the seat of a passenger killed in a vehicle", true},
        {"ServiciosPersonajes", "the second invulnerability switch and the viewers' requests", true},
        {"ServiciosPersonajeBicho", "the suits and pages of a player behaviour", true},
    };
    for (const Fila& f : filas) EXPECT_TRUE(vacio(f.cara, f.grupo)) << f.cara << ": " << f.grupo;
    prueba::JuegoInstalado juego;
    for (const Fila& f : filas) EXPECT_EQ(vacio(f.cara, f.grupo), !f.lleno) << f.cara << ": " << f.grupo;
}

}  // namespace
