// Every slot of every blitter table against one simple per-pixel model, on random images, start
// columns, counts (clipped on the left and right), steps, masks and opacities, with each set of
// pixel kernels.
#include "EngineGrafico/Grafico2D/GEBlitters.h"

#include "EngineGrafico/Grafico2D/ImagenesPrueba.h"
#include "EngineGrafico/NucleosPrueba.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Caso {
    Formato formato;
    const GETablaBlitters* tabla;
    const char* nombre;
};

const Caso kCasos[] = {
    {Formato::Bitmap8, &TablaBlitters8, "8"},
    {Formato::Bitmap16, &TablaBlitters16, "16"},
    {Formato::RLE8, &TablaBlittersRLE, "RLE"},
    {Formato::RLE16, &TablaPintoresRLE16, "RLE16"},
};

constexpr int kMargen = 8;
constexpr uint16_t kCentinela = 0xBEEF;

// Draws one random row through a slot and compares it, pixel by pixel and with guard pixels on
// both sides, with the model. Returns a description of the first difference, empty when none.
std::string PruebaFila(const Caso& caso, int slot, bool espejo, AleatorioPrueba& azar, const uint16_t* paleta)
{
    ModeloImagen mod;
    auto im = ImagenAleatoria(caso.formato, azar, paleta, mod);
    if (!im) return "image not made";
    const GEBlitter b = (*caso.tabla)[slot];
    const int modo = espejo ? 1 : slot % 7;
    const bool escalado = (slot / 7) & 1, enmascarado = (slot / 7) & 2;
    const int32_t fila = azar.Entre(0, mod.alto - 1);
    const int32_t cuenta = azar.Entre(1, mod.ancho + 20);
    int32_t x = 0, paso = 0;
    if (escalado) {
        x = static_cast<int32_t>(azar.Menor(uint32_t(mod.ancho) << 16));
        const uint32_t pasos[] = {
            0x8000, 0x10000, 0x20000, 0x30000, 0x1000 + azar.Menor(0x40000), 0x10000 + azar.Menor(0x100)};
        paso = static_cast<int32_t>(pasos[azar.Menor(6)]);
    } else {
        x = azar.Menor(3) == 0 ? 0 : azar.Entre(0, mod.ancho - 1);
    }
    const uint32_t opacidad = uint32_t(azar.Entre(0, 32));

    std::vector<uint8_t> mascara(size_t(mod.ancho) + cuenta + 8);
    const int tipoMascara = static_cast<int>(azar.Menor(4));
    for (auto& m : mascara) m = static_cast<uint8_t>(tipoMascara < 3 ? tipoMascara : azar.Menor(3));
    std::vector<uint16_t> destino(size_t(cuenta) + 2 * kMargen, kCentinela);
    for (int32_t i = 0; i < cuenta; ++i) destino[kMargen + i] = azar.Pixel();
    std::vector<uint16_t> esperado = destino;

    // The model: which source column each destination pixel takes, and how many are written.
    const int64_t ancho = mod.ancho;
    if (escalado) {
        const uint64_t u0 = static_cast<uint32_t>(x);
        uint64_t u = u0;
        for (int32_t i = 0; i < cuenta && (u >> 16) < uint64_t(ancho); ++i, u += static_cast<uint32_t>(paso)) {
            const int32_t c = static_cast<int32_t>(u >> 16);
            uint16_t& d = esperado[kMargen + i];
            d = Esperado(caso.formato, modo, true, enmascarado, mod.Tipo(c, fila), mod.Color(c, fila), d,
                         mascara[size_t(c - (u0 >> 16))], opacidad);
        }
    } else {
        const int32_t n = static_cast<int32_t>(std::min<int64_t>(cuenta, ancho - x));
        for (int32_t i = 0; i < n; ++i) {
            const int32_t di = espejo ? n - 1 - i : i;
            uint16_t& d = esperado[kMargen + di];
            d = Esperado(caso.formato, modo, false, enmascarado, mod.Tipo(x + i, fila), mod.Color(x + i, fila), d,
                         mascara[size_t(i)], opacidad);
        }
    }
    b(*im, fila, destino.data() + kMargen, cuenta, x, paso, paleta, enmascarado ? mascara.data() : nullptr, opacidad);
    for (size_t i = 0; i < destino.size(); ++i)
        if (destino[i] != esperado[i])
            return "slot " + std::to_string(slot) + " width " + std::to_string(mod.ancho) + " x " + std::to_string(x) +
                   " step " + std::to_string(paso) + " count " + std::to_string(cuenta) + " pixel " +
                   std::to_string(int(i) - kMargen) + ": " + std::to_string(destino[i]) + " instead of " +
                   std::to_string(esperado[i]);
    return {};
}

class Blitters : public ::testing::Test {
protected:
    void SetUp() override
    {
        AleatorioPrueba azar(0xC0105);
        for (auto& c : paleta) c = azar.Pixel();
    }
    uint16_t paleta[256];
};

}  // namespace

TEST_F(Blitters, CadaEntradaIgualAlModeloPixelAPixel)
{
    ConCadaNucleos([&](const GENucleosPixel&) {
        AleatorioPrueba azar(0xB117);
        for (const Caso& caso : kCasos)
            for (int slot = 0; slot < 28; ++slot) {
                if (slot % 7 == 0) continue;
                for (int k = 0; k < 150; ++k) {
                    const std::string fallo = PruebaFila(caso, slot, false, azar, paleta);
                    ASSERT_TRUE(fallo.empty()) << caso.nombre << ": " << fallo;
                }
            }
    });
}

TEST_F(Blitters, EspejoSolidoDeSpritesRLE)
{
    AleatorioPrueba azar(0xE5E);
    ASSERT_NE(TablaBlittersRLE[0], nullptr);
    for (int k = 0; k < 400; ++k) {
        const std::string fallo = PruebaFila(kCasos[2], 0, true, azar, paleta);
        ASSERT_TRUE(fallo.empty()) << fallo;
    }
}

TEST_F(Blitters, VariasFilasDeUnaVezComoFilaAFila)
{
    // Rows of random 16-bit run-length images drawn in one call in every mode, from random
    // columns, counts, row ranges and opacities, against the row drawer called row by row; guard
    // pixels around each row and between rows (the pitch is wider than the count).
    ConCadaNucleos([&](const GENucleosPixel&) {
        AleatorioPrueba azar(0x5F11A5);
        for (int vez = 0; vez < 300; ++vez) {
            ModeloImagen mod;
            auto im = ImagenAleatoria(Formato::RLE16, azar, paleta, mod, 300, 12);
            ASSERT_NE(im, nullptr);
            const GEBlitter b = TablaPintoresRLE16[1 + azar.Menor(6)];
            const uint32_t opacidad = uint32_t(azar.Entre(0, 32));
            const int32_t fila = azar.Entre(0, mod.alto - 1);
            const int32_t filas = azar.Entre(1, mod.alto - fila);
            const int32_t x = azar.Menor(3) == 0 ? 0 : azar.Entre(0, mod.ancho - 1);
            const int32_t cuenta = azar.Entre(1, mod.ancho + 10);
            const int32_t pitch = cuenta + 2 * kMargen;
            std::vector<uint16_t> una(size_t(pitch) * (filas + 2)), porFilas;
            for (auto& p : una) p = azar.Pixel();
            porFilas = una;
            ASSERT_TRUE(
                PintaFilasSeguidas(b, *im, fila, filas, una.data() + pitch + kMargen, pitch, cuenta, x, opacidad));
            for (int32_t i = 0; i < filas; ++i)
                b(*im, fila + i, porFilas.data() + size_t(pitch) * (i + 1) + kMargen, cuenta, x, 0, paleta, nullptr,
                  opacidad);
            ASSERT_TRUE(una == porFilas) << "rows " << fila << "+" << filas << " x " << x << " count " << cuenta;
        }
    });
    // Other drawers and rows outside the image are left to the row by row drawing.
    ModeloImagen mod;
    AleatorioPrueba azar(3);
    auto im = ImagenAleatoria(Formato::RLE16, azar, paleta, mod);
    std::vector<uint16_t> d(4096, kCentinela);
    EXPECT_FALSE(PintaFilasSeguidas(TablaPintoresRLE16[7 + 1], *im, 0, 1, d.data(), 64, 10, 0, 32)) << "scaled";
    EXPECT_FALSE(PintaFilasSeguidas(TablaBlitters16[1], *im, 0, 1, d.data(), 64, 10, 0, 32));
    EXPECT_FALSE(PintaFilasSeguidas(TablaPintoresRLE16[1], *im, mod.alto - 1, 2, d.data(), 64, 10, 0, 32));
    EXPECT_FALSE(PintaFilasSeguidas(TablaPintoresRLE16[1], *im, -1, 1, d.data(), 64, 10, 0, 32));
    EXPECT_EQ(d, std::vector<uint16_t>(4096, kCentinela));
}

TEST(TablasBlitters, PosicionesDeLasTablas)
{
    for (const Caso& caso : kCasos)
        for (int g = 0; g < 4; ++g) {
            const GETablaBlitters& t = *caso.tabla;
            if (!(g == 0 && caso.tabla == &TablaBlittersRLE)) {
                EXPECT_EQ(t[g * 7], nullptr) << caso.nombre << g;
            }
            for (int m : {1, 2, 3, 5, 6}) EXPECT_NE(t[g * 7 + m], nullptr) << caso.nombre << g << m;
            const bool propio = caso.tabla == &TablaBlitters16 && g < 2;
            EXPECT_EQ(t[g * 7 + 4] == t[g * 7 + 3], !propio) << caso.nombre << g;
        }
}

TEST(TablasBlitters, CasosDelBorde)
{
    uint16_t paleta[256] = {};
    GEImagenBitmap im;
    ASSERT_EQ(im.Crea(8, 1, 16), 0);
    for (int x = 0; x < 8; ++x) reinterpret_cast<uint16_t*>(im.GetDatos())[x] = static_cast<uint16_t>(x + 1);
    // A plain row from width - 3 with count 10 writes 3 pixels.
    std::vector<uint16_t> d(10, 0xAAAA);
    TablaBlitters16[1](im, 0, d.data(), 10, 5, 0, paleta, nullptr, 32);
    EXPECT_EQ(d[0], 6);
    EXPECT_EQ(d[2], 8);
    EXPECT_EQ(d[3], 0xAAAA);
    // Scaled by 0x8000 doubles every pixel; by 0x20000 takes every other one and stops at the edge.
    std::fill(d.begin(), d.end(), 0xAAAA);
    TablaBlitters16[8](im, 0, d.data(), 10, 0, 0x8000, paleta, nullptr, 32);
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[1], 1);
    EXPECT_EQ(d[9], 5);
    std::fill(d.begin(), d.end(), 0xAAAA);
    TablaBlitters16[8](im, 0, d.data(), 10, 0, 0x20000, paleta, nullptr, 32);
    EXPECT_EQ(d[3], 7);
    EXPECT_EQ(d[4], 0xAAAA);
    // Mode 2 onto a row starting at an odd pixel address subtracts every pixel, the first included.
    std::vector<uint16_t> e(9, 0xFFFF);
    TablaBlitters16[2](im, 0, e.data() + 1, 8, 0, 0, paleta, nullptr, 32);
    EXPECT_EQ(e[1], 0xFFFF - 1);
    EXPECT_EQ(e[8], 0xFFFF - 8);
    EXPECT_EQ(e[0], 0xFFFF);
    // Rows and columns outside the image draw nothing.
    TablaBlitters16[1](im, 1, d.data(), 10, 0, 0, paleta, nullptr, 32);
    TablaBlitters16[1](im, -1, d.data(), 10, 0, 0, paleta, nullptr, 32);
    TablaBlitters16[1](im, 0, d.data(), 10, 8, 0, paleta, nullptr, 32);
    TablaBlitters16[8](im, 0, d.data(), 10, 8 << 16, 0x10000, paleta, nullptr, 32);
    EXPECT_EQ(d[4], 0xAAAA);
}
