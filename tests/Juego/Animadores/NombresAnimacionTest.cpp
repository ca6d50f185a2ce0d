// The animation name table both ways, the named constants and the companion table.
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"

#include <gtest/gtest.h>

#include <cstring>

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

}  // namespace
