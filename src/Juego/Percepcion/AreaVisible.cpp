#include "Juego/Percepcion/AreaVisible.h"

#include <algorithm>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Geometria/CruceRectaSegmento.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Percepcion/VistaTriangular.h"

namespace {

constexpr float PI = 3.14159265358979323846f;
// Every sight test aims this far above the floor; every sight plane passes this far below the eye.
constexpr float ALTURA_MIRA = 50.0f;
// A step or drop higher than this casts a shadow.
constexpr float ESCALON_MINIMO = 25.0f;
// A cut part is kept only when more than two of its vertices stand this far from the one before.
constexpr float LADO_MINIMO = 1.5f;
constexpr int32_t CUERDAS_ARCO = 4;
constexpr int32_t MAX_TRAMOS_OCLUSOR = 63;
constexpr int32_t BANDA_NINGUNA = -1;
// A polygon flag of the border walk (an upper polygon) and the wall flag of polygons and edges.
constexpr uint32_t FLAG_RECORRE_BORDE = POLIGONO_SUPERIOR | POLIGONO_CUBIERTO;
constexpr uint32_t FLAG_PARED = 0x100000;
constexpr int32_t PASOS_MAXIMOS_BORDE = 400;
constexpr float CAPACIDAD_INICIAL = 100;

float Radianes(uint32_t angulo) { return float(double(angulo) * double(PI) / 2147483648.0); }

float Cruz(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

// (fin - inicio) x (inicio - ojo).
float CaraAlOjo(Punto2D inicio, Punto2D fin, const Vector3D& ojo)
{
    return Cruz(fin.x - inicio.x, fin.y - inicio.y, inicio.x - ojo.x, inicio.y - ojo.y);
}

}  // namespace

bool AreaVisible::IsPiezaSuficiente(const PoligonoVisible& p)
{
    if (p.numVertices < 3) return false;
    int32_t distintos = 0;
    for (int32_t i = 0; i < p.numVertices; ++i) {
        const float* v = p.vertices[i];
        const float* antes = p.vertices[i == 0 ? p.numVertices - 1 : i - 1];
        if (std::fabs(v[0] - antes[0]) > LADO_MINIMO || std::fabs(v[1] - antes[1]) > LADO_MINIMO) ++distintos;
    }
    return distintos > 2;
}

namespace {

enum Posicion { DENTRO, FUERA, CORTADA };

Posicion Clasifica(const PoligonoVisible& p, const BordeVista& borde)
{
    bool hayDentro = false, hayFuera = false;
    for (int32_t i = 0; i < p.numVertices; ++i) {
        if (borde.Lado(p.vertices[i][0], p.vertices[i][1]) > 0.0f)
            hayFuera = true;
        else
            hayDentro = true;
    }
    return hayDentro && hayFuera ? CORTADA : (hayFuera ? FUERA : DENTRO);
}

// The part of a piece on or above a plane z = a x + b y + c.
void RecortaPlano(const PoligonoVisible& origen, float a, float b, float c, PoligonoVisible& salida)
{
    salida.numVertices = 0;
    salida.banda = origen.banda;
    salida.fuente = origen.fuente;
    const int32_t n = origen.numVertices;
    if (n < 3) return;
    auto diferencia = [&](const float* v) { return v[2] - (a * v[0] + b * v[1] + c); };
    for (int32_t i = 0; i < n; ++i) {
        const float* p = origen.vertices[i];
        const float* q = origen.vertices[(i + 1) % n];
        const float dp = diferencia(p), dq = diferencia(q);
        if (dp >= 0.0f && salida.numVertices < MAX_VERTICES_VISIBLE) {
            std::copy(p, p + 3, salida.vertices[salida.numVertices]);
            ++salida.numVertices;
        }
        if ((dp >= 0.0f) != (dq >= 0.0f) && std::fabs(dq - dp) >= 0.001f && salida.numVertices < MAX_VERTICES_VISIBLE) {
            const float t = std::clamp(dp / (dp - dq), 0.0f, 1.0f);
            float* v = salida.vertices[salida.numVertices++];
            for (int32_t k = 0; k < 3; ++k) v[k] = p[k] + t * (q[k] - p[k]);
        }
    }
    if (salida.numVertices < 3) salida.numVertices = 0;
}

}  // namespace

// ---- Clipping ------------------------------------------------------------------------------------

void AreaVisible::Recorta(const PoligonoVisible& origen, const BordeVista& borde, bool exterior,
                          PoligonoVisible& salida)
{
    salida.numVertices = 0;
    salida.banda = origen.banda;
    salida.fuente = origen.fuente;
    const int32_t n = origen.numVertices;
    if (n < 3) return;
    auto guarda = [&](float s) { return exterior ? s > 0.0f : s <= 0.0f; };
    for (int32_t i = 0; i < n; ++i) {
        const float* p = origen.vertices[i];
        const float* q = origen.vertices[(i + 1) % n];
        const float sp = borde.Lado(p[0], p[1]), sq = borde.Lado(q[0], q[1]);
        if (guarda(sp) && salida.numVertices < MAX_VERTICES_VISIBLE) {
            std::copy(p, p + 3, salida.vertices[salida.numVertices]);
            ++salida.numVertices;
        }
        if (guarda(sp) != guarda(sq) && sp != sq && salida.numVertices < MAX_VERTICES_VISIBLE) {
            const Punto2D direccion{borde.fin.x - borde.inicio.x, borde.fin.y - borde.inicio.y};
            Vector3D cruce;
            CruceRectaSegmento3D(borde.inicio, direccion, {p[0], p[1], p[2]}, {q[0] - p[0], q[1] - p[1], q[2] - p[2]},
                                 cruce);
            float* v = salida.vertices[salida.numVertices++];
            v[0] = cruce.x;
            v[1] = cruce.y;
            v[2] = cruce.z;
        }
    }
    if (salida.numVertices < 3) salida.numVertices = 0;
}

// ---- Life ----------------------------------------------------------------------------------------

int32_t AreaVisible::Inicia(Vista* v)
{
    Detiene();
    auto* triangular = dynamic_cast<VistaTriangular*>(v);
    if (triangular == nullptr || triangular->tipo != 1) return 1;
    vista = triangular;
    candidatos.reserve(size_t(CAPACIDAD_INICIAL));
    sombrasBorde.reserve(size_t(CAPACIDAD_INICIAL));
    sombrasEscalon.reserve(size_t(CAPACIDAD_INICIAL));
    piezas.reserve(size_t(CAPACIDAD_INICIAL));
    calculado = false;
    activa = true;
    return 0;
}

void AreaVisible::Detiene()
{
    if (!activa) return;
    candidatos = {};
    sombrasBorde = {};
    sombrasEscalon = {};
    piezas = {};
    vista = nullptr;
    escenaOjo = nullptr;
    geometria = nullptr;
    activa = false;
}

// ---- The computation -----------------------------------------------------------------------------

bool AreaVisible::Calcula()
{
    if (!activa || vista == nullptr || !vista->IsActiva()) return false;
    PosOjos ojo;
    vista->GetPosOjos(ojo);
    if (ojo.poligono != nullptr) vista->CalculaArea(ojo);
    const uint32_t rumbo = vista->giroCabeza + ojo.angulo;
    const uint32_t semi = vista->GetAmplitud() >> 1;
    const int32_t modo = vista->GetModo();
    const float alcance = vista->GetAlcanceLargo();
    const bool cambiado = !calculado || ojo.posicion.x != ultimoOjo[0] || ojo.posicion.y != ultimoOjo[1] ||
                          ojo.posicion.z != ultimoOjo[2] || rumbo != ultimoRumbo || semi != ultimaSemiAmplitud ||
                          modo != ultimoModo || alcance != ultimoAlcance;
    if (ojo.poligono == nullptr) return !cambiado;
    if (!cambiado && vista->configurada == 0) return true;

    vista->configurada = 0;
    calculado = true;
    ultimoOjo[0] = ojo.posicion.x;
    ultimoOjo[1] = ojo.posicion.y;
    ultimoOjo[2] = ojo.posicion.z;
    ultimoRumbo = rumbo;
    ultimaSemiAmplitud = semi;
    ultimoModo = modo;
    ultimoAlcance = alcance;
    geometria = ojo.poligono->geometria;
    escenaOjo = geometria;
    triangulo.ojo = ojo.posicion;
    triangulo.rumbo = Radianes(rumbo);
    triangulo.semiAmplitud = Radianes(semi);
    alcanceExtra = 0.0f;
    if (modo == MODO_VISTA_CONO_CERCANO) PreparaModoAmpliado();
    ConstruyeTriangulo();
    ConstruyeArcos();
    piezas.clear();
    RecogePoligonos(ojo.poligono);
    for (const Candidato& c : candidatos) {
        if (c.salta) continue;
        const PoligonoMapa& p = *c.poligono;
        if (p.numTramos > MAX_VERTICES_VISIBLE || p.tramos == nullptr) continue;
        PoligonoVisible pieza;
        pieza.banda = BANDA_CONO_CERCA;
        pieza.fuente = c.poligono;
        for (uint16_t i = 0; i < p.numTramos; ++i) {
            const Punto2D& v = *p.tramos[i].origen;
            pieza.vertices[i][0] = v.x;
            pieza.vertices[i][1] = v.y;
            pieza.vertices[i][2] = p.GetAlturaEn(v.x, v.y);
        }
        pieza.numVertices = p.numTramos;
        PoligonoVisible a, b;
        Recorta(pieza, triangulo.mas, false, a);
        Recorta(a, triangulo.menos, false, b);
        Recorta(b, triangulo.lejos, false, a);
        if (a.numVertices >= 3) piezas.push_back(a);
    }
    QuitaSombrasBorde();
    QuitaSombrasEscalon();
    const bool ignora = vista->IsIgnoraPostura();
    if (!vista->IsNocturna()) {
        if (!ignora) {
            ParteZonas(1, BANDA_CONO_CERCA, BANDA_CONO_LEJOS, BANDA_NINGUNA);
            ParteZonas(2, BANDA_CONO_LEJOS, BANDA_CONO_CERCA, BANDA_CONO_MEDIA);
        } else {
            ParteZonas(1, BANDA_CONO_CERCA, BANDA_CONO_CERCA, BANDA_NINGUNA);
        }
    } else if (!ignora) {
        ParteZonas(0, BANDA_CONO_CERCA, 3, BANDA_NINGUNA);
        ParteZonas(1, 3, 4, BANDA_CONO_LEJOS);
        ParteZonas(2, 4, BANDA_CONO_CERCA, BANDA_CONO_MEDIA);
    } else {
        ParteZonas(0, BANDA_CONO_CERCA, 3, BANDA_NINGUNA);
        ParteZonas(1, 3, BANDA_CONO_CERCA, BANDA_CONO_LEJOS);
    }
    RecortaVentana(ojo);
    if (modo == MODO_VISTA_CONO_CERCANO) RecortaModoAmpliado();
    std::erase_if(piezas, [](const PoligonoVisible& p) { return p.numVertices < 3; });
    return true;
}

void AreaVisible::ConstruyeTriangulo()
{
    TrianguloVista& t = triangulo;
    t.vertice = alcanceExtra > 0.0f ? verticeAmpliado : Punto2D{t.ojo.x, t.ojo.y};
    const float cosW = std::cos(t.semiAmplitud);
    t.lado = (std::fabs(cosW) > 1e-6f ? vista->GetAlcanceLargo() / cosW : vista->GetAlcanceLargo()) + alcanceExtra;
    t.vectorLejos = {t.lado * std::cos(t.rumbo), t.lado * std::sin(t.rumbo)};
    const Punto2D mas{t.vertice.x + t.lado * std::cos(t.rumbo + t.semiAmplitud),
                      t.vertice.y + t.lado * std::sin(t.rumbo + t.semiAmplitud)};
    const Punto2D menos{t.vertice.x + t.lado * std::cos(t.rumbo - t.semiAmplitud),
                        t.vertice.y + t.lado * std::sin(t.rumbo - t.semiAmplitud)};
    t.lejos.Pon(mas, menos);
    t.mas.Pon(t.vertice, mas);
    t.menos.Pon(menos, t.vertice);
}

void AreaVisible::ConstruyeArcos()
{
    const bool noche = vista->IsNocturna();
    const float radios[3] = {noche ? vista->GetAlcanceLargo() : 0.0f,
                             (noche ? vista->GetAlcanceMedio() : vista->GetAlcanceLargo()) + alcanceExtra,
                             vista->GetAlcanceCorto() + alcanceExtra};
    const Punto2D c = triangulo.vertice;
    for (int32_t k = 0; k < 3; ++k) {
        Punto2D puntos[CUERDAS_ARCO + 1];
        for (int32_t i = 0; i <= CUERDAS_ARCO; ++i) {
            const float a =
                triangulo.rumbo + triangulo.semiAmplitud - 2.0f * triangulo.semiAmplitud * float(i) / CUERDAS_ARCO;
            puntos[i] = {c.x + radios[k] * std::cos(a), c.y + radios[k] * std::sin(a)};
        }
        for (int32_t i = 0; i < CUERDAS_ARCO; ++i) arcos[k][i].Pon(puntos[i], puntos[i + 1]);
    }
}

void AreaVisible::PreparaModoAmpliado()
{
    const Punto2D* cercaMas = vista->GetPuntoCercanoMas();
    const Punto2D* cercaMenos = vista->GetPuntoCercanoMenos();
    if (!cercaMas || !cercaMenos) return;
    const float am = triangulo.rumbo + triangulo.semiAmplitud, an = triangulo.rumbo - triangulo.semiAmplitud;
    const Punto2D dm{std::cos(am), std::sin(am)}, dn{std::cos(an), std::sin(an)};
    // Where the two sides, moved out to the near-wedge points, meet.
    const float det = Cruz(dm.x, dm.y, dn.x, dn.y);
    if (std::fabs(det) < 1e-6f) return;
    const float wx = cercaMenos->x - cercaMas->x, wy = cercaMenos->y - cercaMas->y;
    const float s = Cruz(wx, wy, dn.x, dn.y) / det;
    verticeAmpliado = {cercaMas->x + s * dm.x, cercaMas->y + s * dm.y};
    alcanceExtra = std::hypot(verticeAmpliado.x - triangulo.ojo.x, verticeAmpliado.y - triangulo.ojo.y);
}

void AreaVisible::RecortaModoAmpliado()
{
    const Punto2D* cercaMas = vista->GetPuntoCercanoMas();
    const Punto2D* cercaMenos = vista->GetPuntoCercanoMenos();
    if (!cercaMas || !cercaMenos) return;
    const Punto2D ojo{triangulo.ojo.x, triangulo.ojo.y};
    auto lejano = [&](const Punto2D& p) {
        const float dx = p.x - ojo.x, dy = p.y - ojo.y;
        const float d = std::hypot(dx, dy);
        const float r = d > 0.0f ? vista->GetAlcanceLargo() / d : 0.0f;
        return Punto2D{ojo.x + dx * r, ojo.y + dy * r};
    };
    const Punto2D mas = lejano(*cercaMas), menos = lejano(*cercaMenos);
    BordeVista bordes[3];
    bordes[0].Pon(ojo, mas);
    bordes[1].Pon(menos, ojo);
    bordes[2].Pon(mas, menos);
    for (PoligonoVisible& p : piezas) {
        PoligonoVisible a = p, b;
        for (const BordeVista& borde : bordes) {
            Recorta(a, borde, false, b);
            a = b;
        }
        p = a;
    }
}

// ---- Gathering the floor polygons ----------------------------------------------------------------

bool AreaVisible::IsMarcado(const PoligonoMapa* p) const { return p->marcaVisita2 == marca; }

void AreaVisible::Marca(PoligonoMapa* p) { p->marcaVisita2 = marca; }

bool AreaVisible::IsVisible(PoligonoMapa* p)
{
    const Vector3D& ojo = triangulo.ojo;
    if (geometria->IsLineaVisionLibre(ojo, {p->centro.x, p->centro.y, p->centro.z + ALTURA_MIRA})) return true;
    float ultimoX = p->centro.x, ultimoY = p->centro.y;
    for (int32_t paridad = 0; paridad < 2; ++paridad)
        for (int32_t i = paridad; i < p->numTramos; i += 2) {
            const Punto2D& v = *p->tramos[i].origen;
            if (std::fabs(v.x - ultimoX) < 15.0f && std::fabs(v.y - ultimoY) < 15.0f) continue;
            ultimoX = v.x;
            ultimoY = v.y;
            float x = v.x, y = v.y;
            p->AcercaAlCentro(x, y);
            if (geometria->IsLineaVisionLibre(ojo, {x, y, p->GetAlturaEn(x, y) + ALTURA_MIRA})) return true;
        }
    return false;
}

void AreaVisible::AnadeCandidato(PoligonoMapa* p)
{
    const bool visto = IsVisible(p);
    candidatos.push_back({p, uint8_t(visto && !(p->flags & POLIGONO_NOVISTAS) ? 0 : 1), visto});
    Marca(p);
}

bool AreaVisible::IsBordeFuera(Punto2D a, Punto2D b) const
{
    for (const BordeVista* borde : {&triangulo.mas, &triangulo.menos, &triangulo.lejos})
        if (borde->Lado(a.x, a.y) > 0.0f && borde->Lado(b.x, b.y) > 0.0f) return true;
    return false;
}

void AreaVisible::RecogePoligonos(PoligonoMapa* poligonoOjo)
{
    candidatos.clear();
    sombrasBorde.clear();
    sombrasEscalon.clear();
    if (poligonoOjo->flags & POLIGONO_OCLUSOR) return;
    // The second visit stamp: the sight-line tests made during the walk advance the first one.
    IncrementaMarcaVisitaPoligonos2(geometria);
    marca = geometria->marcaVisitaPoligonos2;
    Marca(poligonoOjo);
    const Vector3D& ojo = triangulo.ojo;
    // The column of floors through the eye, from the highest down.
    PoligonoMapa* p = geometria->GetPoligonoBajoPunto(ojo.x, ojo.y, 1e8f);
    while (p != nullptr) {
        AnadeCandidato(p);
        PoligonoMapa* debajo = geometria->GetPoligonoBajoPunto(ojo.x, ojo.y, p->GetAlturaEn(ojo.x, ojo.y) - 1.0f);
        if (debajo == p) break;
        p = debajo;
    }
    // The upper floors (bridges, upper storeys) that reach into the view.
    for (uint32_t i = 0; i < geometria->numPoligonosSuperiores; ++i) {
        PoligonoMapa* s = geometria->GetPoligonoSuperior(int32_t(i));
        if (s == nullptr || IsMarcado(s) || s->tramos == nullptr) continue;
        for (uint16_t k = 0; k < s->numTramos; ++k)
            if (!IsBordeFuera(*s->tramos[k].origen, *s->tramos[k].destino)) {
                AnadeCandidato(s);
                break;
            }
    }
    // Outward through the neighbours; the list grows as it goes.
    for (size_t i = 0; i < candidatos.size(); ++i) {
        PoligonoMapa* c = candidatos[i].poligono;
        const bool visto = candidatos[i].visto;
        for (uint16_t k = 0; k < c->numTramos; ++k) {
            TramoPoligono& tramo = c->tramos[k];
            const Punto2D a = *tramo.origen, b = *tramo.destino;
            if (IsBordeFuera(a, b)) continue;
            if (PoligonoMapa* v = tramo.vecino) {
                if (v->flags & POLIGONO_OCLUSOR) {
                    if (!IsMarcado(v)) {
                        Marca(v);
                        AnadeSombraOclusor(v);
                    }
                    continue;
                }
                if (!IsMarcado(v)) AnadeCandidato(v);
                const TramoPoligono* g = tramo.gemelo;
                const bool salto = g == nullptr ||
                                   std::fabs(v->GetAlturaEn(a.x, a.y) - c->GetAlturaEn(a.x, a.y)) > ESCALON_MINIMO ||
                                   std::fabs(v->GetAlturaEn(b.x, b.y) - c->GetAlturaEn(b.x, b.y)) > ESCALON_MINIMO;
                if (visto && salto && (CaraAlOjo(a, b, ojo) <= 0.0f || g == nullptr || g->gemelo != &tramo))
                    AnadeSombraEscalon(c, v, a, b);
            } else {
                if (visto && (c->flags & FLAG_RECORRE_BORDE)) RecorreBorde(c, tramo);
                if ((tramo.flags & FLAG_PARED) && !(c->flags & FLAG_PARED) && CaraAlOjo(a, b, ojo) > 0.0f)
                    AnadeSombraSegmento(a, *c->tramos[(k + 1) % c->numTramos].origen);
            }
        }
    }
}

void AreaVisible::RecorreBorde(PoligonoMapa* p, TramoPoligono& tramo)
{
    const Punto2D a = *tramo.origen, b = *tramo.destino;
    float nx = b.y - a.y, ny = -(b.x - a.x);
    const float largo = std::hypot(nx, ny);
    if (largo <= 0.0f) return;
    nx /= largo;
    ny /= largo;
    // Outward: away from the polygon's centre.
    if ((0.5f * (a.x + b.x) - p->centro.x) * nx + (0.5f * (a.y + b.y) - p->centro.y) * ny < 0.0f) {
        nx = -nx;
        ny = -ny;
    }
    const Punto2D s{a.x + 0.1f * nx, a.y + 0.1f * ny}, e{b.x + 0.1f * nx, b.y + 0.1f * ny};
    const float zs = p->GetAlturaEn(a.x, a.y), ze = p->GetAlturaEn(b.x, b.y);
    const Punto2D d{e.x - s.x, e.y - s.y};
    const Vector3D& ojo = triangulo.ojo;
    auto punto = [&](float t) { return Vector3D{s.x + t * d.x, s.y + t * d.y, zs + t * (ze - zs)}; };
    auto debajo = [&](float t) {
        const Vector3D q = punto(t);
        return geometria->GetPoligonoBajoPunto(q.x, q.y, q.z + 1.0f);
    };
    float t = 0.0f;
    PoligonoMapa* actual = debajo(t);
    PoligonoMapa* anterior = p;
    for (int32_t paso = 0; paso < PASOS_MAXIMOS_BORDE && t <= 1.0f; ++paso) {
        if (actual != nullptr && actual != anterior) {
            if (!IsMarcado(actual) && !(actual->flags & POLIGONO_OCLUSOR)) AnadeCandidato(actual);
            if (CaraAlOjo(s, e, ojo) <= 0.0f && punto(t).z <= ojo.z) AnadeSombraEscalon(p, actual, a, b);
            anterior = actual;
        }
        PoligonoMapa* siguiente = nullptr;
        if (actual != nullptr) {
            TramoPoligono* salida = nullptr;
            const float cruce = actual->CruceRecta(s, d, &salida);
            if (cruce != CRUCE_NINGUNO && cruce > t) t = cruce;
            if (salida != nullptr && salida->vecino != nullptr) {
                siguiente = salida->vecino;
            } else {
                t += 0.01f;
                siguiente = debajo(t);
            }
        } else {
            siguiente = debajo(t);
        }
        t += 0.01f;
        actual = siguiente;
    }
}

// ---- Shadows -------------------------------------------------------------------------------------

void AreaVisible::AnadeSombraSegmento(Punto2D a, Punto2D b)
{
    const Vector3D& ojo = triangulo.ojo;
    SombraBorde s;
    s.segmento.Pon(a, b);
    // The segment runs with the eye on its inner side.
    if (s.segmento.Lado(ojo.x, ojo.y) > 0.0f) {
        std::swap(a, b);
        s.segmento.Pon(a, b);
    }
    if (a == b) return;
    s.rayoA.Pon({ojo.x, ojo.y}, a);
    s.rayoB.Pon(b, {ojo.x, ojo.y});
    sombrasBorde.push_back(s);
}

void AreaVisible::AnadeSombraOclusor(PoligonoMapa* p)
{
    const int32_t n = p->numTramos;
    if (n > MAX_TRAMOS_OCLUSOR || n < 3 || p->tramos == nullptr) return;
    bool cara[MAX_TRAMOS_OCLUSOR];
    for (int32_t i = 0; i < n; ++i)
        cara[i] = CaraAlOjo(*p->tramos[i].origen, *p->tramos[i].destino, triangulo.ojo) > 0.0f;
    int32_t desde = -1, hasta = -1;
    for (int32_t i = 0; i < n; ++i) {
        const bool antes = cara[(i + n - 1) % n];
        if (cara[i] && !antes && desde < 0) desde = i;
        if (!cara[i] && antes && hasta < 0) hasta = i;
    }
    if (desde < 0 || hasta < 0) return;
    AnadeSombraSegmento(*p->tramos[desde].origen, *p->tramos[hasta].origen);
}

void AreaVisible::AnadeSombraEscalon(PoligonoMapa* uno, PoligonoMapa* otro, Punto2D a, Punto2D b)
{
    if ((uno->flags & POLIGONO_OCLUSOR) || (otro->flags & POLIGONO_OCLUSOR)) return;
    const float z1a = uno->GetAlturaEn(a.x, a.y), z1b = uno->GetAlturaEn(b.x, b.y);
    const float z2a = otro->GetAlturaEn(a.x, a.y), z2b = otro->GetAlturaEn(b.x, b.y);
    if (!(std::fabs(z1a - z2a) > ESCALON_MINIMO || std::fabs(z1b - z2b) > ESCALON_MINIMO)) return;
    const Vector3D& ojo = triangulo.ojo;
    SombraEscalon s;
    s.borde.Pon(a, b);
    float za = std::max(z1a, z2a), zb = std::max(z1b, z2b);
    if (s.borde.Lado(ojo.x, ojo.y) > 0.0f) {
        std::swap(a, b);
        std::swap(za, zb);
        s.borde.Pon(a, b);
    }
    // The near polygon is the one on the eye's side of the edge.
    const bool unoCerca = s.borde.Lado(uno->centro.x, uno->centro.y) <= 0.0f;
    s.cercano = unoCerca ? uno : otro;
    s.lejano = unoCerca ? otro : uno;
    s.rayoA.Pon({ojo.x, ojo.y}, a);
    s.rayoB.Pon(b, {ojo.x, ojo.y});
    const Punto2D f = triangulo.vectorLejos;
    s.conRayoA = (a.x - ojo.x) * f.x + (a.y - ojo.y) * f.y >= 0.0f;
    s.conRayoB = (b.x - ojo.x) * f.x + (b.y - ojo.y) * f.y >= 0.0f;
    if (!s.conRayoA && !s.conRayoB) return;
    // The sight plane through the eye and the two upper ends, all lowered by 50.
    const float x1 = a.x - ojo.x, y1 = a.y - ojo.y, w1 = za - ojo.z;
    const float x2 = b.x - ojo.x, y2 = b.y - ojo.y, w2 = zb - ojo.z;
    const float det = Cruz(x1, y1, x2, y2);
    if (std::fabs(det) < 1e-6f) return;
    s.a = (w1 * y2 - w2 * y1) / det;
    s.b = (x1 * w2 - x2 * w1) / det;
    s.c = ojo.z - ALTURA_MIRA - s.a * ojo.x - s.b * ojo.y;
    sombrasEscalon.push_back(s);
}

void AreaVisible::Sustituye(size_t i, std::vector<PoligonoVisible>& partes)
{
    std::erase_if(partes, [](const PoligonoVisible& p) { return !IsPiezaSuficiente(p); });
    if (partes.empty()) {
        piezas[i].numVertices = 0;
        return;
    }
    piezas[i] = partes[0];
    for (size_t k = 1; k < partes.size(); ++k) piezas.push_back(partes[k]);
}

void AreaVisible::QuitaSombrasBorde()
{
    for (const SombraBorde& s : sombrasBorde) {
        const size_t n = piezas.size();
        for (size_t i = 0; i < n; ++i) {
            PoligonoVisible& p = piezas[i];
            if (p.numVertices < 3 || Clasifica(p, s.segmento) == DENTRO || Clasifica(p, s.rayoA) == FUERA ||
                Clasifica(p, s.rayoB) == FUERA)
                continue;
            std::vector<PoligonoVisible> partes(3);
            PoligonoVisible resto, dentro;
            Recorta(p, s.segmento, false, partes[0]);
            Recorta(p, s.segmento, true, resto);
            Recorta(resto, s.rayoA, true, partes[1]);
            Recorta(resto, s.rayoA, false, dentro);
            Recorta(dentro, s.rayoB, true, partes[2]);
            Sustituye(i, partes);
        }
    }
}

void AreaVisible::QuitaSombrasEscalon()
{
    for (const SombraEscalon& s : sombrasEscalon) {
        const size_t n = piezas.size();
        for (size_t i = 0; i < n; ++i) {
            PoligonoVisible& p = piezas[i];
            if (p.numVertices <= 2 || p.fuente == s.cercano) continue;
            const bool delLejano = p.fuente == s.lejano;
            std::vector<PoligonoVisible> partes;
            PoligonoVisible resto, aparte;
            if (!delLejano) {
                Recorta(p, s.borde, false, aparte);
                partes.push_back(aparte);
            }
            Recorta(p, s.borde, true, resto);
            if (s.conRayoA) {
                Recorta(resto, s.rayoA, true, aparte);
                partes.push_back(aparte);
                PoligonoVisible dentro;
                Recorta(resto, s.rayoA, false, dentro);
                resto = dentro;
            }
            if (s.conRayoB) {
                Recorta(resto, s.rayoB, true, aparte);
                partes.push_back(aparte);
                PoligonoVisible dentro;
                Recorta(resto, s.rayoB, false, dentro);
                resto = dentro;
            }
            RecortaPlano(resto, s.a, s.b, s.c, aparte);
            partes.push_back(aparte);
            // Nothing was cut: the piece stays as it was.
            int32_t enteras = 0;
            for (const PoligonoVisible& parte : partes) enteras += parte.numVertices == p.numVertices ? 1 : 0;
            if (resto.numVertices == 0 && !delLejano && partes.front().numVertices == p.numVertices) continue;
            (void)enteras;
            Sustituye(i, partes);
        }
    }
}

// ---- Bands ---------------------------------------------------------------------------------------

void AreaVisible::ParteZonas(int32_t arco, int32_t bandaA, int32_t bandaB, int32_t exterior)
{
    for (const BordeVista& cuerda : arcos[arco]) {
        const size_t n = piezas.size();
        for (size_t i = 0; i < n; ++i) {
            PoligonoVisible& p = piezas[i];
            if (p.banda != bandaA && p.banda != bandaB) continue;
            const Posicion donde = p.numVertices < 3 ? FUERA : Clasifica(p, cuerda);
            if (donde == FUERA) {
                if (exterior == BANDA_NINGUNA)
                    p.numVertices = 0;
                else
                    p.banda = exterior;
            } else if (donde == DENTRO) {
                p.banda = bandaB;
            } else {
                PoligonoVisible dentro, fuera;
                Recorta(p, cuerda, false, dentro);
                if (exterior != BANDA_NINGUNA) {
                    Recorta(p, cuerda, true, fuera);
                    fuera.banda = exterior;
                    if (fuera.numVertices >= 3) piezas.push_back(fuera);
                }
                dentro.banda = bandaB;
                piezas[i] = dentro;
            }
        }
    }
}

void AreaVisible::RecortaVentana(const PosOjos& ojo)
{
    Bicho* dueno = vista->GetDueno();
    const Bicho* ventana = dueno != nullptr ? dueno->GetVentanaEnUso() : nullptr;
    if (!vista->recortaVentana || ventana == nullptr || ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA ||
        ventana->GetDatosTipo() == nullptr || static_cast<const DatosVentana*>(ventana->GetDatosTipo())->piso <= 0)
        return;
    const float h = Radianes(ojo.angulo);
    const float sAng = Radianes(vista->giroCabeza + ojo.angulo + 0x40000000u);
    // The plane through the point 50 below the eye containing (cos h, sin h, -2) and
    // (cos h + cos s, sin h + sin s, -2): z = z0 + a (x - x0) + b (y - y0).
    const float ux = std::cos(h), uy = std::sin(h);
    const float vx = ux + std::cos(sAng), vy = uy + std::sin(sAng);
    const float det = Cruz(ux, uy, vx, vy);
    if (std::fabs(det) < 1e-6f) return;
    const float a = (-2.0f * vy + 2.0f * uy) / det;
    const float b = (-2.0f * ux + 2.0f * vx) / det;
    const float z0 = ojo.posicion.z - ALTURA_MIRA;
    const float c = z0 - a * ojo.posicion.x - b * ojo.posicion.y;
    for (PoligonoVisible& p : piezas) {
        PoligonoVisible arriba;
        RecortaPlano(p, a, b, c, arriba);
        p = arriba;
    }
}
