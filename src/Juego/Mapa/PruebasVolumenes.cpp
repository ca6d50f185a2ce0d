#include "Juego/Mapa/PruebasVolumenes.h"

#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/Pruebas2D.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"

namespace {

float DistanciaCuadrada2D(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

Punto2D Plano(const Vector3D& p) { return {p.x, p.y}; }

// The squared vertical distance between the height ranges of two volumes; 0 when they meet.
float SeparacionVertical(const Vector3D& posicionA, float alturaA, const Vector3D& posicionB, float alturaB)
{
    const float techoA = posicionA.z + alturaA, techoB = posicionB.z + alturaB;
    if (techoB < posicionA.z) return (posicionA.z - techoB) * (posicionA.z - techoB);
    if (techoA < posicionB.z) return (posicionB.z - techoA) * (posicionB.z - techoA);
    return 0.0f;
}

float Cuadrado(float v) { return v * v; }

// The distance of a point from an outline it does not lie in: the nearest point of any edge. (An
// edge-by-edge walk that starts from the closing edge's line, whatever part of that line is
// nearest, would give the distance to the line instead of to the corner for a point beyond the
// first vertex.)
float DistanciaDesdeFuera(const Poligono2D& contorno, Punto2D c)
{
    const uint32_t n = contorno.cuenta;
    float mejor = 1e8f;
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t is = k == 0 ? n - 1 : k - 1;
        const Punto2D s{contorno.vertices[is].x, contorno.vertices[is].y};
        const Punto2D e{contorno.vertices[k].x, contorno.vertices[k].y};
        const Punto2D arista = e - s, w = c - s;
        const float l2 = arista.x * arista.x + arista.y * arista.y;
        float f = l2 > 0.0f ? (w.x * arista.x + w.y * arista.y) / l2 : 0.0f;
        if (f < 0.0f) f = 0.0f;
        if (f > 1.0f) f = 1.0f;
        const float dx = c.x - (s.x + f * arista.x), dy = c.y - (s.y + f * arista.y);
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < mejor) mejor = d;
    }
    return mejor;
}

}  // namespace

bool ChocanVolumenes(VolumenColision& a, const Vector3D& posicionA, int32_t anguloA, VolumenColision& b,
                     const Vector3D& posicionB, int32_t anguloB)
{
    if (a.tipo == VOLUMEN_NINGUNO || b.tipo == VOLUMEN_NINGUNO) return false;
    if (posicionB.z + b.altura < posicionA.z || posicionA.z + a.altura < posicionB.z) return false;
    const float d2 = DistanciaCuadrada2D(posicionA, posicionB);
    switch (a.tipo * 4 + b.tipo) {
    case VOLUMEN_CILINDRO * 4 + VOLUMEN_CILINDRO: return Cuadrado(a.radio + b.radio) >= d2;
    case VOLUMEN_CILINDRO * 4 + VOLUMEN_POLIGONO:
        return Cuadrado(b.GetRadio() + a.radio) >= d2 &&
               IsCirculoSolapaPoligono(Plano(posicionA), a.radio, b.GetPoligonoMundo(posicionB, anguloB));
    case VOLUMEN_CILINDRO * 4 + VOLUMEN_PUNTO: return d2 <= a.radio * a.radio;
    case VOLUMEN_POLIGONO * 4 + VOLUMEN_CILINDRO:
        return Cuadrado(a.GetRadio() + b.radio) >= d2 &&
               IsCirculoSolapaPoligono(Plano(posicionB), b.radio, a.GetPoligonoMundo(posicionA, anguloA));
    case VOLUMEN_POLIGONO * 4 + VOLUMEN_POLIGONO: {
        if (Cuadrado(a.GetRadio() + b.GetRadio()) < d2) return false;
        if (&a != &b)
            return IsPoligonosSolapados(a.GetPoligonoMundo(posicionA, anguloA), b.GetPoligonoMundo(posicionB, anguloB));
        // One volume at two places: its cache can hold only one of them.
        Poligono2D otro;
        TransformaContornoVolumen(otro, b, Plano(posicionB), anguloB);
        return IsPoligonosSolapados(a.GetPoligonoMundo(posicionA, anguloA), otro);
    }
    case VOLUMEN_POLIGONO * 4 + VOLUMEN_PUNTO:
        return a.GetRadioCuadrado() >= d2 && a.GetPoligonoMundo(posicionA, anguloA).IsPuntoDentro(Plano(posicionB));
    case VOLUMEN_PUNTO * 4 + VOLUMEN_CILINDRO: return d2 <= b.radio * b.radio;
    case VOLUMEN_PUNTO * 4 + VOLUMEN_POLIGONO:
        return b.GetRadioCuadrado() >= d2 && b.GetPoligonoMundo(posicionB, anguloB).IsPuntoDentro(Plano(posicionA));
    case VOLUMEN_PUNTO * 4 + VOLUMEN_PUNTO: return d2 <= 16.0f;
    default: return false;
    }
}

bool IsPuntoEnVolumen(const Vector3D& punto, VolumenColision& volumen, const Vector3D& posicion, int32_t angulo)
{
    const float d2 = DistanciaCuadrada2D(punto, posicion);
    switch (volumen.tipo) {
    case VOLUMEN_CILINDRO: return volumen.radio * volumen.radio >= d2;
    case VOLUMEN_POLIGONO:
        return volumen.GetRadioCuadrado() >= d2 &&
               volumen.GetPoligonoMundo(posicion, angulo).IsPuntoDentro(Plano(punto));
    case VOLUMEN_PUNTO: return d2 <= 16.0f;
    default: return false;
    }
}

bool IsPuntoCercaVolumen(const Vector3D& punto, float margen, VolumenColision& volumen, const Vector3D& posicion,
                         int32_t angulo)
{
    const float d2 = DistanciaCuadrada2D(punto, posicion);
    switch (volumen.tipo) {
    case VOLUMEN_CILINDRO: return Cuadrado(volumen.radio + margen) >= d2;
    case VOLUMEN_POLIGONO:
        return Cuadrado(volumen.GetRadio() + margen) >= d2 &&
               IsCirculoSolapaPoligono(Plano(punto), margen, volumen.GetPoligonoMundo(posicion, angulo));
    case VOLUMEN_PUNTO: return d2 <= margen * margen;
    default: return false;
    }
}

float DistanciaCuadradaCilindros(VolumenColision& cilindro, const Vector3D& posicionA, VolumenColision& b,
                                 const Vector3D& posicionB)
{
    float g = std::sqrt(DistanciaCuadrada2D(posicionA, posicionB)) - cilindro.GetRadio() - b.GetRadio();
    if (g < 0.0f) g = 0.0f;
    return g * g + SeparacionVertical(posicionA, cilindro.altura, posicionB, b.altura);
}

float DistanciaCuadradaCilindroPunto(VolumenColision& cilindro, const Vector3D& posicionA, VolumenColision& punto,
                                     const Vector3D& posicionB)
{
    float g = std::sqrt(DistanciaCuadrada2D(posicionA, posicionB)) - cilindro.GetRadio();
    if (g < 0.0f) g = 0.0f;
    return g * g + SeparacionVertical(posicionA, cilindro.altura, posicionB, punto.altura);
}

float DistanciaCuadradaCilindroPoligono(VolumenColision& cilindro, const Vector3D& posicionA, VolumenColision& poligono,
                                        const Vector3D& posicionB, int32_t anguloB)
{
    const Poligono2D& contorno = poligono.GetPoligonoMundo(posicionB, anguloB);
    float g = 0.0f;
    if (!contorno.IsPuntoDentro(Plano(posicionA)))
        g = DistanciaDesdeFuera(contorno, Plano(posicionA)) - cilindro.GetRadio();
    if (g < 0.0f) g = 0.0f;
    return g * g + SeparacionVertical(posicionA, cilindro.altura, posicionB, poligono.altura);
}

// ---- Placing a footprint ------------------------------------------------------------------------

void TransformaContornoVolumen(Poligono2D& salida, const VolumenColision& volumen, Punto2D punto, int32_t angulo)
{
    const ArrayPuntos& contorno = volumen.GetContornoLocal();
    salida.Redimensiona(contorno.cuenta);
    const float radianes = static_cast<float>(angulo) * RADIANES_POR_UNIDAD;
    const float c = std::cos(radianes), s = std::sin(radianes);
    for (uint32_t i = 0; i < salida.cuenta; ++i) {
        const Punto2D p = contorno.puntos[i];
        salida.vertices[i].x = punto.x + c * p.x - s * p.y;
        salida.vertices[i].y = punto.y + s * p.x + c * p.y;
    }
    salida.CalculaAristas();
}

void TransformaContornoVolumenPuntos(ArrayPuntos& salida, const VolumenColision& volumen, const Vector3D& posicion,
                                     int32_t angulo)
{
    const ArrayPuntos& contorno = volumen.GetContornoLocal();
    salida.Redimensiona(contorno.cuenta);
    const float radianes = static_cast<float>(angulo) * RADIANES_POR_UNIDAD;
    const float c = std::cos(radianes), s = std::sin(radianes);
    for (uint32_t i = 0; i < salida.cuenta; ++i) {
        const Punto2D p = contorno.puntos[i];
        salida.puntos[i] = {posicion.x + c * p.x - s * p.y, posicion.y + s * p.x + c * p.y};
    }
}

void TransformaContornoVolumenB(ArrayPuntos& salida, const VolumenColision& volumen, const Vector3D& posicion,
                                int32_t angulo, const GETransformacion& vista)
{
    TransformaContornoVolumenPuntos(salida, volumen, posicion, angulo);
    for (uint32_t i = 0; i < salida.cuenta; ++i) {
        const float mundo[3] = {salida.puntos[i].x, salida.puntos[i].y, posicion.z};
        float pantalla[2];
        vista.Proyecta(pantalla, mundo);
        salida.puntos[i] = {pantalla[0], pantalla[1]};
    }
}

bool IsCercaPunto2d(Punto2D a, Punto2D b, float limite)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy <= limite;
}

bool IsCercaPunto2d(Punto2D a, const Vector3D& b, float limite) { return IsCercaPunto2d(a, Punto2D{b.x, b.y}, limite); }
