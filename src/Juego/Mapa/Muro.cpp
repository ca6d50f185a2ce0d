#include "Juego/Mapa/Muro.h"

#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/FormaPared.h"
#include "Juego/Registros/Registros.h"
#include "data/TablaTextos.h"

Muro::~Muro()
{
    if (configurada) LiberaForma();
}

int32_t Muro::Configura(int32_t nuevoEscenario, TramoPoligono* tramo)
{
    if (configurada) LiberaForma();
    Reinicia(nuevoEscenario);
    FormaVolumen* nueva = RegistroFormasVolumen::CreaPorNombre("Pared");
    FormaPared* pared = dynamic_cast<FormaPared*>(nueva);
    if (pared == nullptr) {
        delete nueva;
        return 0;  // configured without a zone
    }
    if (pared->SetTramo(tramo) != 0) {
        delete pared;
        LiberaForma();
        return 1;
    }
    forma = pared;
    return 0;
}

namespace {

constexpr float ALTURA_RAYO = 100.0f;
constexpr float DELANTE_MURO = 12.0f;
constexpr float DETRAS_MURO = 10.0f;

// A point `distancia` from A along the direction, on the polygon; when the move leaves the polygon
// the point is brought back to where the line leaves it. False when it had to be brought back.
bool PuntoAlLado(const PoligonoMapa& p, Punto2D a, Punto2D n, float distancia, Vector3D& salida)
{
    p.AcercaAlCentro(a.x, a.y);
    const Punto2D destino{a.x + distancia * n.x, a.y + distancia * n.y};
    bool dentro = true;
    Punto2D r = destino;
    PoligonoMapa* final =
        p.geometria != nullptr ? p.geometria->GetPoligonoDestino2d(a, destino, const_cast<PoligonoMapa*>(&p)) : nullptr;
    if (final != &p) {
        dentro = false;
        TramoPoligono* sale = nullptr;
        const float t = p.CruceRecta(a, Punto2D{distancia * n.x, distancia * n.y}, &sale);
        r = t >= 0.0f ? Punto2D{a.x + t * distancia * n.x, a.y + t * distancia * n.y} : a;
        p.AcercaAlCentro(r.x, r.y);
    }
    salida = Vector3D{r.x, r.y, p.GetAlturaEn(r.x, r.y)};
    return dentro;
}

}  // namespace

bool Muro::GetPuntosACadaLado(PuntoPantalla punto, const GETransformacion& vista, Vector3D* cerca,
                              PoligonoMapa** poligonoCerca, Vector3D* lejos, PoligonoMapa** poligonoLejos) const
{
    const auto* pared = dynamic_cast<const FormaPared*>(forma);
    TramoPoligono* e = pared != nullptr ? pared->tramo : nullptr;
    if (e != nullptr && (e->flags & TRAMO_BAJADA) && e->gemelo != nullptr) e = e->gemelo;
    if (e == nullptr || e->gemelo == nullptr || e->poligono == nullptr || e->gemelo->poligono == nullptr ||
        e->origen == nullptr)
        return false;
    // Where the pointer ray passes through the upright face over the edge: its ground track
    // crosses the edge's line there. Kept on the edge; the middle for a parallel ray.
    const float s[2] = {static_cast<float>(punto.x), static_cast<float>(punto.y)};
    float u[3], d[3];
    vista.Desproyecta(u, s, ALTURA_RAYO);
    vista.Desproyecta(d, s, -ALTURA_RAYO);
    const float rx = d[0] - u[0], ry = d[1] - u[1];
    const float det = e->dx * ry - e->dy * rx;
    float t = 0.5f;
    if (det != 0.0f && std::isfinite(det)) t = ((u[0] - e->origen->x) * ry - (u[1] - e->origen->y) * rx) / det;
    if (!std::isfinite(t)) t = 0.5f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const Punto2D a{e->origen->x + t * e->dx, e->origen->y + t * e->dy};
    const float l = std::sqrt(e->dx * e->dx + e->dy * e->dy);
    const Punto2D n{l > 0.0f ? -e->dy / l : 0.0f, l > 0.0f ? e->dx / l : 0.0f};
    Vector3D pc, pl;
    PuntoAlLado(*e->poligono, a, n, DELANTE_MURO, pc);
    const bool libre = PuntoAlLado(*e->gemelo->poligono, a, Punto2D{-n.x, -n.y}, DETRAS_MURO, pl);
    if (cerca != nullptr) *cerca = pc;
    if (poligonoCerca != nullptr) *poligonoCerca = e->poligono;
    if (lejos != nullptr) *lejos = pl;
    if (poligonoLejos != nullptr) *poligonoLejos = libre ? e->gemelo->poligono : nullptr;
    return true;
}

MuroEncaramable::~MuroEncaramable()
{
    if (configurada) LiberaForma();
}

const char* MuroEncaramable::GetTextoTipo() const
{
    return g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre("MENC") : nullptr;
}

int32_t MuroEncaramable::Configura(int32_t nuevoEscenario, TramoPoligono* tramo)
{
    if (configurada) LiberaForma();
    flags |= AREA_ENCARAMABLE;
    if (Muro::Configura(nuevoEscenario, tramo) != 0) {
        LiberaForma();
        return 1;
    }
    numTipo = TIPO_AREA_MURO_ENCARAMABLE;
    return configurada ? 0 : 1;
}
