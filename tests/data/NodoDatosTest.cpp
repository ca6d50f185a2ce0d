#include "base/ArrayPuntos.h"
#include "data/BufferTexto.h"
#include "data/FicheroDatos.h"
#include "data/NodosTexto.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<FicheroDatosTexto> Lee(const char* texto)
{
    auto fichero = std::make_unique<FicheroDatosTexto>();
    EXPECT_EQ(fichero->LeeTexto(texto, nullptr), 0) << texto;
    return fichero;
}

TEST(NodoDatos, MembersOfTheWrongShapeReadAsZeroOrEmpty)
{
    const auto fichero = Lee("[ .B [ .X 1 ] .L ( 1 2 ) .N 2.5 .T hola ]");
    const NodoDatos& raiz = *fichero->GetRaiz();
    EXPECT_EQ(raiz.GetInt("B", 7), 0);
    EXPECT_EQ(raiz.GetFloat("B", 7.0f), 0.0f);
    char texto[16] = "sin tocar";
    raiz.GetCadena("B", texto, sizeof texto, "def");
    EXPECT_STREQ(texto, "");
    char nombre[32] = "sin tocar";
    raiz.GetNombre("B", nombre, "def");
    EXPECT_STREQ(nombre, "sin tocar");
    float vector[3] = {9, 9, 9};
    raiz.GetVector3("L", vector, 1, 2, 3);
    EXPECT_EQ(vector[0] + vector[1] + vector[2], 0.0f);
    raiz.GetVector3("NADA", vector, 1, 2, 3);
    EXPECT_EQ(vector[2], 3.0f);
    int32_t par[2] = {};
    raiz.GetParEnteros("L", par, 5, 6);
    EXPECT_EQ(par[0], 1);
    EXPECT_EQ(par[1], 2);
    EXPECT_EQ(raiz.GetInt("N", 0), 2);
    EXPECT_EQ(raiz.GetFloat("N", 0), 2.5f);
    EXPECT_EQ(raiz.GetInt("T", 3), 0);
}

TEST(NodoDatos, DefaultsAndFlags)
{
    const auto fichero = Lee("[ .SI 1 .NO 0 .TRUE TRUE .N 12abc ]");
    const NodoDatos& raiz = *fichero->GetRaiz();
    EXPECT_TRUE(raiz.GetBool("SI", false));
    EXPECT_FALSE(raiz.GetBool("NO", true));
    EXPECT_FALSE(raiz.GetBool("TRUE", true)) << "a word that is no number reads false";
    EXPECT_TRUE(raiz.GetBool("FALTA", true));
    int32_t flag = -1;
    EXPECT_EQ(raiz.GetEntero("N", &flag, 5), 12);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(raiz.GetEntero("FALTA", &flag, 5), 5);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(raiz.GetFloatFlag("FALTA", &flag, 1.5f), 1.5f);
    EXPECT_EQ(flag, 1);
    char corto[5];
    raiz.GetCadenaFlag("FALTA", corto, sizeof corto, &flag, "muy largo");
    EXPECT_STREQ(corto, "muy ");
    EXPECT_EQ(flag, 1);
    char nombre[32];
    raiz.GetNombre("FALTA", nombre, nullptr);
    EXPECT_STREQ(nombre, "");
    raiz.GetNombre("FALTA", nombre, "0123456789012345678901234567890123456789");
    EXPECT_EQ(std::strlen(nombre), 31u);
}

TEST(NodoDatos, DuplicatedTextsShareTheEmptyText)
{
    const auto fichero = Lee("[ .T hola .V \"\" ]");
    const NodoDatos& raiz = *fichero->GetRaiz();
    char* texto = nullptr;
    raiz.GetCadenaDuplicada("T", &texto, "def");
    EXPECT_STREQ(texto, "hola");
    raiz.GetCadenaDuplicada("V", &texto, "def");
    EXPECT_EQ(texto, g_CadenaVacia);
    raiz.GetCadenaDuplicada("FALTA", &texto, "def");
    EXPECT_STREQ(texto, "def");
    raiz.GetCadenaDuplicada("FALTA", &texto, nullptr);
    EXPECT_EQ(texto, g_CadenaVacia);
    raiz.GetHijo("T")->ComoNombreDuplicado(&texto);
    EXPECT_STREQ(texto, "hola");
    LiberaTextoDuplicado(texto);
    EXPECT_EQ(texto, nullptr);
}

TEST(NodoDatos, AnglesInDegreesBecomeBinaryAngles)
{
    const struct {
        const char* grados;
        uint32_t angulo;
    } casos[] = {{"90", 1u << 30},  {"450", 1u << 30}, {"360", 0u}, {"-90", 3u << 30},
                 {"180", 1u << 31}, {"1e30", 0u},      {"nan", 0u}};
    for (const auto& caso : casos) {
        const auto fichero = Lee(caso.grados);
        if (std::strcmp(caso.grados, "1e30") == 0) {
            fichero->GetRaiz()->ComoAngulo();  // any value: it must not overflow
            continue;
        }
        EXPECT_EQ(fichero->GetRaiz()->ComoAngulo(), caso.angulo) << caso.grados;
    }
}

TEST(NodoDatos, PolygonFromVertices)
{
    const auto fichero = Lee("[ .VERTICES ( ( 1 2 ) ( 3 ) ( 5 6 ) ) ]");
    ArrayPuntos puntos;
    fichero->GetRaiz()->GetPoligono(puntos);
    ASSERT_EQ(puntos.cuenta, 3u);
    EXPECT_EQ(puntos.puntos[0], (Punto2D{1, 2}));
    EXPECT_EQ(puntos.puntos[1], (Punto2D{0, 0}));
    EXPECT_EQ(puntos.puntos[2], (Punto2D{5, 6}));
    const auto vacio = Lee("[ .OTRO 1 ]");
    vacio->GetRaiz()->GetPoligono(puntos);
    EXPECT_EQ(puntos.cuenta, 0u);
}

TEST(NodoDatos, CompactFormWritesWordsAndStringsAlike)
{
    const auto fichero = Lee("[ .A ( 1 \"dos tres\" ) .B [ .C x ] ]");
    BufferTexto salida;
    fichero->GetRaiz()->Escribe(salida);
    EXPECT_STREQ(salida.GetTexto(), "[ .A ( 1 dos tres ) .B [ .C x ] ] ");
    fichero->GetRaiz()->Vuelca(0, false);
}

}  // namespace
