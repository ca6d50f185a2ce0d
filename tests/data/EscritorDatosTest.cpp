#include "data/EscritorDatos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Texto(EscritorDatos& escritor) { return escritor.GetTexto(); }

TEST(EscritorDatos, BloqueAnonimoConUnValor)
{
    EscritorDatos e;
    ASSERT_EQ(e.Inicia(), 0);
    e.AbreBloqueAnonimo();
    e.EscribeInt(5, "NIVEL");
    e.CierraBloque();
    EXPECT_EQ(Texto(e), "[\r\n  .NIVEL 5\r\n]\r\n");
}

TEST(EscritorDatos, BloqueConNombreIndentaLosMiembros)
{
    EscritorDatos e;
    e.Inicia();
    e.AbreBloqueAnonimo();
    e.AbreBloque("SONIDOS", 0);
    e.EscribeFloat(1.0f, "VOLGENERAL");
    e.AbreBloque("L", 1);
    e.EscribeCadena("X", nullptr);
    e.CierraLista();
    e.CierraBloque();
    e.CierraBloque();
    EXPECT_EQ(Texto(e), "[\r\n"
                        "  .SONIDOS\r\n"
                        "  [\r\n"
                        "    .VOLGENERAL 1.000000\r\n"
                        "    .L\r\n"
                        "    (\r\n"
                        "      X\r\n"
                        "    )\r\n"
                        "  ]\r\n"
                        "]\r\n");
}

TEST(EscritorDatos, FormasDeLosValores)
{
    struct Caso {
        void (*escribe)(EscritorDatos&);
        const char* esperado;
    };
    const Caso casos[] = {
        {[](EscritorDatos& e) { e.EscribeBool(256, "B"); }, ".B 0\r\n"},
        {[](EscritorDatos& e) { e.EscribeBool(1, "B"); }, ".B 1\r\n"},
        {[](EscritorDatos& e) { e.EscribeInt(-17, nullptr); }, "-17\r\n"},
        {[](EscritorDatos& e) { e.EscribeFloat(-2.5f, "F"); }, ".F -2.500000\r\n"},
        {[](EscritorDatos& e) { e.EscribeCadenaEntreComillas("a b", "S"); }, ".S \"a b\"\r\n"},
        {[](EscritorDatos& e) { e.EscribeLinea("# hola"); }, "# hola\r\n"},
        {[](EscritorDatos& e) { e.EscribeTexto("abc"); }, "abc"},
        {[](EscritorDatos& e) { e.EscribeTextoSeguro("MISION_1", "MIS"); }, ".MIS MISION_1\r\n"},
        {[](EscritorDatos& e) { e.EscribeTextoSeguro("La Mision", "MIS"); }, ".MIS \"La Mision\"\r\n"},
        {[](EscritorDatos& e) { e.EscribeTextoSeguro("", "MIS"); }, ".MIS \"\"\r\n"},
        {[](EscritorDatos& e) { e.EscribeTextoSeguro("MACRO", nullptr); }, "\"MACRO\"\r\n"},
    };
    for (const Caso& caso : casos) {
        EscritorDatos e;
        e.Inicia();
        caso.escribe(e);
        EXPECT_EQ(Texto(e), caso.esperado);
    }
}

TEST(EscritorDatos, TextoSeguroQuitaLoQueNoPuedeLeerse)
{
    EscritorDatos e;
    e.Inicia();
    EXPECT_FALSE(e.EscribeTextoSeguro("di \"hola\"\r\n", "T"));
    EXPECT_EQ(Texto(e), ".T \"di hola\"\r\n");
    e.Inicia();
    EXPECT_FALSE(e.EscribeTextoSeguro(std::string(300, 'a').c_str(), "T"));
    EXPECT_EQ(Texto(e), ".T \"" + std::string(255, 'a') + "\"\r\n");
}

TEST(EscritorDatos, EntreComillasSeCortaA1023)
{
    EscritorDatos e;
    e.Inicia();
    e.EscribeCadenaEntreComillas(std::string(2000, 'x').c_str(), nullptr);
    EXPECT_EQ(Texto(e), "\"" + std::string(1022, 'x') + "\r\n");
}

TEST(EscritorDatos, CrecePorPasosSinPerderTexto)
{
    EscritorDatos e;
    e.Inicia();
    EXPECT_EQ(e.GetCapacidad(), 20480u);
    std::string esperado;
    for (int i = 0; i < 5000; ++i) {
        e.EscribeInt(i, "N");
        esperado += ".N " + std::to_string(i) + "\r\n";
    }
    ASSERT_GT(esperado.size(), 20480u * 2);
    EXPECT_EQ(e.GetCapacidad() % 20480u, 0u);
    EXPECT_GT(e.GetCapacidad(), e.GetLongitud());
    EXPECT_EQ(Texto(e), esperado);
}

TEST(EscritorDatos, ProfundidadLimitada)
{
    EscritorDatos e;
    e.Inicia();
    e.CierraBloque();
    e.CierraLista();
    EXPECT_EQ(e.GetProfundidad(), 0);
    EXPECT_EQ(Texto(e), "]\r\n)\r\n");

    e.Reinicia();
    for (int i = 0; i < 300; ++i) e.AbreListaAnonima();
    EXPECT_EQ(e.GetProfundidad(), 255);
    e.EscribeInt(1, nullptr);
    const std::string texto = Texto(e);
    EXPECT_EQ(texto.substr(texto.size() - 513), std::string(510, ' ') + "1\r\n");
}

TEST(EscritorDatos, SinIniciarEscribeIgual)
{
    EscritorDatos e;
    EXPECT_STREQ(e.GetTexto(), "");
    e.EscribeInt(3, "A");
    EXPECT_EQ(Texto(e), ".A 3\r\n");
    e.Libera();
    EXPECT_STREQ(e.GetTexto(), "");
}

}  // namespace
