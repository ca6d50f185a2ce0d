// The animation name table both ways, the named constants and the companion table.
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

namespace {

TEST(NombresAnimacion, IndicePorNombre)
{
    const struct {
        const char* nombre;
        int32_t indice;
    } kCasos[] = {
        {"ABRIR_PUERTA", 0},
        {"abrir_puerta", 0},
        {"Abrir_Puerta", 0},
        {"FLOTAR", 864},
        {"INQUIETO_TARBEK", 474},
        {"ANDAR", 13},
        {"FACTOR_CORPULENCIA", -1},
        {"", -1},
        {"ANDA", -1},
        {"ANDAR ", -1},
        {"ANDAR_", -1},
        {"QUIETO_DE_PIE", 6},
    };
    for (const auto& c : kCasos) EXPECT_EQ(GetIndiceAnimacion(c.nombre), c.indice) << c.nombre;
    EXPECT_EQ(GetIndiceAnimacion(nullptr), -1);
}

TEST(NombresAnimacion, NombrePorIndiceYVuelta)
{
    EXPECT_STREQ(GetNombreAnimacion(864), "FLOTAR");
    EXPECT_STREQ(GetNombreAnimacion(0), "ABRIR_PUERTA");
    EXPECT_EQ(GetNombreAnimacion(865), nullptr);
    EXPECT_EQ(GetNombreAnimacion(-1), nullptr);
    // Every name leads back to its own index: no two names are equal, even ignoring case.
    for (int32_t i = 0; i < NUM_ANIMACIONES; ++i) {
        const char* nombre = GetNombreAnimacion(i);
        ASSERT_NE(nombre, nullptr);
        EXPECT_EQ(GetIndiceAnimacion(nombre), i) << nombre;
        for (const char* p = nombre; *p != '\0'; ++p) EXPECT_FALSE(*p >= 'a' && *p <= 'z') << nombre;
    }
}

TEST(NombresAnimacion, ConstantesResueltasPorNombre)
{
    EXPECT_EQ(ANIM_ABRIR_PUERTA, 0);
    EXPECT_EQ(ANIM_ANDAR, 13);
    EXPECT_EQ(ANIM_INQUIETO_TARBEK, 474);
    EXPECT_EQ(ANIM_LLEV_POR_COMANDO_QUIETO, 495);
    EXPECT_EQ(ANIM_FLOTAR, 864);
}

// Every constant keeps its index and its name, and the name leads to the index.
TEST(NombresAnimacion, ConstantesYNombresFijados)
{
    const struct {
        int32_t constante;
        const char* nombre;
        int32_t indice;
    } kFijadas[] = {
#include "AnimacionesFijadas.inc"
    };
    ASSERT_EQ(std::size(kFijadas), static_cast<size_t>(NUM_ANIMACIONES));
    for (const auto& f : kFijadas) {
        EXPECT_EQ(f.constante, f.indice) << f.nombre;
        EXPECT_STREQ(GetNombreAnimacion(f.indice), f.nombre);
        EXPECT_EQ(GetIndiceAnimacion(f.nombre), f.indice) << f.nombre;
    }
}

TEST(NombresAnimacion, AnimacionDelPortado)
{
    IniciaAnimacionesPortado();
    const struct {
        int32_t portador, portado;
    } kCasos[] = {
        {511, 495}, {13, 777}, {29, -1}, {510, 494}, {6, 776}, {567, 779}, {-1, -1}, {865, -1}, {864, -1},
    };
    for (const auto& c : kCasos) EXPECT_EQ(GetAnimacionPortado(c.portador), c.portado) << c.portador;
    // The list ends with the pair (866, 866) and fills one entry per pair.
    EXPECT_EQ(ParesAnimacionPortado[NUM_PARES_PORTADO].portador, 866);
    EXPECT_EQ(ParesAnimacionPortado[NUM_PARES_PORTADO].portado, 866);
    int32_t llenas = 0;
    for (int32_t i = 0; i < NUM_ANIMACIONES; ++i) llenas += GetAnimacionPortado(i) != -1;
    EXPECT_EQ(llenas, NUM_PARES_PORTADO);
}

TEST(NombresAnimacion, ParesPortadoFijados)
{
    const ParAnimacionPortado kFijados[] = {
        {510, 494}, {512, 495}, {511, 495}, {515, 496}, {516, 497}, {517, 498}, {518, 499}, {519, 500}, {521, 501},
        {520, 501}, {522, 502}, {523, 503}, {524, 504}, {525, 505}, {526, 494}, {527, 495}, {528, 496}, {529, 497},
        {530, 498}, {531, 499}, {532, 494}, {533, 495}, {534, 496}, {535, 497}, {536, 498}, {537, 499}, {13, 777},
        {557, 779}, {772, 778}, {773, 780}, {6, 776},   {567, 779}, {866, 866},
    };
    ASSERT_EQ(std::size(kFijados), static_cast<size_t>(NUM_PARES_PORTADO + 1));
    for (size_t i = 0; i < std::size(kFijados); ++i) {
        EXPECT_EQ(ParesAnimacionPortado[i].portador, kFijados[i].portador) << i;
        EXPECT_EQ(ParesAnimacionPortado[i].portado, kFijados[i].portado) << i;
    }
}

}  // namespace
