// Textured polygons on a canvas against the plain reference: random convex polygons cut by the
// canvas at every edge, both texture layouts, filter levels and drawing modes, through masks at
// scale 1 and at a scale; and the cases that pin down where a texel is sampled.
#include "EngineGrafico/Raster/GERaster.h"

#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETextura.h"

#include "EngineGrafico/Raster/GERasterLienzoPrueba.h"
#include "EngineGrafico/Raster/GERasterReferencia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A GETextura over a reference texture, in the linear or the banded page layout.
struct TexturaPrueba {
    ref::Textura r;
    std::vector<uint8_t> pagina = std::vector<uint8_t>(65536);
    GEPaleta paleta;
    GETextura t;
    TexturaPrueba(int w, int h, bool bandas, AleatorioPrueba& azar) : r(w, h, azar)
    {
        paleta.Crea(256, 1);
        paleta.conversor = nullptr;  // the colours below are the screen colours themselves
        for (int i = 0; i < 256; ++i) paleta.SetColorNivel(0, i, r.paleta[size_t(i)]);
        for (int f = 0; f < h; ++f)
            for (int c = 0; c < w; ++c)
                pagina[bandas ? size_t((f >> 3) * 2048 + c * 8 + (f & 7)) : size_t(f * 256 + c)] =
                    r.texeles[size_t(f) * 256 + c];
        t.Inicializa(w, h, pagina.data(), &paleta);
        t.flags = bandas ? GETextura::kEntrelazada : 0;
    }
};

struct Poligono {
    std::vector<ref::P> q;
    std::vector<PuntoPantalla> p;
    std::vector<RegistroTexturaPoligono> uv;
    ref::Plano u, v;
};

// A convex polygon around and across the canvas, its texture an affine map of at most two
// texels per pixel.
Poligono HazPoligono(AleatorioPrueba& azar)
{
    Poligono r;
    r.q = ref::Convexo(azar, azar.Entre(3, 7), -20, 100, -20, 80);
    auto pendiente = [&] { return azar.Entre(-2 << 16, 2 << 16); };
    const double u0 = azar.Entre(-8 << 16, 8 << 16), ux = pendiente(), uy = pendiente();
    const double v0 = azar.Entre(-8 << 16, 8 << 16), vx = pendiente(), vy = pendiente();
    for (const ref::P& q : r.q) {
        r.p.push_back({float(q.x), float(q.y)});
        r.uv.push_back({float(u0 + ux * q.x + uy * q.y), float(v0 + vx * q.x + vy * q.y), 1.0f});
    }
    const size_t l = r.q.size() - 1;
    r.u = ref::Plano(r.q[0], r.q[1], r.q[l], r.uv[0].u, r.uv[1].u, r.uv[l].u);
    r.v = ref::Plano(r.q[0], r.q[1], r.q[l], r.uv[0].v, r.uv[1].v, r.uv[l].v);
    return r;
}

// Whether canvas pixel (x, y) lies in the polygon's clipped bounding rectangle.
bool EnMarco(const Poligono& q, const GELienzo& l, int x, int y)
{
    float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
    for (auto v : q.p)
        xmin = std::min(xmin, v.x), xmax = std::max(xmax, v.x), ymin = std::min(ymin, v.y), ymax = std::max(ymax, v.y);
    const int c0 = std::max(int(std::floor(xmin)), 0), c1 = std::min(int(std::floor(xmax)), l.ancho);
    const int f0 = std::max(int(std::floor(ymin)), 0), f1 = std::min(int(std::floor(ymax)), l.alto);
    return x >= c0 && x < c1 && y >= f0 && y < f1;
}

// What a pixel of the surface must hold: `dibuja (x, y)` says whether the fill may touch the
// covered canvas pixel (x, y); "" when every pixel agrees.
template <class FnDibuja>
std::string Compara(const Lienzo& k, const Lienzo& antes, const Poligono& q, const TexturaPrueba& t, int nivel,
                    int modo, FnDibuja dibuja, int& dibujados)
{
    for (int32_t Y = 0; Y < kAlto; ++Y)
        for (int32_t X = 0; X < kAncho; ++X) {
            const int x = X - k.l.x, y = Y - k.l.y;
            const bool enLienzo = x >= 0 && x < k.l.ancho && y >= 0 && y < k.l.alto;
            const int lado = enLienzo && EnMarco(q, k.l, x, y) ? ref::Lado(q.q, x + 1.0, y + 1.0) : -1;
            const std::string donde = " at " + std::to_string(x) + "," + std::to_string(y);
            if (lado == 0) continue;
            if (lado < 0 || !dibuja(x, y)) {
                if (k.Px(X, Y) != antes.Px(X, Y)) return "pixel changed" + donde;
                continue;
            }
            ++dibujados;
            const double u = q.u.En(x + 1.0, y + 1.0), v = q.v.En(x + 1.0, y + 1.0);
            const int32_t c = t.r.En(u, v, nivel, q.u.gx, q.v.gx, q.u.gy, q.v.gy);
            if (c >= 0 && k.Px(X, Y) != ref::Regla(modo, uint32_t(c), antes.Px(X, Y))) return "colour" + donde;
        }
    return "";
}

void Aleatoriza(Lienzo& k, AleatorioPrueba& azar)
{
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) k.Pon(x, y, azar.Pixel());
}

GERect CanvasAleatorio(AleatorioPrueba& azar)
{
    return {azar.Entre(0, 20), azar.Entre(0, 15), azar.Entre(5, 60), azar.Entre(5, 45)};
}

void Copia(const Lienzo& de, Lienzo& a)
{
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) a.Pon(x, y, de.Px(x, y));
}

}  // namespace

TEST(RasterTextura, IgualALaReferenciaRecortadoPorTodosLosBordes)
{
    AleatorioPrueba azar(0x7E47);
    std::vector<std::unique_ptr<TexturaPrueba>> texturas;
    for (bool bandas : {false, true}) {
        texturas.push_back(std::make_unique<TexturaPrueba>(16, 16, bandas, azar));
        texturas.push_back(std::make_unique<TexturaPrueba>(4, 32, bandas, azar));
    }
    int dibujados = 0;
    for (int caso = 0; caso < 400; ++caso) {
        const Poligono q = HazPoligono(azar);
        const TexturaPrueba& t = *texturas[azar.Menor(4)];
        const int nivel = azar.Menor(2) ? 0 : azar.Entre(1, 3), modo = azar.Entre(1, 5);
        Lienzo k(CanvasAleatorio(azar)), antes;
        Aleatoriza(k, azar);
        Copia(k, antes);
        GERaster::PintaPoligonoTextura(k.l, int32_t(q.p.size()), q.p.data(), q.uv.data(), t.t, nivel, uint32_t(modo));
        const std::string fallo = Compara(
            k, antes, q, t, nivel, modo, [](int, int) { return true; }, dibujados);
        ASSERT_TRUE(fallo.empty()) << "case " << caso << (t.t.flags ? " banded" : " linear") << " filter " << nivel
                                   << " mode " << modo << ": " << fallo;
        // The other winding draws nothing.
        std::vector<PuntoPantalla> inverso(q.p.rbegin(), q.p.rend());
        std::vector<RegistroTexturaPoligono> uvInverso(q.uv.rbegin(), q.uv.rend());
        Copia(antes, k);
        GERaster::PintaPoligonoTextura(k.l, int32_t(q.p.size()), inverso.data(), uvInverso.data(), t.t, nivel, 1);
        for (int32_t y = 0; y < kAlto; ++y)
            for (int32_t x = 0; x < kAncho; ++x) ASSERT_EQ(k.Px(x, y), antes.Px(x, y)) << "case " << caso;
    }
    EXPECT_GT(dibujados, 40000);
}

TEST(RasterTextura, ConMascaraIgualALaReferencia)
{
    AleatorioPrueba azar(0x7E48);
    TexturaPrueba t(16, 16, false, azar);
    int dibujados = 0;
    for (int caso = 0; caso < 200; ++caso) {
        const Poligono q = HazPoligono(azar);
        MascaraRejilla m(70, 50, azar);
        const bool escalado = azar.Menor(2) != 0;
        if (!escalado)
            for (int i = 0; i < 5; ++i) m.ocultas.push_back(azar.Entre(0, 50));
        const float escala = escalado ? 2.0f : 1.0f;
        const PuntoPantalla origen{float(azar.Entre(-10, 10)), float(azar.Entre(-10, 10))};
        const uint8_t solo = uint8_t(azar.Menor(2));
        const int nivel = azar.Menor(2) ? 0 : azar.Entre(1, 2), modo = azar.Entre(1, 5);
        Lienzo k(CanvasAleatorio(azar)), antes;
        Aleatoriza(k, azar);
        Copia(k, antes);
        GERaster::PintaPoligonoTexturado(k.l, int32_t(q.p.size()), q.p.data(), q.uv.data(), t.t, origen, escala, &m,
                                         nivel, solo, uint32_t(modo));
        auto dibuja = [&](int x, int y) {
            const int mx = int(std::floor((x + (escalado ? 1 : 0) - origen.x) / escala));
            const int my = int(std::floor((y - origen.y) / escala));
            if (std::find(m.ocultas.begin(), m.ocultas.end(), my) != m.ocultas.end()) return solo == 0;
            const uint8_t b = m.Byte(mx, my);
            return solo == 0 ? b != 2 : b == 2;
        };
        const std::string fallo = Compara(k, antes, q, t, nivel, modo, dibuja, dibujados);
        ASSERT_TRUE(fallo.empty()) << "case " << caso << " scale " << escala << " only-covered " << int(solo)
                                   << " filter " << nivel << " mode " << modo << ": " << fallo;
    }
    EXPECT_GT(dibujados, 8000);
}

TEST(RasterTextura, MuestraEnLaEsquinaInferiorDerecha)
{
    // Texture coordinates equal to the corner positions: pixel (c, r) shows texel (c + 1, r + 1).
    AleatorioPrueba azar(3);
    TexturaPrueba t(16, 16, false, azar);
    const PuntoPantalla p[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const RegistroTexturaPoligono uv[] = {
        {0, 0, 1}, {0, 10 * 65536.0f, 1}, {10 * 65536.0f, 10 * 65536.0f, 1}, {10 * 65536.0f, 0, 1}};
    Lienzo k;
    GERaster::PintaPoligonoTextura(k.l, 4, p, uv, t.t, 0, 1);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 9; ++c) ASSERT_EQ(k.Px(c, r), t.r.Color(c + 1, r + 1)) << c << "," << r;
    // The same square with its left part beyond the canvas: the texture does not move.
    Lienzo k2({3, 2, 30, 30});
    const PuntoPantalla p2[] = {{-4, 0}, {-4, 10}, {6, 10}, {6, 0}};
    const RegistroTexturaPoligono uv2[] = {{-4 * 65536.0f, 0, 1},
                                           {-4 * 65536.0f, 10 * 65536.0f, 1},
                                           {6 * 65536.0f, 10 * 65536.0f, 1},
                                           {6 * 65536.0f, 0, 1}};
    GERaster::PintaPoligonoTextura(k2.l, 4, p2, uv2, t.t, 0, 1);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 5; ++c) ASSERT_EQ(k2.Px(3 + c, 2 + r), t.r.Color(c + 1, r + 1)) << c << "," << r;
}

TEST(RasterTextura, EntradaGeneralYTexturasQueNoSePintan)
{
    AleatorioPrueba azar(4);
    TexturaPrueba t(16, 16, false, azar);
    const PuntoPantalla p[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const RegistroTexturaPoligono uv[] = {{0, 0, 1}, {0, 65536.0f, 1}, {65536.0f, 65536.0f, 1}, {65536.0f, 0, 1}};
    Lienzo k;
    k.Llena(0x1234);
    // No mask and only covered pixels wanted: nothing.
    GERaster::PintaPoligonoTexturado(k.l, 4, p, uv, t.t, {}, 1.0f, nullptr, 0, 1, 1);
    EXPECT_EQ(k.Pintados(0x1234).size(), size_t(kAncho) * kAlto);
    // A texture that is not a power of two, has no texels or no palette; a mode with no filler.
    GETextura mala = t.t;
    mala.ancho = 12;
    GERaster::PintaPoligonoTextura(k.l, 4, p, uv, mala, 0, 1);
    mala = t.t;
    mala.texels = nullptr;
    GERaster::PintaPoligonoTextura(k.l, 4, p, uv, mala, 0, 1);
    mala = t.t;
    mala.paleta = nullptr;
    GERaster::PintaPoligonoTextura(k.l, 4, p, uv, mala, 0, 1);
    GERaster::PintaPoligonoTextura(k.l, 4, p, uv, t.t, 0, 6);
    GERaster::PintaPoligonoTextura(k.l, 4, p, nullptr, t.t, 0, 1);
    EXPECT_EQ(k.Pintados(0x1234).size(), size_t(kAncho) * kAlto);
    // The masked fills have only linear fillers: a banded texture is not drawn through a mask.
    AleatorioPrueba azar2(6);
    TexturaPrueba bandas(16, 16, true, azar2);
    MascaraRejilla m(20, 20, azar2);
    GERaster::PintaPoligonoTexturado(k.l, 4, p, uv, bandas.t, {}, 1.0f, &m, 0, 0, 1);
    GERaster::PintaPoligonoTexturado(k.l, 4, p, uv, bandas.t, {}, 2.0f, &m, 0, 0, 1);
    EXPECT_EQ(k.Pintados(0x1234).size(), size_t(kAncho) * kAlto);
    // Without a mask the general entry draws plainly.
    GERaster::PintaPoligonoTexturado(k.l, 4, p, uv, t.t, {}, 1.0f, nullptr, 0, 0, 1);
    EXPECT_EQ(k.Pintados(0x1234).size(), size_t(kAncho) * kAlto - 90);
}
