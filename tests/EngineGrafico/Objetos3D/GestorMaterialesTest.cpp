#include "EngineGrafico/Objetos3D/GestorMateriales.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(GestorMateriales, TamanosValidos)
{
    GestorMateriales g;
    ASSERT_EQ(g.Crea(16), 0);
    EXPECT_EQ(g.AnadeMaterial(64, 48, true), -1);
    EXPECT_EQ(g.AnadeMaterial(512, 8, true), -1);
    EXPECT_EQ(g.AnadeMaterial(0, 8, true), -1);
    EXPECT_EQ(g.GetNumMateriales(), 0);
    EXPECT_EQ(g.AnadeMaterial(1, 1, false), 0);
    EXPECT_EQ(g.GetMaterial(0)->paleta, nullptr);
    // A whole page for a 256 x 256 texture: a new page, filled exactly.
    EXPECT_EQ(g.AnadeMaterial(256, 256, true), 1);
    EXPECT_EQ(g.GetNumPaginas(), 2u);
    EXPECT_EQ(g.GetMaterial(1)->texels, g.GetPagina(1)->GetTexels());
    EXPECT_EQ(g.AnadeMaterial(1, 1, false), 2);
    EXPECT_EQ(g.GetNumPaginas(), 2u) << "the first page still has room";
    const GETextura* t = g.GetMaterial(1);
    EXPECT_EQ(t->maxU, 16.0f * 255);
    EXPECT_EQ(t->paleta->GetNumColores(), 256);
    EXPECT_EQ(t->paleta->GetNumNiveles(), 1);
}

TEST(GestorMateriales, ElEmpaquetadorColocaComoUnaGuillotina)
{
    GestorMateriales g;
    ASSERT_EQ(g.Crea(16), 0);
    const int32_t desplazamientos[4] = {0, 128, 128 * 256, 128 * 256 + 128};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(g.AnadeMaterial(128, 128, false), i);
        EXPECT_EQ(g.GetMaterial(i)->texels - g.GetPagina(0)->GetTexels(), desplazamientos[i]) << i;
    }
    EXPECT_EQ(g.GetNumPaginas(), 1u);
    // A full page sends the next texture to a new one.
    ASSERT_EQ(g.AnadeMaterial(8, 8, false), 4);
    EXPECT_EQ(g.GetNumPaginas(), 2u);

    // Mixed sizes: the strip to the right is used before the band below.
    GestorMateriales h;
    ASSERT_EQ(h.Crea(16), 0);
    ASSERT_EQ(h.AnadeMaterial(64, 32, false), 0);  // 0
    ASSERT_EQ(h.AnadeMaterial(64, 32, false), 1);  // right strip: +64
    ASSERT_EQ(h.AnadeMaterial(128, 16, false), 2);  // strip right of that: +128
    ASSERT_EQ(h.AnadeMaterial(256, 8, false), 3);  // band below the first row: +32 rows
    const uint8_t* base = h.GetPagina(0)->GetTexels();
    EXPECT_EQ(h.GetMaterial(1)->texels - base, 64);
    EXPECT_EQ(h.GetMaterial(2)->texels - base, 128);
    EXPECT_EQ(h.GetMaterial(3)->texels - base, 32 * 256);
}

TEST(GestorMateriales, LaCapacidadSeRespeta)
{
    GestorMateriales& g = GestorMaterialesGlobal();
    ASSERT_EQ(g.GetModelosCargados(), 0);
    ASSERT_EQ(g.Crea(GestorMateriales::kCapacidadGlobal), 0);
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(g.AnadeMaterial(1, 1, false), i);
    EXPECT_EQ(g.AnadeMaterial(1, 1, false), -1);
    EXPECT_EQ(g.GetNumMateriales(), 1024);
    EXPECT_NE(g.GetUltimoAviso().find("GestorMateriales(1024)"), std::string::npos);
    EXPECT_EQ(g.GetUltimoAviso().rfind("ERR: Se ha sobrepasado", 0), 0u);
    g.Vacia();
    EXPECT_FALSE(g.IsCreado());
}

TEST(GestorMateriales, NombresAliasEIguales)
{
    GestorMateriales g;
    EXPECT_EQ(g.BuscaMaterial("X"), -1);
    ASSERT_EQ(g.Crea(8), 0);
    ASSERT_EQ(g.AnadeMaterial(4, 4, true), 0);
    ASSERT_EQ(g.AnadeMaterial(4, 4, true), 1);
    std::strcpy(g.GetMaterial(1)->nombre, "SOLDADO");
    EXPECT_EQ(g.BuscaMaterial("Soldado"), 1);
    g.AnadeAlias("SOLDADO", 0);
    g.AnadeAlias("OTRO", 1);
    g.AnadeAlias("OTRO", 0);
    EXPECT_EQ(g.BuscaAlias("Soldado"), -1);
    EXPECT_EQ(g.BuscaAlias("SOLDADO"), 0);
    EXPECT_EQ(g.BuscaAlias("OTRO"), 0) << "the last alias of a name wins";

    // Same content: found; one texel or one palette byte apart: not.
    GETextura* a = g.GetMaterial(0);
    GETextura* b = g.GetMaterial(1);
    a->texels[256 + 1] = 9;
    b->texels[256 + 1] = 9;
    a->CalculaSuma();
    b->CalculaSuma();
    EXPECT_EQ(g.BuscaIgual(*b), 0);
    b->texels[256 + 2] = 1;
    b->texels[256 + 1] = 8;
    b->CalculaSuma();  // the same sum, other texels
    EXPECT_EQ(g.BuscaIgual(*b), 1);
    b->texels[256 + 2] = 0;
    b->texels[256 + 1] = 9;
    b->paleta->GetRGB()[767] = 1;
    b->CalculaSuma();
    EXPECT_EQ(g.BuscaIgual(*b), 1);
}

TEST(DisposicionTexturas, PlanaYEntrelazadaSeConviertenEnAmbosSentidos)
{
    // Every offset maps to a distinct one and back; the banded one keeps 8 rows of a column together.
    std::vector<bool> usado(65536, false);
    for (uint32_t d = 0; d < 65536; ++d) {
        const uint32_t e = GEPaginaTexturas::AEntrelazado(d);
        ASSERT_LT(e, 65536u);
        ASSERT_FALSE(usado[e]);
        usado[e] = true;
        ASSERT_EQ(GEPaginaTexturas::APlano(e), d);
    }
    EXPECT_EQ(GEPaginaTexturas::AEntrelazado(0 * 256 + 1), 8u);
    EXPECT_EQ(GEPaginaTexturas::AEntrelazado(1 * 256 + 0), 1u);
    EXPECT_EQ(GEPaginaTexturas::AEntrelazado(9 * 256 + 3), 2048u + 24u + 1u);

    GestorMateriales g;
    ASSERT_EQ(g.Crea(8), 0);
    ASSERT_EQ(g.AnadeMaterial(128, 128, false), 0);
    ASSERT_EQ(g.AnadeMaterial(64, 64, false), 1);
    ASSERT_EQ(g.AnadeMaterial(8, 16, false), 2);
    for (int32_t m = 0; m < 3; ++m) {
        GETextura* t = g.GetMaterial(m);
        for (int32_t y = 0; y < t->alto; ++y)
            for (int32_t x = 0; x < t->ancho; ++x) t->texels[y * 256 + x] = uint8_t(x * 7 + y * 13 + m * 50);
    }
    std::vector<uint8_t> antes(g.GetPagina(0)->GetTexels(), g.GetPagina(0)->GetTexels() + 65536);
    uint8_t* punteros[3];
    for (int32_t m = 0; m < 3; ++m) punteros[m] = g.GetMaterial(m)->texels;

    g.Entrelaza();
    EXPECT_TRUE(g.IsEntrelazado());
    for (int32_t m = 0; m < 3; ++m) {
        const GETextura* t = g.GetMaterial(m);
        EXPECT_EQ(t->flags & GETextura::kEntrelazada, 1u);
        // Texel (x, y) of the texture now lies at pointer + x * 8 + y within its band of 8 rows.
        for (int32_t y = 0; y < t->alto; ++y)
            for (int32_t x = 0; x < t->ancho; ++x) {
                const uint8_t* base = g.GetPagina(0)->GetTexels();
                const uint32_t inicio = uint32_t(punteros[m] - g.GetPagina(0)->GetTexels()) + uint32_t(y * 256 + x);
                ASSERT_EQ(base[GEPaginaTexturas::AEntrelazado(inicio)], uint8_t(x * 7 + y * 13 + m * 50));
            }
        EXPECT_EQ(t->texels - g.GetPagina(0)->GetTexels(),
                  int64_t(GEPaginaTexturas::AEntrelazado(uint32_t(punteros[m] - g.GetPagina(0)->GetTexels()))));
    }
    g.Entrelaza();
    EXPECT_FALSE(g.IsEntrelazado());
    EXPECT_EQ(std::memcmp(antes.data(), g.GetPagina(0)->GetTexels(), 65536), 0);
    for (int32_t m = 0; m < 3; ++m) {
        EXPECT_EQ(g.GetMaterial(m)->texels, punteros[m]);
        EXPECT_EQ(g.GetMaterial(m)->flags, 0u);
    }
}
