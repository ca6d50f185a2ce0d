#include "Juego/Mapa/SegmentosVolumen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr uint32_t CUARTO_VUELTA = 0x40000000u;
constexpr float RECORTE_BORDE = 0.08f;

Punto2D Plano(const Vector3D& p) { return {p.x, p.y}; }
float Longitud(Punto2D v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float ProductoEscalar(Punto2D a, Punto2D b) { return a.x * b.x + a.y * b.y; }
Punto2D Vertice(const Poligono2D& p, uint32_t i) { return {p.vertices[i].x, p.vertices[i].y}; }
Punto2D Escala(Punto2D v, float k) { return {v.x * k, v.y * k}; }
Punto2D Unitario(Punto2D v)
{
    const float l = Longitud(v);
    return l > 0.0f ? Punto2D{v.x / l, v.y / l} : Punto2D{};
}

int32_t SumaAngulos(int32_t a, uint32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + b); }

// The entry and exit roots of |w + s d| = r along the whole line; false without a real pair.
bool RaicesLinea(Punto2D w, Punto2D d, float radio, float& s0, float& s1)
{
    const float a = ProductoEscalar(d, d);
    if (a == 0.0f) return false;
    const float b = ProductoEscalar(w, d), c = ProductoEscalar(w, w) - radio * radio;
    const float discriminante = b * b - a * c;
    if (discriminante < 0.0f) return false;
    const float raiz = std::sqrt(discriminante);
    s0 = (-b - raiz) / a;
    s1 = (-b + raiz) / a;
    return true;
}

// The segment p + s d against the edge a-b: both parameters in [0, 1).
bool CruceSegmentoArista(Punto2D p, Punto2D d, Punto2D a, Punto2D b, float& s, float& u)
{
    const Punto2D e = b - a, w = a - p;
    const float den = Cruz(d, e);
    if (den == 0.0f) return false;
    s = Cruz(w, e) / den;
    u = Cruz(w, d) / den;
    return s >= 0.0f && s < 1.0f && u >= 0.0f && u < 1.0f;
}

bool EnRango(float z, const Vector3D& posicion, float altura) { return posicion.z <= z && z <= posicion.z + altura; }

Vector3D ConZ(Punto2D p, float z) { return {p.x, p.y, z}; }

// A point to go round a vertex by: the vertex pushed 1 unit away from the outline's centroid.
// Where that leaves the floor polygon it comes back to halfway to the polygon's edge, and where it
// lands in the solid registered at that point, to halfway to where the push enters that solid, so
// the point is always somewhere a body can stand.
void RodeaVertice(const Poligono2D& contorno, const PoligonoMapa* poligono, uint32_t indice, float z, Vector3D& salida)
{
    MallaMapa& malla = GetMallaMapa();
    Punto2D centroide;
    for (uint32_t k = 0; k < contorno.cuenta; ++k) centroide = centroide + Vertice(contorno, k);
    centroide = Escala(centroide, 1.0f / static_cast<float>(contorno.cuenta));
    const Punto2D v = Vertice(contorno, indice);
    const Punto2D direccion = Unitario(v - centroide);
    Punto2D p = v + direccion;
    if (!malla.ContienePunto(poligono, p.x, p.y)) {
        const float s = malla.CruceRectaB(poligono, v, direccion, nullptr);
        p = s > 0.0f ? v + Escala(direccion, s / 2.0f) : v;
    }
    salida = ConZ(p, z);
    OcupantePoligono ocupante;
    if (!malla.BuscaOcupanteEnPunto(const_cast<PoligonoMapa*>(poligono), salida, &ocupante) || !ocupante.volumen)
        return;
    float parametros[2] = {0.0f, 0.0f};
    const int32_t n =
        IntersectaSegmentoVolumen(v, p - v, *ocupante.volumen, ocupante.posicion, ocupante.angulo, parametros, nullptr);
    float t;
    if (n == 1)
        t = parametros[0];
    else if (n == 2)
        t = parametros[0] < parametros[1] ? parametros[0] : parametros[1];
    else
        return;
    salida = ConZ(v + Escala(p - v, t / 2.0f), z);
}

}  // namespace

// ---- Segments against volumes ------------------------------------------------------------------

int32_t ClasificaSegmentoCirculo(Punto2D inicio, float radio, Punto2D centro, Punto2D delta, float parametros[2])
{
    const float a = ProductoEscalar(delta, delta);
    const Punto2D w = inicio - centro;
    int32_t codigo = 0;
    if (radio >= a * FLT_MAX) {
        codigo = ProductoEscalar(w, w) < radio * radio ? 7 : 0;
    } else {
        float s0, s1;
        if (!RaicesLinea(w, delta, radio, s0, s1) || s1 < 0.0f || s0 >= 1.0f) return 0;
        parametros[0] = s0;
        parametros[1] = s1;
        codigo = (s0 >= 0.0f ? 4 : 5) + (s1 > 1.0f ? 2 : 0);
    }
    switch (codigo) {
    case 4: return 2;
    case 5:
    case 6: return 1;
    case 7: return 3;
    default: return 0;
    }
}

int32_t CrucesSegmentoContorno(const Poligono2D& contorno, Punto2D inicio, Punto2D delta, float parametros[2],
                               CruceArista* aristas)
{
    const uint32_t n = contorno.cuenta;
    int32_t cruces = 0;
    for (uint32_t k = 0; k < n && cruces < 2; ++k) {
        const uint32_t a = k == 0 ? n - 1 : k - 1;
        float s, u;
        if (!CruceSegmentoArista(inicio, delta, Vertice(contorno, a), Vertice(contorno, k), s, u)) continue;
        parametros[cruces] = s;
        if (aristas != nullptr) aristas[cruces] = {static_cast<int32_t>(a), u};
        ++cruces;
    }
    return cruces;
}

int32_t IntersectaSegmentoVolumen(Punto2D inicio, Punto2D delta, VolumenColision& volumen, const Vector3D& posicion,
                                  int32_t angulo, float parametros[2], CruceArista* aristas)
{
    if (volumen.tipo == VOLUMEN_CILINDRO)
        return ClasificaSegmentoCirculo(inicio, volumen.radio, Plano(posicion), delta, parametros);
    if (volumen.tipo == VOLUMEN_POLIGONO)
        return CrucesSegmentoContorno(volumen.GetPoligonoMundo(posicion, angulo), inicio, delta, parametros, aristas);
    return 0;
}

float PrimerCorteSegmentoVolumen(const Vector3D& a, const Vector3D& b, VolumenColision* volumen,
                                 const Vector3D& posicion, int32_t angulo)
{
    if (!volumen) return 1e8f;
    float parametros[2] = {0.0f, 0.0f};
    const int32_t cruces =
        IntersectaSegmentoVolumen({a.x, a.y}, {b.x - a.x, b.y - a.y}, *volumen, posicion, angulo, parametros, nullptr);
    if (cruces <= 0) return 1e8f;
    return cruces == 1 ? parametros[0] : std::min(parametros[0], parametros[1]);
}

bool CruzaSegmento3dVolumen(const Vector3D& inicio, const Vector3D& fin, VolumenColision& volumen,
                            const Vector3D& posicion, int32_t angulo)
{
    const Punto2D d{fin.x - inicio.x, fin.y - inicio.y};
    auto z = [&](float s) { return inicio.z + s * (fin.z - inicio.z); };
    if (volumen.tipo == VOLUMEN_CILINDRO) {
        const Punto2D w = Plano(inicio) - Plano(posicion);
        if (d.x == 0.0f && d.y == 0.0f)
            return ProductoEscalar(w, w) < volumen.radio * volumen.radio && EnRango(z(0.0f), posicion, volumen.altura);
        // Only where the segment itself crosses the circle: a cylinder on the line beyond either
        // end (behind the eye, past the target) does not stand between them.
        float s0, s1;
        if (!RaicesLinea(w, d, volumen.radio, s0, s1)) return false;
        auto cruza = [&](float s) { return s >= 0.0f && s <= 1.0f && EnRango(z(s), posicion, volumen.altura); };
        return cruza(s0) || cruza(s1);
    }
    if (volumen.tipo != VOLUMEN_POLIGONO) return false;
    const Poligono2D& contorno = volumen.GetPoligonoMundo(posicion, angulo);
    const uint32_t n = contorno.cuenta;
    bool hay[2] = {false, false};
    float zCruce[2] = {0.0f, 0.0f};
    for (uint32_t k = 0; k < n && !(hay[0] && hay[1]); ++k) {
        const uint32_t a = k == 0 ? n - 1 : k - 1;
        float s, u;
        if (!CruceSegmentoArista(Plano(inicio), d, Vertice(contorno, a), Vertice(contorno, k), s, u)) continue;
        // The class of a crossing: which way the segment runs through the edge's line.
        const VerticePoligono2D& v = contorno.vertices[a];
        const int clase = d.x * v.dy + d.y * v.dxn > 0.0f ? 1 : 0;
        hay[clase] = true;
        zCruce[clase] = z(s);
    }
    for (int c = 0; c < 2; ++c)
        if (hay[c] && EnRango(zCruce[c], posicion, volumen.altura)) return true;
    return false;
}

bool CruzaSegmentoVolumen2d(Punto2D inicio, Punto2D fin, VolumenColision& volumen, const Vector3D& posicion,
                            int32_t angulo)
{
    const Punto2D d = fin - inicio;
    if (volumen.tipo == VOLUMEN_CILINDRO) {
        float s0, s1;
        if (!RaicesLinea(inicio - Plano(posicion), d, volumen.radio, s0, s1)) return false;
        return s0 >= 0.0f && s0 < 1.0f && s1 >= 0.0f && s1 <= 1.0f;
    }
    if (volumen.tipo != VOLUMEN_POLIGONO) return false;
    float parametros[2];
    return CrucesSegmentoContorno(volumen.GetPoligonoMundo(posicion, angulo), inicio, d, parametros, nullptr) > 0;
}

// ---- Lines against a polygon's surface -----------------------------------------------------------

float IntersectaRectaPlano(const Vector3D& punto, const Vector3D& direccion, const PoligonoMapa* poligono,
                           Punto2D* salida)
{
    if (poligono == nullptr) return SIN_CRUCE;
    MallaMapa& malla = GetMallaMapa();
    float a, b, c;
    malla.GetPlano(poligono, a, b, c);
    const float den = direccion.z - a * direccion.x - b * direccion.y;
    if (std::fabs(den) <= 1e-6f) return SIN_CRUCE;
    const float s = (a * punto.x + b * punto.y + c - punto.z) / den;
    const Punto2D p{punto.x + s * direccion.x, punto.y + s * direccion.y};
    if (!malla.ContienePunto(poligono, p.x, p.y)) return SIN_CRUCE;
    if (salida != nullptr) *salida = p;
    return s;
}

float IntersectaRectaPlanoPunto(const Vector3D& punto, const Vector3D& direccion, const PoligonoMapa* poligono,
                                Vector3D* salida)
{
    Punto2D p;
    const float s = IntersectaRectaPlano(punto, direccion, poligono, &p);
    if (s == SIN_CRUCE || salida == nullptr) return s;
    MallaMapa& malla = GetMallaMapa();
    float a, b, c;
    malla.GetPlano(poligono, a, b, c);
    const bool plano = (malla.GetFlags(poligono) & POLIGONO_PLANO) != 0;
    *salida = {p.x, p.y, plano ? c : a * p.x + b * p.y + c};
    return s;
}

float CruceRectaBajoAltura(const Vector3D& inicio, const Vector3D& delta, const PoligonoMapa* poligono)
{
    if (poligono == nullptr) return SIN_CRUCE;
    MallaMapa& malla = GetMallaMapa();
    const float s = malla.CruceRectaB(poligono, Plano(inicio), Plano(delta), nullptr);
    if (!(s > SIN_CRUCE)) return SIN_CRUCE;
    const float x = inicio.x + s * delta.x, y = inicio.y + s * delta.y;
    return malla.GetAlturaEn(poligono, x, y) <= inicio.z + s * delta.z ? s : SIN_CRUCE;
}

// ---- Approach points -------------------------------------------------------------------------------

void GetPuntoContornoCercano(Punto2D relativo, Vector3D* salida, VolumenColision& poligono, int32_t* anguloSalida,
                             float holgura)
{
    if (salida == nullptr || anguloSalida == nullptr) return;
    const ArrayPuntos& contorno = poligono.GetContornoLocal();
    const uint32_t n = contorno.cuenta;
    if (n == 0) return;
    float mejor = FLT_MAX;
    Punto2D q, direccionArista;
    bool esVertice = false;
    for (uint32_t k = 0; k < n; ++k) {
        const Punto2D a = contorno.puntos[k], b = contorno.puntos[(k + 1) % n];
        const Punto2D e = b - a;
        const float l2 = ProductoEscalar(e, e);
        float u = l2 > 0.0f ? ProductoEscalar(relativo - a, e) / l2 : 0.0f;
        const bool extremo = u <= 0.0f || u >= 1.0f;
        if (u < 0.0f) u = 0.0f;
        if (u > 1.0f) u = 1.0f;
        const Punto2D cercano = a + Escala(e, u);
        const float d = Longitud(cercano - relativo);
        if (d < mejor) {
            mejor = d;
            q = cercano;
            esVertice = extremo;
            direccionArista = e;
        }
    }
    const int32_t angulo = esVertice
                               ? AnguloDeVector(q.x - relativo.x, q.y - relativo.y)
                               : SumaAngulos(AnguloDeVector(direccionArista.x, direccionArista.y), 0u - CUARTO_VUELTA);
    const float radianes = UnidadesARadianes(angulo);
    *salida = {q.x - holgura * std::cos(radianes), q.y - holgura * std::sin(radianes), 0.0f};
    *anguloSalida = angulo;
}

void GetPuntoExtremoVolumenDir(VolumenColision& volumen, Punto2D relativo, Vector3D* salida, int32_t* anguloSalida,
                               float holgura)
{
    if (salida == nullptr || anguloSalida == nullptr) return;
    switch (volumen.tipo) {
    case VOLUMEN_CILINDRO: {
        const Punto2D d = Unitario(relativo);
        *salida = {(volumen.radio + holgura) * d.x, (volumen.radio + holgura) * d.y, 0.0f};
        *anguloSalida = SumaAngulos(AnguloDeVector(relativo.x, relativo.y), MEDIA_VUELTA);
        break;
    }
    case VOLUMEN_POLIGONO: GetPuntoContornoCercano(relativo, salida, volumen, anguloSalida, holgura); break;
    case VOLUMEN_PUNTO:
        *salida = {};
        *anguloSalida = 0;
        break;
    default: break;
    }
}

void GetPuntoExtremoDireccion(VolumenColision& volumen, Punto2D direccion, Vector3D* salida, int32_t* anguloSalida,
                              float holgura)
{
    if (salida == nullptr || anguloSalida == nullptr) return;
    if (volumen.tipo == VOLUMEN_PUNTO) {
        *salida = {};
        *anguloSalida = 0;
        return;
    }
    if (volumen.tipo == VOLUMEN_CILINDRO) {
        const float r = volumen.radio + holgura;
        *salida = {r * direccion.x, r * direccion.y, 0.0f};
    } else if (volumen.tipo == VOLUMEN_POLIGONO) {
        // The edge that the ray from the origin along the direction crosses: where the side of
        // the vertices changes and the crossing lies ahead (the other change lies behind).
        const ArrayPuntos& contorno = volumen.GetContornoLocal();
        const uint32_t n = contorno.cuenta;
        Punto2D x;
        for (uint32_t k = 0; k < n; ++k) {
            const Punto2D a = contorno.puntos[k == 0 ? n - 1 : k - 1], b = contorno.puntos[k];
            if ((Cruz(direccion, a) > 0.0f) == (Cruz(direccion, b) > 0.0f)) continue;
            const Punto2D e = b - a;
            const float den = Cruz(direccion, e);
            if (den == 0.0f) continue;
            const float t = Cruz(a, e) / den;
            float u = Cruz(a, direccion) / den;
            if (t < 0.0f) continue;
            if (u < 0.0f) u = 0.0f;
            if (u > 1.0f) u = 1.0f;
            x = a + Escala(e, u);
            break;
        }
        *salida = {x.x + holgura * direccion.x, x.y + holgura * direccion.y, 0.0f};
    } else {
        return;
    }
    *anguloSalida = SumaAngulos(AnguloDeVector(direccion.x, direccion.y), MEDIA_VUELTA);
}

void GetPuntoExtremoVolumen(VolumenColision& volumen, int32_t angulo, Vector3D* salida, int32_t* anguloSalida,
                            float holgura)
{
    const float radianes = UnidadesARadianes(angulo);
    GetPuntoExtremoDireccion(volumen, {std::cos(radianes), std::sin(radianes)}, salida, anguloSalida, holgura);
}

// ---- Detour points ---------------------------------------------------------------------------------

namespace {

// The way from the point to its foot on the segment's line; false when the foot lies outside the
// segment. A point on the line goes across the segment, perpendicular to it.
bool HaciaLinea(Punto2D punto, Punto2D inicio, Punto2D delta, Punto2D& hacia)
{
    const float l2 = ProductoEscalar(delta, delta);
    if (l2 == 0.0f) return false;
    const Punto2D w = punto - inicio;
    const float u = ProductoEscalar(w, delta) / l2;
    if (u <= 0.0f || u >= 1.0f) return false;
    const float m = Cruz(delta, w);
    hacia = m != 0.0f ? (inicio + Escala(delta, u)) - punto : Punto2D{delta.y, -delta.x};
    hacia = Unitario(hacia);
    return true;
}

}  // namespace

bool GetPuntosLaterales(const Vector3D& punto, float distancia, Punto2D inicioSegmento, Punto2D deltaSegmento,
                        Vector3D salida[2])
{
    Punto2D e;
    if (!HaciaLinea(Plano(punto), inicioSegmento, deltaSegmento, e)) return false;
    salida[0] = ConZ(Plano(punto) + Escala(e, distancia), punto.z);
    salida[1] = ConZ(Plano(punto) + Escala(e, -distancia), punto.z);
    return true;
}

bool EligePuntoRodeo(const PoligonoMapa* poligono, const Vector3D& punto, float distancia, Punto2D inicioSegmento,
                     Punto2D deltaSegmento, Vector3D& referencia)
{
    Punto2D e;
    const Punto2D p = Plano(punto);
    if (!HaciaLinea(p, inicioSegmento, deltaSegmento, e)) return false;
    MallaMapa& malla = GetMallaMapa();
    auto candidato = [&](Punto2D direccion) {
        const Punto2D paso = Escala(direccion, distancia);
        float corte = malla.CruceRecta(poligono, p, paso, nullptr) - RECORTE_BORDE;
        if (corte > 1.0f) corte = 1.0f;
        if (corte < 0.0f) corte = 0.0f;  // no room, or no border ahead: stay
        return p + Escala(paso, corte);
    };
    const Punto2D a = candidato(e), b = candidato(Escala(e, -1.0f));
    const float da = Longitud(a - p), db = Longitud(b - p), mitad = distancia / 2.0f;
    const Punto2D r = Plano(referencia);
    bool eligeB;
    if (Longitud(p - inicioSegmento) <= mitad || (da >= mitad && db >= mitad))
        eligeB = Longitud(b - r) < Longitud(a - r);
    else
        eligeB = db > da;
    referencia = ConZ(eligeB ? b : a, punto.z);
    return true;
}

bool GetPuntoRodeoContorno(VolumenColision& volumen, const Vector3D& posicion, int32_t angulo,
                           const PoligonoMapa* poligono, const Vector3D& puntoAproximacion,
                           Punto2D direccionAproximacion, int32_t i0, int32_t i1, int32_t* lado, Vector3D& salida)
{
    if (volumen.tipo != VOLUMEN_POLIGONO || poligono == nullptr) return false;
    const Poligono2D& contorno = volumen.GetPoligonoMundo(posicion, angulo);
    const int32_t n = static_cast<int32_t>(contorno.cuenta);
    if (n == 0 || i0 < 0 || i0 >= n || i1 < 0 || i1 >= n) return false;
    MallaMapa& malla = GetMallaMapa();
    auto dentro = [&](int32_t i) {
        return malla.ContienePunto(poligono, contorno.vertices[i].x, contorno.vertices[i].y);
    };
    bool adelante = true;
    for (int32_t j = SiguienteIndice(i0, n);; j = SiguienteIndice(j, n)) {
        if (!dentro(j)) {
            adelante = false;
            break;
        }
        if (j == i1) break;
    }
    bool atras = true;
    for (int32_t j = i0; j != i1; j = AnteriorIndice(j, n)) {
        if (!dentro(j)) {
            atras = false;
            break;
        }
    }
    if (!adelante && !atras) return false;
    if (adelante && atras) {
        Punto2D centroide;
        for (int32_t k = 0; k < n; ++k) centroide = centroide + Vertice(contorno, static_cast<uint32_t>(k));
        centroide = Escala(centroide, 1.0f / static_cast<float>(n));
        // Round the side away from the centroid. Going backward runs along the approach's right
        // on a clockwise outline (y up, as every volume read from data is stored) and along its
        // left on an anticlockwise one, which a volume set up point by point may be.
        const bool centroideIzquierda = Cruz(direccionAproximacion, centroide - Plano(puntoAproximacion)) > 0.0f;
        const bool antihorario = AreaDobleContorno(contorno) > 0.0f;
        adelante = centroideIzquierda == antihorario;
    }
    if (lado != nullptr) *lado = adelante ? 1 : 0;
    const int32_t objetivo = adelante ? SiguienteIndice(i0, n) : i0;
    RodeaVertice(contorno, poligono, static_cast<uint32_t>(objetivo), posicion.z, salida);
    return true;
}

bool GetPuntoRodeoVertice(VolumenColision& volumen, const Vector3D& posicion, int32_t angulo,
                          const PoligonoMapa* poligono, int32_t vertice, bool siguiente, Vector3D& salida)
{
    if (volumen.tipo != VOLUMEN_POLIGONO || poligono == nullptr) return false;
    const Poligono2D& contorno = volumen.GetPoligonoMundo(posicion, angulo);
    const int32_t n = static_cast<int32_t>(contorno.cuenta);
    if (n == 0 || vertice < 0 || vertice >= n) return false;
    const int32_t objetivo = siguiente ? SiguienteIndice(vertice, n) : vertice;
    RodeaVertice(contorno, poligono, static_cast<uint32_t>(objetivo), posicion.z, salida);
    return true;
}

void AvanzaHastaBordePoligono(const PoligonoMapa* poligono, const Vector3D& inicio, const Vector3D& delta,
                              Vector3D& salida)
{
    float s = GetMallaMapa().CruceRecta(poligono, Plano(inicio), Plano(delta), nullptr) - RECORTE_BORDE;
    if (s > 1.0f) s = 1.0f;
    if (s < 0.0f) s = 0.0f;  // no border ahead: the start itself
    salida = {inicio.x + s * delta.x, inicio.y + s * delta.y, inicio.z};
}

float CruceRectaDesdePunto(const PoligonoMapa* poligono, const Vector3D& inicio, Punto2D delta, TramoPoligono** tramo)
{
    return GetMallaMapa().CruceRectaB(poligono, Plano(inicio), delta, tramo);
}
