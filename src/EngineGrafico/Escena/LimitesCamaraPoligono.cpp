// Polygon limits of flat scenarios: a view may only show what lies inside the scenario's limit
// polygon. A view fits when its four corners are inside the polygon (a vertex counts as inside)
// and no polygon vertex lies inside the view. Moves that leave the polygon are corrected corner
// by corner and by pushing off intruding vertices; zooms that cannot fit raise the zoom.
#include <algorithm>
#include <cmath>
#include <limits>

#include "EngineGrafico/Escena/LimitesCamara.h"
#include "base/PuntoEnPoligono.h"

namespace {

constexpr float kMargen = 0.1f;

struct Vista {
    Punto2D esquinas[4];
};

Vista Esquinas(float x, float y, float zoom, int32_t ancho, int32_t alto)
{
    const float ex = static_cast<float>(ancho) / zoom;
    const float ey = static_cast<float>(alto) / zoom;
    return {{{x, y}, {x + ex, y}, {x + ex, y + ey}, {x, y + ey}}};
}

float Largo(Punto2D v) { return std::hypot(v.x, v.y); }

struct Poligono {
    const Punto2D* puntos;
    uint32_t cuenta;
    Punto2D Vertice(uint32_t i) const { return puntos[i % cuenta]; }
    bool Dentro(Punto2D p) const { return IsPuntoEnPoligonoBorde(puntos, cuenta, p); }
};

int32_t CuentaDentro(const Vista& v, const Poligono& pol, bool dentro[4])
{
    int32_t n = 0;
    for (int32_t i = 0; i < 4; ++i) {
        dentro[i] = pol.Dentro(v.esquinas[i]);
        n += dentro[i] ? 1 : 0;
    }
    return n;
}

bool TodasDentro(const PosicionCamara& p, int32_t ancho, int32_t alto, const Poligono& pol)
{
    bool dentro[4];
    return CuentaDentro(Esquinas(p.x, p.y, p.zoom, ancho, alto), pol, dentro) == 4;
}

// Whether the segments a-b and c-d cross; the crossing point and the parameter along a-b.
bool Cruce(Punto2D a, Punto2D b, Punto2D c, Punto2D d, Punto2D* punto, float* t)
{
    const Punto2D r = b - a;
    const Punto2D s = d - c;
    const float den = Cruz(r, s);
    if (den == 0.0f) return false;
    const float u = Cruz(c - a, s) / den;
    const float w = Cruz(c - a, r) / den;
    if (u < 0.0f || u > 1.0f || w < 0.0f || w > 1.0f) return false;
    if (punto) *punto = {a.x + r.x * u, a.y + r.y * u};
    if (t) *t = u;
    return true;
}

// The first polygon edge (in order) that the path from `desde` to `hasta` crosses; -1 when none.
int32_t CrucePoligono(const Poligono& pol, Punto2D desde, Punto2D hasta, Punto2D* punto)
{
    for (uint32_t i = 0; i < pol.cuenta; ++i)
        if (Cruce(desde, hasta, pol.Vertice(i), pol.Vertice(i + 1), punto, nullptr)) return static_cast<int32_t>(i);
    return -1;
}

float DistanciaSegmento(Punto2D p, Punto2D a, Punto2D b)
{
    const Punto2D u = b - a;
    const float l2 = u.x * u.x + u.y * u.y;
    float t = l2 > 0.0f ? ((p.x - a.x) * u.x + (p.y - a.y) * u.y) / l2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return Largo(p - Punto2D{a.x + u.x * t, a.y + u.y * t});
}

bool VerticeEnVista(Punto2D v, const Vista& vista)
{
    return v.x > vista.esquinas[0].x && v.x < vista.esquinas[2].x && v.y > vista.esquinas[0].y &&
           v.y < vista.esquinas[2].y;
}

bool Cabe(const PosicionCamara& p, int32_t ancho, int32_t alto, const Poligono& pol)
{
    const Vista v = Esquinas(p.x, p.y, p.zoom, ancho, alto);
    bool dentro[4];
    if (CuentaDentro(v, pol, dentro) != 4) return false;
    for (uint32_t i = 0; i < pol.cuenta; ++i)
        if (VerticeEnVista(pol.puntos[i], v)) return false;
    return true;
}

// The push that moves the view off the polygon vertices intruding into it: per side, the greatest
// depth of the vertices walked after an edge crossing that side, plus the margin.
Punto2D EmpujeVertices(const PosicionCamara& p, int32_t ancho, int32_t alto, const Poligono& pol)
{
    const Vista v = Esquinas(p.x, p.y, p.zoom, ancho, alto);
    float profundidad[4] = {-1.0f, -1.0f, -1.0f, -1.0f};  // top, right, bottom, left
    for (uint32_t i = 0; i < pol.cuenta; ++i) {
        int32_t lado = -1;
        for (int32_t s = 0; s < 4 && lado < 0; ++s)
            if (Cruce(pol.Vertice(i), pol.Vertice(i + 1), v.esquinas[s], v.esquinas[(s + 1) % 4], nullptr, nullptr))
                lado = s;
        if (lado < 0) continue;
        for (uint32_t j = i + 1; j < pol.cuenta && VerticeEnVista(pol.puntos[j], v); ++j) {
            const Punto2D q = pol.puntos[j];
            const float d[4] = {q.y - v.esquinas[0].y, v.esquinas[2].x - q.x, v.esquinas[2].y - q.y,
                                q.x - v.esquinas[0].x};
            profundidad[lado] = std::max(profundidad[lado], d[lado]);
        }
    }
    Punto2D empuje{0.0f, 0.0f};
    if (profundidad[0] >= 0.0f) empuje.y += profundidad[0] + kMargen;
    if (profundidad[1] >= 0.0f) empuje.x -= profundidad[1] + kMargen;
    if (profundidad[2] >= 0.0f) empuje.y -= profundidad[2] + kMargen;
    if (profundidad[3] >= 0.0f) empuje.x += profundidad[3] + kMargen;
    return empuje;
}

// Moves `p` toward `q` by its distance to q plus the margin.
Punto2D HaciaPunto(Punto2D p, Punto2D q)
{
    const Punto2D v = q - p;
    const float l = Largo(v);
    if (l <= 0.0f) return p;
    const float k = (l + kMargen) / l;
    return {p.x + v.x * k, p.y + v.y * k};
}

// The place of a corner that left the polygon on its way from `antes` to `despues`.
Punto2D CorrigeEsquina(Punto2D antes, Punto2D despues, const Poligono& pol)
{
    Punto2D cruce;
    const int32_t borde = CrucePoligono(pol, antes, despues, &cruce);
    if (borde < 0) {
        uint32_t mejor = 0;
        float mejorDistancia = std::numeric_limits<float>::max();
        for (uint32_t i = 0; i < pol.cuenta; ++i) {
            const float d = DistanciaSegmento(pol.puntos[i], antes, despues);
            if (d < mejorDistancia) {
                mejorDistancia = d;
                mejor = i;
            }
        }
        return HaciaPunto(despues, pol.puntos[mejor]);
    }
    uint32_t e = static_cast<uint32_t>(borde);
    bool previoProbado = false;
    bool siguienteProbado = false;
    for (;;) {
        const Punto2D a = pol.Vertice(e);
        const Punto2D b = pol.Vertice(e + 1);
        const Punto2D u = b - a;
        const float l2 = u.x * u.x + u.y * u.y;
        const float t = l2 > 0.0f ? ((despues.x - a.x) * u.x + (despues.y - a.y) * u.y) / l2 : 0.0f;
        if (t >= 0.0f && t <= 1.0f && l2 > 0.0f) {
            const float l = std::sqrt(l2);
            const Punto2D normal{-u.y / l, u.x / l};  // left of the edge's direction
            const float d = std::fabs(Cruz(u, despues - a)) / l + kMargen;
            return {despues.x + normal.x * d, despues.y + normal.y * d};
        }
        if (t < 0.0f && !previoProbado) {
            previoProbado = true;
            e = (e + pol.cuenta - 1) % pol.cuenta;
            continue;
        }
        if (t > 1.0f && !siguienteProbado) {
            siguienteProbado = true;
            e = (e + 1) % pol.cuenta;
            continue;
        }
        return HaciaPunto(despues, t < 0.0f ? a : b);
    }
}

PosicionCamara Mueve(const PosicionCamara& p, Punto2D d) { return {p.x + d.x, p.y + d.y, p.zoom}; }

// The 1-, 2- and 3-corners-inside cases: each outside corner is corrected in turn; failing that,
// the corner that reaches the boundary first limits the move.
PosicionCamara CorrigeVarias(const PosicionCamara& antes, const PosicionCamara& despues, const bool dentro[4],
                             int32_t ancho, int32_t alto, const Poligono& pol)
{
    const Vista va = Esquinas(antes.x, antes.y, antes.zoom, ancho, alto);
    const Vista vd = Esquinas(despues.x, despues.y, despues.zoom, ancho, alto);
    for (int32_t i = 0; i < 4; ++i) {
        if (dentro[i]) continue;
        const Punto2D c = CorrigeEsquina(va.esquinas[i], vd.esquinas[i], pol);
        const PosicionCamara prueba = Mueve(despues, c - vd.esquinas[i]);
        if (TodasDentro(prueba, ancho, alto, pol)) return prueba;
    }
    int32_t limita = -1;
    float menor = std::numeric_limits<float>::max();
    Punto2D cruceLimita{};
    for (int32_t i = 0; i < 4; ++i) {
        if (dentro[i]) continue;
        Punto2D cruce;
        if (CrucePoligono(pol, va.esquinas[i], vd.esquinas[i], &cruce) < 0) continue;
        const float d = Largo(cruce - va.esquinas[i]);
        if (d < menor) {
            menor = d;
            limita = i;
            cruceLimita = cruce;
        }
    }
    if (limita < 0) return antes;
    const Punto2D camino = vd.esquinas[limita] - va.esquinas[limita];
    const float l = Largo(camino);
    if (l <= 0.0f) return antes;
    const float atras = Largo(vd.esquinas[limita] - cruceLimita) + kMargen;
    return Mueve(despues, {-camino.x * atras / l, -camino.y * atras / l});
}

}  // namespace

PosicionCamara LimitaPoligonoDesplaza(const PosicionCamara& posicion, const float delta[2], int32_t ancho, int32_t alto,
                                      const Punto2D* puntos, uint32_t numPuntos, float* desplazamiento, bool* corregido)
{
    const Punto2D pedido{delta[0], delta[1]};
    auto informa = [&](const PosicionCamara& r, bool correccion) {
        if (corregido) *corregido = correccion;
        if (desplazamiento) {
            Punto2D hecho = pedido;
            if (correccion) {
                hecho = {r.x - posicion.x, r.y - posicion.y};
                const float l = Largo(hecho);
                const float lp = Largo(pedido);
                hecho = l > 1.0f ? Punto2D{hecho.x * lp / l, hecho.y * lp / l} : Punto2D{0.0f, 0.0f};
            }
            desplazamiento[0] = hecho.x;
            desplazamiento[1] = hecho.y;
        }
        return r;
    };
    const PosicionCamara movida = Mueve(posicion, pedido);
    if (puntos == nullptr || numPuntos < 3) return informa(movida, false);
    const Poligono pol{puntos, numPuntos};
    bool dentro[4];
    const int32_t n = CuentaDentro(Esquinas(movida.x, movida.y, movida.zoom, ancho, alto), pol, dentro);
    if (n == 0) return informa(posicion, true);
    PosicionCamara r = movida;
    if (n == 4) {
        const Punto2D e = EmpujeVertices(movida, ancho, alto, pol);
        if (e.x == 0.0f && e.y == 0.0f) return informa(movida, false);
        r = Mueve(movida, e);
    } else if (n == 3) {
        int32_t fuera = 0;
        while (dentro[fuera]) ++fuera;
        const Vista va = Esquinas(posicion.x, posicion.y, posicion.zoom, ancho, alto);
        const Vista vd = Esquinas(movida.x, movida.y, movida.zoom, ancho, alto);
        r = Mueve(movida, CorrigeEsquina(va.esquinas[fuera], vd.esquinas[fuera], pol) - vd.esquinas[fuera]);
        r = Mueve(r, EmpujeVertices(r, ancho, alto, pol));
    } else {
        r = CorrigeVarias(posicion, movida, dentro, ancho, alto, pol);
        if (n == 2) r = Mueve(r, EmpujeVertices(r, ancho, alto, pol));
    }
    if (!TodasDentro(r, ancho, alto, pol)) return informa(posicion, true);
    r = Mueve(r, EmpujeVertices(r, ancho, alto, pol));
    if (!Cabe(r, ancho, alto, pol)) return informa(posicion, true);
    return informa(r, true);
}

namespace {

// A view with the requested zoom centred on the polygon's bounding box, moved toward the
// requested one until its first corner meets the boundary.
bool BuscaPosicionDentro(const PosicionCamara& pedida, int32_t ancho, int32_t alto, const Poligono& pol,
                         PosicionCamara* salida)
{
    float minimo[2] = {pol.puntos[0].x, pol.puntos[0].y};
    float maximo[2] = {minimo[0], minimo[1]};
    for (uint32_t i = 1; i < pol.cuenta; ++i) {
        minimo[0] = std::min(minimo[0], pol.puntos[i].x);
        minimo[1] = std::min(minimo[1], pol.puntos[i].y);
        maximo[0] = std::max(maximo[0], pol.puntos[i].x);
        maximo[1] = std::max(maximo[1], pol.puntos[i].y);
    }
    const float centro[2] = {(minimo[0] + maximo[0]) * 0.5f, (minimo[1] + maximo[1]) * 0.5f};
    const PosicionCamara centrada = CentraConZoom(centro, pedida.zoom, ancho, alto);
    const Vista vc = Esquinas(centrada.x, centrada.y, centrada.zoom, ancho, alto);
    const Vista vp = Esquinas(pedida.x, pedida.y, pedida.zoom, ancho, alto);
    bool alguna = false;
    Punto2D mejor{};
    float menor = std::numeric_limits<float>::max();
    for (int32_t i = 0; i < 4; ++i) {
        if (pol.Dentro(vp.esquinas[i])) continue;
        // The cut nearest to the centred view's corner.
        bool cortado = false;
        Punto2D corte{};
        float cercano = std::numeric_limits<float>::max();
        for (uint32_t e = 0; e < pol.cuenta; ++e) {
            Punto2D punto;
            float t;
            if (Cruce(vc.esquinas[i], vp.esquinas[i], pol.Vertice(e), pol.Vertice(e + 1), &punto, &t) && t < cercano) {
                cercano = t;
                corte = punto;
                cortado = true;
            }
        }
        if (!cortado) return false;
        const Punto2D v = corte - vc.esquinas[i];
        if (Largo(v) < menor) {
            menor = Largo(v);
            mejor = v;
        }
        alguna = true;
    }
    if (!alguna) return false;
    const float k = menor > 0.0f ? (menor - kMargen) / menor : 0.0f;
    *salida = Mueve(centrada, {mejor.x * k, mejor.y * k});
    return true;
}

// Raises the zoom of the view centred on `centro` until it no longer reaches past the polygon.
PosicionCamara AjustaZoomPoligono(const float centro[2], float zoom, int32_t ancho, int32_t alto, const Poligono& pol)
{
    PosicionCamara p = CentraConZoom(centro, zoom, ancho, alto);
    const Punto2D c{centro[0], centro[1]};
    Vista v = Esquinas(p.x, p.y, p.zoom, ancho, alto);
    float menor = std::numeric_limits<float>::max();
    Punto2D cercano{};
    bool hay = false;
    for (uint32_t i = 0; i < pol.cuenta; ++i) {
        if (!VerticeEnVista(pol.puntos[i], v)) continue;
        const Punto2D d = pol.puntos[i] - c;
        if (Largo(d) < menor) {
            menor = Largo(d);
            cercano = d;
            hay = true;
        }
    }
    if (hay) {
        const float dx = std::fabs(cercano.x);
        const float dy = std::fabs(cercano.y);
        float z =
            2.0f * dx > 2.0f * dy ? static_cast<float>(ancho) / (2.0f * dx) : static_cast<float>(alto) / (2.0f * dy);
        z += 0.01f;
        if (z > p.zoom && std::isfinite(z)) p = CentraConZoom(centro, z, ancho, alto);
    }
    for (int32_t i = 0; i < 4; ++i) {
        v = Esquinas(p.x, p.y, p.zoom, ancho, alto);
        if (pol.Dentro(v.esquinas[i])) continue;
        float t = std::numeric_limits<float>::max();
        const Punto2D rayo = v.esquinas[i] - c;
        const float largoRayo = Largo(rayo);
        if (largoRayo <= 0.0f) continue;
        // The ray is cut as a long segment: far enough to leave any polygon it starts in.
        const float lejos = 1.0e7f / largoRayo;
        const Punto2D fin{c.x + rayo.x * lejos, c.y + rayo.y * lejos};
        for (uint32_t e = 0; e < pol.cuenta; ++e) {
            float u;
            if (Cruce(c, fin, pol.Vertice(e), pol.Vertice(e + 1), nullptr, &u)) t = std::min(t, u * 1.0e7f);
        }
        if (t == std::numeric_limits<float>::max()) continue;
        const float alcance = std::fabs((t - kMargen) * rayo.x / largoRayo);
        if (alcance <= 0.0f) continue;
        const float z = static_cast<float>(ancho) / (2.0f * alcance);
        if (z > p.zoom && std::isfinite(z)) p = CentraConZoom(centro, z, ancho, alto);
    }
    return p;
}

}  // namespace

PosicionCamara LimitaPoligonoCentra(const float centro[2], float zoom, int32_t ancho, int32_t alto,
                                    const Punto2D* puntos, uint32_t numPuntos)
{
    const PosicionCamara pedida = CentraConZoom(centro, zoom, ancho, alto);
    if (puntos == nullptr || numPuntos < 3) return pedida;
    const Poligono pol{puntos, numPuntos};
    if (TodasDentro(pedida, ancho, alto, pol)) {
        const Punto2D e = EmpujeVertices(pedida, ancho, alto, pol);
        if (e.x == 0.0f && e.y == 0.0f) return pedida;
        const PosicionCamara movida = Mueve(pedida, e);
        if (Cabe(movida, ancho, alto, pol)) return movida;
    } else {
        PosicionCamara dentro;
        if (BuscaPosicionDentro(pedida, ancho, alto, pol, &dentro) && TodasDentro(dentro, ancho, alto, pol)) {
            dentro = Mueve(dentro, EmpujeVertices(dentro, ancho, alto, pol));
            if (Cabe(dentro, ancho, alto, pol)) return dentro;
        }
    }
    return AjustaZoomPoligono(centro, zoom, ancho, alto, pol);
}

PosicionCamara LimitaPoligonoZoom(const PosicionCamara& /*posicion*/, const float centro[2], float zoom, int32_t ancho,
                                  int32_t alto, const Punto2D* puntos, uint32_t numPuntos)
{
    return LimitaPoligonoCentra(centro, zoom, ancho, alto, puntos, numPuntos);
}
