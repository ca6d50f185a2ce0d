// The polygon under a moving point, following neighbours and segments.
#include <cmath>
#include <vector>

#include "Juego/Geometria/GeometriaEscenario.h"

namespace {

constexpr float DISTANCIA_NINGUNA = 1e8f;

// One polygon of the neighbour search: its edges' distances live in a shared buffer.
struct MarcoBusqueda {
    PoligonoMapa* poligono;
    size_t distancias;
};

}  // namespace

PoligonoMapa* GeometriaEscenario::SiguePoligono(PoligonoMapa* poligono, float x, float y)
{
    if (poligono && poligono->ContienePunto(x, y)) return poligono;
    if (poligono) {
        IncrementaMarcaVisitaPoligonos(this);
        if (PoligonoMapa* vecino = BuscaPoligonoVecinoConPunto(poligono, x, y)) return vecino;
    }
    return GetPoligonoEnPunto(x, y);
}

PoligonoMapa* GeometriaEscenario::BuscaPoligonoVecinoConPunto(PoligonoMapa* poligono, float x, float y)
{
    if (!poligono) return nullptr;
    // The recursion of the search, kept on the heap: its depth is bounded only by the scene.
    std::vector<float> distancias;
    std::vector<MarcoBusqueda> pila;
    const auto entra = [&](PoligonoMapa* p) {
        p->marcaVisita = marcaVisitaPoligonos;
        pila.push_back({p, distancias.size()});
        for (uint16_t i = 0; i < p->numTramos; ++i) {
            const PoligonoMapa* v = p->tramos[i].vecino;
            float d = DISTANCIA_NINGUNA;
            if (v && v->marcaVisita != marcaVisitaPoligonos) {
                const float dx = x - v->centro.x, dy = y - v->centro.y;
                d = dx * dx + dy * dy;
            }
            distancias.push_back(d);
        }
    };
    entra(poligono);
    while (!pila.empty()) {
        const MarcoBusqueda marco = pila.back();
        PoligonoMapa* p = marco.poligono;
        int32_t mejor = -1;
        for (uint16_t i = 0; i < p->numTramos; ++i)
            if (distancias[marco.distancias + i] < DISTANCIA_NINGUNA &&
                (mejor < 0 || distancias[marco.distancias + i] < distancias[marco.distancias + size_t(mejor)]))
                mejor = i;
        if (mejor < 0) {
            distancias.resize(marco.distancias);
            pila.pop_back();
            continue;
        }
        distancias[marco.distancias + size_t(mejor)] = DISTANCIA_NINGUNA;
        PoligonoMapa* vecino = p->tramos[mejor].vecino;
        if (vecino->ContienePunto(x, y)) return vecino;
        // Reached already through another way: its own search has been made.
        if (vecino->marcaVisita == marcaVisitaPoligonos) continue;
        entra(vecino);
    }
    return nullptr;
}

PoligonoMapa* GeometriaEscenario::RecorreSegmento(Punto2D desde, Punto2D hasta, PoligonoMapa* inicio) const
{
    if (!inicio) return nullptr;
    if (inicio->ContienePunto(hasta)) return inicio;
    const Punto2D d = hasta - desde;
    TramoPoligono* tramo = nullptr;
    float t = inicio->CruceRecta(desde, d, &tramo);
    if (!tramo) return nullptr;
    PoligonoMapa* actual = tramo->vecino;
    if (!actual) return nullptr;
    if (t >= 1.0f) return actual;
    // A malformed mesh could send the steps round in circles: no walk takes more steps than
    // there are polygons. A start on the edge it leaves by crosses it at 0: the walk goes on from
    // the neighbour; a later crossing at 0 makes no headway and ends it.
    bool primero = true;
    for (uint32_t pasos = GetNumPoligonosTotal() + 1; (primero || t != 0.0f) && actual && pasos > 0; --pasos) {
        primero = false;
        t = actual->CruceRecta(desde, d, &tramo);
        if (t >= 1.0f) return actual;
        if (!tramo) return nullptr;
        actual = tramo->vecino;
    }
    return nullptr;
}

PoligonoMapa* GeometriaEscenario::GetPoligonoDestino(const Vector3D& desde, const Vector3D& hasta,
                                                     PoligonoMapa* inicio) const
{
    PoligonoMapa* p = RecorreSegmento({desde.x, desde.y}, {hasta.x, hasta.y}, inicio);
    return p ? p : GetPoligonoBajoPunto(hasta.x, hasta.y, hasta.z);
}

PoligonoMapa* GeometriaEscenario::GetPoligonoDestino2d(Punto2D desde, Punto2D hasta, PoligonoMapa* inicio) const
{
    PoligonoMapa* p = RecorreSegmento(desde, hasta, inicio);
    return p ? p : GetPoligonoEnPunto(hasta.x, hasta.y);
}

PoligonoMapa* GeometriaEscenario::BuscaTransitableEnDireccion(Punto2D desde, Punto2D direccion, PoligonoMapa* inicio,
                                                              Vector3D* punto) const
{
    if (!inicio) return nullptr;
    if (inicio->IsTransitable()) {
        if (punto) *punto = {desde.x, desde.y, inicio->GetAlturaEn(desde.x, desde.y)};
        return inicio;
    }
    PoligonoMapa* actual = inicio;
    for (uint32_t pasos = GetNumPoligonosTotal() + 1; pasos > 0; --pasos) {
        TramoPoligono* tramo = nullptr;
        const float t = actual->CruceRecta(desde, direccion, &tramo);
        if (!tramo || !tramo->vecino) return nullptr;
        actual = tramo->vecino;
        if (actual->IsTransitable()) {
            // 0.2 inside, towards the centre, or half way when the centre is nearer than that. The
            // distance itself, not its square as the polygon's own pull takes.
            Punto2D c{desde.x + t * direccion.x, desde.y + t * direccion.y};
            const float dx = actual->centro.x - c.x, dy = actual->centro.y - c.y;
            const float distancia = std::sqrt(dx * dx + dy * dy);
            if (distancia > 0.0f) {
                const float paso = distancia >= 0.2f ? 0.2f : distancia * 0.5f;
                c.x += dx / distancia * paso;
                c.y += dy / distancia * paso;
            }
            if (punto) *punto = {c.x, c.y, actual->GetAlturaEn(c.x, c.y)};
            return actual;
        }
    }
    return nullptr;
}

int32_t GeometriaEscenario::GetIndicePoligono(const PoligonoMapa* poligono) const
{
    if (!poligono) return -1;
    const bool superior = poligono->IsSuperior();
    const PoligonoMapa* base = superior ? poligonosSuperiores : poligonos;
    const uint32_t cuenta = superior ? numPoligonosSuperiores : numPoligonos;
    if (!base || poligono < base || poligono >= base + cuenta) return -1;
    return int32_t(poligono - base);
}

PoligonoMapa* GeometriaEscenario::BuscaPoligonoEnPuntoLento(float x, float y) const
{
    for (uint32_t i = 0; i < numPoligonos; ++i)
        if ((poligonos[i].flags & POLIGONO_FUERA_DE_MUNDO) && poligonos[i].ContienePunto(x, y)) return &poligonos[i];
    for (uint32_t i = 0; i < numPoligonosSuperiores; ++i)
        if ((poligonosSuperiores[i].flags & POLIGONO_FUERA_DE_MUNDO) && poligonosSuperiores[i].ContienePunto(x, y))
            return &poligonosSuperiores[i];
    return nullptr;
}
