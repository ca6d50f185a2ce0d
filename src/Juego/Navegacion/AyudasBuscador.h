// Small polygon and edge helpers the route search's two files share: visit stamps of polygons and
// pieces, the polygon roles, midpoints of edges and their stretches, and the step rule.
#pragma once

#include <cmath>
#include <cstdint>

#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EntornoBuscador.h"
#include "Juego/Navegacion/Geometria2D.h"
#include "Juego/Navegacion/TablaMovilidad.h"

inline bool IsPoligonoTransfer(const PoligonoMapa* p) { return (p->flags & POLIGONO_AUTOTRANSFER_PEATONES) != 0; }
inline bool IsPoligonoBloqueado(const PoligonoMapa* p) { return (p->flags & POLIGONO_BLOQUEADO) != 0; }
inline bool IsPoligonoPuertaInterior(const PoligonoMapa* p) { return (p->flags & POLIGONO_PUERTA_INTERIOR) != 0; }
inline bool IsDividido(const PoligonoMapa* p) { return p->piezas != nullptr && p->numPiezas > 0; }

// Whether the polygon (or, in a polygon divided into pieces, the piece) carries the search's stamp.
inline bool IsMarcado(const PoligonoMapa* p, int32_t pieza)
{
    if (pieza >= 0 && IsDividido(p)) return p->IsPiezaMarcada(pieza);
    return p->geometria && p->marcaVisita == p->geometria->marcaVisitaPoligonos;
}
inline void Estampa(PoligonoMapa* p, int32_t pieza)
{
    if (pieza >= 0 && IsDividido(p))
        p->MarcaPieza(pieza);
    else if (p->geometria)
        p->marcaVisita = p->geometria->marcaVisitaPoligonos;
}
// The piece of a divided polygon containing the point; -1 in an undivided one.
inline int32_t PiezaEn(const PoligonoMapa* p, float x, float y)
{
    return IsDividido(p) ? p->GetPiezaEnPunto(x, y) : -1;
}

// The index of the edge in its polygon's ring; -1 when it is not one of them.
inline int32_t IndiceTramo(const PoligonoMapa* p, const TramoPoligono* t)
{
    if (!p || !t || t < p->tramos || t >= p->tramos + p->numTramos) return -1;
    return int32_t(t - p->tramos);
}

inline Punto2D MedioTramo(const TramoPoligono& t, int32_t subtramo)
{
    if (subtramo >= 0 && size_t(subtramo) < t.subtramos.size()) {
        const SubtramoPieza& s = t.subtramos[size_t(subtramo)];
        return {(s.inicio.x + s.fin.x) * 0.5f, (s.inicio.y + s.fin.y) * 0.5f};
    }
    return {(t.origen->x + t.destino->x) * 0.5f, (t.origen->y + t.destino->y) * 0.5f};
}

// The stretch of the edge that holds the point (measured along the edge); -1 when none does.
inline int32_t SubtramoEnPunto(const TramoPoligono& t, Punto2D p)
{
    const float dx = t.destino->x - t.origen->x, dy = t.destino->y - t.origen->y;
    const auto a = [&](Punto2D q) { return (q.x - t.origen->x) * dx + (q.y - t.origen->y) * dy; };
    const float u = a(p);
    for (size_t k = 0; k < t.subtramos.size(); ++k) {
        const float u0 = a(t.subtramos[k].inicio), u1 = a(t.subtramos[k].fin);
        if (u >= std::fmin(u0, u1) && u <= std::fmax(u0, u1)) return int32_t(k);
    }
    return -1;
}

inline float Distancia2DPuntos(Punto2D a, Punto2D b) { return Distancia2D(a, b); }
inline float Distancia3DPuntos(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
inline Punto2D Plano(const Vector3D& v) { return {v.x, v.y}; }

// The step rule of a mobility class across an edge: a climb over the class's limit, or a drop
// over its limit on a cliff edge (unless cliffs may be jumped and the edge is not closed to
// jumps), is refused.
inline bool IsSaltoApto(const TramoPoligono* e, const ParamsMovilidad& params, bool saltaAcantilados)
{
    if (!e) return true;
    if (e->flags & TRAMO_BAJADA)
        return e->salto <= params.bajadaMaxima || (saltaAcantilados && !(e->flags & TRAMO_SIN_ACANTILADO));
    return e->salto <= params.subidaMaxima;
}

// Whether going across the edge drops further than the class steps down: only a cliff jump gets there.
inline bool IsBajadaDeSalto(const TramoPoligono* e, const ParamsMovilidad& params)
{
    return e && (e->flags & TRAMO_BAJADA) && e->salto > params.bajadaMaxima;
}

// The access a ladder marker leads to, on the marker's side.
inline const PuntoRuta& AccesoMarcado(const EscalaRuta& e, uint8_t lado)
{
    if (lado) return e.IsConAcceso4() ? e.accesos[3] : e.accesos[1];
    return e.IsConAcceso3() ? e.accesos[2] : e.accesos[0];
}

// Reads a ladder marker: its ladder's data into `e`, the marker's place into `posicion` when asked, and
// the access it leads to; null when the marker, its ladder or the ladder's data cannot be read.
inline const PuntoRuta* LeeAccesoMarca(EntornoBuscador* entorno, const Bicho* marca, EscalaRuta& e,
                                       Vector3D* posicion = nullptr)
{
    Vector3D donde;
    uint8_t lado = 0;
    Bicho* escala = nullptr;
    if (!marca || !entorno->LeeMarcaEscala(marca, donde, lado, escala) || !escala || !entorno->LeeEscala(escala, e))
        return nullptr;
    if (posicion) *posicion = donde;
    return &AccesoMarcado(e, lado);
}
