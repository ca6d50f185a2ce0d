// Flat faces, the shadow's fixed depth, the background model's textured polygons and the 8-bit
// flat polygon, against the plain reference on random faces reaching every edge of exact-size
// buffers; and the cases that pin down the fixed depth, the reset kind and the table choices.
#include "EngineGrafico/Raster/GERaster.h"
#include "EngineGrafico/Raster/GERegistrosRaster.h"

#include "EngineGrafico/Raster/GERasterReferencia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kW = 64, kH = 48;

struct Cara {
    std::vector<ref::P> q;
    std::vector<RegistroVertice> v;
    std::vector<const RegistroVertice*> pv;
    std::vector<RegistroUV> uv;
    std::vector<RegistroEscenario> esc;
    std::vector<RegistroMarcado> marc;
    ref::Plano u, w, z;
    uint32_t segundo = 0;
    uint32_t n() const { return uint32_t(q.size()); }
};

// Depths on one plane within 5000..60000, one second value, texture coordinates of an affine
// map of at most two texels per pixel.
Cara HazCara(AleatorioPrueba& azar, int n)
{
    Cara c;
    c.q = ref::Convexo(azar, n, 0.5, kW + 0.5, 0.0, kH + 0.5);
    const size_t l = c.q.size() - 1;
    std::vector<double> prof;
    for (;;) {
        const ref::Plano pl(c.q[0], c.q[1], c.q[l], azar.Entre(5000, 60000), azar.Entre(5000, 60000),
                            azar.Entre(5000, 60000));
        prof.clear();
        for (const ref::P& p : c.q) prof.push_back(std::round(pl.En(p.x, p.y)));
        if (std::all_of(prof.begin(), prof.end(), [](double v) { return v >= 5000 && v <= 60000; })) break;
    }
    c.segundo = azar.Menor(16384);
    auto pendiente = [&] { return azar.Entre(-2 << 16, 2 << 16); };
    const double u0 = azar.Entre(-8 << 16, 8 << 16), ux = pendiente(), uy = pendiente();
    const double v0 = azar.Entre(-8 << 16, 8 << 16), vx = pendiente(), vy = pendiente();
    for (size_t i = 0; i < c.q.size(); ++i) {
        RegistroVertice r;
        r.x = float(c.q[i].x), r.y = float(c.q[i].y);
        r.profundidad = float(prof[i]);
        r.palabra = uint32_t(prof[i]) | (c.segundo << 17);
        c.v.push_back(r);
        const RegistroUV uv{float(u0 + ux * c.q[i].x + uy * c.q[i].y), float(v0 + vx * c.q[i].x + vy * c.q[i].y)};
        c.uv.push_back(uv);
        c.esc.push_back({r.x, r.y, r.profundidad, uv.u, uv.v, 0xDEAD});
        RegistroMarcado m;
        m.x = r.x, m.y = r.y, m.profundidad = r.profundidad, m.marca = uint8_t(azar.Menor(2));
        c.marc.push_back(m);
    }
    for (auto& r : c.v) c.pv.push_back(&r);
    c.u = ref::Plano(c.q[0], c.q[1], c.q[l], c.uv[0].u, c.uv[1].u, c.uv[l].u);
    c.w = ref::Plano(c.q[0], c.q[1], c.q[l], c.uv[0].v, c.uv[1].v, c.uv[l].v);
    c.z = ref::Plano(c.q[0], c.q[1], c.q[l], prof[0], prof[1], prof[l]);
    return c;
}

enum class Miembro { PlanoZ, ZFija, ZFijaCopia, Plano, PlanoCopia, Marcado, Escenario, EscenarioUV };
const char* const kNombres[] = {"PlanoZ",     "PlanoZFija",   "PlanoZFijaCopia", "Plano",
                                "PlanoCopia", "PlanoMarcado", "Escenario",       "EscenarioUV"};

struct Caso {
    Miembro m;
    int modo = 1, tipo = 0, filtro = 0;
    bool prof16 = false, escribeZ = false, bandas = false;
};

// A texture in the linear and the banded layout, each block no larger than its reads need.
struct TexturaDoble {
    ref::Textura r;
    std::vector<uint8_t> bandas;
    TexturaDoble(int w, int h, AleatorioPrueba& azar) : r(w, h, azar), bandas(size_t(((h - 1) >> 3) * 2048 + w * 8))
    {
        for (int f = 0; f < h; ++f)
            for (int c = 0; c < w; ++c)
                bandas[size_t((f >> 3) * 2048 + c * 8 + (f & 7))] = r.texeles[size_t(f * 256 + c)];
    }
};

std::string Compara(const Caso& k, const Cara& c, const TexturaDoble& t, AleatorioPrueba& azar, int& dibujados)
{
    const size_t N = size_t(kW) * kH;
    std::vector<uint16_t> px(N), z16(N);
    std::vector<uint32_t> ent(N);
    std::vector<int> delta(N, 0);
    const bool fija = k.m == Miembro::ZFija || k.m == Miembro::ZFijaCopia;
    const bool entradas = k.m == Miembro::PlanoZ || fija;
    for (int r = 0; r < kH; ++r)
        for (int x = 0; x < kW; ++x) {
            const size_t i = size_t(r) * kW + x;
            px[i] = azar.Pixel();
            const uint32_t hi = azar.Menor(16384) << 17;
            if (ref::Lado(c.q, x + 1.0, r + 1.0) > 0) {
                if (fija) {
                    // Around the fixed depth 65500, equal included.
                    const uint32_t lo = uint32_t(azar.Entre(65490, 65535));
                    delta[i] = lo > 65500 ? 1 : -1;
                    ent[i] = lo | hi;
                } else {
                    delta[i] = azar.Menor(2) ? 3000 : -3000;
                    const double zr = std::clamp(c.z.En(x + 1.0, r + 1.0) + delta[i], 0.0, 65535.0);
                    ent[i] = uint32_t(zr) | hi;
                }
            } else {
                ent[i] = 0xFFFF | hi;
            }
            z16[i] = uint16_t(ent[i]);
        }
    const std::vector<uint16_t> px0 = px, z160 = z16;
    const std::vector<uint32_t> ent0 = ent;
    const uint32_t color = azar.Pixel();
    uint16_t* p16 = k.prof16 ? z16.data() : nullptr;
    const uint8_t* tx = k.bandas ? t.bandas.data() : t.r.texeles.data();
    bool resultado = true;
    GEEstadoRelleno relleno;
    switch (k.m) {
    case Miembro::PlanoZ:
        resultado = GERaster::PintaPoligonoPlanoZ(relleno, c.n(), c.v.data(), px.data(), kW, color, uint32_t(k.modo),
                                                  ent.data(), uint32_t(k.tipo));
        break;
    case Miembro::ZFija:
        resultado = GERaster::PintaPoligonoPlanoZFija(relleno, c.n(), c.pv.data(), px.data(), kW, color, ent.data());
        break;
    case Miembro::ZFijaCopia:
        resultado =
            GERaster::PintaPoligonoPlanoZFijaCopia(relleno, c.n(), c.v.data(), px.data(), kW, color, ent.data());
        break;
    case Miembro::Plano:
        GERaster::PintaPoligonoPlano(relleno, c.n(), c.pv.data(), px.data(), kW, color, uint32_t(k.modo), p16,
                                     k.escribeZ);
        break;
    case Miembro::PlanoCopia:
        GERaster::PintaPoligonoPlanoCopia(relleno, c.n(), c.v.data(), px.data(), kW, color, uint32_t(k.modo), p16,
                                          k.escribeZ);
        break;
    case Miembro::Marcado:
        GERaster::PintaPoligonoPlanoMarcado(relleno, c.n(), c.marc.data(), px.data(), kW, color, uint32_t(k.modo), p16,
                                            k.escribeZ);
        break;
    case Miembro::Escenario:
        GERaster::PintaPoligonoEscenario(relleno, c.n(), c.v.data(), c.uv.data(), px.data(), kW, tx, t.r.w, t.r.h,
                                         t.r.paleta.data(), k.bandas, k.filtro, uint32_t(k.modo), p16);
        break;
    case Miembro::EscenarioUV:
        GERaster::PintaPoligonoEscenarioUV(relleno, c.n(), c.esc.data(), px.data(), kW, tx, t.r.w, t.r.h,
                                           t.r.paleta.data(), k.bandas, k.filtro, uint32_t(k.modo), p16);
        break;
    }
    if (!resultado) return "returned false";
    const bool textura = k.m == Miembro::Escenario || k.m == Miembro::EscenarioUV;
    const bool prueba = entradas || k.prof16;
    for (int r = 0; r < kH; ++r)
        for (int x = 0; x < kW; ++x) {
            const size_t i = size_t(r) * kW + x;
            const int lado = ref::Lado(c.q, x + 1.0, r + 1.0);
            const std::string donde = " at " + std::to_string(x) + "," + std::to_string(r);
            if (lado == 0) continue;
            const bool pasa = lado > 0 && (!prueba || delta[i] > 0);
            if (!pasa) {
                if (px[i] != px0[i] || ent[i] != ent0[i] || z16[i] != z160[i]) return "changed" + donde;
                continue;
            }
            ++dibujados;
            const double X = x + 1.0, Y = r + 1.0;
            int32_t fuente = int32_t(color);
            if (textura) fuente = t.r.En(c.u.En(X, Y), c.w.En(X, Y), k.filtro, c.u.gx, c.w.gx, c.u.gy, c.w.gy);
            const int modo = fija ? 1 : k.modo;
            const uint16_t esperado =
                (k.m == Miembro::PlanoZ && k.tipo == 1) ? px0[i] : ref::Regla(modo, uint32_t(fuente), px0[i]);
            if (fuente >= 0 && px[i] != esperado) return "colour" + donde;
            if (fija) {
                if (ent[i] != 65500u) return "fixed depth entry " + std::to_string(ent[i]) + donde;
            } else if (k.m == Miembro::PlanoZ) {
                const uint32_t lo = ent[i] & 0xFFFF, hi = ent[i] >> 17;
                switch (k.tipo) {
                case 0:
                    if (std::fabs(double(lo) - c.z.En(X, Y)) > 2500 || hi != c.segundo) return "stored word" + donde;
                    break;
                case 1:
                    if (ent[i] != 0xFFFFu) return "reset entry" + donde;
                    break;
                case 2:
                    if (ent[i] != ent0[i]) return "entry of a test-only face" + donde;
                    break;
                default:
                    if (lo != (ent0[i] & 0xFFFF) || hi != c.segundo) return "value-only entry" + donde;
                }
            } else if (k.prof16) {
                const bool escribe = textura || k.escribeZ;
                if (!escribe && z16[i] != z160[i]) return "depth written" + donde;
                if (escribe && std::fabs(double(z16[i]) - c.z.En(X, Y)) > 2500)
                    return "depth " + std::to_string(z16[i]) + donde;
            }
        }
    return "";
}

}  // namespace

TEST(RasterPlano, CadaMiembroIgualALaReferencia)
{
    AleatorioPrueba azar(0x9A10);
    const TexturaDoble texturas[] = {TexturaDoble(16, 16, azar), TexturaDoble(4, 32, azar), TexturaDoble(32, 8, azar)};
    for (int mi = 0; mi < 8; ++mi) {
        int dibujados = 0;
        for (int caso = 0; caso < 150; ++caso) {
            Caso k;
            k.m = Miembro(mi);
            k.modo = azar.Entre(1, 5);
            k.tipo = azar.Entre(0, 3);
            k.prof16 = azar.Menor(2) != 0;
            k.escribeZ = azar.Menor(2) != 0;
            k.bandas = azar.Menor(2) != 0;
            k.filtro = azar.Menor(2) ? 0 : azar.Entre(1, 3);
            const Cara c = HazCara(azar, azar.Entre(3, 6));
            const std::string fallo = Compara(k, c, texturas[azar.Menor(3)], azar, dibujados);
            ASSERT_TRUE(fallo.empty()) << kNombres[mi] << " case " << caso << " mode " << k.modo << " kind " << k.tipo
                                       << " depth16 " << k.prof16 << " write " << k.escribeZ << " banded " << k.bandas
                                       << " filter " << k.filtro << ": " << fallo;
        }
        EXPECT_GT(dibujados, 20000) << kNombres[mi];
    }
}

TEST(RasterPlano, SombraAProfundidadFija)
{
    GEEstadoRelleno relleno;
    std::vector<RegistroVertice> v(3);
    v[0].x = 2, v[0].y = 1, v[1].x = 2, v[1].y = 9, v[2].x = 14, v[2].y = 9;
    v[0].palabra = v[1].palabra = v[2].palabra = 123;  // not read
    const RegistroVertice* pv[] = {&v[0], &v[1], &v[2]};
    std::vector<uint16_t> px(16 * 10, 0);
    std::vector<uint32_t> ent(16 * 10);
    for (size_t i = 0; i < ent.size(); ++i) ent[i] = i % 3 == 0 ? 65500u : i % 3 == 1 ? 0xFFFFu : 65501u | (4u << 17);
    const std::vector<uint32_t> antes = ent;
    EXPECT_TRUE(GERaster::PintaPoligonoPlanoZFija(relleno, 3, pv, px.data(), 16, 0x001F, ent.data()));
    int pintados = 0;
    for (size_t i = 0; i < ent.size(); ++i) {
        if (px[i] == 0x001F) {
            ++pintados;
            EXPECT_NE(antes[i], 65500u);
            EXPECT_EQ(ent[i], 65500u);
        } else {
            EXPECT_EQ(ent[i], antes[i]);
        }
    }
    EXPECT_GT(pintados, 20);
    // The clockwise face is refused.
    const RegistroVertice* inverso[] = {&v[2], &v[1], &v[0]};
    EXPECT_FALSE(GERaster::PintaPoligonoPlanoZFija(relleno, 3, inverso, px.data(), 16, 0x001F, ent.data()));
    // A kind above 3 is refused.
    EXPECT_FALSE(GERaster::PintaPoligonoPlanoZ(relleno, 3, v.data(), px.data(), 16, 0x001F, 1, ent.data(), 4));
}

namespace {

// The 8-bit polygon's rows by its own rule, exact where every edge's height is a power of two:
// on row k below its corner P an edge toward N lies at P.x + k trunc(D) +- ceil((k - 1) |frac(D)|).
int XBorde8(PuntoEntero p, PuntoEntero q, int y)
{
    const int dy = q.y - p.y, dx = q.x - p.x, k = y - p.y;
    const int paso = dx / dy;  // toward zero
    const int resto = std::abs(dx - paso * dy);
    const int extra = k >= 1 ? ((k - 1) * resto + dy - 1) / dy : 0;
    return p.x + k * paso + (dx >= 0 ? extra : -extra);
}

}  // namespace

TEST(RasterPlano, Poligono8BitsIgualALaReferencia)
{
    GEEstadoRelleno relleno;
    AleatorioPrueba azar(0x8B17);
    constexpr int W = 70, H = 40;
    for (int caso = 0; caso < 300; ++caso) {
        // A triangle whose edges are 8 and 16 rows high, given counter-clockwise.
        const int y0 = azar.Entre(0, H - 17);
        PuntoEntero a{azar.Entre(3, W - 3), y0}, b{azar.Entre(0, W - 1), y0 + 8}, c{azar.Entre(0, W - 1), y0 + 16};
        if (b.x > std::max(a.x, c.x) || b.x < std::min(a.x, c.x)) b.x = (a.x + c.x) / 2;
        // b on the left of the line a-c: left chain a-b-c, right chain a-c.
        const bool izquierda = int64_t(b.x - a.x) * (c.y - a.y) - int64_t(b.y - a.y) * (c.x - a.x) < 0;
        std::vector<PuntoEntero> p = izquierda ? std::vector<PuntoEntero>{a, b, c} : std::vector<PuntoEntero>{a, c, b};
        std::vector<uint8_t> buf(size_t(W) * H + 3, 0);
        uint8_t* base = buf.data() + azar.Menor(4);  // any alignment
        GERaster::PintaPoligono8(relleno, 3, p.data(), base, W, 0x5A);
        for (int y = 0; y < H; ++y) {
            int x0 = 0, x1 = 0;
            if (y >= y0 && y < y0 + 16) {
                if (izquierda) {
                    x0 = y < b.y ? XBorde8(a, b, y) : XBorde8(b, c, y);
                    x1 = XBorde8(a, c, y);
                } else {
                    x0 = XBorde8(a, c, y);
                    x1 = y < b.y ? XBorde8(a, b, y) : XBorde8(b, c, y);
                }
            }
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(base[y * W + x], x >= x0 && x < x1 ? 0x5A : 0) << "case " << caso << " at " << x << "," << y;
        }
    }
}

TEST(RasterPlano, Poligono8CasosLimite)
{
    GEEstadoRelleno relleno;
    std::vector<uint8_t> buf(20 * 12, 0);
    // Two corners on the top row: the walk starts from the one further left.
    const PuntoEntero cuadro[] = {{12, 2}, {3, 2}, {3, 9}, {12, 9}};
    GERaster::PintaPoligono8(relleno, 4, cuadro, buf.data(), 20, 0x77);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(buf[size_t(y * 20 + x)], y >= 2 && y < 9 && x >= 3 && x < 12 ? 0x77 : 0) << x << "," << y;
    // The other winding and a flat polygon draw nothing.
    std::fill(buf.begin(), buf.end(), 0);
    const PuntoEntero inverso[] = {{12, 9}, {3, 9}, {3, 2}, {12, 2}};
    GERaster::PintaPoligono8(relleno, 4, inverso, buf.data(), 20, 0x77);
    const PuntoEntero plano[] = {{1, 4}, {8, 4}, {15, 4}};
    GERaster::PintaPoligono8(relleno, 3, plano, buf.data(), 20, 0x77);
    EXPECT_EQ(std::count(buf.begin(), buf.end(), 0), 240);
}

TEST(RasterPlano, EscenarioYPlanoEligenSuGrupo)
{
    GEEstadoRelleno relleno;
    // A null depth buffer takes the plain flat group whatever the write flag says; with one, an
    // entry at the face's depth is not drawn.
    std::vector<RegistroVertice> v(3);
    v[0].x = 2, v[0].y = 1, v[1].x = 2, v[1].y = 9, v[2].x = 14, v[2].y = 9;
    for (auto& r : v) r.profundidad = 500;
    std::vector<uint16_t> px(16 * 10, 0), z(16 * 10, 500);
    GERaster::PintaPoligonoPlanoCopia(relleno, 3, v.data(), px.data(), 16, 0x1234, 1, nullptr, 1);
    EXPECT_GT(std::count(px.begin(), px.end(), 0x1234), 20);
    std::fill(px.begin(), px.end(), 0);
    GERaster::PintaPoligonoPlanoCopia(relleno, 3, v.data(), px.data(), 16, 0x1234, 1, z.data(), 1);
    EXPECT_EQ(std::count(px.begin(), px.end(), 0), 160);
    AleatorioPrueba azar(2);
    const ref::Textura t(8, 8, azar);
    const RegistroUV uv[] = {{0, 0}, {0, 65536.0f * 8}, {65536.0f * 12, 65536.0f * 8}};
    GERaster::PintaPoligonoEscenario(relleno, 3, v.data(), uv, px.data(), 16, t.texeles.data(), 8, 8, t.paleta.data(),
                                     0, 0, 1, z.data());
    EXPECT_EQ(std::count(px.begin(), px.end(), 0), 160);
    std::fill(z.begin(), z.end(), 501);
    GERaster::PintaPoligonoEscenario(relleno, 3, v.data(), uv, px.data(), 16, t.texeles.data(), 8, 8, t.paleta.data(),
                                     0, 0, 1, z.data());
    EXPECT_LT(std::count(px.begin(), px.end(), 0), 140);
    EXPECT_EQ(std::count(z.begin(), z.end(), 500), 160 - std::count(px.begin(), px.end(), 0));
}
