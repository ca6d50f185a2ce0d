#include "Main/Arranque/OrdenesPrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Comun/IdTiposOrden.h"

namespace {

using C = ClaseEntradaOrdenes;

struct CasoBueno {
    const char* linea;
    int32_t tick;
    C clase;
    const char* bicho;
    int32_t numero;
    bool conPunto;
    float x, y;
    const char* otro;
    uint32_t codigo;
};

TEST(OrdenesPrueba, ReadsEachKindOfEntryWithItsParameters)
{
    const CasoBueno casos[] = {
        {"0 ORDEN Comando V_VETE_A_PUNTO 625 1290", 0, C::ORDEN, "Comando", V_VETE_A_PUNTO, true, 625.0f, 1290.0f, "",
         0},
        {"12 ORDEN Comando V_VETE_A_PUNTO -3.5 1e2", 12, C::ORDEN, "Comando", V_VETE_A_PUNTO, true, -3.5f, 100.0f, "",
         0},
        {"7 ORDEN Comando V_SUMERGETE", 7, C::ORDEN, "Comando", V_SUMERGETE, false, 0, 0, "", 0},
        {"\t40  ORDEN   Comando V_USA_ESCALA\tEscalaEdificio  ", 40, C::ORDEN, "Comando", V_USA_ESCALA, false, 0, 0,
         "EscalaEdificio", 0},
        {"720 ORDEN ESPIA V_DISPARA_RIFLE_A_DUMMY Comando", 720, C::ORDEN, "ESPIA", V_DISPARA_RIFLE_A_DUMMY, false, 0,
         0, "Comando", 0},
        {"1000000 EVENTO Maquinista 33 Vagoneta", 1000000, C::EVENTO, "Maquinista", 33, false, 0, 0, "Vagoneta", 0},
        {"40 EVENTO Comando 5 35", 40, C::EVENTO, "Comando", 5, false, 0, 0, "", 0},
        {"120 EVENTO PATRULLA_RIO_1_0 146", 120, C::EVENTO, "PATRULLA_RIO_1_0", 146, false, 0, 0, "", 0},
        {"10 EVENTO PuertaGaraje 227", 10, C::EVENTO, "PuertaGaraje", 227, false, 0, 0, "", 0},
        {"400 EVENTO PATRULLA_RIO_1_0 148 PATRULLA_RIO_0_0", 400, C::EVENTO, "PATRULLA_RIO_1_0", 148, false, 0, 0,
         "PATRULLA_RIO_0_0", 0},
        {"300 MISION SIGU", 300, C::MISION, "", 0, false, 0, 0, "", 0x53494755u},
        {"3 MISION A", 3, C::MISION, "", 0, false, 0, 0, "", 0x41000000u},
        {"5 ORDEN Comando V_VETE_A_PUNTO 1 2\r", 5, C::ORDEN, "Comando", V_VETE_A_PUNTO, true, 1.0f, 2.0f, "", 0},
        {"8 PATRULLA PATRULLA_RIO MARCHA 1250 430", 8, C::PATRULLA, "PATRULLA_RIO", 0, true, 1250.0f, 430.0f, "", 0},
        {"9 PATRULLA PATRULLA_RIO RODEA 1100.5 -4 CORRIENDO", 9, C::PATRULLA, "PATRULLA_RIO", 0, true, 1100.5f, -4.0f,
         "", 0},
    };
    for (const CasoBueno& caso : casos) {
        SCOPED_TRACE(caso.linea);
        std::vector<EntradaOrdenes> entradas;
        std::string error;
        ASSERT_TRUE(LeeEntradasOrdenes(caso.linea, entradas, error)) << error;
        ASSERT_EQ(entradas.size(), 1u);
        const EntradaOrdenes& e = entradas[0];
        EXPECT_EQ(e.linea, 1);
        EXPECT_EQ(e.tick, caso.tick);
        EXPECT_EQ(e.clase, caso.clase);
        EXPECT_EQ(e.bicho, caso.bicho);
        EXPECT_EQ(e.numero, caso.numero);
        EXPECT_EQ(e.conPunto, caso.conPunto);
        EXPECT_FLOAT_EQ(e.x, caso.x);
        EXPECT_FLOAT_EQ(e.y, caso.y);
        EXPECT_EQ(e.otro, caso.otro);
        EXPECT_EQ(e.codigo, caso.codigo);
        EXPECT_EQ(e.corriendo, std::string(caso.linea).find("CORRIENDO") != std::string::npos);
    }
    // A patrol's two commands.
    std::vector<EntradaOrdenes> entradas;
    std::string error;
    ASSERT_TRUE(LeeEntradasOrdenes("1 PATRULLA P MARCHA 0 0\n2 PATRULLA P RODEA 0 0\n", entradas, error)) << error;
    ASSERT_EQ(entradas.size(), 2u);
    EXPECT_EQ(entradas[0].mando, MandoPatrulla::MARCHA);
    EXPECT_EQ(entradas[1].mando, MandoPatrulla::RODEA);
}

// Orders with two points (a ledge to climb, a fence to vault with its points either side), and a
// trailing CORRIENDO that gives any order running: it is no parameter, and nothing may follow it.
TEST(OrdenesPrueba, TwoPointOrdersAndRunning)
{
    const struct {
        const char* linea;
        bool corriendo, dosPuntos;
        float x, y, x2, y2;
        const char* otro;
    } casos[] = {
        {"9 ORDEN Comando V_VETE_A_PUNTO 1 2 CORRIENDO", true, false, 1, 2, 0, 0, ""},
        {"9 ORDEN Comando V_SUMERGETE CORRIENDO", true, false, 0, 0, 0, 0, ""},
        {"9 ORDEN Comando V_USA_ESCALA EscalaEdificio CORRIENDO", true, false, 0, 0, 0, 0, "EscalaEdificio"},
        {"9 ORDEN Comando V_VETE_A_PUNTO 1 2", false, false, 1, 2, 0, 0, ""},
        {"9 ORDEN Comando V_ENCARAMATE 2730 1340 2730 1310", false, true, 2730, 1340, 2730, 1310, ""},
        {"9 ORDEN Comando V_SALTA_VALLA VallaMadera 1 2 3 4 CORRIENDO", true, true, 1, 2, 3, 4, "VallaMadera"},
        // The backpack order goes with or without the character it opens.
        {"9 ORDEN Comando V_ABRE_INVENTARIO", false, false, 0, 0, 0, 0, ""},
        {"9 ORDEN Comando V_ABRE_INVENTARIO Guardia1", false, false, 0, 0, 0, 0, "Guardia1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea);
        std::vector<EntradaOrdenes> entradas;
        std::string error;
        ASSERT_TRUE(LeeEntradasOrdenes(caso.linea, entradas, error)) << error;
        ASSERT_EQ(entradas.size(), 1u);
        const EntradaOrdenes& e = entradas[0];
        EXPECT_EQ(e.corriendo, caso.corriendo);
        EXPECT_EQ(e.conDosPuntos, caso.dosPuntos);
        EXPECT_FLOAT_EQ(e.x, caso.x);
        EXPECT_FLOAT_EQ(e.y, caso.y);
        EXPECT_FLOAT_EQ(e.x2, caso.x2);
        EXPECT_FLOAT_EQ(e.y2, caso.y2);
        EXPECT_EQ(e.otro, caso.otro);
    }
}

// Loading an explosive on a trip wire names the carried item, the wire and the point to load it
// from.
TEST(OrdenesPrueba, ATrapLoadingNamesTheItemTheTrapAndAPoint)
{
    std::vector<EntradaOrdenes> entradas;
    std::string error;
    ASSERT_TRUE(LeeEntradasOrdenes("7 ORDEN COMANDO V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE GranadasComando Cable 1480 830",
                                   entradas, error))
        << error;
    ASSERT_EQ(entradas.size(), 1u);
    EXPECT_EQ(entradas[0].otro, "GranadasComando");
    EXPECT_EQ(entradas[0].objetivo, "Cable");
    EXPECT_TRUE(entradas[0].conPunto);
    EXPECT_FLOAT_EQ(entradas[0].x, 1480.0f);
    EXPECT_FLOAT_EQ(entradas[0].y, 830.0f);
}

// Facade orders: climbing one takes its number and the point at its foot, moving on or off one
// its number and a point on it, height included. A number that is no count, or a point short of
// a coordinate, is refused.
TEST(OrdenesPrueba, FacadeOrdersTakeTheFacadeAndAPoint)
{
    const struct {
        const char* linea;
        int32_t fachada;
        float x, y, z;
    } buenos[] = {
        {"9 ORDEN Comando V_TREPA_PARED 3 1885 1785", 3, 1885, 1785, 0},
        {"9 ORDEN Comando V_TREPA_PARED 1 1835 1620 CORRIENDO", 1, 1835, 1620, 0},
        {"9 ORDEN Comando V_MUEVETE_POR_PARED 2 1920 1740 105.5", 2, 1920, 1740, 105.5f},
        {"9 ORDEN Comando V_SAL_DE_FACHADA 3 1885 1770 300", 3, 1885, 1770, 300},
    };
    for (const auto& caso : buenos) {
        SCOPED_TRACE(caso.linea);
        std::vector<EntradaOrdenes> entradas;
        std::string error;
        ASSERT_TRUE(LeeEntradasOrdenes(caso.linea, entradas, error)) << error;
        ASSERT_EQ(entradas.size(), 1u);
        EXPECT_EQ(entradas[0].fachada, caso.fachada);
        EXPECT_FLOAT_EQ(entradas[0].x, caso.x);
        EXPECT_FLOAT_EQ(entradas[0].y, caso.y);
        EXPECT_FLOAT_EQ(entradas[0].z, caso.z);
    }
    const struct {
        const char* linea;
        const char* motivo;
    } malos[] = {
        {"9 ORDEN Comando V_TREPA_PARED 1835 1620", "takes a facade and the point at its foot"},
        {"9 ORDEN Comando V_TREPA_PARED -1 1835 1620", "takes a facade and the point at its foot"},
        {"9 ORDEN Comando V_TREPA_PARED uno 1835 1620", "takes a facade and the point at its foot"},
        {"9 ORDEN Comando V_TREPA_PARED 1 1835 1620 0", "takes a facade and the point at its foot"},
        {"9 ORDEN Comando V_MUEVETE_POR_PARED 2 1920 1740", "takes a facade and a point on it"},
        {"9 ORDEN Comando V_MUEVETE_POR_PARED 2 1920 1740 nan", "takes a facade and a point on it"},
        {"9 ORDEN Comando V_MUEVETE_POR_PARED 99999999999999 1920 1740 1", "takes a facade and a point on it"},
    };
    for (const auto& caso : malos) {
        SCOPED_TRACE(caso.linea);
        std::vector<EntradaOrdenes> entradas;
        std::string error;
        EXPECT_FALSE(LeeEntradasOrdenes(caso.linea, entradas, error));
        EXPECT_NE(error.find(caso.motivo), std::string::npos) << error;
        EXPECT_TRUE(entradas.empty());
    }
    // Without a loaded world the facade it names is not there: refused with the line.
    std::vector<EntradaOrdenes> entradas;
    std::string error;
    ASSERT_TRUE(LeeEntradasOrdenes("1 ORDEN Comando V_MUEVETE_POR_PARED 2 1920 1740 100", entradas, error));
    EXPECT_FALSE(EnviaEntradaOrdenes(entradas[0], error));
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
}

// Every bad line is refused with its number and what is wrong with it, and nothing of the file is
// kept; the lines before it (comments, blanks, good entries) are counted.
TEST(OrdenesPrueba, RefusesABadLineNamingItAndWhy)
{
    struct CasoMalo {
        const char* linea;
        const char* motivo;
    };
    const CasoMalo casos[] = {
        {"ORDEN Comando V_SUMERGETE", "'ORDEN' is not a tick"},
        {"-1 ORDEN Comando V_SUMERGETE", "is not a tick"},
        {"1000001 ORDEN Comando V_SUMERGETE", "is not a tick"},
        {"99999999999999999999 MISION SIGU", "is not a tick"},
        {"1x ORDEN Comando V_SUMERGETE", "is not a tick"},
        {"5", "a tick with nothing to send"},
        {"5 orden Comando V_SUMERGETE", "is not ORDEN, EVENTO, MISION, PATRULLA, MOTOR or MOCHILA"},
        {"5 SALTA Comando", "is not ORDEN, EVENTO, MISION, PATRULLA, MOTOR or MOCHILA"},
        {"5 ORDEN Comando", "takes a bicho and an order"},
        {"5 ORDEN Comando V_NO_EXISTE", "unknown order 'V_NO_EXISTE'"},
        {"5 ORDEN Comando V_SUMERGETE 1 2", "V_SUMERGETE takes no parameter"},
        {"5 ORDEN Comando V_VETE_A_PUNTO", "takes a point"},
        {"5 ORDEN Comando V_VETE_A_PUNTO 10", "takes a point"},
        {"5 ORDEN Comando V_VETE_A_PUNTO 10 y", "takes a point"},
        {"5 ORDEN Comando V_VETE_A_PUNTO 10 nan", "takes a point"},
        {"5 ORDEN Comando V_VETE_A_PUNTO 10 1e50", "takes a point"},
        {"5 ORDEN Comando V_VETE_A_PUNTO 1 2 3", "takes a point"},
        {"5 ORDEN Comando V_USA_ESCALA", "takes a bicho"},
        {"5 ORDEN ESPIA V_DISPARA_RIFLE_A_DUMMY", "takes the bicho whose dummy it aims at"},
        {"5 ORDEN ESPIA V_DISPARA_PISTOLA_A_DUMMY Comando Barril", "takes the bicho whose dummy it aims at"},
        {"5 ORDEN ESPIA V_DISPARA_RIFLE_A_DUMMY 100 200", "takes the bicho whose dummy it aims at"},
        {"5 ORDEN Comando V_VETE_A_PUNTO CORRIENDO", "takes a point"},
        {"5 ORDEN Comando V_VETE_A_PUNTO 1 2 CORRIENDO CORRIENDO", "takes a point"},
        {"5 ORDEN Comando CORRIENDO", "unknown order 'CORRIENDO'"},
        {"5 ORDEN Comando V_ENCARAMATE 1 2 3", "takes two points"},
        {"5 ORDEN Comando V_ENCARAMATE 1 2 3 inf", "takes two points"},
        {"5 ORDEN Comando V_SALTA_VALLA 1 2 3 4", "takes a fence and the points either side of it"},
        {"5 ORDEN Comando V_SALTA_VALLA VallaMadera 1 2 3 4 5", "takes a fence and the points either side of it"},
        {"5 ORDEN Comando V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE MinaComando 1 2", "takes an item, a trap and a point"},
        {"5 ORDEN Comando V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE MinaComando Cable 1", "takes an item, a trap and a point"},
        {"5 EVENTO Maquinista 33 Vagoneta CORRIENDO", "takes another bicho"},
        {"5 ORDEN Comando V_LANZA_EVENTO", "takes parameters a recorded run cannot give"},
        {"5 ORDEN RATERO V_GOLPEA_PARED", "takes a point by a wall: x y"},
        {"5 ORDEN RATERO V_GOLPEA_PARED 930", "takes a point by a wall"},
        {"5 ORDEN RATERO V_GOLPEA_PARED 930 375 1", "takes a point by a wall"},
        {"5 ORDEN RATERO V_GOLPEA_PARED 930 inf", "takes a point by a wall"},
        {"5 ORDEN RATERO V_PEGATE_A_PARED Tapia 930 375", "takes a point by a wall"},
        {"5 ORDEN ComandoConUnNombreDeMasDeTreintaYUnCaracteres V_SUMERGETE", "is not a bicho name"},
        {"5 EVENTO Maquinista 33", "takes another bicho"},
        {"5 EVENTO Maquinista 33 Vagoneta Otra", "takes another bicho"},
        {"5 EVENTO Maquinista 6 Vagoneta", "event 6 cannot be sent"},
        {"5 EVENTO Comando 5", "event 5 takes a damage (1 to 100000)"},
        {"5 EVENTO Comando 5 0", "event 5 takes a damage"},
        {"5 EVENTO Comando 5 100001", "event 5 takes a damage"},
        {"5 EVENTO Comando 5 Vagoneta", "event 5 takes a damage"},
        {"5 EVENTO Comando 5 40 40", "event 5 takes a damage"},
        {"5 EVENTO Guardia 146 Comando", "event 146 takes nothing more"},
        {"5 EVENTO PuertaGaraje 226 Comando", "event 226 takes nothing more"},
        {"5 EVENTO Guardia 148", "takes another bicho"},
        {"5 EVENTO PATRULLA_RIO_S 186 Vagoneta", "event 186 takes nothing more"},
        {"5 EVENTO Maquinista treinta Vagoneta", "is not an event number"},
        {"5 EVENTO Maquinista 4294967329 Vagoneta", "is not an event number"},
        {"5 MISION", "MISION takes one mission event code"},
        {"5 MISION SIGUE", "is not a mission event code"},
        {"5 MISION SI GU", "MISION takes one mission event code"},
        {"5 PATRULLA PATRULLA_RIO", "PATRULLA takes a patrol, MARCHA or RODEA and a point"},
        {"5 PATRULLA PATRULLA_RIO MARCHA 1", "PATRULLA takes a patrol"},
        {"5 PATRULLA PATRULLA_RIO MARCHA 1 2 3", "PATRULLA takes a patrol"},
        {"5 PATRULLA PATRULLA_RIO MARCHA 1 nan", "PATRULLA takes a patrol"},
        {"5 PATRULLA PATRULLA_RIO SALTA 1 2", "PATRULLA takes a patrol"},
        {"5 PATRULLA PATRULLA_RIO RODEA 1 2 CORRIENDO CORRIENDO", "PATRULLA takes a patrol"},
        {"5 PATRULLA ComandoConUnNombreDeMasDeTreintaYUnCaracteres MARCHA 1 2", "PATRULLA takes a patrol"},
        {"5 MOTOR Jeep 1380 120", "MOTOR takes a bicho, then a point or ADELANTE"},
        {"5 MOTOR Jeep 1380 120 5.7 CORRIENDO", "MOTOR takes a bicho, then a point or ADELANTE"},
        {"5 MOTOR Jeep 1380 y 5.7", "MOTOR takes a bicho, then a point or ADELANTE"},
        {"5 MOTOR Jeep 1380 120 0", "and a speed (above 0, up to 100)"},
        {"5 MOTOR Jeep 1380 120 -2", "MOTOR takes a bicho"},
        {"5 MOTOR Jeep 1380 120 100.5", "MOTOR takes a bicho"},
        {"5 MOTOR Jeep 1380 120 nan", "MOTOR takes a bicho"},
        {"5 MOTOR Jeep inf 120 5", "MOTOR takes a bicho"},
        {"5 MOTOR ComandoConUnNombreDeMasDeTreintaYUnCaracteres 1 2 3", "MOTOR takes a bicho"},
        {"5 MOTOR Nutria ADELANTE 0 3", "ticks (1 to 1000000)"},
        {"5 MOTOR Nutria ADELANTE 1000001 3", "MOTOR takes a bicho"},
        {"5 MOTOR Nutria ADELANTE 2.5 3", "MOTOR takes a bicho"},
        {"5 MOTOR Nutria ADELANTE 110", "MOTOR takes a bicho"},
        {"5 MOCHILA Comando", "MOCHILA takes a bicho and an item"},
        {"5 MOCHILA Comando Minas Granadas", "MOCHILA takes a bicho and an item"},
        {"5 MOCHILA Comando ComandoConUnNombreDeMasDeTreintaYUnCaracteres", "MOCHILA takes a bicho and an item"},
        {"5 MOTOR Nutria ADELANTE 110 0", "MOTOR takes a bicho"},
        {"5 MOTOR Nutria ATRAS 110 3", "MOTOR takes a bicho"},
    };
    for (const CasoMalo& caso : casos) {
        SCOPED_TRACE(caso.linea);
        const std::string texto =
            std::string("# a recorded run\r\n\r\n1 MISION SIGU\r\n   \r\n") + caso.linea + "\r\n2 MISION VUEL\r\n";
        std::vector<EntradaOrdenes> entradas;
        std::string error;
        EXPECT_FALSE(LeeEntradasOrdenes(texto, entradas, error));
        EXPECT_EQ(error.rfind("line 5: ", 0), 0u) << error;
        EXPECT_NE(error.find(caso.motivo), std::string::npos) << error;
        EXPECT_TRUE(entradas.empty());
    }
}

// A motor asked to move takes the point and the speed as given, up to the largest speed; one
// taken in hand takes the ticks it is held for and the speed.
TEST(OrdenesPrueba, AMotorLineTakesAPointAndASpeed)
{
    std::vector<EntradaOrdenes> entradas;
    std::string error;
    ASSERT_TRUE(LeeEntradasOrdenes("3 MOTOR Jeep 1380 120.5 5.7\n4 MOTOR Nutria -10 1e3 100\n"
                                   "5 MOTOR Nutria ADELANTE 110 3\n6 MOTOR Nutria ADELANTE 1000000 0.5\n",
                                   entradas, error))
        << error;
    ASSERT_EQ(entradas.size(), 4u);
    const struct {
        int32_t tick;
        const char* bicho;
        float x, y, velocidad;
        int32_t ticksMano;
    } esperadas[] = {{3, "Jeep", 1380.0f, 120.5f, 5.7f, 0},
                     {4, "Nutria", -10.0f, 1000.0f, 100.0f, 0},
                     {5, "Nutria", 0.0f, 0.0f, 3.0f, 110},
                     {6, "Nutria", 0.0f, 0.0f, 0.5f, 1000000}};
    for (size_t i = 0; i < 4; ++i) {
        const EntradaOrdenes& e = entradas[i];
        EXPECT_EQ(e.clase, ClaseEntradaOrdenes::MOTOR) << i;
        EXPECT_EQ(e.tick, esperadas[i].tick) << i;
        EXPECT_EQ(e.bicho, esperadas[i].bicho) << i;
        EXPECT_EQ(e.ticksMano, esperadas[i].ticksMano) << i;
        EXPECT_EQ(e.conPunto, esperadas[i].ticksMano == 0) << i;
        EXPECT_FLOAT_EQ(e.x, esperadas[i].x) << i;
        EXPECT_FLOAT_EQ(e.y, esperadas[i].y) << i;
        EXPECT_FLOAT_EQ(e.velocidad, esperadas[i].velocidad) << i;
        EXPECT_FALSE(e.corriendo) << i;
    }
}

// Entries are sent in the order of their ticks; those of one tick in the file's order. Comments
// (also indented), blank lines and line ends of every kind are skipped, and the line numbers kept.
TEST(OrdenesPrueba, OrdersEntriesByTickKeepingTheFileOrderWithinATick)
{
    const std::string texto = "20 MISION C\n"
                              "  # indented comment\n"
                              "10 MISION A\r\n"
                              "\n"
                              "20 MISION D\n"
                              "#5 MISION X\n"
                              "10 MISION B";
    std::vector<EntradaOrdenes> entradas;
    std::string error;
    ASSERT_TRUE(LeeEntradasOrdenes(texto, entradas, error)) << error;
    ASSERT_EQ(entradas.size(), 4u);
    const struct {
        int32_t tick, linea;
        char codigo;
    } esperadas[] = {{10, 3, 'A'}, {10, 7, 'B'}, {20, 1, 'C'}, {20, 5, 'D'}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(entradas[i].tick, esperadas[i].tick) << i;
        EXPECT_EQ(entradas[i].linea, esperadas[i].linea) << i;
        EXPECT_EQ(entradas[i].codigo, uint32_t(uint8_t(esperadas[i].codigo)) << 24) << i;
    }
    EXPECT_TRUE(LeeEntradasOrdenes("", entradas, error));
    EXPECT_TRUE(entradas.empty());
}

// Without a loaded world, every entry that names a bicho is refused with its line; nothing is
// sent and nothing breaks.
TEST(OrdenesPrueba, AnEntryForAMissionThatIsNotThereIsRefusedWithItsLine)
{
    std::vector<EntradaOrdenes> entradas;
    std::string error;
    ASSERT_TRUE(
        LeeEntradasOrdenes("1 ORDEN Comando V_VETE_A_PUNTO 1 2\n2 EVENTO Maquinista 33 Vagoneta\n3 MISION SIGU\n"
                           "4 PATRULLA PATRULLA_RIO RODEA 1 2\n5 ORDEN RATERO V_GOLPEA_PARED 930 375 CORRIENDO\n"
                           "6 MOTOR Jeep 1380 120 5.7\n7 MOTOR Nutria ADELANTE 10 3\n"
                           "8 ORDEN ESPIA V_DISPARA_RIFLE_A_DUMMY Comando\n9 MOCHILA COMANDO Minas\n",
                           entradas, error));
    ASSERT_EQ(entradas.size(), 9u);
    EXPECT_EQ(entradas[8].clase, ClaseEntradaOrdenes::MOCHILA);
    EXPECT_EQ(entradas[8].bicho, "COMANDO");
    EXPECT_EQ(entradas[8].otro, "Minas");
    EXPECT_TRUE(entradas[4].conPunto && entradas[4].corriendo);
    EXPECT_FLOAT_EQ(entradas[4].x, 930.0f);
    EXPECT_FLOAT_EQ(entradas[4].y, 375.0f);
    for (const EntradaOrdenes& e : entradas) {
        EXPECT_FALSE(EnviaEntradaOrdenes(e, error));
        EXPECT_EQ(error.rfind("line " + std::to_string(e.linea) + ": ", 0), 0u) << error;
    }
}

}  // namespace
