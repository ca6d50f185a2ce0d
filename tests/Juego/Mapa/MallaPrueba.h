// A small scene built in code for the map-geometry tests: polygons given by their corners
// (counter-clockwise), joined where two of them share an edge, with the visit stamps, solids and
// screen look-up the queries need. It stands in for the scene geometry through `MallaMapa` while
// it lives.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <vector>

#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/PuntoEnPoligono.h"

namespace prueba_mapa {

struct PoligonoFalso;

struct TramoFalso {
    Punto2D origen, destino;
    PoligonoFalso* poligono = nullptr;
    PoligonoFalso* vecino = nullptr;
    TramoFalso* gemelo = nullptr;
    float salto = 1e8f;
    uint32_t flags = 0;
};

struct SolidoFalso {
    VolumenColision* volumen = nullptr;
    Vector3D posicion;
    int32_t angulo = 0;
};

struct PoligonoFalso {
    int32_t id = 0;
    std::vector<Punto2D> vertices;
    std::deque<TramoFalso> tramos;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    uint32_t flags = POLIGONO_TRANSITABLE | POLIGONO_PLANO;
    uint8_t terreno = 0;
    bool marcado = false;
    int32_t marca = 0;
    std::vector<SolidoFalso> solidos;

    float Altura(float x, float y) const { return (flags & POLIGONO_PLANO) ? c : a * x + b * y + c; }
};

inline PoligonoMapa* Mapa(PoligonoFalso* p) { return reinterpret_cast<PoligonoMapa*>(p); }
inline PoligonoFalso* Falso(const PoligonoMapa* p)
{
    return reinterpret_cast<PoligonoFalso*>(const_cast<PoligonoMapa*>(p));
}
inline TramoPoligono* Mapa(TramoFalso* t) { return reinterpret_cast<TramoPoligono*>(t); }
inline TramoFalso* Falso(const TramoPoligono* t)
{
    return reinterpret_cast<TramoFalso*>(const_cast<TramoPoligono*>(t));
}

class MallaPrueba : public MallaMapa {
public:
    MallaPrueba() { PonMallaMapa(this); }
    ~MallaPrueba() override { PonMallaMapa(nullptr); }
    MallaPrueba(const MallaPrueba&) = delete;
    MallaPrueba& operator=(const MallaPrueba&) = delete;

    // A flat polygon at height z.
    PoligonoFalso& Anade(std::vector<Punto2D> vertices, float z = 0.0f)
    {
        PoligonoFalso& p = poligonos.emplace_back();
        p.id = static_cast<int32_t>(poligonos.size()) - 1;
        p.vertices = std::move(vertices);
        p.c = z;
        return p;
    }
    // An axis-aligned square polygon.
    PoligonoFalso& Cuadrado(float x0, float y0, float lado, float z = 0.0f)
    {
        return Anade({{x0, y0}, {x0 + lado, y0}, {x0 + lado, y0 + lado}, {x0, y0 + lado}}, z);
    }
    // Makes the edges, then joins the polygons that share one; the step across a shared edge is
    // the larger height difference at its two ends.
    void Enlaza()
    {
        for (PoligonoFalso& p : poligonos) {
            p.tramos.clear();
            const size_t n = p.vertices.size();
            for (size_t i = 0; i < n; ++i) {
                TramoFalso& t = p.tramos.emplace_back();
                t.origen = p.vertices[i];
                t.destino = p.vertices[(i + 1) % n];
                t.poligono = &p;
            }
        }
        for (PoligonoFalso& p : poligonos)
            for (TramoFalso& t : p.tramos)
                for (PoligonoFalso& q : poligonos) {
                    if (&q == &p) continue;
                    for (TramoFalso& u : q.tramos) {
                        if (!(u.origen == t.destino && u.destino == t.origen)) continue;
                        t.vecino = &q;
                        t.gemelo = &u;
                        t.salto = std::max(
                            std::fabs(p.Altura(t.origen.x, t.origen.y) - q.Altura(t.origen.x, t.origen.y)),
                            std::fabs(p.Altura(t.destino.x, t.destino.y) - q.Altura(t.destino.x, t.destino.y)));
                    }
                }
    }
    PoligonoMapa* P(int32_t i) { return Mapa(&poligonos[i]); }
    TramoFalso& T(int32_t poligono, int32_t tramo) { return poligonos[poligono].tramos[tramo]; }

    // ---- MallaMapa ----------------------------------------------------------------------------
    uint32_t GetFlags(const PoligonoMapa* p) override { return Falso(p)->flags; }
    uint8_t GetTipoTerreno(const PoligonoMapa* p) override { return Falso(p)->terreno; }
    bool IsMarcado(const PoligonoMapa* p) override { return Falso(p)->marcado; }
    void GetPlano(const PoligonoMapa* p, float& a, float& b, float& c) override
    {
        a = Falso(p)->a;
        b = Falso(p)->b;
        c = Falso(p)->c;
    }
    float GetAlturaEn(const PoligonoMapa* p, float x, float y) override { return Falso(p)->Altura(x, y); }
    Vector3D GetCentro(const PoligonoMapa* p) override
    {
        const PoligonoFalso* f = Falso(p);
        Vector3D c;
        for (const Punto2D& v : f->vertices) {
            c.x += v.x;
            c.y += v.y;
            c.z += f->Altura(v.x, v.y);
        }
        const float n = static_cast<float>(f->vertices.size());
        return {c.x / n, c.y / n, c.z / n};
    }
    int32_t GetNumTramos(const PoligonoMapa* p) override { return static_cast<int32_t>(Falso(p)->tramos.size()); }
    TramoPoligono* GetTramo(const PoligonoMapa* p, int32_t i) override
    {
        PoligonoFalso* f = Falso(p);
        return i >= 0 && i < static_cast<int32_t>(f->tramos.size()) ? Mapa(&f->tramos[i]) : nullptr;
    }
    bool ContienePunto(const PoligonoMapa* p, float x, float y) override
    {
        const PoligonoFalso* f = Falso(p);
        return IsPuntoEnPoligonoBorde(f->vertices.data(), static_cast<uint32_t>(f->vertices.size()), {x, y});
    }
    // Where the line leaves a convex polygon: the first edge it crosses from inside to outside.
    float CruceRecta(const PoligonoMapa* p, Punto2D inicio, Punto2D delta, TramoPoligono** tramo) override
    {
        if (tramo) *tramo = nullptr;
        for (TramoFalso& t : Falso(p)->tramos) {
            const Punto2D e = t.destino - t.origen, w = t.origen - inicio;
            const float den = Cruz(delta, e);
            if (!(den > 0.0f)) continue;  // only edges the line runs out through
            const float s = Cruz(w, e) / den, u = Cruz(w, delta) / den;
            if (u < 0.0f || u > 1.0f) continue;
            if (tramo) *tramo = Mapa(&t);
            return s;
        }
        return -1e4f;
    }
    void AcercaAlCentro(const PoligonoMapa* p, float& x, float& y) override
    {
        const Vector3D c = GetCentro(p);
        const float dx = c.x - x, dy = c.y - y, d = std::sqrt(dx * dx + dy * dy);
        if (d == 0.0f) return;
        const float paso = d < 0.2f ? d / 2.0f : 0.2f;
        x += dx / d * paso;
        y += dy / d * paso;
    }
    bool BuscaOcupanteEnPunto(PoligonoMapa* p, const Vector3D& punto, OcupantePoligono* salida) override
    {
        for (SolidoFalso& s : Falso(p)->solidos)
            if (IsPuntoEnVolumen(punto, *s.volumen, s.posicion, s.angulo)) {
                if (salida) *salida = {s.volumen, s.posicion, s.angulo};
                return true;
            }
        return false;
    }
    GeometriaEscenario* GetGeometria(const PoligonoMapa*) override { return Escena(); }
    void AvanzaMarcaPoligonos(const PoligonoMapa*) override
    {
        ++marca;
        ++avances;
    }
    bool IsPoligonoMarcado(const PoligonoMapa* p) override { return Falso(p)->marca == marca; }
    void MarcaPoligono(PoligonoMapa* p) override { Falso(p)->marca = marca; }
    Punto2D GetOrigen(const TramoPoligono* t) override { return Falso(t)->origen; }
    Punto2D GetDestino(const TramoPoligono* t) override { return Falso(t)->destino; }
    PoligonoMapa* GetVecino(const TramoPoligono* t) override
    {
        return Falso(t)->vecino ? Mapa(Falso(t)->vecino) : nullptr;
    }
    bool TieneGemelo(const TramoPoligono* t) override { return Falso(t)->gemelo != nullptr; }
    float GetSalto(const TramoPoligono* t) override { return Falso(t)->salto; }
    uint32_t GetFlags(const TramoPoligono* t) override { return Falso(t)->flags; }
    GeometriaEscenario* GetGeometriaEscenario(int32_t i) override { return i == 0 ? Escena() : nullptr; }
    PoligonoMapa* GetPoligonoBajoPunto(GeometriaEscenario*, float x, float y, float z) override
    {
        PoligonoFalso* mejor = nullptr;
        for (PoligonoFalso& p : poligonos) {
            if (!ContienePunto(Mapa(&p), x, y)) continue;
            const float h = p.Altura(x, y);
            if (h <= z + 0.1f && (mejor == nullptr || h > mejor->Altura(x, y))) mejor = &p;
        }
        return mejor ? Mapa(mejor) : nullptr;
    }
    PoligonoMapa* GetPoligonoDestino(GeometriaEscenario* g, const Vector3D& inicio, const Vector3D& fin,
                                     PoligonoMapa* poligono) override
    {
        PoligonoMapa* actual = poligono;
        for (int paso = 0; actual != nullptr && paso < 1000; ++paso) {
            if (ContienePunto(actual, fin.x, fin.y)) return actual;
            TramoPoligono* t = nullptr;
            CruceRecta(actual, {inicio.x, inicio.y}, {fin.x - inicio.x, fin.y - inicio.y}, &t);
            actual = t ? GetVecino(t) : nullptr;
        }
        return GetPoligonoBajoPunto(g, fin.x, fin.y, fin.z);
    }
    bool BuscaPosicionValida(GeometriaEscenario*, float x, float y, const GETransformacion&,
                             PosicionPantalla& salida) override
    {
        return escena ? escena(x, y, salida) : false;
    }

    GeometriaEscenario* Escena() { return reinterpret_cast<GeometriaEscenario*>(this); }

    std::deque<PoligonoFalso> poligonos;
    int32_t marca = 0;
    int32_t avances = 0;
    // What lies under a screen point; nothing by default.
    std::function<bool(float, float, PosicionPantalla&)> escena;
};

}  // namespace prueba_mapa
