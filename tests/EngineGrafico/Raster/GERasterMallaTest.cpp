// Mesh faces into render targets, against the plain reference on random triangles and polygons
// that reach every edge of exact-size buffers (a write or read outside them is caught by the
// address sanitizer): coverage, depth test and entry updates, texels point-sampled and filtered,
// drawing modes; then the cases that pin down culling, rows and table selection.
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
    std::vector<RegistroUV> uv;
    std::vector<const RegistroVertice*> pv;
    std::vector<const RegistroUV*> puv;
    AristasCara aristas;
    ref::Plano u, w, lo, hi;
    bool segundoComun = true;
    uint32_t hiMin = 0, hiMax = 0;
    uint32_t n() const { return uint32_t(q.size()); }
};

// A face whose corners' depths and second values lie on one plane (as those of a projected
// model do), inside the ranges the mesh side produces.
Cara HazCara(AleatorioPrueba& azar, int n, bool segundoComun)
{
    Cara c;
    c.q = ref::Convexo(azar, n, 0.5, kW + 0.5, 0.0, kH + 0.5);
    c.segundoComun = segundoComun;
    const size_t l = c.q.size() - 1;
    auto enPlano = [&](double a, double b, std::vector<double>& sal) {
        for (;;) {
            const double v0 = azar.Entre(int32_t(a), int32_t(b)), v1 = azar.Entre(int32_t(a), int32_t(b)),
                         vl = azar.Entre(int32_t(a), int32_t(b));
            const ref::Plano pl(c.q[0], c.q[1], c.q[l], v0, v1, vl);
            sal.clear();
            for (const ref::P& p : c.q) sal.push_back(std::round(pl.En(p.x, p.y)));
            if (std::all_of(sal.begin(), sal.end(), [&](double v) { return v >= a && v <= b; })) return;
        }
    };
    std::vector<double> prof, segundos;
    enPlano(5000, 60000, prof);
    if (segundoComun)
        segundos.assign(c.q.size(), double(azar.Menor(16384)));
    else
        enPlano(0, 16383, segundos);
    // Texture coordinates of an affine map of at most two texels per pixel.
    auto pendiente = [&] { return azar.Entre(-2 << 16, 2 << 16); };
    const double u0 = azar.Entre(-8 << 16, 8 << 16), ux = pendiente(), uy = pendiente();
    const double v0 = azar.Entre(-8 << 16, 8 << 16), vx = pendiente(), vy = pendiente();
    for (size_t i = 0; i < c.q.size(); ++i) {
        RegistroVertice r;
        r.x = float(c.q[i].x), r.y = float(c.q[i].y);
        r.palabra = uint32_t(prof[i]) | (uint32_t(segundos[i]) << 17);
        r.profundidad = float(prof[i]);
        c.v.push_back(r);
        c.uv.push_back({float(u0 + ux * c.q[i].x + uy * c.q[i].y), float(v0 + vx * c.q[i].x + vy * c.q[i].y)});
    }
    c.hiMin = uint32_t(*std::min_element(segundos.begin(), segundos.end()));
    c.hiMax = uint32_t(*std::max_element(segundos.begin(), segundos.end()));
    for (size_t i = 0; i < c.q.size(); ++i) c.pv.push_back(&c.v[i]), c.puv.push_back(&c.uv[i]);
    auto plano = [&](auto f) { return ref::Plano(c.q[0], c.q[1], c.q[l], f(0), f(1), f(l)); };
    c.u = plano([&](size_t i) { return double(c.uv[i].u); });
    c.w = plano([&](size_t i) { return double(c.uv[i].v); });
    c.lo = plano([&](size_t i) { return double(c.v[i].palabra & 0xFFFF); });
    c.hi = plano([&](size_t i) { return double(c.v[i].palabra >> 17); });
    const RegistroVertice &a = c.v[0], &b = c.v[1], &d = c.v[l];
    c.aristas.e2[0] = d.x - a.x, c.aristas.e2[1] = d.y - a.y;
    c.aristas.e1[0] = b.x - a.x, c.aristas.e1[1] = b.y - a.y;
    c.aristas.area = c.aristas.e1[1] * c.aristas.e2[0] - c.aristas.e1[0] * c.aristas.e2[1];
    return c;
}

enum class Miembro { Z, ZCopia, ZPrueba, ZAlto, TriZ, TriZF, SinZ, SinZF, TriSinZ, TriSinZF };
const char* const kNombres[] = {"Z",
                                "ZCopia",
                                "ZPrueba",
                                "ZAlto",
                                "TrianguloZ",
                                "TrianguloZFiltrado",
                                "SinZ",
                                "SinZFiltrado",
                                "TrianguloSinZ",
                                "TrianguloSinZFiltrado"};

bool ConEntradas(Miembro m) { return m <= Miembro::TriZF; }
bool Triangulo(Miembro m)
{
    return m == Miembro::TriZ || m == Miembro::TriZF || m == Miembro::TriSinZ || m == Miembro::TriSinZF;
}
bool ConModo(Miembro m) { return m <= Miembro::ZAlto; }

struct Objetivo {
    std::vector<uint16_t> px = std::vector<uint16_t>(size_t(kW) * kH);
    std::vector<uint32_t> ent = std::vector<uint32_t>(size_t(kW) * kH);
};

bool Pinta(Miembro m, const Cara& c, Objetivo& o, const ref::Textura& t, int filtro, uint32_t modo)
{
    const uint8_t* tx = t.texeles.data();
    const uint16_t* pal = t.paleta.data();
    const AristasCara& a = c.aristas;
    GEEstadoRelleno relleno;
    switch (m) {
    case Miembro::Z:
        return GERaster::PintaPoligonoZ(relleno, c.n(), c.pv.data(), c.puv.data(), o.px.data(), kW, tx, t.w, t.h, pal,
                                        filtro, modo, o.ent.data());
    case Miembro::ZCopia:
        return GERaster::PintaPoligonoZCopia(relleno, c.n(), c.v.data(), c.uv.data(), o.px.data(), kW, tx, t.w, t.h,
                                             pal, filtro, modo, o.ent.data());
    case Miembro::ZPrueba:
        return GERaster::PintaPoligonoZPrueba(relleno, c.n(), c.v.data(), c.uv.data(), o.px.data(), kW, tx, t.w, t.h,
                                              pal, filtro, modo, o.ent.data());
    case Miembro::ZAlto:
        return GERaster::PintaPoligonoZAlto(relleno, c.n(), c.v.data(), c.uv.data(), o.px.data(), kW, tx, t.w, t.h, pal,
                                            filtro, modo, o.ent.data());
    case Miembro::TriZ:
        return GERaster::PintaTrianguloZ(relleno, c.pv.data(), c.puv.data(), o.px.data(), kW, tx, t.w, t.h, pal, filtro,
                                         o.ent.data());
    case Miembro::TriZF:
        return GERaster::PintaTrianguloZFiltrado(relleno, c.pv.data(), c.puv.data(), o.px.data(), kW, tx, t.w, t.h, pal,
                                                 filtro, o.ent.data());
    case Miembro::SinZ:
        GERaster::PintaPoligonoSinZ(relleno, c.n(), c.pv.data(), c.puv.data(), o.px.data(), kW, tx, t.w, t.h, pal, a.e2,
                                    a.e1, a.area);
        return true;
    case Miembro::SinZF:
        GERaster::PintaPoligonoSinZFiltrado(relleno, c.n(), c.pv.data(), c.puv.data(), o.px.data(), kW, tx, t.w, t.h,
                                            pal, a.e2, a.e1, a.area, filtro);
        return true;
    case Miembro::TriSinZ:
        GERaster::PintaTrianguloSinZ(relleno, c.pv.data(), c.puv.data(), o.px.data(), kW, tx, t.w, t.h, pal, a.e2, a.e1,
                                     a.area);
        return true;
    case Miembro::TriSinZF:
        GERaster::PintaTrianguloSinZFiltrado(relleno, c.pv.data(), c.puv.data(), o.px.data(), kW, tx, t.w, t.h, pal,
                                             a.e2, a.e1, a.area, filtro);
        return true;
    }
    return false;
}

// Draws one face and compares every pixel and entry with the reference; "" when they agree.
std::string Compara(Miembro m, const Cara& c, const ref::Textura& t, int filtro, int modo, AleatorioPrueba& azar,
                    int& dibujados)
{
    Objetivo o;
    std::vector<int> delta(o.px.size(), 0);
    for (int r = 0; r < kH; ++r)
        for (int x = 0; x < kW; ++x) {
            const size_t i = size_t(r) * kW + x;
            o.px[i] = azar.Pixel();
            const uint32_t hi = azar.Menor(32768) << 17;
            // Inside, an entry clearly nearer or farther than the face; elsewhere the farthest, so
            // that a pixel drawn outside the face would show.
            if (ref::Lado(c.q, x + 1.0, r + 1.0) > 0) {
                delta[i] = azar.Menor(2) ? 3000 : -3000;
                const double z = std::clamp(c.lo.En(x + 1.0, r + 1.0) + delta[i], 0.0, 65535.0);
                o.ent[i] = uint32_t(z) | hi;
            } else {
                o.ent[i] = 0xFFFF | hi;
            }
        }
    const Objetivo antes = o;
    const bool filtrado =
        m == Miembro::TriZF || m == Miembro::SinZF || m == Miembro::TriSinZF ||
        ((m == Miembro::Z || m == Miembro::ZCopia || m == Miembro::ZPrueba || m == Miembro::ZAlto) && filtro != 0);
    const int nivel = filtrado ? filtro : 0;
    if (!Pinta(m, c, o, t, filtro, uint32_t(modo))) return "returned false";
    for (int r = 0; r < kH; ++r)
        for (int x = 0; x < kW; ++x) {
            const size_t i = size_t(r) * kW + x;
            const int lado = ref::Lado(c.q, x + 1.0, r + 1.0);
            const std::string donde = " at " + std::to_string(x) + "," + std::to_string(r);
            if (lado == 0) continue;
            const bool pasa = lado > 0 && (!ConEntradas(m) || delta[i] > 0);
            if (!pasa) {
                if (o.px[i] != antes.px[i] || o.ent[i] != antes.ent[i]) return "pixel or entry changed" + donde;
                continue;
            }
            ++dibujados;
            const double X = x + 1.0, Y = r + 1.0;
            const int32_t tex = t.En(c.u.En(X, Y), c.w.En(X, Y), nivel, c.u.gx, c.w.gx, c.u.gy, c.w.gy);
            if (tex >= 0 && o.px[i] != ref::Regla(ConModo(m) ? modo : 1, uint32_t(tex), antes.px[i]))
                return "colour " + std::to_string(o.px[i]) + " vs " +
                       std::to_string(ref::Regla(ConModo(m) ? modo : 1, uint32_t(tex), antes.px[i])) + " u " +
                       std::to_string(c.u.En(X, Y) / 65536) + " v " + std::to_string(c.w.En(X, Y) / 65536) + " du " +
                       std::to_string(c.u.gx) + " dv " + std::to_string(c.w.gx) + " tex " + std::to_string(t.w) + "x" +
                       std::to_string(t.h) + donde;
            if (!ConEntradas(m)) continue;
            const uint32_t e = o.ent[i], lo = e & 0xFFFF, segundo = e >> 17;
            if (m == Miembro::ZPrueba) {
                if (e != antes.ent[i]) return "entry changed by a test-only face" + donde;
                continue;
            }
            if (m == Miembro::ZAlto) {
                if (lo != (antes.ent[i] & 0xFFFF)) return "depth changed by a value-only face" + donde;
            } else if (std::fabs(double(lo) - c.lo.En(X, Y)) > 2500) {
                return "depth " + std::to_string(lo) + " vs " + std::to_string(c.lo.En(X, Y)) + donde;
            }
            if (c.segundoComun || m == Miembro::ZAlto) {
                if (segundo < c.hiMin || segundo > c.hiMax) return "second value " + std::to_string(segundo) + donde;
            } else if (std::fabs(std::remainder(double(segundo) - c.hi.En(X, Y), 16384.0)) >
                       300 + 80 * (std::fabs(c.hi.gx) + std::fabs(c.hi.gy))) {
                // The second value starts each edge at its corner's own value (not at the first
                // sample) and steps by whole units, so it lags the plane.
                return "second value " + std::to_string(segundo) + " vs " + std::to_string(c.hi.En(X, Y)) + donde;
            }
        }
    return "";
}

}  // namespace

TEST(RasterMalla, CadaMiembroIgualALaReferencia)
{
    AleatorioPrueba azar(0xCA7A);
    const ref::Textura texturas[] = {ref::Textura(16, 16, azar), ref::Textura(8, 32, azar), ref::Textura(1, 4, azar)};
    for (int mi = 0; mi < 10; ++mi) {
        const Miembro m = Miembro(mi);
        int dibujados = 0;
        for (int k = 0; k < 120; ++k) {
            const int n = Triangulo(m) ? 3 : azar.Entre(3, 6);
            const Cara c = HazCara(azar, n, azar.Menor(2) == 0);
            const ref::Textura& t = texturas[azar.Menor(3)];
            const int filtro = azar.Menor(3) == 0 ? 0 : azar.Entre(1, 3);
            const int modo = ConModo(m) ? azar.Entre(1, 5) : 1;
            const std::string fallo = Compara(m, c, t, filtro, modo, azar, dibujados);
            ASSERT_TRUE(fallo.empty()) << kNombres[mi] << " case " << k << " n " << n << " filter " << filtro
                                       << " mode " << modo << ": " << fallo;
        }
        EXPECT_GT(dibujados, 5000) << kNombres[mi];
    }
}

namespace {

// A small fixture for the cases below: a 16 x 16 texture, a 32 x 24 target with far entries.
struct Pequeno {
    AleatorioPrueba azar{9};
    ref::Textura t{16, 16, azar};
    std::vector<uint16_t> px = std::vector<uint16_t>(32 * 24, 0x0841);
    std::vector<uint32_t> ent = std::vector<uint32_t>(32 * 24, 0xFFFF);
    std::vector<RegistroVertice> v;
    std::vector<RegistroUV> uv;
    std::vector<const RegistroVertice*> pv;
    std::vector<const RegistroUV*> puv;
    explicit Pequeno(std::vector<std::pair<float, float>> esquinas, uint32_t palabra = 1000)
    {
        for (auto [x, y] : esquinas) {
            RegistroVertice r;
            r.x = x, r.y = y, r.palabra = palabra;
            v.push_back(r);
            uv.push_back({x * 65536.0f, y * 65536.0f});
        }
        for (size_t i = 0; i < v.size(); ++i) pv.push_back(&v[i]), puv.push_back(&uv[i]);
    }
    bool Z(uint32_t modo, int filtro = 0)
    {
        GEEstadoRelleno relleno;
        return GERaster::PintaPoligonoZ(relleno, uint32_t(v.size()), pv.data(), puv.data(), px.data(), 32,
                                        t.texeles.data(), t.w, t.h, t.paleta.data(), filtro, modo, ent.data());
    }
    int Pintados() const
    {
        return int(std::count_if(px.begin(), px.end(), [](uint16_t p) { return p != 0x0841; }));
    }
};

}  // namespace

TEST(RasterMalla, CaraDelReves)
{
    GEEstadoRelleno relleno;
    Pequeno a({{2, 2}, {12, 2}, {2, 12}});  // clockwise on the screen
    EXPECT_FALSE(a.Z(1));
    EXPECT_EQ(a.Pintados(), 0);
    // Corner 1 on corner 0 with corner n - 1 to its lower left: an area of -0, culled too.
    Pequeno b({{10, 10}, {10, 10}, {5, 20}});
    EXPECT_FALSE(b.Z(1));
    EXPECT_FALSE(GERaster::PintaTrianguloZ(relleno, b.pv.data(), b.puv.data(), b.px.data(), 32, b.t.texeles.data(), 16,
                                           16, b.t.paleta.data(), 0, b.ent.data()));
    EXPECT_EQ(b.Pintados(), 0);
}

TEST(RasterMalla, FilasEnterasYCaraDeUnaFila)
{
    // Top corner at the whole height 2, bottom at 10: rows 2 to 9.
    Pequeno a({{4, 2}, {4, 10}, {20, 10}, {20, 2}});
    EXPECT_TRUE(a.Z(1));
    for (int r = 0; r < 24; ++r) {
        const bool alguno =
            std::any_of(a.px.begin() + r * 32, a.px.begin() + r * 32 + 32, [](uint16_t p) { return p != 0x0841; });
        EXPECT_EQ(alguno, r >= 2 && r < 10) << r;
    }
    // All corners in one pixel row: true, nothing drawn.
    Pequeno b({{4, 5.1f}, {9, 5.9f}, {20, 5.2f}});
    EXPECT_TRUE(b.Z(1));
    EXPECT_EQ(b.Pintados(), 0);
}

TEST(RasterMalla, ModosSinEntradaYProfundidadIgual)
{
    // Modes with no filler give false and draw nothing, with and without the filter (whose
    // group is the last of the table: a mode above 5 must not reach past it).
    for (uint32_t modo : {0u, 6u, 7u, 10u})
        for (int filtro : {0, 2}) {
            Pequeno a({{4, 2}, {4, 10}, {20, 10}});
            EXPECT_FALSE(a.Z(modo, filtro)) << modo;
            EXPECT_EQ(a.Pintados(), 0);
        }
    // Entries at exactly the face's depth are not drawn.
    Pequeno b({{4, 2}, {4, 10}, {20, 10}});
    std::fill(b.ent.begin(), b.ent.end(), 1000u);
    EXPECT_TRUE(b.Z(1));
    EXPECT_EQ(b.Pintados(), 0);
    std::fill(b.ent.begin(), b.ent.end(), 1001u);
    EXPECT_TRUE(b.Z(1));
    EXPECT_GT(b.Pintados(), 0);
    EXPECT_EQ(std::count(b.ent.begin(), b.ent.end(), 1000u), b.Pintados());
}

TEST(RasterMalla, FiltroCeroMuestreaUnTexel)
{
    GEEstadoRelleno relleno;
    Pequeno a({{4, 2}, {4, 20}, {28, 20}}), b({{4, 2}, {4, 20}, {28, 20}}), antes({{4, 2}, {4, 20}, {28, 20}});
    // Tap offsets of a face filtered just before must not leak in.
    GERaster::PintaTrianguloZFiltrado(relleno, antes.pv.data(), antes.puv.data(), antes.px.data(), 32,
                                      antes.t.texeles.data(), 16, 16, antes.t.paleta.data(), 5, antes.ent.data());
    GERaster::PintaTrianguloZFiltrado(relleno, a.pv.data(), a.puv.data(), a.px.data(), 32, a.t.texeles.data(), 16, 16,
                                      a.t.paleta.data(), 0, a.ent.data());
    GERaster::PintaTrianguloZ(relleno, b.pv.data(), b.puv.data(), b.px.data(), 32, b.t.texeles.data(), 16, 16,
                              b.t.paleta.data(), 3, b.ent.data());
    EXPECT_EQ(a.px, b.px);
    EXPECT_GT(a.Pintados(), 100);
}
