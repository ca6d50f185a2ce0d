// A plain reference for the rasteriser tests: which pixels a convex polygon covers (the point
// (x + 1, y + 1) inside, undecided within a hair of an edge), attributes interpolated on the
// plane through corners 0, 1 and n - 1 in double precision, texels looked up at such a point
// (undecided near a texel boundary), the pixel rules of the drawing modes and the five-tap
// filter, and random convex polygons of a fixed-seed generator.
#pragma once

#include "EngineGrafico/AleatorioPrueba.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ref {

struct P {
    double x, y;
};

// +1 inside, -1 outside, 0 too close to an edge to tell (corners counter-clockwise on the
// screen, y down: inside is where the cross product of each edge with the point is negative).
inline int Lado(const std::vector<P>& q, double px, double py, double tol = 2e-3)
{
    int r = 1;
    for (size_t i = 0; i < q.size(); ++i) {
        const P a = q[i], b = q[(i + 1) % q.size()];
        const double ex = b.x - a.x, ey = b.y - a.y;
        const double c = (ex * (py - a.y) - ey * (px - a.x)) / std::max(std::hypot(ex, ey), 1e-9);
        if (c > tol) return -1;
        if (c > -tol) r = 0;
    }
    return r;
}

// The value at (x, y) of the plane through three corners' values.
struct Plano {
    double x0 = 0, y0 = 0, v0 = 0, gx = 0, gy = 0;
    Plano() = default;
    Plano(P p0, P p1, P pl, double a0, double a1, double al)
    {
        const double e1x = p1.x - p0.x, e1y = p1.y - p0.y, e2x = pl.x - p0.x, e2y = pl.y - p0.y;
        const double inv = 1.0 / (e1y * e2x - e1x * e2y);
        const double d1 = a1 - a0, dl = al - a0;
        gx = (dl * e1y - d1 * e2y) * inv;
        gy = (d1 * e2x - dl * e1x) * inv;
        x0 = p0.x, y0 = p0.y, v0 = a0;
    }
    double En(double x, double y) const { return v0 + gx * (x - x0) + gy * (y - y0); }
};

inline int64_t Mod(int64_t a, int64_t m) { return ((a % m) + m) % m; }

// The texel index (0 .. size - 1) under a 16.16 coordinate, or -1 within eps of a boundary.
inline int Texel(double c16, int tam, double eps = 0.03)
{
    const double t = c16 / 65536.0;
    const double f = t - std::floor(t);
    if (f < eps || f > 1.0 - eps) return -1;
    return int(Mod(int64_t(std::floor(t)), tam));
}

inline uint16_t Regla(int modo, uint32_t s, uint32_t d)
{
    int r = int(d >> 11), g = int((d >> 5) & 63), b = int(d & 31);
    const int sr = int(s >> 11), sg = int((s >> 5) & 63), sb = int(s & 31);
    switch (modo) {
    case 1: return static_cast<uint16_t>(s);
    case 2: r = std::max(r - sr, 0), g = std::max(g - sg, 0), b = std::max(b - sb, 0); break;
    case 3:
    case 4: r = (r >> 1) + (sr >> 1), g = (g >> 1) + (sg >> 1), b = (b >> 1) + (sb >> 1); break;
    default: r = std::min(r + sr, 31), g = std::min(g + sg, 63), b = std::min(b + sb, 31); break;
    }
    return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

inline uint16_t Filtro5(uint16_t c, uint16_t a1, uint16_t a2, uint16_t b1, uint16_t b2)
{
    auto canal = [&](int sh, int m) {
        const int o = (((a1 >> sh) & m) + ((a2 >> sh) & m) + ((b1 >> sh) & m) + ((b2 >> sh) & m)) >> 2;
        return ((o + ((c >> sh) & m)) >> 1) << sh;
    };
    return static_cast<uint16_t>(canal(11, 31) | canal(5, 63) | canal(0, 31));
}

// Per channel floor((s w + d (32 - w)) / 32).
inline uint16_t Mezcla(uint16_t d, uint16_t s, int w)
{
    auto canal = [&](int sh, int m) { return (((((s >> sh) & m) * w + ((d >> sh) & m) * (32 - w)) / 32) & m) << sh; };
    return static_cast<uint16_t>(canal(11, 31) | canal(5, 63) | canal(0, 31));
}

// An 8-bit texture of w x h texels (row pitch 256, the block no larger than its rows need, so
// that a read outside it is caught) whose every texel is different, with a random palette.
struct Textura {
    int w = 16, h = 16;
    std::vector<uint8_t> texeles;
    std::vector<uint16_t> paleta = std::vector<uint16_t>(256);
    Textura(int w, int h, AleatorioPrueba& azar) : w(w), h(h), texeles(size_t(256) * (h - 1) + w)
    {
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) texeles[size_t(r) * 256 + c] = static_cast<uint8_t>((r * w + c) & 255);
        for (auto& p : paleta) p = azar.Pixel();
    }
    uint16_t Color(int64_t c, int64_t r) const { return paleta[texeles[size_t(Mod(r, h) * 256 + Mod(c, w))]]; }
    // The colour at a 16.16 point, or -1 when a sample lies near a texel boundary; with a filter
    // level, the five-tap filter with the tap offsets derived from the 16.16 gradients.
    int32_t En(double u, double v, int nivel = 0, double dux = 0, double dvx = 0, double duy = 0, double dvy = 0) const
    {
        auto uno = [&](double a, double b) -> int32_t {
            const int c = Texel(a, w), r = Texel(b, h);
            if (c < 0 || r < 0) return -1;
            return Color(c, r);
        };
        if (nivel == 0) return uno(u, v);
        const int s = nivel - 1;
        const double ox = double(int64_t(std::trunc(dux)) >> s), oy = double(int64_t(std::trunc(dvx)) >> s);
        const double px = double(int64_t(std::trunc(duy)) >> s), py = double(int64_t(std::trunc(dvy)) >> s);
        const int32_t t[5] = {uno(u, v), uno(u - ox, v - oy), uno(u + ox, v + oy), uno(u - px, v - py),
                              uno(u + px, v + py)};
        for (int32_t x : t)
            if (x < 0) return -1;
        return Filtro5(uint16_t(t[0]), uint16_t(t[1]), uint16_t(t[2]), uint16_t(t[3]), uint16_t(t[4]));
    }
};

// Twice the signed area as the face rasterisers compute it: positive when counter-clockwise on
// the screen.
inline double Area(const std::vector<P>& q)
{
    const P p0 = q[0], p1 = q[1], pl = q.back();
    return (p1.y - p0.y) * (pl.x - p0.x) - (p1.x - p0.x) * (pl.y - p0.y);
}

// A convex polygon of n corners (points of an ellipse at sorted angles) inside [x0, x1] x
// [y0, y1], counter-clockwise on the screen, with corners 0, 1 and n - 1 well apart.
inline std::vector<P> Convexo(AleatorioPrueba& azar, int n, double x0, double x1, double y0, double y1)
{
    for (;;) {
        const double cx = x0 + (x1 - x0) * azar.Menor(1001) / 1000.0, cy = y0 + (y1 - y0) * azar.Menor(1001) / 1000.0;
        const double rx = 1.0 + (x1 - x0) * azar.Menor(1001) / 1500.0, ry = 1.0 + (y1 - y0) * azar.Menor(1001) / 1500.0;
        std::vector<double> ang(static_cast<size_t>(n), 0.0);
        for (auto& a : ang) a = azar.Menor(36000) * 3.14159265358979 / 18000.0;
        std::sort(ang.begin(), ang.end());
        std::vector<P> q;
        for (double a : ang) {
            const P p{std::clamp(cx + rx * std::cos(a), x0, x1), std::clamp(cy + ry * std::sin(a), y0, y1)};
            // Corners as the float records will hold them.
            q.push_back({double(float(p.x)), double(float(p.y))});
        }
        if (Area(q) < 0) std::reverse(q.begin(), q.end());
        // Clamping may have broken convexity or made corners meet: draw again.
        bool ok = Area(q) > 4.0;
        for (size_t i = 0; ok && i < q.size(); ++i) {
            const P a = q[i], b = q[(i + 1) % q.size()], c = q[(i + 2) % q.size()];
            ok = (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y) > 0.5;
        }
        if (ok) return q;
    }
}

}  // namespace ref
