// Lit polygons: the blend, in 32nds, of each covered pixel with the background picture at the
// same place, against the plain reference on random polygons cut by the canvas at every edge,
// with a renderer fake that serves a background picture made by a formula.
#include "EngineGrafico/Raster/GERaster.h"

#include "EngineGrafico/Raster/GECopiaFondo.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETextura.h"

#include "EngineGrafico/Raster/GERasterLienzoPrueba.h"
#include "EngineGrafico/Raster/GERasterReferencia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

uint16_t Fondo(int64_t x, int64_t y) { return static_cast<uint16_t>((x * 2654435761u) ^ (y * 40503u) ^ 0x5A5A); }

// The renderer's background picture: pixel (x, y) of the picture is Fondo (x, y). Remembers
// what it was asked.
class FondoPrueba : public GECopiaFondo {
public:
    void CopiaFondo(GEImagen& img, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t nocturno) override
    {
        ++llamadas;
        args = {double(x), double(y), double(w), double(h), double(nocturno), 65536};
        Llena(img, int64_t(x) << 16, int64_t(y) << 16, w, h, 65536);
    }
    void CopiaFondoEscalado(GEImagen& img, float x, float y, int32_t w, int32_t h, uint8_t nocturno,
                            int32_t paso) override
    {
        ++llamadas;
        args = {x, y, double(w), double(h), double(nocturno), double(paso)};
        Llena(img, int64_t(std::floor(double(x) * 65536)), int64_t(std::floor(double(y) * 65536)), w, h, paso);
    }
    static void Llena(GEImagen& img, int64_t x16, int64_t y16, int32_t w, int32_t h, int64_t paso)
    {
        ASSERT_EQ(img.GetAncho(), w);
        ASSERT_EQ(img.GetAlto(), h);
        for (int32_t j = 0; j < h; ++j)
            for (int32_t i = 0; i < w; ++i) {
                const uint16_t p = Fondo((x16 + i * paso) >> 16, (y16 + j * paso) >> 16);
                std::memcpy(img.GetDatos() + img.GetTablaFilas()[j] + 2 * i, &p, 2);
            }
    }
    int llamadas = 0;
    std::vector<double> args;
};

// A texture of weights 0 to 40 (more than 32 counts as 32), in the linear or the banded layout
// (each read in its own layout), its block no larger than its texels need.
struct Pesos {
    ref::Textura r;
    std::vector<uint8_t> logico;
    std::vector<uint8_t> pagina;
    GEPaleta paleta;
    GETextura t;
    Pesos(int w, int h, AleatorioPrueba& azar, int fijo = -1, bool bandas = false)
        : r(w, h, azar), logico(size_t(w) * h),
          pagina(bandas ? size_t(((h - 1) >> 3) * 2048 + w * 8) : size_t((h - 1) * 256 + w))
    {
        paleta.Crea(256, 1);
        for (int f = 0; f < h; ++f)
            for (int c = 0; c < w; ++c) {
                const uint8_t p = uint8_t(fijo >= 0 ? fijo : azar.Menor(41));
                logico[size_t(f * w + c)] = p;
                pagina[bandas ? size_t((f >> 3) * 2048 + c * 8 + (f & 7)) : size_t(f * 256 + c)] = p;
            }
        t.Inicializa(w, h, pagina.data(), &paleta);
        t.flags = bandas ? GETextura::kEntrelazada : 0;
    }
    int Peso(double u, double v) const
    {
        const int c = ref::Texel(u, r.w), f = ref::Texel(v, r.h);
        if (c < 0 || f < 0) return -1;
        return std::min<int>(logico[size_t(f * r.w + c)], 32);
    }
};

struct Poligono {
    std::vector<ref::P> q;
    std::vector<PuntoPantalla> p;
    std::vector<RegistroTexturaPoligono> uv;
    ref::Plano u, v;
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

Poligono HazPoligono(AleatorioPrueba& azar)
{
    Poligono r;
    r.q = ref::Convexo(azar, azar.Entre(3, 6), -20, 100, -20, 80);
    auto pendiente = [&] { return azar.Entre(-2 << 16, 2 << 16); };
    const double u0 = azar.Entre(-8 << 16, 8 << 16), ux = pendiente(), uy = pendiente();
    const double v0 = azar.Entre(-8 << 16, 8 << 16), vx = pendiente(), vy = pendiente();
    float fx0 = 1e9f, fx1 = -1e9f, fy0 = 1e9f, fy1 = -1e9f;
    for (const ref::P& q : r.q) {
        r.p.push_back({float(q.x), float(q.y)});
        r.uv.push_back({float(u0 + ux * q.x + uy * q.y), float(v0 + vx * q.x + vy * q.y), 1.0f});
        fx0 = std::min(fx0, float(q.x)), fx1 = std::max(fx1, float(q.x));
        fy0 = std::min(fy0, float(q.y)), fy1 = std::max(fy1, float(q.y));
    }
    r.xmin = int(std::floor(fx0)), r.xmax = int(std::floor(fx1)), r.ymin = int(std::floor(fy0)),
    r.ymax = int(std::floor(fy1));
    const size_t l = r.q.size() - 1;
    r.u = ref::Plano(r.q[0], r.q[1], r.q[l], r.uv[0].u, r.uv[1].u, r.uv[l].u);
    r.v = ref::Plano(r.q[0], r.q[1], r.q[l], r.uv[0].v, r.uv[1].v, r.uv[l].v);
    return r;
}

enum class Variante { Luz, LuzMascara, LuzEscalado, LuzMascaraEscalado };

}  // namespace

TEST(RasterLuz, IgualALaReferenciaRecortadoPorTodosLosBordes)
{
    AleatorioPrueba azar(0x1C7);
    const Pesos lineal(16, 8, azar), bandas(8, 16, azar, -1, true), bajo(4, 2, azar, -1, true);
    int dibujados = 0;
    for (int caso = 0; caso < 400; ++caso) {
        const Pesos& pesos = caso % 3 == 0 ? lineal : caso % 3 == 1 ? bandas : bajo;
        const Variante var = Variante(caso % 4);
        const bool escalado = var == Variante::LuzEscalado || var == Variante::LuzMascaraEscalado;
        const bool conMascara = var == Variante::LuzMascara || var == Variante::LuzMascaraEscalado;
        const Poligono q = HazPoligono(azar);
        Lienzo k({azar.Entre(0, 20), azar.Entre(0, 15), azar.Entre(5, 60), azar.Entre(5, 45)}), antes;
        for (int32_t y = 0; y < kAlto; ++y)
            for (int32_t x = 0; x < kAncho; ++x) {
                const uint16_t p = azar.Pixel();
                k.Pon(x, y, p), antes.Pon(x, y, p);
            }
        MascaraRejilla m(120, 100, azar);
        for (int i = 0; i < 4; ++i) m.ocultas.push_back(azar.Entre(0, 60));
        FondoPrueba render;
        const PuntoPantalla fondo{float(azar.Entre(-500, 500)) + 0.5f, float(azar.Entre(-500, 500)) + 0.25f};
        const PuntoPantalla origen{float(azar.Entre(-10, 10)), float(azar.Entre(-10, 10))};
        const float escala = 2.0f;
        const int32_t n = int32_t(q.p.size());
        switch (var) {
        case Variante::Luz: GERaster::PintaPoligonoLuz(k.l, n, q.p.data(), q.uv.data(), pesos.t, render, fondo); break;
        case Variante::LuzMascara:
            GERaster::PintaPoligonoLuzMascara(k.l, n, q.p.data(), q.uv.data(), pesos.t, render, fondo, m);
            break;
        case Variante::LuzEscalado:
            GERaster::PintaPoligonoLuzEscalado(k.l, n, q.p.data(), q.uv.data(), pesos.t, render, fondo, origen, escala);
            break;
        case Variante::LuzMascaraEscalado:
            GERaster::PintaPoligonoLuzMascaraEscalado(k.l, n, q.p.data(), q.uv.data(), pesos.t, render, fondo, origen,
                                                      escala, m);
            break;
        }
        // Canvas rows and columns the polygon may touch; the background buffer starts at their corner.
        const int c0 = std::max(q.xmin, 0), c1 = std::min(q.xmax, k.l.ancho);
        const int f0 = std::max(q.ymin, 0), f1 = std::min(q.ymax, k.l.alto);
        if (c1 <= c0 || f1 <= f0) {
            ASSERT_EQ(render.llamadas, 0);
            continue;
        }
        ASSERT_EQ(render.llamadas, 1) << caso;
        ASSERT_EQ(render.args[2], c1 - c0);
        ASSERT_EQ(render.args[3], f1 - f0);
        ASSERT_EQ(render.args[4], 0);  // plain colours
        // Background pixel of buffer column i, row j.
        auto pixelFondo = [&](int i, int j) -> uint16_t {
            if (!escalado) return Fondo(int64_t(render.args[0]) + i, int64_t(render.args[1]) + j);
            const int64_t paso = int64_t(render.args[5]);
            return Fondo((int64_t(std::floor(render.args[0] * 65536)) + i * paso) >> 16,
                         (int64_t(std::floor(render.args[1] * 65536)) + j * paso) >> 16);
        };
        if (!escalado) {
            // The bounding rectangle's corner sits at the background position.
            ASSERT_EQ(render.args[0], std::floor(fondo.x) + (c0 - q.xmin)) << caso;
            ASSERT_EQ(render.args[1], std::floor(fondo.y) + (f0 - q.ymin)) << caso;
        } else {
            const double k16 = 65536.0 / escala;
            ASSERT_EQ(render.args[5], k16);
            ASSERT_NEAR(render.args[0], std::trunc(fondo.x) + std::trunc((c0 - origen.x) * k16) / 65536, 1e-3) << caso;
            ASSERT_NEAR(render.args[1], std::trunc(fondo.y) + std::trunc((f0 - origen.y) * k16) / 65536, 1e-3) << caso;
        }
        for (int y = 0; y < k.l.alto; ++y) {
            // The first drawn pixel of the row decides the pairing: a pixel shares the weight of
            // the pixel before it when that one began an aligned pair.
            int inicio = -1;
            for (int x = c0; x < c1 && inicio < 0; ++x) {
                const int lado = y >= f0 && y < f1 ? ref::Lado(q.q, x + 1.0, y + 1.0) : -1;
                if (lado == 0) break;
                if (lado > 0) inicio = x;
            }
            for (int x = 0; x < k.l.ancho; ++x) {
                const int X = x + k.l.x, Y = y + k.l.y;
                const bool enMarco = x >= c0 && x < c1 && y >= f0 && y < f1;
                const int lado = enMarco ? ref::Lado(q.q, x + 1.0, y + 1.0) : -1;
                const std::string donde =
                    "case " + std::to_string(caso) + " at " + std::to_string(x) + "," + std::to_string(y);
                if (lado == 0) continue;
                bool visible = lado > 0;
                if (visible && conMascara) {
                    int mx, my;
                    if (!escalado)
                        mx = x - q.xmin, my = y - q.ymin;
                    else
                        mx = int(std::floor((x + 1 - origen.x) / escala)),
                        my = int(std::floor((y - origen.y) / escala));
                    const bool oculta = std::find(m.ocultas.begin(), m.ocultas.end(), my) != m.ocultas.end();
                    visible = !oculta && m.Byte(mx, my) == 0;
                }
                if (!visible) {
                    ASSERT_EQ(k.Px(X, Y), antes.Px(X, Y)) << donde;
                    continue;
                }
                if (inicio < 0) continue;  // the row's start is undecided
                const bool segundo = x != inicio && (X & 1) != 0;
                if (segundo && ref::Lado(q.q, x + 0.0, y + 1.0) <= 0) continue;
                const int xs = segundo ? x - 1 : x;
                const int w = pesos.Peso(q.u.En(xs + 1.0, y + 1.0), q.v.En(xs + 1.0, y + 1.0));
                if (w < 0) continue;
                ++dibujados;
                const uint16_t esperado =
                    w == 0 ? antes.Px(X, Y) : ref::Mezcla(antes.Px(X, Y), pixelFondo(x - c0, y - f0), w);
                ASSERT_EQ(k.Px(X, Y), esperado) << donde << " weight " << w;
            }
        }
    }
    EXPECT_GT(dibujados, 20000);
}

TEST(RasterLuz, PesosExtremos)
{
    AleatorioPrueba azar(5);
    const PuntoPantalla p[] = {{2, 1}, {2, 21}, {31, 21}, {31, 1}};
    const RegistroTexturaPoligono uv[] = {
        {0, 0, 1}, {0, 65536.0f * 20, 1}, {65536.0f * 29, 65536.0f * 20, 1}, {65536.0f * 29, 0, 1}};
    FondoPrueba render;
    {
        // Weight 32 everywhere: the pixels become the background picture.
        const Pesos todo(8, 8, azar, 32);
        Lienzo k;
        k.Llena(0x1234);
        GERaster::PintaPoligonoLuz(k.l, 4, p, uv, todo.t, render, {100, 200});
        for (int y = 1; y < 21; ++y)
            for (int x = 2; x < 30; ++x) ASSERT_EQ(k.Px(x, y), Fondo(100 + x - 2, 200 + y - 1)) << x << "," << y;
        EXPECT_EQ(k.Px(1, 1), 0x1234);
    }
    {
        // Weight 0 everywhere: nothing changes.
        const Pesos nada(8, 8, azar, 0);
        Lienzo k;
        k.Llena(0x1234);
        GERaster::PintaPoligonoLuz(k.l, 4, p, uv, nada.t, render, {100, 200});
        EXPECT_EQ(k.Pintados(0x1234).size(), size_t(kAncho) * kAlto);
    }
}
