// The per-row lists of the columns a picture's water surfaces draw: their stretches, and the rows
// of a picture with real water surfaces drawn through the lists against the plain walk (surfaces
// in order, round after round, a pixel no surface takes passed over alone), while surfaces are
// switched off, lose their colours and come back between drawings of the same picture.
#include "EngineGrafico/Escena/GETramosAgua.h"

#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Escena/AguaPrueba.h"
#include "EngineGrafico/Escena/GEAguaEscenario.h"
#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorVistasCamara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Tramo = GESuperficieAgua::TramoColumnas;

constexpr int32_t kAncho = 128, kAlto = 48;

// The view of the water fixture ("RIO" and "RIOV" over the same columns [0, 64) of rows 8 to 39,
// "ESTANQUE" over [80, 112) of rows 0 to 15) on a picture of random runs of every kind.
struct Vista : ::testing::Test {
    GEAguaEscenario agua;
    GEImagenFondo im;
    std::vector<uint8_t> tipos, indices;
    std::vector<uint16_t> tabla = std::vector<uint16_t>(256);

    void SetUp() override
    {
        AleatorioPrueba a(77);
        tipos.resize(size_t(kAncho) * kAlto);
        indices.resize(tipos.size());
        static constexpr uint8_t kTipos[4] = {1, 2, 129, 130};
        for (size_t i = 0; i < tipos.size();) {
            const uint8_t t = kTipos[a.Menor(4)];
            for (uint32_t n = a.Entre(1, 20); n > 0 && i < tipos.size(); --n, ++i) {
                tipos[i] = t;
                indices[i] = uint8_t(a.Menor(256));
            }
        }
        std::vector<std::vector<uint8_t>> filas;
        for (int32_t y = 0; y < kAlto; ++y)
            filas.push_back(demo::CodificaFilaFondo(&indices[size_t(y) * kAncho], &tipos[size_t(y) * kAncho], kAncho));
        const std::vector<uint8_t> bytes = demo::ImagenFondoV0(kAncho, std::vector<uint8_t>(768, 9), filas);
        uint32_t n;
        std::memcpy(&n, bytes.data() + 12, 4);
        ASSERT_EQ(im.Crea(kAncho, kAlto, int32_t(n)), 0);
        std::memcpy(im.GetBloque(), bytes.data() + 784, bytes.size() - 784);
        ASSERT_EQ(im.Valida(), 0);
        ASSERT_EQ(agua.CargaDeFlujo(std::make_unique<FlujoFicheroMemoria>(demo::EscribeH2O(prueba::DescripcionAgua()))),
                  0);
        ASSERT_EQ(agua.CargaVista(0, &im, nullptr), 0);
        ASSERT_EQ(im.GetNumAgua(), 3u);
        im.AvanzaAnimacion(false, 0);
        im.PreparaRect(0, 0, kAncho, kAlto);
        for (int32_t i = 0; i < 256; ++i) tabla[size_t(i)] = uint16_t(0x8000 + i * 3);
    }
    GESuperficieAgua& S(uint32_t i) { return *im.GetAgua(i); }

    // Row `fila` drawn in mode 1 from column 0, at 1:1 or scaled by `paso`, the plain way: the
    // picture's pixels, then each water run offered to the surfaces round after round, a pixel
    // that none takes passed over alone.
    std::vector<uint16_t> Referencia(int32_t fila, uint32_t paso, size_t n)
    {
        std::vector<uint16_t> d(n, 0x0841);
        const uint8_t* t = &tipos[size_t(fila) * kAncho];
        uint64_t u = 0;
        for (size_t i = 0; i < n && (u >> 16) < uint64_t(kAncho);) {
            const int32_t c = int32_t(u >> 16);
            int32_t fin = c;  // the run holding c: [inicio, fin)
            while (fin < kAncho && t[fin] == t[c]) ++fin;
            int32_t inicio = c;
            while (inicio > 0 && t[inicio - 1] == t[c]) --inicio;
            int32_t cuenta = 0;  // the destination pixels sampling this run
            for (uint64_t v = u; (v >> 16) < uint64_t(fin) && i + size_t(cuenta) < n; v += paso) ++cuenta;
            uint16_t* p = &d[i];
            uint32_t pos = uint32_t(u);
            int32_t queda = cuenta;
            // The picture's own pixels first.
            for (int32_t k = 0; k < cuenta; ++k)
                if (t[c] == 1 || t[c] == 2)
                    p[k] = tabla[indices[size_t(fila) * kAncho + size_t((u + uint64_t(k) * paso) >> 16)]];
            if (t[c] == 2 || t[c] == 130) {
                while (queda > 0) {
                    bool avanza = false;
                    for (uint32_t s = 0; s < im.GetNumAgua() && queda > 0; ++s) {
                        if (!S(s).activa) continue;
                        const int32_t antes = queda;
                        if (paso == 0x10000) {
                            int32_t columna = int32_t(pos >> 16);
                            S(s).PintaTramo(t[c] == 2, fila, columna, queda, p);
                            pos += uint32_t(antes - queda) << 16;
                        } else {
                            S(s).PintaTramoEscalado(t[c] == 2, fila, paso, inicio, fin - inicio, queda, pos, p);
                        }
                        avanza = avanza || queda < antes;
                    }
                    if (!avanza) ++p, pos += paso, --queda;
                }
            }
            i += size_t(cuenta);
            u += uint64_t(cuenta) * paso;
        }
        return d;
    }
    // Through the scaled row drawer from position `u`, or at 1:1 from column 0 (step 0x10000).
    std::vector<uint16_t> Dibuja(int32_t fila, uint32_t paso, size_t n, bool escalado, uint32_t u = 0)
    {
        std::vector<uint16_t> d(n, 0x0841);
        im.GetBlitter(1, escalado)(im, fila, d.data(), int32_t(n), int32_t(u), int32_t(paso), tabla.data(), nullptr,
                                   32);
        return d;
    }
    std::vector<uint16_t> Dibuja(int32_t fila, uint32_t paso, size_t n)
    {
        return Dibuja(fila, paso, n, paso != 0x10000);
    }
    void ComoLaReferencia(const char* estado)
    {
        for (uint32_t paso : {0x10000u, 0x6000u, 0xC000u, 0x18000u, 0xFFFFu, 0x10001u})
            for (int32_t fila = 0; fila < kAlto; ++fila) {
                const size_t n = size_t((uint64_t(kAncho) << 16) / paso) + 3;
                ASSERT_EQ(Dibuja(fila, paso, n), Referencia(fila, paso, n))
                    << estado << ", row " << fila << ", step " << paso;
            }
        // A scaled row whose step is one column samples the columns of the 1:1 row, whatever the
        // fraction of its start.
        for (uint32_t fraccion : {0u, 1u, 0x8000u, 0xFFFFu})
            for (int32_t fila = 0; fila < kAlto; ++fila)
                ASSERT_EQ(Dibuja(fila, 0x10000, kAncho + 3, true, fraccion), Referencia(fila, 0x10000, kAncho + 3))
                    << estado << ", row " << fila << ", scaled at one column a pixel from " << fraccion;
    }
};

TEST_F(Vista, LasFilasTienenLosTramosDeLasSuperficiesActivasConColores)
{
    GETramosAgua& t = im.GetTramosAgua();
    EXPECT_EQ(t.Fila(4), (std::vector<Tramo>{{80, 111}}));
    EXPECT_EQ(t.Fila(12), (std::vector<Tramo>{{0, 63}, {80, 111}}));
    EXPECT_EQ(t.Fila(30), (std::vector<Tramo>{{0, 63}}));
    EXPECT_TRUE(t.Fila(45).empty());
    EXPECT_TRUE(t.Fila(-1).empty());
    EXPECT_TRUE(t.Fila(kAlto).empty());
    GETramosAgua::Cursor c(t.Fila(12));
    EXPECT_EQ(c.Siguiente(0), 0);
    EXPECT_EQ(c.Siguiente(63), 63);
    EXPECT_EQ(c.Siguiente(64), 80);
    EXPECT_EQ(c.Siguiente(112), INT32_MAX);
    // One of the two river surfaces off: the other still draws the river.
    S(0).activa = false;
    EXPECT_EQ(im.GetTramosAgua().Fila(12), (std::vector<Tramo>{{0, 63}, {80, 111}}));
    // Without colours a surface draws nothing; a surface switched off is left out.
    S(1).SeleccionaNivel(-1, nullptr);
    EXPECT_EQ(im.GetTramosAgua().Fila(12), (std::vector<Tramo>{{80, 111}}));
    S(2).activa = false;
    EXPECT_TRUE(im.GetTramosAgua().Fila(12).empty());
}

// Surfaces gain and lose what they draw between drawings of the same picture, in both directions.
TEST_F(Vista, LasFilasSeDibujanComoLaReferencia)
{
    S(0).activa = false;
    S(1).SeleccionaNivel(-1, nullptr);
    S(2).SeleccionaNivel(-1, nullptr);
    ComoLaReferencia("no surface draws");
    S(2).SeleccionaNivel(0, nullptr);
    ComoLaReferencia("the pond given its colours");
    S(0).activa = true;
    ComoLaReferencia("the first river on");
    S(1).SeleccionaNivel(0, nullptr);
    S(0).activa = false;
    ComoLaReferencia("the first river off, the second given its colours");
    S(0).activa = true;
    im.AvanzaAnimacion(false, 0);
    im.PreparaRect(0, 0, kAncho, kAlto);
    ComoLaReferencia("every surface, a new frame");
}

// Once every row has been seen, drawing frame after frame keeps the memory the lists hold.
TEST_F(Vista, OtroFotogramaNoPideMemoria)
{
    for (int32_t fila = 0; fila < kAlto; ++fila) Dibuja(fila, 0x8000, 300);
    const size_t memoria = im.GetTramosAgua().GetMemoria();
    EXPECT_GT(memoria, 0u);
    for (int vez = 0; vez < 3; ++vez) {
        im.PreparaRect(0, 0, kAncho, kAlto);
        for (int32_t fila = 0; fila < kAlto; ++fila) Dibuja(fila, 0x8000, 300);
        EXPECT_EQ(im.GetTramosAgua().GetMemoria(), memoria);
    }
}

}  // namespace
