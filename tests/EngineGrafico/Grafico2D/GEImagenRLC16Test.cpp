// 16-bit pictures read from "rlc " chunks: the reader refuses every malformed chunk (and random
// mutations of a good one never make it read or draw out of bounds); the transparency query and
// the drawer selection.
#include "EngineGrafico/Grafico2D/GEImagenRLC16.h"

#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagenRLC16Prueba.h"

#include "data/FlujoFicheroMemoria.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int32_t Carga(GEImagenRLC16& im, const std::vector<uint8_t>& bytes)
{
    FlujoFicheroMemoria f(bytes);
    return im.Carga(&f);
}

// Two rows of width 4: "2 transparent, 2 opaque" and "0 transparent, 3 opaque, 1 transparent".
std::vector<uint8_t> Ejemplo() { return ChunkRLC(4, {{2, 2}, {0, 3, 1}}, {0x1111, 0x2222, 0x3333, 0x4444, 0x5555}); }

TEST(ImagenRLC16, CargaYConsultas)
{
    GEImagenRLC16 im;
    ASSERT_EQ(Carga(im, Ejemplo()), 0);
    EXPECT_EQ(im.GetAncho(), 4);
    EXPECT_EQ(im.GetAlto(), 2);
    EXPECT_EQ(im.GetFlags(), 0x11u);
    EXPECT_EQ(im.hotX, 0);
    EXPECT_EQ(im.paleta, nullptr);
    EXPECT_TRUE(im.IsTransparente(1, 0));
    EXPECT_FALSE(im.IsTransparente(2, 0));
    EXPECT_FALSE(im.IsTransparente(0, 1));  // a row that begins with an empty transparent run
    EXPECT_TRUE(im.IsTransparente(3, 1));
    EXPECT_TRUE(im.IsTransparente(4, 0));
    EXPECT_TRUE(im.IsTransparente(-1, 0));
    EXPECT_TRUE(im.IsTransparente(0, 2));

    EXPECT_EQ(im.SeleccionaBlitter(6, false, false), nullptr);
    EXPECT_EQ(im.SeleccionaBlitter(0, false, false), nullptr);
    EXPECT_EQ(im.SeleccionaBlitter(7, false, false), nullptr);
    EXPECT_EQ(im.SeleccionaBlitter(4, true, true), im.SeleccionaBlitter(3, true, true));
    for (uint32_t m = 1; m <= 5; ++m)
        for (int g = 0; g < 4; ++g) EXPECT_NE(im.SeleccionaBlitter(m, g & 1, g & 2), nullptr);

    alignas(4) uint16_t fila[6] = {9, 9, 9, 9, 9, 9};
    im.SeleccionaBlitter(1, false, false)(im, 1, fila + 1, 4, 0, 0, nullptr, nullptr, 32);
    EXPECT_EQ(std::vector<uint16_t>(fila, fila + 6), (std::vector<uint16_t>{9, 0x3333, 0x4444, 0x5555, 9, 9}));
}

TEST(ImagenRLC16, RechazaLoMalFormado)
{
    const std::vector<uint8_t> bien = Ejemplo();
    std::vector<std::pair<const char*, std::vector<uint8_t>>> casos;
    auto caso = [&](const char* nombre, auto cambia) {
        std::vector<uint8_t> v = bien;
        cambia(v);
        casos.push_back({nombre, v});
    };
    caso("magic rlcA", [](auto& v) { v[3] = 'A'; });
    caso("short header", [](auto& v) { v.resize(19); });
    caso("short data", [](auto& v) { v.pop_back(); });
    caso("empty stream", [](auto& v) { v.clear(); });
    caso("data size past the stream", [](auto& v) { demo::PonU32En(v, 16, 0x7FFFFFF0); });
    caso("data smaller than the row table", [](auto& v) {
        demo::PonU32En(v, 16, 4);
        v.resize(24);
    });
    caso("row offset past the runs", [](auto& v) { demo::PonU32En(v, 24, 200); });
    caso("opaque run past the data", [&](auto& v) { v[28 + 1] = 250; });
    caso("runs short of the width", [](auto& v) { demo::PonU32En(v, 4, 9); });
    caso("width 0", [](auto& v) { demo::PonU32En(v, 4, 0); });
    caso("height too large", [](auto& v) { demo::PonU32En(v, 8, 0x40000000); });
    for (const auto& [nombre, bytes] : casos) {
        GEImagenRLC16 im;
        EXPECT_EQ(Carga(im, bytes), 1) << nombre;
        EXPECT_EQ(im.GetAncho(), 0) << nombre;
        EXPECT_EQ(im.SeleccionaBlitter(1, false, false), nullptr) << nombre;
    }
    GEImagenRLC16 im;
    EXPECT_EQ(im.Carga(nullptr), 1);
    // A good chunk after a refused one loads.
    ASSERT_EQ(Carga(im, bien), 0);
}

// Random damage to good chunks: whatever loads must draw every row through every drawer without
// leaving the image (the sanitizers watch the reads).
TEST(ImagenRLC16, MutacionesNuncaLeenFuera)
{
    AleatorioPrueba azar(0xC16);
    std::vector<uint16_t> destino(800);
    std::vector<uint8_t> mascara(4096, 1);
    int cargadas = 0;
    for (int k = 0; k < 3000; ++k) {
        std::vector<std::vector<int>> filas;
        std::vector<uint16_t> pixeles;
        const int32_t w = azar.Entre(1, 20);
        const int h = azar.Entre(1, 5);
        for (int y = 0; y < h; ++y) {
            std::vector<int> runs;
            int cubierto = 0;
            for (int i = 0; cubierto < w; ++i) {
                const int n = azar.Entre(0, 6);
                runs.push_back(n);
                cubierto += n;
                if (i & 1)
                    for (int j = 0; j < n; ++j) pixeles.push_back(azar.Pixel());
            }
            filas.push_back(runs);
        }
        std::vector<uint8_t> v = ChunkRLC(w, filas, pixeles);
        const int cambios = azar.Entre(0, 4);
        for (int c = 0; c < cambios; ++c) {
            switch (azar.Menor(3)) {
            case 0: v[azar.Menor(uint32_t(v.size()))] = static_cast<uint8_t>(azar.Menor(256)); break;
            case 1: v.resize(azar.Menor(uint32_t(v.size()) + 1)); break;
            default:
                if (v.size() > 20) v[20 + azar.Menor(uint32_t(v.size() - 20))] ^= 0x80;
                break;
            }
            if (v.empty()) break;
        }
        GEImagenRLC16 im;
        if (Carga(im, v) != 0) {
            ASSERT_EQ(im.GetAncho(), 0);
            continue;
        }
        ++cargadas;
        for (uint32_t m = 1; m <= 5; ++m)
            for (int g = 0; g < 4; ++g) {
                const GEBlitter b = im.SeleccionaBlitter(m, g & 1, g & 2);
                ASSERT_NE(b, nullptr);
                for (int32_t y = 0; y < im.GetAlto(); ++y) {
                    if (g & 1)
                        b(im, y, destino.data(), 300, 0x3000, 0x5000, nullptr, mascara.data(), 32);
                    else
                        b(im, y, destino.data(), 300, azar.Entre(0, im.GetAncho() - 1), 0, nullptr, mascara.data(), 32);
                }
                for (int32_t x = -1; x <= im.GetAncho(); ++x) im.IsTransparente(x, 0);
            }
    }
    EXPECT_GT(cargadas, 300);
}

}  // namespace
