#include "base/SectorAngular.h"

#include <cmath>

#include "base/AngulosBinarios.h"

void SectorAngular::Reinicia()
{
    apice = a = b = Punto2D{};
    anguloA = anguloB = 0;
}

bool SectorAngular::DefineVectores(Punto2D vertice, Punto2D vectorFin, Punto2D vectorInicio, bool conAngulos)
{
    apice = vertice;
    a = vectorInicio;
    b = vectorFin;
    anguloA = conAngulos ? AnguloDeVector(a.x, a.y) : 0;
    anguloB = conAngulos ? AnguloDeVector(b.x, b.y) : 0;
    convexo = Cruz(a, b) >= 0.0f;
    return convexo != 0;
}

bool SectorAngular::Define(Punto2D vertice, Punto2D puntoFin, Punto2D puntoInicio, bool conAngulos)
{
    return DefineVectores(vertice, puntoFin - vertice, puntoInicio - vertice, conAngulos);
}

bool SectorAngular::DefineAngulos(Punto2D vertice, int32_t anguloFin, int32_t anguloInicio, bool conAngulos)
{
    apice = vertice;
    const float inicio = UnidadesARadianes(anguloInicio), fin = UnidadesARadianes(anguloFin);
    a = {std::cos(inicio), std::sin(inicio)};
    b = {std::cos(fin), std::sin(fin)};
    anguloA = conAngulos ? anguloInicio : 0;
    anguloB = conAngulos ? anguloFin : 0;
    convexo = Cruz(a, b) >= 0.0f;
    return convexo != 0;
}

int SectorAngular::ClasificaPunto(Punto2D v) const
{
    return (Cruz(a, v) >= 0.0f ? 1 : 0) | (Cruz(v, b) >= 0.0f ? 2 : 0);
}

int SectorAngular::ClasificaDireccion(Punto2D punto) const
{
    Punto2D v = punto - apice;
    const float longitud = std::sqrt(v.x * v.x + v.y * v.y);
    if (longitud > 0.0f) EscalaVec2(v, v, 1.0f / longitud);
    return ClasificaPunto(v);
}

int SectorAngular::ClasificaAngulo(int32_t angulo) const
{
    const float r = UnidadesARadianes(angulo);
    return ClasificaPunto({std::cos(r), std::sin(r)});
}

int SectorAngular::Intersecta(const SectorAngular& otro, SectorAngular* salida) const
{
    const int e = ClasificaPunto(otro.b);
    const int s = ClasificaPunto(otro.a);
    int caso;
    Punto2D inicio{}, fin{};
    if (e == 3) {
        if (s == 2)
            caso = 6, inicio = a, fin = otro.b;
        else if (s == 3)
            caso = 3, inicio = otro.a, fin = otro.b;
        else
            return s;
    } else if (e == 1) {
        if (s == 2)
            caso = 4, inicio = a, fin = b;
        else if (s == 3)
            caso = 5, inicio = otro.a, fin = b;
        else
            return s;
    } else {
        return e;
    }
    if (salida) salida->DefineVectores(apice, fin, inicio, false);
    return caso;
}

namespace {
// |signed 32-bit difference| of two binary angles, the most negative becoming the largest.
uint32_t DistanciaAngular(int32_t x, int32_t y)
{
    const int32_t d = static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
    return d < 0 ? 0u - static_cast<uint32_t>(d) : static_cast<uint32_t>(d);
}
}  // namespace

void SectorAngular::Recorta(Punto2D& v) const
{
    if (ClasificaPunto(v) == 3) return;
    const int32_t angulo = AnguloDeVector(v.x, v.y);
    const uint32_t hastaA = DistanciaAngular(angulo, AnguloDeVector(a.x, a.y));
    const uint32_t hastaB = DistanciaAngular(angulo, AnguloDeVector(b.x, b.y));
    v = hastaA >= hastaB ? b : a;
}

void SectorAngular::ALocal(Punto2D punto, Punto2D& salida) const
{
    salida = punto - apice;
    Recorta(salida);
}
