// Where a straight line crosses the edges of a floor polygon. Parameters are measured along the
// direction d from the point p, so p + t d is the crossing.
#include <cmath>

#include "Juego/Geometria/PoligonoMapa.h"

namespace {

// Positive when q lies on the inner side of the edge (the polygon's interior is on the left of
// every edge in ring order).
float LadoInterior(const TramoPoligono& tramo, Punto2D q)
{
    return tramo.dx * (q.y - tramo.origen->y) - tramo.dy * (q.x - tramo.origen->x);
}

// Where the line meets the edge's supporting segment (small tolerance at its ends).
float CruceSobreTramo(const TramoPoligono& tramo, Punto2D p, Punto2D d)
{
    const float l = tramo.dx * d.y - tramo.dy * d.x;
    if (l == 0.0f) return CRUCE_NINGUNO;
    const float ox = p.x - tramo.origen->x, oy = p.y - tramo.origen->y;
    const float m = ox * d.y - oy * d.x;
    const float s = m / l;
    const bool dentro =
        (l > 0.0f && 0.0f <= m && m <= l) || (l < 0.0f && l <= m && m <= 0.0f) || (-0.01f < s && s < 1.01f);
    if (!dentro) return CRUCE_NINGUNO;
    return (tramo.dy * ox - tramo.dx * oy) / l;
}

// Which side of the line p + t d a corner lies on.
inline float Lado(Punto2D p, Punto2D d, const Punto2D& c) { return d.x * (c.y - p.y) - d.y * (c.x - p.x); }

template <bool B>
float CruceRectaGeneral(const PoligonoMapa& poligono, Punto2D p, Punto2D d, TramoPoligono** salida)
{
    if (salida) *salida = nullptr;
    if (poligono.numTramos == 0 || !poligono.tramos) return CRUCE_NINGUNO;
    float c = Lado(p, d, *poligono.tramos[0].origen);
    bool lado = c >= 0.0f;
    float resultado = CRUCE_NINGUNO;
    for (uint16_t i = 0; i < poligono.numTramos; ++i) {
        TramoPoligono& tramo = poligono.tramos[i];
        bool h;
        if (c == 0.0f) {
            h = !lado;
        } else {
            const float g = Lado(p, d, *tramo.destino);
            h = g >= 0.0f;
            c = g;
        }
        if (h == lado) continue;
        resultado = B ? tramo.CruceRayoB(p, d) : tramo.CruceRayo(p, d);
        if (resultado >= 0.0f) {
            if (salida) *salida = &tramo;
            return resultado;
        }
        lado = h;
    }
    return resultado >= 0.0f ? CRUCE_NINGUNO : resultado;
}

}  // namespace

float TramoPoligono::CruceRayo(Punto2D p, Punto2D d) const
{
    const float f = LadoInterior(*this, p);
    if (f <= 0.0f) {
        const Punto2D atras{p.x - 0.02f * d.x, p.y - 0.02f * d.y};
        return std::fabs(f) < 0.001f && LadoInterior(*this, atras) > 0.0f ? 0.0f : CRUCE_NINGUNO;
    }
    return CruceSobreTramo(*this, p, d);
}

float TramoPoligono::CruceRayoB(Punto2D p, Punto2D d) const
{
    const float f = LadoInterior(*this, p);
    if (f >= 0.0f) {
        const Punto2D atras{p.x - 0.02f * d.x, p.y - 0.02f * d.y};
        return std::fabs(f) < 0.001f && LadoInterior(*this, atras) < 0.0f ? 0.0f : CRUCE_NINGUNO;
    }
    return CruceSobreTramo(*this, p, d);
}

float TramoPoligono::CruceLinea(Punto2D p, Punto2D d) const { return CruceSobreTramo(*this, p, d); }

float PoligonoMapa::CruceRecta(Punto2D p, Punto2D d, TramoPoligono** tramo) const
{
    return CruceRectaGeneral<false>(*this, p, d, tramo);
}

float PoligonoMapa::CruceRectaB(Punto2D p, Punto2D d, TramoPoligono** tramo) const
{
    return CruceRectaGeneral<true>(*this, p, d, tramo);
}

void PoligonoMapa::CortesRecta(Punto2D p, Punto2D d, float& tEntrada, TramoPoligono*& entrada, float& tSalida,
                               TramoPoligono*& salida) const
{
    tEntrada = tSalida = ALTURA_MINIMA_NINGUNA;
    entrada = salida = nullptr;
    if (numTramos == 0 || !tramos) return;
    bool lado = Lado(p, d, *tramos[0].origen) >= 0.0f;
    for (uint16_t i = 0; i < numTramos; ++i) {
        TramoPoligono& tramo = tramos[i];
        const bool h = Lado(p, d, *tramo.destino) >= 0.0f;
        if (lado && !h) {
            tEntrada = tramo.CruceLinea(p, d);
            entrada = &tramo;
        } else if (!lado && h) {
            tSalida = tramo.CruceLineaB(p, d);
            salida = &tramo;
        }
        lado = h;
    }
    if (!entrada || !salida || tEntrada == CRUCE_NINGUNO || tSalida == CRUCE_NINGUNO) {
        tEntrada = tSalida = ALTURA_MINIMA_NINGUNA;
        entrada = salida = nullptr;
    }
}

TramoPoligono* PoligonoMapa::PrimerTramoCortado(Punto2D p, Punto2D d) const
{
    if (numTramos == 0 || !tramos) return nullptr;
    bool lado = Lado(p, d, *tramos[0].origen) >= 0.0f;
    for (uint16_t i = 0; i < numTramos; ++i) {
        TramoPoligono& tramo = tramos[i];
        const bool h = Lado(p, d, *tramo.destino) >= 0.0f;
        if (!lado && h && tramo.CruceLinea(p, d) != CRUCE_NINGUNO) return &tramo;
        lado = h;
    }
    return nullptr;
}
