// Crossings of a single edge (the points between which a step, a drop or a walk into water is
// played), the tests of whether a ladder may be let down or a hook hung at an edge, and the marks
// a placed ladder leaves on its two edges.
#include <cmath>

#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"

namespace {

// Near and far distances of an ordinary crossing, of a drop and of the crossing by edge kind.
constexpr float CERCA_PASO = 12.0f;
constexpr float LEJOS_PASO = 18.2f;
constexpr float CERCA_BAJADA = 5.0f;
constexpr float LEJOS_BAJADA = 19.7757f;
constexpr float LEJOS_NO_BAJADA = 10.0f;
// How far inside its polygon a point that fell outside is pulled back.
constexpr float RETROCESO = 0.2f;
// Land and water points of a crossing into water.
constexpr float DISTANCIA_TIERRA = 25.0f;
constexpr float DISTANCIA_AGUA = 50.0f;
// How far past the edge the ladder and hook tests look for floor.
constexpr float ALCANCE_PRUEBA = 200.0f;
constexpr float FACTOR_CAIDA = 1.02f;
constexpr float LARGO_ESCALA = 22.14f;
// The largest height between the two floors a hook spans.
constexpr float DESNIVEL_GANCHO = 314.0f;

Punto2D Normal(const TramoPoligono& t)
{
    const float l = std::sqrt(t.dx * t.dx + t.dy * t.dy);
    if (l == 0.0f) return {};
    return {-t.dy / l, t.dx / l};
}

Punto2D Suma(Punto2D p, Punto2D d, float k) { return {p.x + k * d.x, p.y + k * d.y}; }

// A point computed `distancia` from `inicio` along `d` that fell outside the polygon, placed back
// inside: 0.2 short of where the ray leaves the polygon, or halfway there on a shorter ray.
Punto2D Retrae(const PoligonoMapa& poligono, Punto2D inicio, Punto2D d, Punto2D punto)
{
    if (poligono.ContienePunto(punto)) return punto;
    const float t = poligono.CruceRecta(inicio, d, nullptr);
    if (t < 0.0f) return inicio;
    return Suma(inicio, d, t > RETROCESO ? t - RETROCESO : t * 0.5f);
}

Vector3D EnPlano(const PoligonoMapa* poligono, Punto2D p)
{
    return {p.x, p.y, poligono ? poligono->GetAlturaEn(p.x, p.y) : 0.0f};
}

bool IsPoligonoTierraParaPaso(const PoligonoMapa* p, const void*)
{
    return p->IsTransitable() && p->tipoTerreno != TERRENO_AGUA && !(p->flags & POLIGONO_ALAMBRADA);
}

bool IsPoligonoAguaParaPaso(const PoligonoMapa* p, const void*)
{
    return p->IsTransitable() && p->tipoTerreno == TERRENO_AGUA;
}

// A point moved toward the polygon's centre as the walks start from it.
Punto2D AlCentro(const PoligonoMapa& poligono, Punto2D p)
{
    poligono.AcercaAlCentro(p.x, p.y);
    return p;
}

// The stopping point of a walk from `desde` to `hasta` that the filter limits, or `hasta`.
Punto2D Camina(const PoligonoMapa& poligono, Punto2D desde, Punto2D hasta, FiltroPoligono filtro)
{
    if (!poligono.geometria) return hasta;
    const Vector3D inicio = EnPlano(&poligono, desde);
    const Vector3D fin = EnPlano(&poligono, hasta);
    Vector3D parada = fin;
    PoligonoMapa* salida = nullptr;
    if (poligono.geometria->MueveHasta(inicio, fin, const_cast<PoligonoMapa*>(&poligono), ALTURA_NINGUNA,
                                       ALTURA_NINGUNA, filtro, nullptr, &salida, &parada, nullptr, nullptr, nullptr))
        return hasta;
    return {parada.x, parada.y};
}

// The own-side refusals shared by the ladder and hook tests.
bool IsPropioApto(const PoligonoMapa* p)
{
    return p && p->IsTransitable() && !(p->flags & (POLIGONO_ALAMBRADA | POLIGONO_SOLO_CANIJOS));
}

// Whether walkable floor lies under the point `factor` (Q - P) past Q, Q being 200 into the twin.
bool HaySueloTras(const TramoPoligono& tramo, Punto2D p, bool escala)
{
    const TramoPoligono& gemelo = *tramo.gemelo;
    const Punto2D q = GetPuntoFrenteTramo(gemelo, p, ALCANCE_PRUEBA);
    const float l = std::hypot(q.x - p.x, q.y - p.y);
    const float factor = escala && l != 0.0f ? FACTOR_CAIDA + LARGO_ESCALA / l : FACTOR_CAIDA;
    const Punto2D r{q.x + factor * (q.x - p.x), q.y + factor * (q.y - p.y)};
    if (!tramo.poligono->geometria || !gemelo.poligono) return false;
    const float z = gemelo.poligono->GetAlturaEn(q.x, q.y);
    const PoligonoMapa* suelo = tramo.poligono->geometria->GetPoligonoBajoPunto(r.x, r.y, z);
    return suelo && suelo->IsTransitable();
}

}  // namespace

// ---- Crossings -----------------------------------------------------------------------------------

namespace {

void PuntosPaso(const TramoPoligono& t, Punto2D s, float cerca, float lejos, Vector3D* nCerca, Vector3D* nTrabajo,
                Vector3D* nLejos)
{
    const Punto2D n = Normal(t);
    const Punto2D c = Suma(s, n, cerca);
    if (nTrabajo) *nTrabajo = EnPlano(t.poligono, c);
    if (nCerca) *nCerca = EnPlano(t.poligono, t.poligono ? Retrae(*t.poligono, s, n, c) : c);
    const Punto2D menosN{-n.x, -n.y};
    const Punto2D l = Suma(s, menosN, lejos);
    const PoligonoMapa* vecino = t.vecino ? t.vecino : t.poligono;
    if (nLejos) *nLejos = EnPlano(vecino, t.vecino ? Retrae(*t.vecino, s, menosN, l) : l);
}

}  // namespace

void TramoPoligono::GetPuntosPaso(Punto2D inicio, Vector3D* cerca, Vector3D* trabajo, Vector3D* lejos) const
{
    PuntosPaso(*this, inicio, CERCA_PASO, LEJOS_PASO, cerca, trabajo, lejos);
}

void TramoPoligono::GetPuntosPasoBajada(Punto2D inicio, Vector3D* cerca, Vector3D* trabajo, Vector3D* lejos) const
{
    if (flags & TRAMO_BAJADA)
        PuntosPaso(*this, inicio, CERCA_BAJADA, LEJOS_BAJADA, cerca, trabajo, lejos);
    else
        PuntosPaso(*this, inicio, CERCA_PASO, LEJOS_NO_BAJADA, cerca, trabajo, lejos);
}

void TramoPoligono::GetPuntosPasoAgua(Punto2D inicio, Vector3D* tierra, Vector3D* tierra2, Vector3D* agua) const
{
    if (!poligono || !vecino || !tierra || !tierra2 || !agua) return;
    const Punto2D n = Normal(*this);
    const Punto2D menosN{-n.x, -n.y};
    const Punto2D salidaPropia = AlCentro(*poligono, inicio);
    const Punto2D salidaVecina = AlCentro(*vecino, inicio);
    Punto2D l = Suma(inicio, n, DISTANCIA_TIERRA);
    if (!poligono->ContienePunto(l)) l = AlCentro(*poligono, Retrae(*poligono, inicio, n, l));
    l = Camina(*poligono, salidaPropia, l, IsPoligonoTierraParaPaso);
    *tierra = *tierra2 = EnPlano(poligono, l);
    Punto2D w = Suma(l, menosN, DISTANCIA_AGUA);
    if (!vecino->ContienePunto(w)) w = AlCentro(*vecino, Retrae(*vecino, inicio, menosN, w));
    w = Camina(*vecino, salidaVecina, w, IsPoligonoAguaParaPaso);
    *agua = EnPlano(vecino, w);
}

// ---- Ladders and hooks ---------------------------------------------------------------------------

bool TramoPoligono::IsPasoValido(Punto2D punto, bool comprueba) const
{
    if (!gemelo || !(gemelo->flags & TRAMO_ESCALA_DESPLEGABLE) || (gemelo->flags & TRAMO_ESCALA)) return false;
    if (!IsPropioApto(poligono)) return false;
    return !comprueba || HaySueloTras(*this, punto, true);
}

bool TramoPoligono::IsPasoValidoSinAltura(Punto2D punto, bool comprueba) const
{
    if (!gemelo || !(gemelo->flags & TRAMO_GANCHO_COLGABLE) || (gemelo->flags & TRAMO_GANCHO_USADO)) return false;
    if (!IsPropioApto(poligono)) return false;
    return !comprueba || HaySueloTras(*this, punto, false);
}

bool TramoPoligono::IsPasoValidoAltura(Punto2D punto, bool comprueba) const
{
    if (!gemelo || !gemelo->poligono || !poligono) return false;
    const float desnivel = poligono->GetAlturaEn(punto.x, punto.y) - gemelo->poligono->GetAlturaEn(punto.x, punto.y);
    if (std::fabs(desnivel) > DESNIVEL_GANCHO) return false;
    return IsPasoValidoSinAltura(punto, comprueba);
}

bool TramoPoligono::TieneEscalaDesplegada() const
{
    constexpr uint32_t AMBAS = TRAMO_ESCALA_DESPLEGABLE | TRAMO_ESCALA;
    return gemelo && (gemelo->flags & AMBAS) == AMBAS;
}

bool TramoPoligono::ColocaEscala(Bicho* bicho)
{
    const DatosTramosAcceso* datos = GetDatosEscala(bicho);
    if (!bicho || escala || !datos) return false;
    TramoPoligono* pareja = datos->GetPareja(this);
    if (!pareja || pareja->escala) return false;
    flags |= TRAMO_ESCALA;
    escala = bicho;
    pareja->flags |= TRAMO_ESCALA;
    pareja->escala = bicho;
    return true;
}

bool TramoPoligono::QuitaEscala()
{
    const DatosTramosAcceso* datos = GetDatosEscala(escala);
    TramoPoligono* pareja = datos ? datos->GetPareja(this) : nullptr;
    if (pareja && pareja != this && pareja->escala) {
        pareja->flags &= ~TRAMO_ESCALA;
        pareja->escala = nullptr;
    }
    flags &= ~TRAMO_ESCALA;
    escala = nullptr;
    return true;
}

DatosTramosAcceso* GetDatosEscala(const Bicho* bicho)
{
    if (!bicho) return nullptr;
    const int32_t tipo = GetTipoComporBicho(bicho);
    if (tipo != TIPO_ESCALA_FIJA && tipo != TIPO_ESCALA_PORTATIL && tipo != TIPO_ESCALA_SABANA) return nullptr;
    return static_cast<DatosTramosAcceso*>(GetDatosTipoBicho(bicho));
}

DatosTramosAcceso* GetDatosGancho(const Bicho* bicho)
{
    if (!bicho || GetTipoComporBicho(bicho) != TIPO_GANCHO) return nullptr;
    return static_cast<DatosTramosAcceso*>(GetDatosTipoBicho(bicho));
}

// ---- Points at an edge ---------------------------------------------------------------------------

float ProyectaPuntoEnSegmento(Punto2D punto, Punto2D a, Punto2D b, Punto2D& salida)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float l2 = dx * dx + dy * dy;
    float t = l2 == 0.0f ? 0.0f : ((punto.x - a.x) * dx + (punto.y - a.y) * dy) / l2;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    salida = {a.x + t * dx, a.y + t * dy};
    return t;
}

Punto2D GetPuntoFrenteTramo(const TramoPoligono& tramo, Punto2D punto, float distancia)
{
    const Punto2D n = Normal(tramo);
    const Punto2D q = Suma(punto, n, distancia);
    if (!tramo.poligono || tramo.poligono->ContienePunto(q)) return q;
    const float t = tramo.poligono->CruceRecta(punto, n, nullptr);
    return t < 0.0f ? punto : Suma(punto, n, t * 0.5f);
}
