#include "Main/Arranque/OpcionesLinea.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Pares = std::vector<std::pair<std::string, std::string>>;

struct CasoLinea {
    const char* linea;
    Pares esperado;  // every record, in command-line order
};

// Records in order, read back through Busca on the names the case expects plus a count.
void CompruebaRegistros(const CasoLinea& caso)
{
    OpcionesLinea opciones;
    ASSERT_EQ(opciones.Lee(caso.linea), 0);
    EXPECT_EQ(opciones.GetNumOpciones(), static_cast<int32_t>(caso.esperado.size())) << caso.linea;
    for (const auto& [nombre, valor] : caso.esperado) {
        const OpcionLinea* opcion = opciones.Busca(nombre.c_str());
        ASSERT_NE(opcion, nullptr) << caso.linea << " : " << nombre;
        EXPECT_EQ(opcion->nombre, nombre) << caso.linea;
        EXPECT_EQ(opcion->valor, valor) << caso.linea << " : " << nombre;
    }
}

TEST(OpcionesLinea, ParsesNamesAndValuesByTheTwoStateScan)
{
    const CasoLinea casos[] = {
        // An option without a value, then one with a one-word value.
        {"-NoDraw -Warp M01", {{"NODRAW", ""}, {"WARP", "M01"}}},
        // A value cannot hold a dash: the text after it is an option of its own, named up to the blank.
        {"-Em mision-dos final", {{"EM", "mision"}, {"DOS", "final"}}},
        // Text before the first dash is ignored.
        {"basura inicial -A 1", {{"A", "1"}}},
        // Two blanks, a word and a blank: the name upper-cased, the word as its value.
        {"-fxfile  fx.grl ", {{"FXFILE", "fx.grl"}}},
        // A dash right after a name ends the name, and what follows is its value; a lone dash
        // names nothing.
        {"-a-b 2 - -c", {{"A", "b 2"}, {"C", ""}}},
        // Blanks inside a value stay; blanks around it go.
        {"-X   uno  dos   ", {{"X", "uno  dos"}}},
        {"", {}},
        {"sin opciones", {}},
    };
    for (const CasoLinea& caso : casos) CompruebaRegistros(caso);
}

TEST(OpcionesLinea, LookUpIgnoresCaseAndTheFirstOccurrenceWins)
{
    OpcionesLinea opciones;
    opciones.Lee("-Warp primera -WARP segunda -warp tercera");
    EXPECT_EQ(opciones.GetNumOpciones(), 3);
    for (const char* nombre : {"warp", "WARP", "wArP"}) {
        const OpcionLinea* opcion = opciones.Busca(nombre);
        ASSERT_NE(opcion, nullptr);
        EXPECT_EQ(opcion->valor, "primera");
    }
    EXPECT_EQ(opciones.Busca("war"), nullptr);
    EXPECT_EQ(opciones.Busca("warpx"), nullptr);
    EXPECT_EQ(opciones.Busca(nullptr), nullptr);
}

TEST(OpcionesLinea, GetOpcionCutsLongWordsAndLeavesUnfilledBuffersAlone)
{
    OpcionesLinea opciones;
    opciones.Lee("-Rolling abcdefghij  kl -Vacia -playername Ana");

    char corto[5] = "????";
    char segundo[8] = "intacto";
    char tercero[8] = "intacto";
    int32_t cuenta = -1;
    ASSERT_EQ(opciones.GetOpcion("rolling", cuenta,
                                 {{corto, sizeof corto}, {segundo, sizeof segundo}, {tercero, sizeof tercero}}),
              0);
    EXPECT_EQ(cuenta, 2);
    EXPECT_STREQ(corto, "abcd");  // cut to size - 1, and the rest of the word skipped
    EXPECT_STREQ(segundo, "kl");  // the next word, not the rest of the first
    EXPECT_STREQ(tercero, "intacto");

    // A null buffer takes no word: the word goes to the next buffer.
    char palabra[8] = {};
    ASSERT_EQ(opciones.GetOpcion("ROLLING", cuenta, {{nullptr, 8}, {palabra, sizeof palabra}}), 0);
    EXPECT_EQ(cuenta, 1);
    EXPECT_STREQ(palabra, "abcdefg");

    // Present without a value: result 0, count 0, buffer untouched.
    char nada[4] = "xyz";
    ASSERT_EQ(opciones.GetOpcion("vacia", cuenta, {{nada, sizeof nada}}), 0);
    EXPECT_EQ(cuenta, 0);
    EXPECT_STREQ(nada, "xyz");

    // Absent: result 1, count 0.
    cuenta = 7;
    EXPECT_EQ(opciones.GetOpcion("ip", cuenta, {{nada, sizeof nada}}), 1);
    EXPECT_EQ(cuenta, 0);
}

TEST(OpcionesLinea, ABufferOfSizeZeroIsNeverWritten)
{
    OpcionesLinea opciones;
    opciones.Lee("-Em palabra");
    char centinela[2] = {'Z', 'Z'};
    int32_t cuenta = -1;
    ASSERT_EQ(opciones.GetOpcion("Em", cuenta, {{centinela, 0}}), 0);
    EXPECT_EQ(cuenta, 0);
    EXPECT_EQ(centinela[0], 'Z');
}

TEST(OpcionesLinea, ReadingAgainReplacesTheRecords)
{
    OpcionesLinea opciones;
    opciones.Lee("-A 1 -B 2");
    opciones.Lee("-C 3");
    EXPECT_EQ(opciones.GetNumOpciones(), 1);
    EXPECT_EQ(opciones.Busca("A"), nullptr);
    ASSERT_NE(opciones.Busca("C"), nullptr);
}

TEST(RutaPrograma, TakesTheFirstWordAndKeepsBlanksOfAQuotedPath)
{
    struct Caso {
        const char* linea;
        const char* ruta;
    } casos[] = {
        {"/opt/juego/brandolar2 -Headless", "/opt/juego/brandolar2"},
        {"\"/home/ana/mis juegos/brandolar2\" -Warp M01", "/home/ana/mis juegos/brandolar2"},
        {"\"/sin/cierre", "/sin/cierre"},
        {"brandolar2", "brandolar2"},
        {"", ""},
    };
    for (const Caso& caso : casos) {
        FijaLineaComandosProceso(caso.linea);
        char ruta[260];
        GetRutaPrograma(ruta, sizeof ruta);
        EXPECT_STREQ(ruta, caso.ruta) << caso.linea;
    }
    FijaLineaComandosProceso("/una/ruta/larga");
    char corta[6];
    GetRutaPrograma(corta, sizeof corta);
    EXPECT_STREQ(corta, "/una/");
}

}  // namespace
