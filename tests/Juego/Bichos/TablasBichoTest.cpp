// The code and name tables of entities: every name comes back from its number and every number
// from its name, and the look-ups keep their first-match and case rules.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Bichos/TablasBicho.h"

namespace {

std::string Minusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

TEST(TablasBicho, KindNamesRoundTripWithTheirCodesInAnyCase)
{
    struct Fila {
        const char* nombre;
        int32_t codigo;
    };
    const Fila kFilas[] = {
#define BRDL_FILA(nombre) {"TPB_" #nombre, TPB_##nombre},
        BRDL_TIPOS_BICHO(BRDL_FILA)
#undef BRDL_FILA
    };
    ASSERT_EQ(std::size(kFilas), 128u);
    for (int32_t i = 0; i < 128; ++i) {
        EXPECT_EQ(kFilas[i].codigo, i);
        EXPECT_EQ(GetCodigoPorNombre(kFilas[i].nombre), i);
        EXPECT_EQ(GetCodigoPorNombre(Minusculas(kFilas[i].nombre).c_str()), i);
    }
    EXPECT_EQ(GetCodigoPorNombre("tpb_Soldado"), 30);
    for (const char* nombre : {"TPB_", "TPB_SOLDADOS", "SOLDADO", "", "TPB_ZERO_MOVIL"})
        EXPECT_EQ(GetCodigoPorNombre(nombre), CODIGO_TIPO_DESCONOCIDO) << nombre;
    EXPECT_EQ(GetCodigoPorNombre(nullptr), CODIGO_TIPO_DESCONOCIDO);
    // The two codes past the named ones are kinds still, below the "no kind" marker.
    EXPECT_LT(CODIGO_COMPOR_TIMON_ZERO_SABOTEABLE, NUM_CODIGOS_TIPO_BICHO);
    EXPECT_GE(CODIGO_COMPOR_ZERO_MOVIL, NUM_NOMBRES_TIPO_BICHO);
}

TEST(TablasBicho, ItemGraphicClassesRoundTripAndHaveNoNamePastTheTable)
{
    for (int32_t i = 0; i < NUM_CLASES_GRAFICO; ++i) {
        const char* nombre = GetNombreClaseGrafico(i);
        ASSERT_NE(nombre, nullptr) << i;
        EXPECT_EQ(GetIndiceClaseGrafico(nombre), i) << nombre;
    }
    EXPECT_EQ(GetIndiceClaseGrafico("cpistola"), 4);
    EXPECT_STREQ(GetNombreClaseGrafico(111), "CMORADO");
    EXPECT_EQ(GetNombreClaseGrafico(112), nullptr);
    EXPECT_EQ(GetNombreClaseGrafico(-1), nullptr);
    EXPECT_EQ(GetIndiceClaseGrafico("CPISTOL"), CLASE_GRAFICO_NINGUNA);
}

TEST(TablasBicho, CompanionGraphics)
{
    const struct {
        int32_t clase, acompanante;
    } kCasos[] = {
        {4, 53},
        {6, 53},
        {7, 51},
        {9, 51},
        {11, 49},
        {12, 49},
        {14, 49},
        {74, 54},
        {61, 50},
        {71, 52},
        {16, 99},
        {32, 99},
        {104, 99},
        {33, 99},
        {42, 99},
        {44, 99},
        {48, 99},
        // No companion, uniforms 43 and 105 among them.
        {10, 112},
        {13, 112},
        {43, 112},
        {105, 112},
        {0, 112},
        {-1, 112},
        {112, 112},
    };
    for (const auto& c : kCasos) EXPECT_EQ(GetClaseGraficoPorCodigo(c.clase), c.acompanante) << c.clase;
}

TEST(TablasBicho, BackpackGridsAreFoundByIndexAndOnlyTheFirstTwoByName)
{
    EXPECT_STREQ(GetNombreGraficoCuadricula(0), "CUADRIC");
    EXPECT_STREQ(GetNombreGraficoCuadricula(1), "CUADPERR");
    EXPECT_STREQ(GetNombreGraficoCuadricula(4), "CUADRIC");
    EXPECT_EQ(GetNombreGraficoCuadricula(5), nullptr);
    EXPECT_EQ(GetGraficoCasillaArma(0), nullptr);
    EXPECT_EQ(GetGraficoCasillaArma(1), nullptr);
    EXPECT_STREQ(GetGraficoCasillaArma(2), "CUADFUSIL");
    EXPECT_STREQ(GetGraficoCasillaArma(3), "CUADPISTOLA");
    EXPECT_STREQ(GetGraficoCasillaArma(4), "CUADBAZOOKA");
    EXPECT_EQ(GetGraficoCasillaArma(-1), nullptr);
    EXPECT_EQ(GetIndiceGraficoCuadricula("CUADRIC"), 0);
    EXPECT_EQ(GetIndiceGraficoCuadricula("cuadperr"), 1);
    EXPECT_EQ(GetIndiceGraficoCuadricula("CUADFUSIL"), GRAFICO_CUADRICULA_NINGUNO);
}

TEST(TablasBicho, AnimationSetsGiveTheirBackpackAndAlternative)
{
    EXPECT_EQ(GetAnimacionPorNombre("Ali1.ani"), nullptr);
    EXPECT_STREQ(GetAnimacionPorNombre("gurka.ani"), "GurkaF.ani");
    EXPECT_STREQ(GetAnimacionPorNombre("GURKASINMANGAS.ANI"), "GurkaSinMangasF.ani");
    EXPECT_EQ(GetAnimacionPorNombre("Gurka"), nullptr);
    const ConjuntoAnimacion* c = BuscaConjuntoAnimacion("alibazokero.ani");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->columnas, 4);
    EXPECT_EQ(c->filas, 6);
    EXPECT_EQ(c->graficoCuadricula, 4);
    EXPECT_EQ(BuscaConjuntoAnimacion("PresoHolan.ani")->graficoCuadricula, 0);
    EXPECT_EQ(BuscaConjuntoAnimacion("TelkFus.ani")->graficoCuadricula, 2);
}

TEST(TablasBicho, NotebookColours)
{
    const struct {
        const char* nombre;
        int32_t codigo;
    } kCasos[] = {{"INDEFINIDO", 0},   {"ALIADO", 1},         {"ALEMAN", 2}, {"aleman", 2},
                  {"ALEMANINUTIL", 3}, {"ALEMANATONTADO", 4}, {"ANIMAL", 5}, {"OBJETO", 6},
                  {"DEPENDEBANDO", 8}, {"PARPADEO", -1},      {"", -1}};
    for (const auto& c : kCasos) EXPECT_EQ(GetColorLibretaPorNombre(c.nombre), c.codigo) << c.nombre;
}

}  // namespace
