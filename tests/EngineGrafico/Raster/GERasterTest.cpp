// Flat polygon fills: the coverage rule (a pixel is drawn when the point (x + 1, y + 1) lies in
// the polygon), winding, clipping at every canvas edge, and the fills through occlusion masks.
#include "EngineGrafico/Raster/GERaster.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"

#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Raster/GERasterLienzoPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<int, int>> Rect(int x0, int x1, int y0, int y1)
{
    std::vector<std::pair<int, int>> r;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) r.push_back({x, y});
    return r;
}

TEST(Raster, CuadradosDelEjemplo)
{
    {
        Lienzo k;
        const PuntoPantalla p[] = {{5, 0}, {5, 10}, {15, 10}, {15, 0}};
        GERaster::PintaPoligono(k.l, 4, p, 0xFFFF, 1);
        EXPECT_EQ(k.Pintados(0xFFFF), Rect(5, 13, 0, 9));
    }
    {
        Lienzo k;
        const PuntoPantalla p[] = {{5.5f, 0.5f}, {5.5f, 10.5f}, {15.5f, 10.5f}, {15.5f, 0.5f}};
        GERaster::PintaPoligono(k.l, 4, p, 0xFFFF, 1);
        EXPECT_EQ(k.Pintados(0xFFFF), Rect(5, 14, 0, 9));
    }
    {
        Lienzo k;
        const PuntoPantalla p[] = {{15, 0}, {15, 10}, {5, 10}, {5, 0}};  // the other winding
        GERaster::PintaPoligono(k.l, 4, p, 0xFFFF, 1);
        EXPECT_TRUE(k.Pintados(0xFFFF).empty());
    }
    {
        // Partly above and left of a canvas that is itself inside the surface: rows above 0 are
        // walked, not drawn, and the surface outside the canvas is untouched.
        Lienzo k({10, 10, 30, 20});
        const PuntoPantalla p[] = {{-5, -7}, {-5, 4}, {50, 4}, {50, -7}};
        GERaster::PintaPoligono(k.l, 4, p, 0xFFFF, 1);
        EXPECT_EQ(k.Pintados(0xFFFF), Rect(0, 29, 0, 3));
    }
    {
        Lienzo k;
        const PuntoPantalla p[] = {{7.2f, 3}, {7.9f, 20}, {7.5f, 30}};  // one pixel column wide
        GERaster::PintaPoligono(k.l, 3, p, 0xFFFF, 1);
        EXPECT_TRUE(k.Pintados(0xFFFF).empty());
    }
}

// Random convex polygons over a canvas that cuts them at every edge, against the rule computed
// exactly; samples within a hair of an edge may go either way.
struct Poligono {
    std::vector<PuntoPantalla> p;
};

Poligono Convexo(AleatorioPrueba& azar)
{
    std::vector<PuntoPantalla> pts;
    const int n = azar.Entre(3, 12);
    const float cx = float(azar.Entre(-20, 100)), cy = float(azar.Entre(-20, 80));
    const float rx = float(azar.Entre(1, 60)), ry = float(azar.Entre(1, 50));
    for (int i = 0; i < n; ++i) {
        const float a = float(azar.Menor(3600)) * 3.14159265f / 1800.0f;
        pts.push_back({cx + rx * std::cos(a) + float(azar.Menor(8)) / 8.0f, cy + ry * std::sin(a)});
    }
    // Convex hull (monotone chain), ending counter-clockwise on the screen (y down).
    std::sort(pts.begin(), pts.end(), [](auto a, auto b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cruz = [](PuntoPantalla o, PuntoPantalla a, PuntoPantalla b) {
        return double(a.x - o.x) * (b.y - o.y) - double(a.y - o.y) * (b.x - o.x);
    };
    std::vector<PuntoPantalla> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cruz(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cruz(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k > 1 ? k - 1 : k);
    // The chain runs counter-clockwise with y up, which is clockwise on the screen.
    std::reverse(h.begin(), h.end());
    return {h};
}

// +1 inside, -1 outside, 0 too close to an edge to tell (with y down, inside is where the cross
// product of each edge with the point is negative).
int Lado(const Poligono& q, double px, double py)
{
    int r = 1;
    for (size_t i = 0; i < q.p.size(); ++i) {
        const auto a = q.p[i], b = q.p[(i + 1) % q.p.size()];
        const double ex = b.x - a.x, ey = b.y - a.y;
        const double c = (ex * (py - a.y) - ey * (px - a.x)) / std::max(std::hypot(ex, ey), 1e-9);
        if (c > 1e-3) return -1;
        if (c > -1e-3) r = 0;
    }
    return r;
}

TEST(Raster, ReglaDeCoberturaYRecortePorTodosLosBordes)
{
    AleatorioPrueba azar(0x9011);
    int pintadosAlguna = 0;
    for (int caso = 0; caso < 400; ++caso) {
        const Poligono q = Convexo(azar);
        if (q.p.size() < 3) continue;
        const GERect r{azar.Entre(0, 20), azar.Entre(0, 15), azar.Entre(5, 60), azar.Entre(5, 45)};
        Lienzo k(r);
        const int32_t n = static_cast<int32_t>(q.p.size());
        GERaster::PintaPoligono(k.l, n, q.p.data(), 0xFFFF, 1);
        float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
        for (auto v : q.p)
            xmin = std::min(xmin, v.x), xmax = std::max(xmax, v.x), ymin = std::min(ymin, v.y),
            ymax = std::max(ymax, v.y);
        const int c0 = std::max(int(std::floor(xmin)), 0), c1 = std::min(int(std::floor(xmax)), k.l.ancho);
        const int f0 = int(std::floor(ymin)), f1 = std::min(int(std::floor(ymax)), k.l.alto);
        for (int32_t Y = 0; Y < kAlto; ++Y)
            for (int32_t X = 0; X < kAncho; ++X) {
                const int x = X - k.l.x, y = Y - k.l.y;
                const bool enLienzo = x >= 0 && x < k.l.ancho && y >= 0 && y < k.l.alto;
                const bool enMarco = x >= c0 && x < c1 && y >= f0 && y < f1;
                const int lado = Lado(q, x + 1.0, y + 1.0);
                const bool pintado = k.Px(X, Y) == 0xFFFF;
                if (!enLienzo || !enMarco || lado < 0) {
                    ASSERT_FALSE(pintado) << caso << " at " << x << "," << y;
                } else if (lado > 0) {
                    ASSERT_TRUE(pintado) << caso << " at " << x << "," << y;
                }
            }
        // The other winding draws nothing.
        std::vector<PuntoPantalla> inverso(q.p.rbegin(), q.p.rend());
        Lienzo k2(r);
        GERaster::PintaPoligono(k2.l, n, inverso.data(), 0xFFFF, 1);
        ASSERT_TRUE(k2.Pintados(0xFFFF).empty()) << caso;
        pintadosAlguna += !k.Pintados(0xFFFF).empty();
    }
    EXPECT_GT(pintadosAlguna, 100);
}

TEST(Raster, ModosYEsquinasNoValidas)
{
    const PuntoPantalla p[] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    Lienzo k;
    k.Llena(0x8410);
    GERaster::PintaPoligono(k.l, 4, p, 0x0841, 2);
    EXPECT_EQ(k.Px(1, 1), 0x7BCF);
    GERaster::PintaPoligono(k.l, 4, p, 0xFFFF, 3);
    EXPECT_EQ(k.Px(1, 1), ((0x7BCF & 0xF7DE) + (0xFFFF & 0xF7DE)) >> 1);
    const uint16_t antes = k.Px(1, 1);
    GERaster::PintaPoligono(k.l, 4, p, 0xFFFF, 6);  // no filler for mode 6
    GERaster::PintaPoligono(k.l, 33, p, 0xFFFF, 1);  // more corners than the table holds
    const PuntoPantalla malos[] = {{0, 0}, {0, NAN}, {4, 4}};
    GERaster::PintaPoligono(k.l, 3, malos, 0xFFFF, 1);
    const PuntoPantalla lejos[] = {{0, 0}, {0, 1e12f}, {4, 4}};
    GERaster::PintaPoligono(k.l, 3, lejos, 0xFFFF, 1);
    EXPECT_EQ(k.Px(1, 1), antes);
}

TEST(Raster, RellenoConMascaraSinEscala)
{
    AleatorioPrueba azar(0x3A5C);
    for (int caso = 0; caso < 60; ++caso) {
        const Poligono q = Convexo(azar);
        if (q.p.size() < 3) continue;
        const int32_t n = static_cast<int32_t>(q.p.size());
        MascaraRejilla m(70, 50, azar);
        for (int i = 0; i < 5; ++i) m.ocultas.push_back(azar.Entre(0, 50));
        const PuntoPantalla origen{float(azar.Entre(-10, 10)) + 0.5f, float(azar.Entre(-10, 10)) + 0.25f};
        const int ox = int(std::floor(origen.x)), oy = int(std::floor(origen.y));
        Lienzo base;
        GERaster::PintaPoligono(base.l, n, q.p.data(), 0xFFFF, 1);
        for (uint8_t solo : {uint8_t(0), uint8_t(1)}) {
            Lienzo k;
            GERaster::PintaPoligonoGeneral(k.l, n, q.p.data(), origen, 1.0f, 0xFFFF, &m, solo, 1);
            for (int32_t y = 0; y < kAlto; ++y)
                for (int32_t x = 0; x < kAncho; ++x) {
                    bool esperado = false;
                    if (base.Px(x, y) == 0xFFFF) {
                        const bool oculta = std::find(m.ocultas.begin(), m.ocultas.end(), y - oy) != m.ocultas.end();
                        const uint8_t b = m.Byte(x - ox, y - oy);
                        esperado = oculta ? solo == 0 : (solo == 0 ? b == 0 : b != 0);
                    }
                    ASSERT_EQ(k.Px(x, y) == 0xFFFF, esperado)
                        << caso << " only-covered " << int(solo) << " at " << x << "," << y;
                }
        }
    }
}

TEST(Raster, RellenoConMascaraEscalada)
{
    AleatorioPrueba azar(0x3A5D);
    const PuntoPantalla p[] = {{-3, -2}, {-3, 70}, {90, 70}, {90, -2}};
    MascaraRejilla m(50, 40, azar);
    const PuntoPantalla origen{3, -4};
    Lienzo k;
    GERaster::PintaPoligonoGeneral(k.l, 4, p, origen, 2.0f, 0xFFFF, &m, 0, 1);
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) {
            const int mx = int(std::floor((x + 1 - 3) / 2.0)), my = int(std::floor((y + 4) / 2.0));
            ASSERT_EQ(k.Px(x, y) == 0xFFFF, m.Byte(mx, my) == 0) << x << "," << y;
        }
}

TEST(Raster, EntradaGeneralYLimitesDeLaFila)
{
    AleatorioPrueba azar(7);
    const PuntoPantalla p[] = {{0, 0}, {0, 10}, {20, 10}, {20, 0}};
    MascaraRejilla m(4, 4, azar);
    {
        Lienzo k;  // no mask and only covered pixels wanted: nothing
        GERaster::PintaPoligonoGeneral(k.l, 4, p, {}, 1.0f, 0xFFFF, nullptr, 1, 1);
        EXPECT_TRUE(k.Pintados(0xFFFF).empty());
        m.activa = false;  // an inactive mask counts as none
        GERaster::PintaPoligonoGeneral(k.l, 4, p, {}, 1.0f, 0xFFFF, &m, 0, 1);
        EXPECT_EQ(k.Pintados(0xFFFF).size(), 19u * 10u);
        EXPECT_EQ(m.llamadas, 0);
        m.activa = true;
    }
    {
        // A mask that covers nothing: the same pixels as the plain fill.
        Lienzo k, plano;
        std::fill(m.bytes.begin(), m.bytes.end(), 0);
        GERaster::PintaPoligonoMascara(k.l, 4, p, {}, 0xFFFF, m, 0, 1);
        GERaster::PintaPoligono(plano.l, 4, p, 0xFFFF, 1);
        EXPECT_EQ(k.Pintados(0xFFFF), plano.Pintados(0xFFFF));
    }
    {
        // A run longer than the row buffer at the mask's level draws nothing: 20 columns at a
        // level shift of 8 (base level -8) need 5120 bytes.
        Lienzo k;
        m.nivelBase = -8;
        GERaster::PintaPoligonoMascara(k.l, 4, p, {}, 0xFFFF, m, 0, 1);
        EXPECT_TRUE(k.Pintados(0xFFFF).empty());
        m.nivelBase = -7;  // 2560 bytes fit
        GERaster::PintaPoligonoMascara(k.l, 4, p, {}, 0xFFFF, m, 0, 1);
        EXPECT_FALSE(k.Pintados(0xFFFF).empty());
        m.nivelBase = 0;
        Lienzo k2;
        GERaster::PintaPoligonoMascaraEscalado(k2.l, 4, p, {}, 0.0f, 0xFFFF, m, 0, 1);
        GERaster::PintaPoligonoMascaraEscalado(k2.l, 4, p, {}, 0.001f, 0xFFFF, m, 0, 1);
        EXPECT_TRUE(k2.Pintados(0xFFFF).empty());
    }
}

TEST(Raster, BordesPasoAPaso)
{
    // The edge from (0, 0.5) to (3, 7.5): x = ceil(3 (y + 0.5) / 7) - 1 on every row.
    BordePoligono b;
    GERaster::IniciaBorde(b, 0, 0.5f, 3, 7.5f);
    for (int y = 0; y < 7; ++y) {
        EXPECT_EQ(b.x, int(std::ceil(3 * (y + 0.5) / 7)) - 1) << y;
        GERaster::PasaBorde(b);
    }
    GERaster::IniciaBorde(b, 10, 0.5f, -6, 8.5f);  // slope -2, first sample at height 1
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(b.x, int(std::ceil(10 - 2 * (y + 0.5))) - 1) << y;
        GERaster::PasaBorde(b);
    }
}

}  // namespace
