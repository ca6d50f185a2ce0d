// The mesh render target: its sizing and its conversion into soft-edged run-length pictures
// (pixel classes, run layout, clearing, failures, the scratch of large pictures).
#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Grafico2D/GEReservaBloques.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"
#include "EngineGrafico/Objetos3D/MallaPrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using prueba::PixelRuns;

namespace {

class DestinoMalla : public prueba::ConDestinoMalla {
protected:
    // A target of w x h; `dibujado` gives, per pixel row by row, 0 empty, 1 drawn with its
    // colour, 2 a shadow marker (colour-only) or an entry whose second value is 0 (depth).
    GEDestinoMalla Llena(uint32_t w, uint32_t h, bool profundidad, const std::vector<uint8_t>& dibujado,
                         uint16_t colorBase = 0x1000)
    {
        GEDestinoMalla d;
        EXPECT_EQ(d.Crea(w, h, profundidad), 0);
        d.origenX = 7;
        d.origenY = -3;
        d.colorSombra = 0x0123;
        for (uint32_t i = 0; i < w * h; ++i) {
            uint16_t& c = GEDestinoMalla::GetColores()[i];
            uint32_t& e = GEDestinoMalla::GetEntradas()[i];
            if (dibujado[i] == 0) continue;
            c = uint16_t(colorBase + i);
            if (profundidad)
                e = 500 + (dibujado[i] == 2 ? 0u : 10u << 23);
            else if (dibujado[i] == 2)
                c = GEDestinoMalla::kColorSombra;
        }
        return d;
    }

    // What the picture must hold, pixel by pixel, computed plainly from the classes: drawn
    // neighbours counted over the 8 around each pixel of the target's inside.
    static std::vector<PixelRuns> Esperado(uint32_t w, uint32_t h, bool profundidad, const std::vector<uint8_t>& dib,
                                           int32_t umbral, uint16_t colorBase = 0x1000)
    {
        std::vector<PixelRuns> r;
        for (uint32_t y = 1; y + 1 < h; ++y)
            for (uint32_t x = 1; x + 1 < w; ++x) {
                const uint32_t i = y * w + x;
                int32_t vecinos = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && dib[(y + dy) * w + x + dx]) ++vecinos;
                PixelRuns p;
                if (dib[i] == 0) {
                    r.push_back(p);
                    continue;
                }
                p.color = uint16_t(colorBase + i);
                int32_t clase = vecinos;
                if (dib[i] == 2) {
                    if (!profundidad) {
                        clase = 1;
                        p.color = 0x0123;
                    } else if (0 <= umbral) {
                        clase = 1;
                    }
                } else if (profundidad && 10 <= umbral) {
                    clase = 1;
                }
                p.tipo = clase == 0 ? 0 : clase <= 4 ? 1 : 2;
                if (p.tipo == 0) p.color = 0;
                r.push_back(p);
            }
        return r;
    }
};

TEST(GEDestinoMallaTamano, SeRechazaMasAllaDe512Por800)
{
    struct Caso {
        uint32_t w, h;
        int32_t respuesta;
    };
    for (const Caso c : {Caso{512, 800, 0}, Caso{3, 3, 0}, Caso{513, 10, 1}, Caso{10, 801, 1}}) {
        GEDestinoMalla d;
        EXPECT_EQ(d.Crea(c.w, c.h, true), c.respuesta) << c.w << " x " << c.h;
        EXPECT_EQ(d.activo, c.respuesta == 0 ? 1 : 0);
    }
}

TEST_F(DestinoMalla, AjustaDestinoDejaUnBordeDeUnPixel)
{
    GEDestinoMalla d;
    const float minimo[3] = {-3.5f, 10.2f, 0.0f}, maximo[3] = {20.1f, 30.0f, 1.0f};
    ASSERT_EQ(GEMalla::AjustaDestino(minimo, maximo, d, true), 0);
    EXPECT_EQ(d.ancho, 27u);
    EXPECT_EQ(d.alto, 22u);
    EXPECT_EQ(d.origenX, 5);
    EXPECT_EQ(d.origenY, -9);
    EXPECT_EQ(d.conProfundidad, 1);
    int32_t hx, hy;
    GEDestinoMalla::GetPuntoCaliente(hx, hy);
    EXPECT_EQ(hx, 5);
    EXPECT_EQ(hy, -9);

    // No width, and a model wider than the buffers.
    const float plano[3] = {2.0f, 5.0f, 0.0f}, ancho[3] = {600.0f, 5.0f, 0.0f};
    const float cero[3] = {2.0f, 1.0f, 0.0f};
    EXPECT_EQ(GEMalla::AjustaDestino(cero, plano, d, true), 1);
    EXPECT_EQ(GEMalla::AjustaDestino(cero, ancho, d, true), 1);
}

// Whatever lies in the target, each pixel of the picture has the class its neighbours give it,
// in both kinds of target and with and without thresholds that turn model pixels soft.
TEST_F(DestinoMalla, CadaPixelTomaLaClaseDeSusVecinos)
{
    AleatorioPrueba azar(21);
    for (int ronda = 0; ronda < 24; ++ronda) {
        const bool profundidad = ronda % 2 == 0;
        const uint32_t w = 3 + azar.Menor(60), h = 3 + azar.Menor(40);
        const int32_t umbral = ronda % 3 == 0 ? 12 : 4;
        std::vector<uint8_t> dib(size_t(w) * h);
        for (auto& v : dib) v = azar.Menor(10) < 6 ? (azar.Menor(8) == 0 ? 2 : 1) : 0;
        GEDestinoMalla d = Llena(w, h, profundidad, dib);
        GEImagenRLE16 imagen;
        ASSERT_EQ(d.CopiaAImagen(&imagen, umbral), 1) << ronda;
        ASSERT_EQ(imagen.GetAncho(), int32_t(w - 2));
        ASSERT_EQ(imagen.GetAlto(), int32_t(h - 2));
        ASSERT_TRUE(imagen.IsValidada());
        EXPECT_EQ(prueba::LeeRuns(imagen), Esperado(w, h, profundidad, dib, umbral)) << "round " << ronda;
        EXPECT_EQ(imagen.hotX, 6);
        EXPECT_EQ(imagen.hotY, -4);
    }
}

// A lone pixel disappears; in a solid 5 x 5 square the corners (3 neighbours) are soft and the
// rest opaque; a pixel of a diagonal staircase edge with 4 neighbours is soft.
TEST_F(DestinoMalla, SiluetaSuaveEnEsquinasYEscalones)
{
    struct Caso {
        const char* nombre;
        std::vector<std::string> filas;  // '#' drawn
        std::vector<std::string> tipos;  // '.' transparent, 's' soft, 'O' opaque (inside only)
    };
    const Caso casos[] = {
        {"lone pixel", {".....", ".....", "..#..", ".....", "....."}, {"...", "...", "..."}},
        {"square",
         {".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."},
         {"sOOOs", "OOOOO", "OOOOO", "OOOOO", "sOOOs"}},
        {"staircase", {"......", ".#....", ".##...", ".###..", ".####.", "......"}, {"s...", "sO..", "OOO.", "sOss"}},
    };
    for (const Caso& c : casos) {
        const uint32_t w = uint32_t(c.filas[0].size()), h = uint32_t(c.filas.size());
        std::vector<uint8_t> dib;
        for (const auto& f : c.filas)
            for (char ch : f) dib.push_back(ch == '#');
        GEDestinoMalla d = Llena(w, h, false, dib);
        GEImagenRLE16 imagen;
        ASSERT_EQ(d.CopiaAImagen(&imagen, 4), 1) << c.nombre;
        const auto px = prueba::LeeRuns(imagen);
        std::string obtenido;
        for (size_t i = 0; i < px.size(); ++i) {
            obtenido += px[i].tipo == 0 ? '.' : px[i].tipo == 1 ? 's' : 'O';
            if ((i + 1) % size_t(w - 2) == 0) obtenido += '/';
        }
        std::string esperado;
        for (const auto& f : c.tipos) esperado += f + "/";
        EXPECT_EQ(obtenido, esperado) << c.nombre;
    }
}

// 300 opaque pixels in a row: an opaque run of 255, an empty soft run, then a quadruple of empty
// transparent and soft runs, an opaque run of 45 and an empty soft run.
TEST_F(DestinoMalla, UnaTiradaLargaSeParteEn255)
{
    std::vector<uint8_t> dib(302u * 5u, 1);
    GEDestinoMalla d = Llena(302, 5, true, dib);
    GEImagenRLE16 imagen;
    ASSERT_EQ(d.CopiaAImagen(&imagen, 4), 1);
    for (int32_t fila = 0; fila < 3; ++fila)
        EXPECT_EQ(prueba::CuentasFila(imagen, fila), (std::vector<int32_t>{0, 0, 255, 0, 0, 0, 45, 0})) << fila;
}

// Every pixel the target used is empty again after the conversion, the last of an odd count
// too, and so after a target too small to convert.
TEST_F(DestinoMalla, LaConversionVaciaTodoLoUsado)
{
    for (const uint32_t w : {3u, 5u, 2u}) {
        const uint32_t h = 3;
        std::vector<uint8_t> dib(size_t(w) * h, 1);
        GEDestinoMalla d = Llena(w, h, true, dib);
        GEImagenRLE16 imagen;
        const int32_t r = d.CopiaAImagen(&imagen, 4);
        EXPECT_EQ(r, w >= 3 ? 1 : 0) << w;
        for (uint32_t i = 0; i < w * h; ++i) {
            EXPECT_EQ(GEDestinoMalla::GetColores()[i], GEDestinoMalla::kColorVacio) << w << " pixel " << i;
            EXPECT_EQ(GEDestinoMalla::GetEntradas()[i], GEDestinoMalla::kEntradaVacia) << w << " pixel " << i;
        }
    }
}

// Failures are reported as such: nothing to convert, nowhere to put it, or a target under 3 x 3
// (whose picture is released).
TEST_F(DestinoMalla, LasConversionesQueNoHacenNadaFallan)
{
    GEImagenRLE16 imagen;
    GEDestinoMalla inactivo;
    EXPECT_EQ(inactivo.CopiaAImagen(&imagen, 4), 0);

    std::vector<uint8_t> dib(25, 1);
    GEDestinoMalla d = Llena(5, 5, false, dib);
    EXPECT_EQ(d.CopiaAImagen(nullptr, 4), 0);

    d = Llena(5, 5, false, dib);
    ASSERT_EQ(d.CopiaAImagen(&imagen, 4), 1);
    ASSERT_GT(imagen.GetAncho(), 0);
    GEDestinoMalla pequeno = Llena(5, 2, false, dib);
    EXPECT_EQ(pequeno.CopiaAImagen(&imagen, 4), 0);
    EXPECT_EQ(imagen.GetAncho(), 0);

    GEDestinoMalla::LiberaGlobales();
    GEDestinoMalla sinBuffers;
    sinBuffers.Crea(5, 5, false);
    EXPECT_EQ(sinBuffers.CopiaAImagen(&imagen, 4), 0);
}

// Columns that alternate soft and opaque cost about 4 bytes a pixel, more than a scratch of
// 3.5 bytes a pixel holds: the full-size picture still comes out whole.
TEST_F(DestinoMalla, UnaImagenGrandeDeTiradasCortasSaleEntera)
{
    const uint32_t w = 512, h = 800;
    std::vector<uint8_t> dib(size_t(w) * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) dib[y * w + x] = x % 2 == 0 ? 2 : 1;
    GEDestinoMalla d = Llena(w, h, true, dib, 0);
    GEImagenRLE16 imagen;
    ASSERT_EQ(d.CopiaAImagen(&imagen, 4), 1);
    EXPECT_GT(double(imagen.GetTamDatos()), 3.5 * double(w) * double(h));
    EXPECT_EQ(prueba::LeeRuns(imagen), Esperado(w, h, true, dib, 4, 0));
}

// Small pictures take a block of the pool when there is one; large ones come from the heap; a
// second conversion into the same picture keeps a block that is large enough.
TEST_F(DestinoMalla, ElBloqueVieneDeLaReservaODelMonton)
{
    struct Pool : GEReservaBloques {
        std::vector<std::vector<uint8_t>> bloques = std::vector<std::vector<uint8_t>>(4, std::vector<uint8_t>(3500));
        int32_t libres = 4;
        void* Toma() override { return libres > 0 ? bloques[size_t(--libres)].data() : nullptr; }
        void Devuelve(void*) override { ++libres; }
    } pool;
    GEReservaBloques* anterior = g_ReservaBloques;
    g_ReservaBloques = &pool;
    {
        std::vector<uint8_t> pequeno(10 * 10, 1), grande(100 * 60, 1);
        GEImagenRLE16 a, b;
        GEDestinoMalla d = Llena(10, 10, false, pequeno);
        ASSERT_EQ(d.CopiaAImagen(&a, 4), 1);
        EXPECT_TRUE(a.IsBloqueReserva());
        d = Llena(100, 60, false, grande);
        ASSERT_EQ(d.CopiaAImagen(&b, 4), 1);
        EXPECT_FALSE(b.IsBloqueReserva());
        const uint8_t* bloque = b.GetBloque();
        d = Llena(10, 10, false, pequeno);
        ASSERT_EQ(d.CopiaAImagen(&b, 4), 1);
        EXPECT_EQ(b.GetBloque(), bloque);
        EXPECT_EQ(b.GetAncho(), 8);
    }
    g_ReservaBloques = anterior;
}

}  // namespace
