// Lines of sight and fire, rays and the screen pick. The sight and hit tests walk the polygon
// grid cell by cell and cross the line with the outline of each polygon listed there; the fire
// line and the rays walk the mesh.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Juego/Geometria/ConsultaLinea.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/RecorridoSegmento.h"

namespace {

// What one polygon does to the line: the hit (if any) and the nudged entry and exit.
struct ImpactoPoligono {
    bool hay = false;
    float t = 1.0f;
    TramoPoligono* tramo = nullptr;
    PoligonoMapa* superficie = nullptr;
    float tEntrada = CONSULTA_SIN_CRUCE, tSalida = CONSULTA_SIN_CRUCE;
    TramoPoligono* entrada = nullptr;
    TramoPoligono* salida = nullptr;
};

bool IsBloqueante(const ConsultaLinea& q, const PoligonoMapa& p)
{
    return (q.Tiene(LINEA_OCLUSORES) && (p.flags & POLIGONO_OCLUSOR)) ||
           (q.Tiene(LINEA_OCLUSORES_EXPLOSION) && (p.flags & POLIGONO_OCLUSOREXPLOS)) ||
           (!q.Tiene(LINEA_PANTALLA) && (p.flags & POLIGONO_FUERA_MAPA));
}

// A blocking polygon stands for a solid block rising from its outline. A covered occluder only
// rises to the floor that covers it: a line over that floor passes.
bool BloqueaBloque(const GeometriaEscenario& g, const ConsultaLinea& q, const PoligonoMapa& p, const Vector3D& e,
                   float h)
{
    if (!IsBloqueante(q, p) || e.z < h) return false;
    if ((p.flags & POLIGONO_OCLUSOR) && (p.flags & POLIGONO_CUBIERTO) && !q.Tiene(LINEA_PANTALLA)) {
        float x = e.x, y = e.y;
        p.AcercaAlCentro(x, y);
        const PoligonoMapa* encima = g.rejilla.GetPoligonoEncima(x, y, p.GetAlturaEn(x, y) + 0.1f);
        if (encima && encima->GetAlturaEn(x, y) < e.z) return false;
    }
    return true;
}

// The wall face of a step: the line crosses the edge between the two floors.
bool BloqueaEscalon(const TramoPoligono* tramo, const Vector3D& e, float h)
{
    if (!tramo || !tramo->gemelo || !tramo->gemelo->poligono) return false;
    const float hn = tramo->gemelo->poligono->GetAlturaEn(e.x, e.y);
    return (h < e.z && e.z < hn) || (hn < e.z && e.z < h);
}

float YPantalla(const ConsultaLinea& q, const Vector3D& p)
{
    const float mundo[3] = {p.x, p.y, p.z};
    float pantalla[2];
    q.vista.Proyecta(pantalla, mundo);
    return pantalla[1];
}

// The crossing, border, blocking and surface tests of one polygon. Border crossings of a screen
// pick are recorded in the query by the screen y of the floor point at the border (every point of
// the view ray itself falls on the pick).
ImpactoPoligono PruebaPoligono(const GeometriaEscenario& g, ConsultaLinea& q, PoligonoMapa& p)
{
    ImpactoPoligono r;
    float tIn, tOut;
    TramoPoligono *eIn, *eOut;
    p.CortesRecta({q.inicio.x, q.inicio.y}, {q.delta.x, q.delta.y}, tIn, eIn, tOut, eOut);
    if (eIn && eOut) {
        const float a = tIn * 1.000001f, b = tOut * 0.9999999f;
        if (a >= b || tIn >= tOut)
            tIn = tOut = (tIn + tOut) * 0.5f;
        else
            tIn = a, tOut = b;
    }
    r.tEntrada = tIn, r.tSalida = tOut, r.entrada = eIn, r.salida = eOut;
    const auto impacto = [&](float t, TramoPoligono* e) { r.hay = true, r.t = t, r.tramo = e, r.superficie = nullptr; };
    if (eIn && 0.0f <= tIn && tIn <= 1.0f) {
        const Vector3D e = q.PuntoEn(tIn);
        const float h = p.GetAlturaEn(e.x, e.y);
        if (q.Tiene(LINEA_PANTALLA) && !eIn->vecino) {
            const float y = YPantalla(q, {e.x, e.y, h});
            if (y > q.yEntradaBorde && y < q.yPantalla)
                q.yEntradaBorde = y, q.tEntradaBorde = tIn, q.entradaBorde = eIn;
        }
        if (BloqueaBloque(g, q, p, e, h) || BloqueaEscalon(eIn, e, h)) impacto(tIn, eIn);
    }
    if (!r.hay && eOut && 0.0f <= tOut && tOut <= 1.0f) {
        const Vector3D x = q.PuntoEn(tOut);
        const float h = p.GetAlturaEn(x.x, x.y);
        if (!eOut->vecino) {
            if (!q.Tiene(LINEA_PANTALLA)) {
                const Vector3D mas = q.PuntoEn(1.01f * tOut);
                if (h <= x.z && !g.GetPoligonoBajoPunto(mas.x, mas.y, mas.z)) impacto(tOut, eOut);
            } else {
                const float y = YPantalla(q, {x.x, x.y, h});
                if (y > q.yPantalla && y < q.ySalidaBorde)
                    q.ySalidaBorde = y, q.tSalidaBorde = tOut, q.salidaBorde = eOut;
            }
        }
        if (!r.hay && (BloqueaBloque(g, q, p, x, h) || BloqueaEscalon(eOut, x, h))) impacto(tOut, eOut);
        if (!r.hay && q.Tiene(LINEA_BORDE_SIN_SUELO) && !eOut->gemelo &&
            (!g.IsDentroLimites(x.x, x.y) || !g.GetPoligonoBajoPunto(x.x, x.y, x.z + 1.0f)))
            impacto(tOut, eOut);
    }
    if (eIn && eOut) {
        const Vector3D fin = q.PuntoEn(1.0f);
        const float d0 = q.inicio.z - p.GetAlturaEn(q.inicio.x, q.inicio.y);
        const float d1 = fin.z - p.GetAlturaEn(fin.x, fin.y);
        if ((d0 > 0.0f && d1 < 0.0f) || (d0 < 0.0f && d1 > 0.0f)) {
            const float t = std::fabs(d0) / (std::fabs(d0) + std::fabs(d1));
            if (!(r.hay && r.t <= t) && std::max(0.0f, tIn) <= t && t <= std::min(1.0f, tOut)) {
                r.hay = true, r.t = t, r.tramo = nullptr, r.superficie = &p;
            }
        }
    }
    return r;
}

// A twin edge on an unselectable polygon makes the polygon unselectable too.
bool TieneGemeloNoSeleccionable(const TramoPoligono* e)
{
    return e && e->gemelo && e->gemelo->poligono && (e->gemelo->poligono->flags & POLIGONO_NO_SELECCIONABLE);
}

// Where the segment's line meets a polygon's plane, as a parameter; NaN when parallel.
float IntersectaRectaPlano(const Vector3D& a, const Vector3D& d, const PoligonoMapa& p)
{
    const float pa = p.IsPlano() ? 0.0f : p.a, pb = p.IsPlano() ? 0.0f : p.b;
    const float den = d.z - pa * d.x - pb * d.y;
    if (den == 0.0f) return std::numeric_limits<float>::quiet_NaN();
    return (pa * a.x + pb * a.y + p.c - a.z) / den;
}

template <class T>
void Pon(T* salida, const T& valor)
{
    if (salida) *salida = valor;
}

}  // namespace

void GeometriaEscenario::IntersectaCelda(ConsultaLinea& q) const
{
    q.PreparaCajas();
    bool hay = false;
    for (int32_t i = 0; i < q.cuenta && (q.Tiene(LINEA_TODOS) || !hay); ++i) {
        PoligonoMapa* p = q.celda[i];
        if (!p) continue;
        // A polygon whose box the segment misses (within this cell) cannot be entered, left or
        // gone through here; left unstamped, it is tested in the cell where the segment meets it.
        if (!q.CruzaCaja(p->minX, p->minY, p->maxX, p->maxY)) continue;
        if (q.Tiene(LINEA_UNA_VEZ)) {
            if (p->marcaVisita == marcaVisitaPoligonos) continue;
            p->marcaVisita = marcaVisitaPoligonos;
        }
        if (q.Tiene(LINEA_PANTALLA) && (p->flags & POLIGONO_NO_SELECCIONABLE)) continue;
        if (q.Tiene(LINEA_SOLO_SUPERIORES) && !p->IsSuperior()) {
            if (q.Tiene(LINEA_TODOS)) continue;
            return;
        }
        if (q.Tiene(LINEA_PANTALLA)) {
            float a, b;
            TramoPoligono *e, *s;
            p->CortesRecta({q.inicio.x, q.inicio.y}, {q.delta.x, q.delta.y}, a, e, b, s);
            if (TieneGemeloNoSeleccionable(e) || TieneGemeloNoSeleccionable(s)) continue;
        }
        const ImpactoPoligono r = PruebaPoligono(*this, q, *p);
        if (!r.hay) continue;
        hay = true;
        if (r.t < q.t) {
            q.t = r.t;
            q.tramo = r.tramo;
            q.poligono = r.superficie;
        }
    }
}

void GeometriaEscenario::GetLimitesRejilla(Punto2D& inferior, Punto2D& superior) const
{
    inferior = {rejilla.minX, rejilla.minY};
    superior = {rejilla.minX + float(rejilla.columnas * RejillaPoligonos::TAM_CELDA),
                rejilla.minY + float(rejilla.filas * RejillaPoligonos::TAM_CELDA)};
}

bool GeometriaEscenario::RecorreCeldas(ConsultaLinea& q, bool primerImpacto)
{
    if (!rejilla.IsConstruida() || rejilla.columnas <= 0 || rejilla.filas <= 0) return false;
    const Vector3D fin = q.PuntoEn(1.0f);
    if (!std::isfinite(q.inicio.x + q.inicio.y + fin.x + fin.y)) return false;
    int32_t c, f, cFin, fFin;
    rejilla.GetCelda(q.inicio.x, q.inicio.y, c, f);
    rejilla.GetCelda(fin.x, fin.y, cFin, fFin);
    const auto fuera = [&](int32_t col, int32_t fila) {
        return col < 0 || col >= rejilla.columnas || fila < 0 || fila >= rejilla.filas;
    };
    Punto2D lo, hi;
    GetLimitesRejilla(lo, hi);
    if (fuera(c, f)) {
        // Where the segment enters the grid: through its lower or upper side, else its left or
        // right side; the cell just inside.
        bool entra = false;
        if (q.delta.y != 0.0f && (q.inicio.y < lo.y || q.inicio.y >= hi.y)) {
            const bool abajo = q.inicio.y < lo.y;
            const float t = ((abajo ? lo.y : hi.y) - q.inicio.y) / q.delta.y;
            const float x = q.inicio.x + t * q.delta.x;
            if (0.0f <= t && t <= 1.0f && lo.x <= x && x < hi.x) {
                int32_t fila;
                rejilla.GetCelda(x, lo.y, c, fila);
                f = abajo ? 0 : rejilla.filas - 1;
                entra = true;
            }
        }
        if (!entra && q.delta.x != 0.0f && (q.inicio.x < lo.x || q.inicio.x >= hi.x)) {
            const bool izquierda = q.inicio.x < lo.x;
            const float t = ((izquierda ? lo.x : hi.x) - q.inicio.x) / q.delta.x;
            const float y = q.inicio.y + t * q.delta.y;
            if (0.0f <= t && t <= 1.0f && lo.y <= y && y < hi.y) {
                int32_t col;
                rejilla.GetCelda(lo.x, y, col, f);
                c = izquierda ? 0 : rejilla.columnas - 1;
                entra = true;
            }
        }
        if (!entra || fuera(c, f)) return false;
    }
    IncrementaMarcaVisitaPoligonos(this);
    const float tam = RejillaPoligonos::GetTamCelda();
    const float inf = std::numeric_limits<float>::infinity();
    const float invX = q.delta.x != 0.0f ? 1.0f / q.delta.x : inf;
    const float invY = q.delta.y != 0.0f ? 1.0f / q.delta.y : inf;
    float tEntrada = 0.0f;
    for (int64_t pasos = int64_t(rejilla.columnas) + rejilla.filas + 2; pasos > 0; --pasos) {
        // Where the line leaves the cell, through a vertical and through a horizontal side.
        const float x0 = rejilla.GetXCelda(c), y0 = rejilla.GetYCelda(f);
        const float tx = q.delta.x > 0.0f   ? (x0 + tam - q.inicio.x) * invX
                         : q.delta.x < 0.0f ? (x0 - q.inicio.x) * invX
                                            : inf;
        const float ty = q.delta.y > 0.0f   ? (y0 + tam - q.inicio.y) * invY
                         : q.delta.y < 0.0f ? (y0 - q.inicio.y) * invY
                                            : inf;
        int32_t cuenta = 0;
        q.celda = rejilla.GetPoligonosCelda(c, f, cuenta);
        q.cuenta = cuenta;
        if (cuenta > 0) {
            q.tMinimo = std::max(0.0f, tEntrada);
            q.tMaximo = std::min(1.0f, std::min(tx, ty));
            IntersectaCelda(q);
        }
        if (primerImpacto && (q.tramo || q.poligono)) break;
        if (tx == inf && ty == inf) break;
        if (ty < tx) {
            tEntrada = ty;
            f += q.delta.y > 0.0f ? 1 : -1;
            if (q.delta.y > 0.0f ? f > fFin : f < fFin) break;
        } else {
            tEntrada = tx;
            c += q.delta.x > 0.0f ? 1 : -1;
            if (q.delta.x > 0.0f ? c > cFin : c < cFin) break;
        }
        if (fuera(c, f)) break;
    }
    q.celda = nullptr;
    q.cuenta = 0;
    q.tMinimo = 0.0f, q.tMaximo = 1.0f;
    return true;
}

bool GeometriaEscenario::IsLineaVisionLibre(const Vector3D& desde, const Vector3D& hasta)
{
    ConsultaLinea q;
    q.flags = LINEA_OCLUSORES | LINEA_UNA_VEZ;
    q.inicio = desde;
    q.delta = {hasta.x - desde.x, hasta.y - desde.y, hasta.z - desde.z};
    if (!RecorreCeldas(q, true)) return false;
    return !q.tramo && !q.poligono;
}

bool GeometriaEscenario::IntersectaSegmento3d(const Vector3D& desde, const Vector3D& hasta, PoligonoMapa*,
                                              PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo)
{
    ConsultaLinea q;
    q.flags = LINEA_TODOS | LINEA_OCLUSORES | LINEA_UNA_VEZ;
    q.inicio = desde;
    q.delta = {hasta.x - desde.x, hasta.y - desde.y, hasta.z - desde.z};
    RecorreCeldas(q, false);
    if (!q.tramo && !q.poligono) return true;
    Vector3D p = q.PuntoEn(q.t);
    if (q.poligono) p.z = q.poligono->GetAlturaEn(p.x, p.y);
    Pon(salida, q.poligono);
    Pon(tramo, q.tramo);
    Pon(punto, p);
    return false;
}

PoligonoMapa* GeometriaEscenario::IsLineaDisparoLibreTramo(const Vector3D& desde, const Vector3D& hasta,
                                                           const PoligonoMapa* excluido, float* t) const
{
    ConsultaLinea q;
    q.flags = LINEA_OCLUSORES_EXPLOSION;
    q.inicio = desde;
    q.delta = {hasta.x - desde.x, hasta.y - desde.y, hasta.z - desde.z};
    float mejor = 1.0f;
    PoligonoMapa* resultado = nullptr;
    for (uint32_t i = 0; i < numPoligonosSuperiores; ++i) {
        PoligonoMapa& p = poligonosSuperiores[i];
        if (&p == excluido) continue;
        const ImpactoPoligono r = PruebaPoligono(*this, q, p);
        if (!r.hay) continue;
        for (const float u : {r.tEntrada, r.tSalida})
            if (0.0f <= u && u <= mejor) mejor = u, resultado = &p;
    }
    Pon(t, mejor);
    return resultado;
}

bool GeometriaEscenario::IsLineaDisparoLibre(const Vector3D& desde, const Vector3D& hasta, PoligonoMapa* poligono,
                                             PoligonoMapa** salida, Vector3D* punto) const
{
    if (!poligono || (poligono->flags & POLIGONO_FUERA_MAPA)) {
        Pon(punto, desde);
        Pon(salida, poligono);
        return false;
    }
    RecorridoSegmento rec;
    rec.Empieza(desde, hasta, poligono);
    const float dz = hasta.z - desde.z;
    bool cubierto = false;
    while (rec.Siguiente()) {
        PoligonoMapa* n = rec.poligonoActual;
        const Punto2D c = rec.GetPuntoCruce2d();
        const float hp = rec.poligonoAnterior->GetAlturaEn(c.x, c.y), hn = n->GetAlturaEn(c.x, c.y);
        const bool alto = rec.t != 0.0f ? (std::max(hp, hn) - desde.z) / rec.t > dz : hn > hp;
        if ((n->flags & POLIGONO_OCLUSOREXPLOS) || alto) {
            rec.terminado = 1;
            break;
        }
        if (n->flags & POLIGONO_CUBIERTO) cubierto = true;
    }
    if (rec.terminado) {
        Pon(punto, rec.GetPuntoAntesCruce());
        Pon(salida, rec.poligonoAnterior ? rec.poligonoAnterior : rec.poligonoActual);
        return false;
    }
    if (cubierto) {
        float t = 1.0f;
        if (PoligonoMapa* p = IsLineaDisparoLibreTramo(desde, hasta, poligono, &t)) {
            Pon(salida, p);
            Pon(punto, rec.PuntoEn(t));
            return false;
        }
    }
    Pon(salida, rec.poligonoActual);
    return true;
}

bool GeometriaEscenario::IntersectaRayoDireccion(const Vector3D& desde, float cosH, float senH, float cosV, float senV,
                                                 PoligonoMapa* poligono, PoligonoMapa** salida, Vector3D* punto,
                                                 TramoPoligono** tramo) const
{
    Pon(tramo, static_cast<TramoPoligono*>(nullptr));
    if (!poligono) return false;
    // How far the ray is followed: up to the height maxZ + 100 (down to minZ - 100 for a falling
    // ray), and no further than across the whole scene.
    const Vector3D dir{cosH * cosV, senH * cosV, senV};
    const float diagonal = std::hypot(maxX - minX, maxY - minY) + 100.0f;
    float k = std::numeric_limits<float>::infinity();
    if (senV > 0.0f)
        k = (maxZ + 100.0f - desde.z) / senV;
    else if (senV < 0.0f)
        k = (minZ - 100.0f - desde.z) / senV;
    const float h = std::hypot(dir.x, dir.y);
    if (h > 1e-6f) k = std::min(k, diagonal / h);
    if (!std::isfinite(k) || k < 0.0f) k = 0.0f;
    const Vector3D lejos{desde.x + k * dir.x, desde.y + k * dir.y, desde.z + k * dir.z};
    RecorridoSegmento rec;
    rec.Empieza(desde, lejos, poligono);
    bool cubierto = false;
    while (rec.Avanza()) {
        const Punto2D c = rec.GetPuntoCruce2d();
        const float hp = rec.poligonoAnterior->GetAlturaEn(c.x, c.y), hn = rec.poligonoActual->GetAlturaEn(c.x, c.y);
        const bool alto = rec.t != 0.0f ? rec.delta.z < (std::max(hp, hn) - desde.z) / rec.t : hn > hp;
        if (alto) {
            rec.terminado = 1;
            break;
        }
        if (rec.poligonoActual->flags & POLIGONO_CUBIERTO) cubierto = true;
    }
    if (rec.terminado) {
        Pon(punto, rec.GetPuntoAntesCruce());
        Pon(salida, rec.poligonoAnterior ? rec.poligonoAnterior : rec.poligonoActual);
        Pon(tramo, rec.tramoCruzado);
        return !(rec.tramoCruzado && rec.tramoCruzado->vecino);
    }
    if (cubierto || (rec.poligonoActual == poligono && (poligono->flags & POLIGONO_CUBIERTO))) {
        for (uint32_t i = 0; i < numPoligonosSuperiores; ++i) {
            PoligonoMapa& p = poligonosSuperiores[i];
            if (&p == poligono) continue;
            const float u = IntersectaRectaPlano(desde, rec.delta, p);
            if (!(0.0f <= u && u <= 1.0f)) continue;
            const Vector3D x = rec.PuntoEn(u);
            if (!p.ContienePunto(x.x, x.y)) continue;
            Pon(salida, &p);
            Pon(punto, x);
            return false;
        }
    }
    Pon(salida, rec.poligonoActual);
    Pon(punto, lejos);
    return true;
}

bool GeometriaEscenario::IntersectaRayoAngulo(const Vector3D& desde, uint32_t anguloH, uint32_t anguloV,
                                              PoligonoMapa* poligono, PoligonoMapa** salida, Vector3D* punto,
                                              TramoPoligono** tramo) const
{
    constexpr double kRadianes = 2.0 * 3.14159265358979323846 / 4294967296.0;
    const double h = double(anguloH) * kRadianes, v = double(anguloV) * kRadianes;
    return IntersectaRayoDireccion(desde, float(std::cos(h)), float(std::sin(h)), float(std::cos(v)),
                                   float(std::sin(v)), poligono, salida, punto, tramo);
}

bool GeometriaEscenario::IntersectaVistaSegmento(const Vector3D& a, const Vector3D& b, Vector3D* punto) const
{
    const Vector3D d{b.x - a.x, b.y - a.y, b.z - a.z};
    const float lo[3] = {minX, minY, minZ}, hi[3] = {maxX, maxY, maxZ};
    const float pa[3] = {a.x, a.y, a.z}, pd[3] = {d.x, d.y, d.z};
    Vector3D hallados[2];
    int32_t n = 0;
    // The faces z = minZ, z = maxZ, x = minX, x = maxX, y = minY, y = maxY in that order.
    const int32_t ejes[3] = {2, 0, 1};
    for (int32_t k = 0; k < 3 && n < 2; ++k) {
        const int32_t eje = ejes[k];
        for (int32_t lado = 0; lado < 2 && n < 2; ++lado) {
            if (pd[eje] == 0.0f) continue;
            const float u = ((lado ? hi[eje] : lo[eje]) - pa[eje]) / pd[eje];
            const float p[3] = {pa[0] + u * pd[0], pa[1] + u * pd[1], pa[2] + u * pd[2]};
            bool dentro = true;
            for (int32_t otro = 0; otro < 3; ++otro)
                if (otro != eje && !(lo[otro] < p[otro] && p[otro] < hi[otro])) dentro = false;
            if (dentro) hallados[n++] = {p[0], p[1], p[2]};
        }
    }
    if (n == 0) return false;
    Vector3D mejor = hallados[0];
    if (n == 2) {
        const auto d2 = [&](const Vector3D& p) {
            return (p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y) + (p.z - a.z) * (p.z - a.z);
        };
        if (d2(hallados[1]) < d2(hallados[0])) mejor = hallados[1];
    }
    Pon(punto, mejor);
    return true;
}

bool GeometriaEscenario::BuscaPosicionRejilla(const float pantalla[2], const GETransformacion& vista,
                                              PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo,
                                              float* parametro, float* altura, bool invertida)
{
    constexpr float kArriba = 2000.0f, kAbajo = -2000.0f;
    float a[3], b[3];
    vista.Desproyecta(a, pantalla, kArriba);
    vista.Desproyecta(b, pantalla, kAbajo);
    ConsultaLinea q;
    q.flags = LINEA_TODOS | LINEA_UNA_VEZ | LINEA_PANTALLA | (invertida ? LINEA_BORDE_SIN_SUELO : 0u);
    q.xPantalla = pantalla[0], q.yPantalla = pantalla[1];
    q.vista = vista;
    const Vector3D arriba{a[0], a[1], a[2]}, abajo{b[0], b[1], b[2]};
    q.inicio = invertida ? abajo : arriba;
    const Vector3D otro = invertida ? arriba : abajo;
    q.delta = {otro.x - q.inicio.x, otro.y - q.inicio.y, otro.z - q.inicio.z};
    RecorreCeldas(q, false);
    const auto parametroDesdeArriba = [&](float t) { return invertida ? 1.0f - t : t; };
    Vector3D p;
    PoligonoMapa* poligono = nullptr;
    TramoPoligono* e = nullptr;
    float u;
    if (q.poligono) {
        poligono = q.poligono;
        p = q.PuntoEn(q.t);
        p.z = poligono->GetAlturaEn(p.x, p.y);
        u = parametroDesdeArriba(q.t);
    } else if (q.tramo) {
        e = q.tramo;
        poligono = e->poligono;
        p = q.PuntoEn(q.t);
        float z = poligono->GetAlturaEn(p.x, p.y);
        if (e->gemelo && e->gemelo->poligono) z = std::min(z, e->gemelo->poligono->GetAlturaEn(p.x, p.y));
        p.z = z;
        u = parametroDesdeArriba(q.t);
    } else {
        TramoPoligono* borde = q.salidaBorde ? q.salidaBorde : q.entradaBorde;
        if (!borde || !borde->poligono) return false;
        poligono = borde->poligono;
        p = q.PuntoEn(q.salidaBorde ? q.tSalidaBorde : q.tEntradaBorde);
        poligono->AcercaAlCentro(p.x, p.y);
        p.z = poligono->GetAlturaEn(p.x, p.y);
        u = std::fabs(p.z - kArriba) / std::fabs(kAbajo - kArriba);
    }
    Pon(salida, poligono);
    Pon(punto, p);
    Pon(tramo, e);
    Pon(parametro, u);
    Pon(altura, p.z);
    return true;
}

int32_t GeometriaEscenario::BuscaPosicionValida(const float pantalla[2], const GETransformacion& vista,
                                                PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo,
                                                float* parametro, float* altura)
{
    float a[3], b[3];
    vista.Desproyecta(a, pantalla, maxZ);
    vista.Desproyecta(b, pantalla, minZ);
    Pon(tramo, static_cast<TramoPoligono*>(nullptr));
    if (a[0] == b[0] && a[1] == b[1]) {
        // Looking straight down: the topmost floor under the cursor.
        PoligonoMapa* p = GetPoligonoBajoPunto(a[0], a[1], maxZ);
        const Vector3D punto3{a[0], a[1], p ? p->GetAlturaEn(a[0], a[1]) : a[2]};
        Pon(salida, p);
        Pon(punto, punto3);
        Pon(parametro, 0.0f);
        Pon(altura, punto3.z);
        return 1;
    }
    PoligonoMapa* p = nullptr;
    TramoPoligono* e = nullptr;
    Vector3D x;
    float u = 0.0f, h = 0.0f;
    if (!BuscaPosicionRejilla(pantalla, vista, &p, &x, &e, &u, &h, false) &&
        !BuscaPosicionRejilla(pantalla, vista, &p, &x, &e, &u, &h, true)) {
        if (!IntersectaVistaSegmento({a[0], a[1], a[2]}, {b[0], b[1], b[2]}, &x)) return 0;
        p = nullptr, e = nullptr;
        h = x.z;
    }
    // A point on an edge goes 0.2 into the higher of the two floors that meet there.
    if (e) {
        if ((e->flags & TRAMO_BAJADA) && e->gemelo) e = e->gemelo;
        p = e->poligono;
        p->AcercaAlCentro(x.x, x.y);
        x.z = p->GetAlturaEn(x.x, x.y);
    } else {
        h = x.z;
    }
    Pon(salida, p);
    Pon(punto, x);
    Pon(tramo, e);
    Pon(parametro, u);
    Pon(altura, h);
    return 1;
}
