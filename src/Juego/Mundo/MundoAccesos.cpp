// The places where a character stands before acting at an edge (a ladder, a hook, a passage), and
// the events that tell ladders and hooks that a character comes to them.
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/AccesosMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "base/RegistroCaras.h"

ServiciosPuertaAcceso g_ServiciosPuertaAcceso;

namespace {
bool HayVolumenesPuerta() { return g_ServiciosPuertaAcceso.volumenActivo != nullptr; }
const AltaGrupoCara ALTA_PUERTAS{"g_ServiciosPuertaAcceso", "the special volumes of a door",
                                 "scenery behaviours' logic", &HayVolumenesPuerta};
}  // namespace

namespace {

// Margins from the edge's ends and distances from the edge of each approach.
constexpr float MARGEN_ESCALA = 10.0f;
constexpr float MARGEN_GANCHO = 6.0f;
constexpr float DISTANCIA_TRAS = 10.0f;
constexpr float DISTANCIA_ANTE = 12.0f;

uint32_t AnguloBinario(double radianes) { return uint32_t(int64_t(radianes * 2147483648.0 * 0.31830987732601135)); }

Punto2D Normal(const TramoPoligono& t)
{
    const float l = std::sqrt(t.dx * t.dx + t.dy * t.dy);
    return l == 0.0f ? Punto2D{} : Punto2D{-t.dy / l, t.dx / l};
}

// The foot on the edge: the point's projection on it, kept `margen` from both ends (the midpoint
// of an edge too short for that).
Punto2D Pie(const TramoPoligono& e, Punto2D punto, float margen)
{
    const Punto2D a = *e.origen, b = *e.destino;
    Punto2D pie;
    ProyectaPuntoEnSegmento(punto, a, b, pie);
    const float m2 = margen * margen;
    const float dA = (pie.x - a.x) * (pie.x - a.x) + (pie.y - a.y) * (pie.y - a.y);
    const float dB = (pie.x - b.x) * (pie.x - b.x) + (pie.y - b.y) * (pie.y - b.y);
    const float l = std::sqrt(e.dx * e.dx + e.dy * e.dy);
    const Punto2D u = l == 0.0f ? Punto2D{} : Punto2D{e.dx / l, e.dy / l};
    if (dA < m2 && dB >= m2) return {a.x + margen * u.x, a.y + margen * u.y};
    if (dB < m2 && dA >= m2) return {b.x - margen * u.x, b.y - margen * u.y};
    if (dA < m2 && dB < m2) return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    return pie;
}

// How an approach is computed.
struct Aproximacion {
    float margen = 0.0f;
    float distancia = 0.0f;
    const TramoPoligono* referencia = nullptr;  // E: the foot's edge and the heading's
    const TramoPoligono* lado = nullptr;  // S: the edge the point stands before
    bool cruzaPoligono = false;  // follow E's normal from the foot through E's polygon
    bool anguloInverso = false;
};

// Follows the line from the foot along the edge's inward normal to the far edge of its polygon:
// the foot moves there, the side edge becomes that edge's twin and the polygon its neighbour.
// False when the line leaves through no edge or that edge has no twin.
bool CruzaAlOtroLado(const TramoPoligono& e, Punto2D& pie, const TramoPoligono*& lado, PoligonoMapa*& poligono)
{
    if (!e.poligono) return false;
    const Punto2D n = Normal(e);
    TramoPoligono* lejano = nullptr;
    const float t = e.poligono->CruceRecta(pie, n, &lejano);
    if (!lejano || t < 0.0f || !lejano->gemelo) return false;
    pie = {pie.x + t * n.x, pie.y + t * n.y};
    lado = lejano->gemelo;
    poligono = lejano->vecino;
    return true;
}

bool Aproxima(const Aproximacion& a, Punto2D punto, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo)
{
    const TramoPoligono& e = *a.referencia;
    Punto2D pie = Pie(e, punto, a.margen);
    const TramoPoligono* lado = a.lado;
    PoligonoMapa* destino = lado->poligono;
    if (a.cruzaPoligono && !CruzaAlOtroLado(e, pie, lado, destino)) return false;
    const Punto2D q = GetPuntoFrenteTramo(*lado, pie, a.distancia);
    if (salida) *salida = {q.x, q.y, lado->poligono ? lado->poligono->GetAlturaEn(q.x, q.y) : 0.0f};
    if (poligono) *poligono = destino;
    if (angulo) {
        const double bx = double(e.destino->x) - e.origen->x, by = double(e.destino->y) - e.origen->y;
        *angulo = AnguloBinario(a.anguloInverso ? std::atan2(bx, -by) : std::atan2(-bx, by));
    }
    return true;
}

Punto2D P2(const Vector3D& v) { return {v.x, v.y}; }

}  // namespace

bool Mundo::GetPuntoTrasTramo(TramoPoligono* tramo, const Vector3D& punto, Vector3D* salida, PoligonoMapa** poligono,
                              uint32_t* angulo)
{
    if (!cargado || !tramo || !tramo->gemelo || !tramo->IsPasoValido(P2(punto), true)) return false;
    Aproximacion a{MARGEN_ESCALA, DISTANCIA_TRAS, tramo->gemelo, tramo->gemelo};
    a.cruzaPoligono = tramo->gemelo->poligono && (tramo->gemelo->poligono->flags & POLIGONO_SECTOR_VALLA);
    return Aproxima(a, P2(punto), salida, poligono, angulo);
}

bool Mundo::GetPuntoAnteTramo(TramoPoligono* tramo, const Vector3D& punto, Vector3D* salida, PoligonoMapa** poligono,
                              uint32_t* angulo)
{
    if (!cargado || !tramo || !tramo->gemelo || !tramo->IsPasoValidoAltura(P2(punto), true)) return false;
    const Aproximacion a{MARGEN_GANCHO, DISTANCIA_ANTE, tramo, tramo};
    return Aproxima(a, P2(punto), salida, poligono, angulo);
}

bool Mundo::GetPuntoTrasTramoTransitable(TramoPoligono* tramo, const Vector3D& punto, Vector3D* salida,
                                         PoligonoMapa** poligono, uint32_t* angulo)
{
    if (!cargado || !tramo || !tramo->gemelo) return false;
    Aproximacion a{MARGEN_GANCHO, DISTANCIA_TRAS, tramo, tramo->gemelo};
    a.anguloInverso = true;
    const PoligonoMapa* otro = tramo->gemelo->poligono;
    if (otro && !otro->IsTransitable()) {
        // Across the polygon nobody walks on, along the direction that leaves the edge.
        const Punto2D n = Normal(*tramo);
        TramoPoligono* lejano = nullptr;
        otro->CruceRecta(P2(punto), {-n.x, -n.y}, &lejano);
        if (lejano && lejano->gemelo) a.lado = lejano->gemelo;
    }
    return Aproxima(a, P2(punto), salida, poligono, angulo);
}

bool Mundo::GetPuntoGancho(Bicho* gancho, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo)
{
    const DatosTramosAcceso* d = GetDatosGancho(gancho);
    if (!cargado || !d || !d->tramos[0] || !d->tramos[1] || d->IsUsado()) return false;
    Aproximacion a{MARGEN_GANCHO, DISTANCIA_TRAS, d->tramos[1], d->tramos[1]};
    a.cruzaPoligono = d->otroLado != 0;
    return Aproxima(a, P2(gancho->GetPosicion()), salida, poligono, angulo);
}

bool Mundo::GetPuntoEscala(Bicho* escala, Vector3D* salida, PoligonoMapa** poligono, uint32_t* angulo)
{
    const DatosTramosAcceso* d = GetDatosEscala(escala);
    if (!cargado || !d || escala->GetTipoCompor() == TIPO_ESCALA_FIJA) return false;
    if (!d->tramos[0] || !d->tramos[1] || d->IsUsado()) return false;
    if (!d->tramos[0]->TieneEscalaDesplegada() && !(d->sabana && !d->estado)) return false;
    Aproximacion a{MARGEN_ESCALA, DISTANCIA_TRAS, d->tramos[1], d->tramos[1]};
    a.cruzaPoligono = d->otroLado != 0;
    return Aproxima(a, P2(escala->GetPosicion()), salida, poligono, angulo);
}

// ---- Events --------------------------------------------------------------------------------------

namespace {

bool IsEscalaPortatil(const Bicho* b)
{
    return b && (b->GetTipoCompor() == TIPO_ESCALA_PORTATIL || b->GetTipoCompor() == TIPO_ESCALA_SABANA);
}
bool IsEscala(const Bicho* b) { return b && (b->GetTipoCompor() == TIPO_ESCALA_FIJA || IsEscalaPortatil(b)); }
bool IsGancho(const Bicho* b) { return b && b->GetTipoCompor() == TIPO_GANCHO; }

bool Cumple(bool (*consulta)(const Bicho*), const Bicho* puerta) { return puerta && consulta && consulta(puerta); }

// Ready for a character to come in: set up in place and used by nobody.
bool IsLibreColocado(const DatosTramosAcceso* d) { return d && d->colocado && !d->IsUsado(); }

// The character's position projected on the edge, as the twin edge's point.
PuntoTramoAcceso PuntoEnTramo(TramoPoligono& tramo, const Bicho& personaje)
{
    Punto2D p;
    const float t = ProyectaPuntoEnSegmento({personaje.GetPosicion().x, personaje.GetPosicion().y}, *tramo.origen,
                                            *tramo.destino, p);
    const TramoPoligono& g = *tramo.gemelo;
    return {tramo.gemelo, p.x, p.y, g.zOrigen + (g.zDestino - g.zOrigen) * t};
}

bool Envia(Bicho* objetivo, int32_t primero, void* parametro, int32_t segundo, Bicho* personaje)
{
    if (primero >= 0) objetivo->RecibeEvento(primero, parametro);
    objetivo->RecibeEvento(segundo, personaje);
    return true;
}

}  // namespace

bool Mundo::AvisaEscalaPuerta(Bicho* personaje, Bicho* puerta, Bicho* objetivo)
{
    if (!IsEscalaPortatil(objetivo) || !Cumple(g_ServiciosPuertaAcceso.volumenActivo, puerta)) return false;
    return Envia(objetivo, EVENTO_ESCALA_PUERTA, puerta, EVENTO_ESCALA_PERSONAJE, personaje);
}

bool Mundo::AvisaEscalaEntrada(Bicho* personaje, Bicho*, Bicho* objetivo)
{
    if (!IsEscalaPortatil(objetivo) || !IsLibreColocado(GetDatosEscala(objetivo))) return false;
    return Envia(objetivo, -1, nullptr, EVENTO_ESCALA_ENTRADA, personaje);
}

bool Mundo::AvisaGanchoPuerta(Bicho* personaje, Bicho* puerta, Bicho* objetivo)
{
    if (!IsGancho(objetivo) || !Cumple(g_ServiciosPuertaAcceso.otroLadoAlcanzable, puerta)) return false;
    return Envia(objetivo, EVENTO_GANCHO_PUERTA, puerta, EVENTO_GANCHO_PERSONAJE, personaje);
}

bool Mundo::AvisaGanchoPuertaB(Bicho* personaje, Bicho* puerta, Bicho* objetivo)
{
    if (!IsGancho(objetivo) || !Cumple(g_ServiciosPuertaAcceso.otroLadoActivo, puerta)) return false;
    return Envia(objetivo, EVENTO_GANCHO_PUERTA, puerta, EVENTO_GANCHO_PERSONAJE_B, personaje);
}

bool Mundo::AvisaGanchoEntrada(Bicho* personaje, Bicho*, Bicho* objetivo)
{
    if (!IsGancho(objetivo) || !IsLibreColocado(GetDatosGancho(objetivo))) return false;
    return Envia(objetivo, -1, nullptr, EVENTO_GANCHO_ENTRADA, personaje);
}

bool Mundo::AvisaEscalaTramo(TramoPoligono* tramo, Bicho* personaje, Bicho* objetivo, const Vector3D& punto)
{
    if (!IsEscala(objetivo) || !tramo || !tramo->gemelo || !personaje || !tramo->IsPasoValido(P2(punto), false))
        return false;
    PuntoTramoAcceso registro = PuntoEnTramo(*tramo, *personaje);
    return Envia(objetivo, EVENTO_ESCALA_TRAMO, &registro, EVENTO_ESCALA_PERSONAJE, personaje);
}

bool Mundo::AvisaGanchoTramo(TramoPoligono* tramo, Bicho* personaje, Bicho* objetivo)
{
    if (!IsGancho(objetivo) || !tramo || !tramo->gemelo || !personaje ||
        !tramo->IsPasoValidoAltura(P2(personaje->GetPosicion()), true))
        return false;
    PuntoTramoAcceso registro = PuntoEnTramo(*tramo, *personaje);
    return Envia(objetivo, EVENTO_GANCHO_TRAMO, &registro, EVENTO_GANCHO_PERSONAJE, personaje);
}

bool Mundo::AvisaGanchoTramoB(TramoPoligono* tramo, Bicho* personaje, Bicho* objetivo)
{
    if (!IsGancho(objetivo) || !tramo || !tramo->gemelo || !personaje) return false;
    PuntoTramoAcceso registro = PuntoEnTramo(*tramo, *personaje);
    return Envia(objetivo, EVENTO_GANCHO_TRAMO, &registro, EVENTO_GANCHO_PERSONAJE_B, personaje);
}
