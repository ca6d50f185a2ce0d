#include "Juego/Navegacion/Geometria2D.h"

#include <algorithm>
#include <cmath>

#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// Radians per unit of binary angle.
constexpr double RADIANES_POR_UNIDAD = 1.4629181e-9;
// An observer keeps this far from either end of an opening.
constexpr float MARGEN_ABERTURA = 12.0f;
constexpr float ALTURA_SOBRE_ABERTURA = 3.0f;
constexpr float DIFERENCIA_ALTURA_CERCANA = 10.0f;

float Punto(Punto2D a, Punto2D b) { return a.x * b.x + a.y * b.y; }

template <class T>
void Pon(T* salida, const T& valor)
{
    if (salida) *salida = valor;
}

// The parameters of P0 + t E = Q + s D; false when E and D are parallel.
bool Parametros(Punto2D p0, Punto2D e, Punto2D q, Punto2D d, float& t, float& s)
{
    const float cruz = Cruz(e, d);
    if (cruz == 0.0f) return false;
    const Punto2D w = q - p0;
    t = Cruz(w, d) / cruz;
    s = Cruz(w, e) / cruz;
    return true;
}

Punto2D En(Punto2D p0, Punto2D e, float t) { return {p0.x + t * e.x, p0.y + t * e.y}; }

// The nearest point of AB to P (clamped), its parameter before clamping; false when A = B.
bool Cercano(Punto2D a, Punto2D b, Punto2D p, Punto2D& cercano, bool& extremo)
{
    const Punto2D e = b - a;
    const float l2 = Punto(e, e);
    if (l2 == 0.0f) return false;
    const float u = Punto(p - a, e) / l2;
    extremo = u < 0.0f || u > 1.0f;
    cercano = u < 0.0f ? a : (u > 1.0f ? b : En(a, e, u));
    return true;
}

}  // namespace

bool IntersectaRectas(Punto2D p0, Punto2D p1, Punto2D q, Punto2D d, Punto2D* punto)
{
    const Punto2D e = p1 - p0;
    float t = 0.0f, s = 0.0f;
    if (!Parametros(p0, e, q, d, t, s)) return false;
    const Punto2D c = En(p0, e, t);
    // Along the larger component of D, as the point gives it.
    s = std::fabs(d.x) >= std::fabs(d.y) ? (c.x - q.x) / d.x : (c.y - q.y) / d.y;
    if (t < 0.0f || t > 1.0f || s < 0.0f) return false;
    Pon(punto, c);
    return true;
}

bool IntersectaSegmentos(Punto2D p0, Punto2D p1, Punto2D q, Punto2D d, Punto2D* punto, float* t, float* s)
{
    const Punto2D e = p1 - p0;
    float tt = 0.0f, ss = 0.0f;
    if (!Parametros(p0, e, q, d, tt, ss)) return false;
    Pon(t, tt);
    Pon(s, ss);
    if (tt < 0.0f || tt > 1.0f) return false;
    Pon(punto, En(p0, e, tt));
    return true;
}

bool IntersectaSegmentoRecta(Punto2D p0, Punto2D p1, Punto2D q0, Punto2D q1, Punto2D* punto, float* t, float* s)
{
    const Punto2D e = p1 - p0;
    float tt = 0.0f, ss = 0.0f;
    if (!Parametros(p0, e, q0, q1 - q0, tt, ss)) return false;
    Pon(t, tt);
    Pon(s, ss);
    Pon(punto, En(p0, e, tt));
    return true;
}

bool IntersectaRayoRecta(Punto2D p, Punto2D d1, Punto2D q, Punto2D d2, Punto2D* punto, float* t, float* s)
{
    float tt = 0.0f, ss = 0.0f;
    if (!Parametros(p, d1, q, d2, tt, ss)) return false;
    Pon(t, tt);
    Pon(s, ss);
    if (tt < 0.0f) return false;
    Pon(punto, En(p, d1, tt));
    return true;
}

bool IntersectaSegmentosAcotados(Punto2D p0, Punto2D p1, Punto2D q0, Punto2D q1, Punto2D* punto, float* t, float* s)
{
    const Punto2D e = p1 - p0;
    float tt = 0.0f, ss = 0.0f;
    if (!Parametros(p0, e, q0, q1 - q0, tt, ss)) return false;
    const bool dentroT = tt >= 0.0f && tt <= 1.0f;
    Pon(t, tt);
    if (!s && !dentroT) return false;
    Pon(s, ss);
    Pon(punto, En(p0, e, tt));
    return dentroT && ss >= 0.0f && ss <= 1.0f;
}

float DistanciaCuadradaPuntoSegmento(Punto2D a, Punto2D b, Punto2D p, Punto2D* cercano, bool* extremo)
{
    Punto2D c;
    bool enExtremo = false;
    if (!Cercano(a, b, p, c, enExtremo)) return 0.0f;
    Pon(cercano, c);
    Pon(extremo, enExtremo);
    return DistanciaCuadrada2D(c, p);
}

float DistanciaPuntoSegmento(Punto2D a, Punto2D b, Punto2D p, Punto2D* cercano, bool* extremo)
{
    return std::sqrt(DistanciaCuadradaPuntoSegmento(a, b, p, cercano, extremo));
}

float DistanciaPuntoSegmentoDesde(Punto2D p, Punto2D a, Punto2D b, Punto2D* cercano, bool* extremo)
{
    return DistanciaPuntoSegmento(a, b, p, cercano, extremo);
}

float DistanciaCuadradaPuntoSegmentoDesde(Punto2D p, Punto2D a, Punto2D b, Punto2D* cercano, bool* extremo)
{
    return DistanciaCuadradaPuntoSegmento(a, b, p, cercano, extremo);
}

float DistanciaCuadradaPuntoRecta(Punto2D a, Punto2D b, Punto2D p, Punto2D* pie)
{
    const Punto2D e = b - a;
    const float l2 = Punto(e, e);
    if (l2 == 0.0f) return 0.0f;
    const Punto2D f = En(a, e, Punto(p - a, e) / l2);
    Pon(pie, f);
    return DistanciaCuadrada2D(f, p);
}

float NormalSegmento(Punto2D a, Punto2D b, Punto2D p, Punto2D* pie)
{
    return std::sqrt(DistanciaCuadradaPuntoRecta(a, b, p, pie));
}

bool IsPuntoCercaDeSegmento(Punto2D a, Punto2D b, Punto2D p, float limite, float* distancia)
{
    const Punto2D e = b - a;
    const float l2 = Punto(e, e);
    if (l2 == 0.0f) {
        Pon(distancia, 0.0f);
        return true;
    }
    const float u = Punto(p - a, e) / l2;
    if (u >= 0.0f && u <= 1.0f) {
        const float d = std::fabs(Cruz(e, p - a)) / std::sqrt(l2);
        Pon(distancia, d);
        return d <= limite;
    }
    const float d = std::min(Distancia2D(a, p), Distancia2D(b, p));
    Pon(distancia, d);
    return d < limite;
}

float ProyectaPuntoEnSegmento(Punto2D p, Punto2D a, Punto2D b, float desplazamiento, Punto2D& salida)
{
    const Punto2D e = b - a;
    if (e.x == 0.0f && e.y == 0.0f) {
        salida = p;
        return 0.0f;
    }
    const float t = ProyectaPuntoEnSegmento(p, a, b, salida);
    if (desplazamiento > 0.0f) {
        const float l = std::sqrt(Punto(e, e));
        salida.x += -e.y / l * desplazamiento;
        salida.y += e.x / l * desplazamiento;
    }
    return t;
}

float ProyectaPuntoEnSegmentoDesde(const float p[2], Punto2D a, Punto2D b, float desplazamiento, Punto2D& salida)
{
    return ProyectaPuntoEnSegmento(Punto2D{p[0], p[1]}, a, b, desplazamiento, salida);
}

Punto2D PuntoEnAngulo(Punto2D origen, float a, uint32_t angulo, float b)
{
    const double radianes = double(angulo) * RADIANES_POR_UNIDAD;
    const float r = a + b;
    return {origen.x + r * float(std::cos(radianes)), origen.y + r * float(std::sin(radianes))};
}

bool GradientePlano(const Vector3D& p0, const Vector3D& p1, const Vector3D& p2, float* pendienteX, float* pendienteY,
                    float* altura)
{
    const double ux = p1.x - p0.x, uy = p1.y - p0.y, uz = p1.z - p0.z;
    const double vx = p2.x - p0.x, vy = p2.y - p0.y, vz = p2.z - p0.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    if (nz == 0.0) return false;
    const double sx = -nx / nz, sy = -ny / nz;
    Pon(pendienteX, float(sx));
    Pon(pendienteY, float(sy));
    Pon(altura, float(p0.z - sx * p0.x - sy * p0.y));
    return true;
}

void InclinacionDesdeNormal(float pendienteX, float pendienteY, float* anguloX, float* anguloY)
{
    const double k = std::sqrt(double(pendienteX) * pendienteX + double(pendienteY) * pendienteY + 1.0);
    Pon(anguloX, float(PI / 2 - std::acos(pendienteX / k)));
    Pon(anguloY, float(PI / 2 - std::acos(pendienteY / k)));
}

void ReparteInclinacion(float a, float b, float valor, float* primero, float* segundo, float* tercero)
{
    const double c = std::atan(std::cos(PI / 2 - b) / std::cos(PI / 2 - a));
    Pon(primero, float(std::tan(double(a)) * (PI / 2 - c) * 2 / PI));
    Pon(segundo, float(c * std::tan(double(b)) * 2 / PI));
    Pon(tercero, valor);
}

bool IsSegmentoEnCuna(const DireccionesLaterales& d, Punto2D a, Punto2D b, float radio)
{
    const Punto2D o = d.posicion;
    // The wedge's sides, from where they start out to the radius, and the two lateral lines.
    const Punto2D lados[4][2] = {
        {d.ladoMas, {o.x + radio * d.cunaMas.y, o.y - radio * d.cunaMas.x}},
        {d.ladoMenos, {o.x + radio * d.cunaMenos.y, o.y - radio * d.cunaMenos.x}},
        {o, {o.x + radio * d.lateralMas.y, o.y - radio * d.lateralMas.x}},
        {o, {o.x + radio * d.lateralMenos.y, o.y - radio * d.lateralMenos.x}},
    };
    for (const auto& lado : lados) {
        float s = 0.0f;
        if (IntersectaSegmentosAcotados(a, b, lado[0], lado[1], nullptr, nullptr, &s)) return true;
    }
    for (Punto2D p : {a, b})
        if (IsEnCuna(d, p) && Distancia2D(o, p) <= radio) return true;
    return false;
}

bool IsAlturaCercana(float alturaObservador, float alturaBicho)
{
    return std::fabs(alturaObservador - alturaBicho) <= DIFERENCIA_ALTURA_CERCANA;
}

float ParametroAcceso(Punto2D a, Punto2D b, Punto2D observador)
{
    const Punto2D e = b - a;
    const float longitud = std::sqrt(Punto(e, e));
    if (!(longitud > 2.0f * MARGEN_ABERTURA)) return 0.5f;
    const float margen = MARGEN_ABERTURA / longitud;
    return std::clamp(Punto(observador - a, e) / (longitud * longitud), margen, 1.0f - margen);
}

bool PuntoAccesoAbertura(const Vector3D& observador, const AberturaAcceso& abertura, float distancia,
                         PuntoAcceso& resultado)
{
    resultado = PuntoAcceso();
    if (!abertura.poligono) return false;
    const Punto2D a{abertura.extremos[0].x, abertura.extremos[0].y};
    const Punto2D b{abertura.extremos[1].x, abertura.extremos[1].y};
    const Punto2D e = b - a;
    const float longitud = std::sqrt(Punto(e, e));
    const float t = ParametroAcceso(a, b, {observador.x, observador.y});
    const Punto2D en = En(a, e, t);
    resultado.enAbertura = {en.x, en.y,
                            std::max(abertura.extremos[0].z, abertura.extremos[1].z) + ALTURA_SOBRE_ABERTURA};
    resultado.ladoObservador = Cruz(e, Punto2D{observador.x, observador.y} - a) > 0.0f ? 0 : 1;
    if (longitud == 0.0f) return true;
    const Punto2D izquierda{-e.y / longitud, e.x / longitud};
    for (int32_t k = 0; k < 2; ++k) {
        if (!(abertura.lados & (1u << k))) continue;
        const float signo = k == 0 ? 1.0f : -1.0f;
        const Vector3D desde{en.x, en.y, abertura.poligono->GetAlturaEn(en.x, en.y)};
        Vector3D hasta{en.x + signo * distancia * izquierda.x, en.y + signo * distancia * izquierda.y, desde.z};
        // Walk out; stop before the first floor that cannot be walked on.
        RecorridoSegmento rec;
        PoligonoMapa* suelo = abertura.poligono;
        if (rec.Empieza(desde, hasta, abertura.poligono) == 0) {
            while (rec.Siguiente()) {
                if (!rec.poligonoActual->IsTransitable()) {
                    const Vector3D atras = rec.GetPuntoFinRecorrido();
                    hasta.x = atras.x, hasta.y = atras.y;
                    break;
                }
                suelo = rec.poligonoActual;
            }
        }
        hasta.z = suelo->GetAlturaEn(hasta.x, hasta.y);
        resultado.fuera[k] = hasta;
        resultado.poligonos[k] = suelo;
        resultado.usable[k] = true;
    }
    return true;
}
