#include "Juego/Bichos/ColocacionBicho.h"

#include <cfloat>
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "base/ExploradorPoligonos.h"

namespace {

// The type codes the rules test are what the bicho's body is doing: swimming keeps to the shore
// and water, diving to water and the water's floor, and a crouched body passes wire fences and
// crouch-only floors.
constexpr uint32_t MOTOR_CRUZA_ALAMBRADAS = 0x20;
// How far across an edge a placed point goes, and how far the projection keeps from an end.
constexpr float PASO_VECINO = 12.0f;
constexpr float MARGEN_EXTREMO = 2.0f;
// The landing point's distance from the water point, and how far across the shore edge it goes.
constexpr float DISTANCIA_DESEMBARCO = 50.0f;
constexpr float CRUCE_ORILLA = 1.01f;
// How far past a drop edge the water is looked for.
constexpr float SALTO_AGUA = 30.2f;
// The most polygons a 2D walk steps through.
constexpr int32_t MAX_PASOS_RECORRIDO = 4096;

uint32_t Angulo(float dx, float dy)
{
    return uint32_t(int64_t(std::atan2(double(dy), double(dx)) * 2147483648.0 / 3.14159265358979323846));
}

Punto2D P2(const Vector3D& v) { return {v.x, v.y}; }
Vector3D En(const PoligonoMapa* p, Punto2D q) { return {q.x, q.y, p->GetAlturaEn(q.x, q.y)}; }

// The unit right-hand normal of the edge from e0 to e1: out of the polygon, into the neighbour.
Punto2D NormalDerecha(Punto2D e0, Punto2D e1)
{
    const float dx = e1.x - e0.x, dy = e1.y - e0.y;
    const float l = std::sqrt(dx * dx + dy * dy);
    return l == 0.0f ? Punto2D{} : Punto2D{dy / l, -dx / l};
}

float DistanciaATramo(Punto2D p, Punto2D e0, Punto2D e1)
{
    const float dx = e1.x - e0.x, dy = e1.y - e0.y;
    const float px = p.x - e0.x, py = p.y - e0.y;
    const float producto = px * dx + py * dy;
    if (producto < 0.0f) return std::hypot(px, py);
    if (producto > dx * dx + dy * dy) return std::hypot(p.x - e1.x, p.y - e1.y);
    return std::fabs(py * dx - px * dy) / std::sqrt(dx * dx + dy * dy);
}

template <class Acepta>
bool TramoMasCercano(Punto2D punto, const PoligonoMapa* poligono, Acepta acepta, PoligonoMapa** vecino, Punto2D* inicio,
                     Punto2D* fin)
{
    if (!poligono || !poligono->tramos) return false;
    float mejor = FLT_MAX;
    bool hallado = false;
    for (uint16_t i = 0; i < poligono->numTramos; ++i) {
        const TramoPoligono& t = poligono->tramos[i];
        if (!t.vecino || !acepta(t.vecino)) continue;
        const float d = DistanciaATramo(punto, *t.origen, *t.destino);
        if (d >= mejor) continue;
        mejor = d;
        hallado = true;
        if (vecino) *vecino = t.vecino;
        if (inicio) *inicio = *t.origen;
        if (fin) *fin = *t.destino;
    }
    return hallado;
}

// Where the segment a-b crosses the segment c-d, both parameters in [0, 1).
bool Cruce(Punto2D a, Punto2D b, Punto2D c, Punto2D d, Punto2D& punto)
{
    const float rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const float den = rx * sy - ry * sx;
    if (den == 0.0f) return false;
    const float t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    const float u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
    if (t < 0.0f || t >= 1.0f || u < 0.0f || u >= 1.0f) return false;
    punto = {a.x + t * rx, a.y + t * ry};
    return true;
}

// Places a point where the validity test accepts it: the point itself when its polygon is valid,
// otherwise 12 units across the nearest edge whose neighbour is valid (false when there is none).
template <class Valido, class Busca>
bool Coloca(const Vector3D& punto, PoligonoMapa* poligono, Valido valido, Busca buscaTramo, PoligonoMapa** salidaP,
            Vector3D* salida)
{
    if (valido(poligono)) {
        *salidaP = poligono;
        *salida = punto;
        return true;
    }
    PoligonoMapa* vecino = nullptr;
    Punto2D e0, e1;
    if (!buscaTramo(&vecino, &e0, &e1)) return false;
    Punto2D p;
    ProyectaPuntoEnTramoConMargen(P2(punto), e0, e1, &p);
    const Punto2D n = NormalDerecha(e0, e1);
    Punto2D q{p.x + PASO_VECINO * n.x, p.y + PASO_VECINO * n.y};
    PoligonoMapa* llegada =
        poligono->geometria ? poligono->geometria->GetPoligonoDestino2d(P2(punto), q, poligono) : nullptr;
    PoligonoMapa* resultado = vecino;
    if (llegada && valido(llegada)) {
        resultado = llegada;
    } else if (llegada != vecino) {
        GetPuntoMedioCruces(q, {p.x - PASO_VECINO * n.x, p.y - PASO_VECINO * n.y}, vecino, &q);
    }
    *salidaP = resultado;
    *salida = En(resultado, q);
    return true;
}

}  // namespace

bool IsPoligonoValidoParaBicho(const PoligonoMapa* p, const Bicho* bicho, int32_t modo, uint32_t capacidades)
{
    if (!p || !(p->flags & POLIGONO_TRANSITABLE) || (p->flags & POLIGONO_FUERA_MAPA)) return false;
    MovilidadBicho m;
    const bool leido = LeeMovilidad(bicho, m);
    const int32_t tipo = leido ? m.codigoTipo : 0;
    if (p->flags & POLIGONO_ALAMBRADA) return leido && tipo == FST_AGACHADO && (m.flagsMotor & MOTOR_CRUZA_ALAMBRADAS);
    if ((p->flags & POLIGONO_SOLOAGACHADO) && tipo != FST_AGACHADO &&
        !(capacidades & FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS))
        return false;
    if (tipo == FST_NADANDO && modo != ACCESO_CUALQUIER_TERRENO)
        return p->tipoTerreno == TERRENO_ORILLA || p->tipoTerreno == TERRENO_AGUA;
    if (tipo == FST_BUCEANDO) return p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_SUBMARINO;
    return true;
}

bool IsPoligonoTransitableLibre(const PoligonoMapa* p)
{
    return p && (p->flags & POLIGONO_TRANSITABLE) && !(p->flags & (POLIGONO_FUERA_MAPA | POLIGONO_ALAMBRADA));
}

bool IsPoligonoOrilla(const PoligonoMapa* p)
{
    return p && (p->flags & POLIGONO_TRANSITABLE) && !(p->flags & POLIGONO_FUERA_MAPA) &&
           p->tipoTerreno == TERRENO_ORILLA;
}

bool BuscaTramoMasCercano(Punto2D punto, const PoligonoMapa* poligono, PredicadoPoligonoBicho predicado,
                          const Bicho* bicho, PoligonoMapa** vecino, Punto2D* inicio, Punto2D* fin, int32_t modo,
                          uint32_t capacidades)
{
    if (!predicado) return false;
    return TramoMasCercano(
        punto, poligono, [&](const PoligonoMapa* v) { return predicado(v, bicho, modo, capacidades); }, vecino, inicio,
        fin);
}

bool BuscaTramoMasCercanoFiltro(Punto2D punto, const PoligonoMapa* poligono, PredicadoPoligono predicado,
                                PoligonoMapa** vecino, Punto2D* inicio, Punto2D* fin)
{
    if (!predicado) return false;
    return TramoMasCercano(punto, poligono, predicado, vecino, inicio, fin);
}

bool ProyectaPuntoEnTramoConMargen(Punto2D punto, Punto2D e0, Punto2D e1, Punto2D* salida)
{
    const float dx = e1.x - e0.x, dy = e1.y - e0.y;
    const float l2 = dx * dx + dy * dy;
    const float numerador = (punto.x - e0.x) * dx + (punto.y - e0.y) * dy;
    if (numerador == 0.0f || l2 == 0.0f) {
        *salida = e0;
        return true;
    }
    const float t = numerador / l2;
    const float l = std::sqrt(l2);
    if (t < 0.0f) {
        *salida = {e0.x + MARGEN_EXTREMO * dx / l, e0.y + MARGEN_EXTREMO * dy / l};
        return false;
    }
    if (t > 1.0f) {
        *salida = {e1.x - MARGEN_EXTREMO * dx / l, e1.y - MARGEN_EXTREMO * dy / l};
        return false;
    }
    *salida = {e0.x + t * dx, e0.y + t * dy};
    return true;
}

void GetPuntoMedioCruces(Punto2D a, Punto2D b, const PoligonoMapa* poligono, Punto2D* salida)
{
    Punto2D cruces[2];
    int32_t n = 0;
    for (uint16_t i = 0; poligono && poligono->tramos && i < poligono->numTramos && n < 2; ++i) {
        const TramoPoligono& t = poligono->tramos[i];
        if (Cruce(a, b, *t.origen, *t.destino, cruces[n])) ++n;
    }
    // Fewer than two crossings: the segment's own midpoint.
    if (n < 2) cruces[0] = a, cruces[1] = b;
    *salida = {(cruces[0].x + cruces[1].x) * 0.5f, (cruces[0].y + cruces[1].y) * 0.5f};
}

PoligonoMapa* BuscaPuntoValidoEnLinea(const Vector3D& punto, const Vector3D& posicionBicho, PoligonoMapa* poligono,
                                      const Bicho* bicho, Vector3D* salida, PoligonoMapa** salidaP)
{
    if (salidaP) *salidaP = nullptr;
    RecorridoSegmento recorrido;
    if (!poligono || recorrido.Empieza2d(P2(punto), P2(posicionBicho), poligono) != 0) return nullptr;
    // Each polygon stepped into is asked; only the answer where the walk ends counts. The walk's
    // state at its last crossing is kept: the step that ends it moves on to the exit beyond.
    bool valido = false, cruzado = false;
    RecorridoSegmento ultimoCruce;
    while (recorrido.Siguiente()) {
        valido = IsPoligonoValidoParaBicho(recorrido.poligonoActual, bicho, 0, 0);
        ultimoCruce = recorrido;
        cruzado = true;
    }
    if (!valido || !cruzado) return nullptr;
    PoligonoMapa* llegada = ultimoCruce.poligonoActual;
    const Vector3D tras = ultimoCruce.GetPuntoTrasCruce();
    if (salida) *salida = En(llegada, {tras.x, tras.y});
    if (salidaP) *salidaP = llegada;
    return llegada;
}

namespace {

// A point inside a solid of a polygon with solids is pushed out of the solid's volume onto the
// polygon the way out reaches.
void SacaDeSolido(Vector3D& punto, PoligonoMapa*& poligono, int32_t modo)
{
    if (!(poligono->flags & POLIGONO_HAY_BICHOS_ESQUIVAR)) return;
    const ReferenciaSolido* solido = poligono->BuscaOcupanteEnPunto(punto);
    VolumenColision* volumen = solido ? solido->GetVolumen() : nullptr;
    if (!volumen) return;
    const PosMundo movil{punto.x, punto.y, punto.z, poligono};
    const ObjetivoVolumen objetivo{solido->GetPosicion(), solido->GetAngulo()};
    Punto2D desplazamiento;
    PoligonoMapa* fuera = nullptr;
    if (!ResuelveColisionPoligonoVolumen(desplazamiento, movil, 1.0f, *volumen, objetivo, 1.0f, modo, nullptr,
                                         &fuera) ||
        !fuera)
        return;
    poligono = fuera;
    punto = En(fuera, {punto.x + desplazamiento.x, punto.y + desplazamiento.y});
}

}  // namespace

bool BuscaPosicionValidaBicho(const Vector3D& punto, PoligonoMapa* poligono, const Bicho* bicho, PoligonoMapa** salidaP,
                              Vector3D* salida, int32_t modo, uint32_t capacidades)
{
    *salidaP = nullptr;
    if (!poligono) return false;
    MovilidadBicho m;
    const bool nadando = LeeMovilidad(bicho, m) && m.codigoTipo == FST_NADANDO;
    auto valido = [&](const PoligonoMapa* p) { return IsPoligonoValidoParaBicho(p, bicho, modo, capacidades); };
    auto busca = [&](PoligonoMapa** v, Punto2D* e0, Punto2D* e1) {
        return !nadando && BuscaTramoMasCercano(P2(punto), poligono, IsPoligonoValidoParaBicho, bicho, v, e0, e1, modo,
                                                capacidades);
    };
    PoligonoMapa* resultado = nullptr;
    Vector3D q;
    if (!Coloca(punto, poligono, valido, busca, &resultado, &q)) {
        // On the line towards the bicho, when it stands in the same scene.
        if (!bicho || !bicho->GetPoligono() || bicho->GetPoligono()->geometria != poligono->geometria ||
            !BuscaPuntoValidoEnLinea(punto, bicho->GetPosicion(), poligono, bicho, &q, &resultado))
            return false;
    }
    SacaDeSolido(q, resultado, modo);
    *salidaP = resultado;
    *salida = q;
    return true;
}

bool BuscaPuntoTransitable(const Vector3D& punto, PoligonoMapa* poligono, PoligonoMapa** salidaP, Vector3D* salida)
{
    *salidaP = nullptr;
    if (!poligono) return false;
    auto busca = [&](PoligonoMapa** v, Punto2D* e0, Punto2D* e1) {
        return BuscaTramoMasCercanoFiltro(P2(punto), poligono, IsPoligonoTransitableLibre, v, e0, e1);
    };
    return Coloca(punto, poligono, IsPoligonoTransitableLibre, busca, salidaP, salida);
}

// ---- Land and water ------------------------------------------------------------------------------

namespace {

bool IsAgua(const PoligonoMapa* p) { return p && IsTerrenoAgua(p->tipoTerreno); }

// The nearest shore edge of the start polygon, else of the water polygons ring by ring around it.
bool BuscaTramoOrilla(Punto2D punto, PoligonoMapa* inicio, PoligonoMapa** orilla, Punto2D* e0, Punto2D* e1,
                      PoligonoMapa** agua)
{
    if (BuscaTramoMasCercanoFiltro(punto, inicio, IsPoligonoOrilla, orilla, e0, e1)) {
        *agua = inicio;
        return true;
    }
    ExploradorPoligonos explorador;
    explorador.Inicia(inicio);
    while (explorador.IsActivo() && explorador.Expande()) {
        for (int32_t i = 0; i < explorador.GetNumPoligonos(); ++i) {
            PoligonoMapa* p = explorador.GetPoligono(i);
            if (IsAgua(p) && BuscaTramoMasCercanoFiltro(punto, p, IsPoligonoOrilla, orilla, e0, e1)) {
                *agua = p;
                return true;
            }
        }
    }
    return false;
}

// Whether a 2D walk from `desde` towards `hasta`, starting in `poligono`, steps into a polygon
// that is not water.
bool PisaTierra(Punto2D desde, Punto2D hasta, const PoligonoMapa* poligono)
{
    const Punto2D d{hasta.x - desde.x, hasta.y - desde.y};
    Punto2D p = desde;
    for (int32_t paso = 0; poligono && paso < MAX_PASOS_RECORRIDO; ++paso) {
        TramoPoligono* salida = nullptr;
        const float t = poligono->CruceRecta(p, d, &salida);
        if (!salida || t < 0.0f) return false;
        const Punto2D cruce{p.x + t * d.x, p.y + t * d.y};
        const float recorrido =
            d.x != 0.0f ? (cruce.x - desde.x) / d.x : (d.y != 0.0f ? (cruce.y - desde.y) / d.y : 1.0f);
        if (recorrido >= 1.0f) return false;
        poligono = salida->vecino;
        if (poligono && !IsAgua(poligono)) return true;
        p = {cruce.x + 1e-3f * d.x, cruce.y + 1e-3f * d.y};
    }
    return false;
}

}  // namespace

bool BuscaPuntoDesembarco(const Vector3D& punto, PoligonoMapa* poligono, PoligonoMapa** salidaP, Vector3D* salida,
                          uint32_t* angulo)
{
    *salidaP = nullptr;
    if (!IsAgua(poligono)) return false;
    PoligonoMapa* orilla = nullptr;
    PoligonoMapa* agua = nullptr;
    Punto2D e0, e1;
    if (!BuscaTramoOrilla(P2(punto), poligono, &orilla, &e0, &e1, &agua)) return false;
    Punto2D p;
    ProyectaPuntoEnTramoConMargen(P2(punto), e0, e1, &p);
    const float d = std::hypot(punto.x - p.x, punto.y - p.y);
    const Punto2D u = d == 0.0f ? Punto2D{} : Punto2D{(punto.x - p.x) / d, (punto.y - p.y) / d};
    const Punto2D n = NormalDerecha(e0, e1);
    const float k = std::fmax(0.0f, DISTANCIA_DESEMBARCO - d);
    Punto2D q{p.x - k * u.x + CRUCE_ORILLA * n.x, p.y - k * u.y + CRUCE_ORILLA * n.y};
    PoligonoMapa* llegada =
        poligono->geometria ? poligono->geometria->GetPoligonoDestino2d(P2(punto), q, poligono) : nullptr;
    PoligonoMapa* resultado = orilla;
    if (IsPoligonoOrilla(llegada))
        resultado = llegada;
    else
        GetPuntoMedioCruces(q, {p.x + k * u.x, p.y + k * u.y}, orilla, &q);
    *salidaP = resultado;
    *salida = En(resultado, q);
    if (angulo) {
        const Punto2D hacia = PisaTierra(q, P2(punto), resultado) ? Punto2D{agua->centro.x, agua->centro.y} : P2(punto);
        *angulo = Angulo(hacia.x - q.x, hacia.y - q.y);
    }
    return true;
}

namespace {

bool IsAguaTransitable(const PoligonoMapa* p)
{
    return p && (p->flags & POLIGONO_TRANSITABLE) && !(p->flags & POLIGONO_FUERA_MAPA) && IsAgua(p);
}

}  // namespace

bool BuscaEntradaAgua(const Vector3D& punto, PoligonoMapa* poligono, PoligonoMapa** salidaP, Vector3D* salida,
                      uint32_t* angulo)
{
    *salidaP = nullptr;
    if (!poligono) return false;
    if (IsAguaTransitable(poligono)) {
        *salidaP = poligono;
        *salida = punto;
        if (angulo) *angulo = 0;
        return true;
    }
    // The nearest edge onto water of the start polygon, else of the polygons ring by ring around.
    PoligonoMapa* agua = nullptr;
    Punto2D e0, e1;
    bool hallado = BuscaTramoMasCercanoFiltro(P2(punto), poligono, IsAguaTransitable, &agua, &e0, &e1);
    ExploradorPoligonos explorador;
    explorador.Inicia(poligono);
    while (!hallado && explorador.IsActivo() && explorador.Expande())
        for (int32_t i = 0; !hallado && i < explorador.GetNumPoligonos(); ++i)
            hallado =
                BuscaTramoMasCercanoFiltro(P2(punto), explorador.GetPoligono(i), IsAguaTransitable, &agua, &e0, &e1);
    if (!hallado) return false;
    Punto2D p;
    ProyectaPuntoEnTramoConMargen(P2(punto), e0, e1, &p);
    const Punto2D n = NormalDerecha(e0, e1);
    Punto2D q{p.x + CRUCE_ORILLA * n.x, p.y + CRUCE_ORILLA * n.y};
    if (!agua->ContienePunto(q.x, q.y))
        GetPuntoMedioCruces(q, {p.x + PASO_VECINO * n.x, p.y + PASO_VECINO * n.y}, agua, &q);
    *salidaP = agua;
    *salida = En(agua, q);
    if (angulo) *angulo = Angulo(n.x, n.y);
    return true;
}

namespace {

bool IsTierraUOrilla(const PoligonoMapa* p, const void*)
{
    return p->IsTransitable() &&
           (p->tipoTerreno == TERRENO_TIERRA || p->tipoTerreno == TERRENO_NIEVE || p->tipoTerreno == TERRENO_ORILLA);
}

// The result at the first edge of the land polygon facing the water: 1 inside from its midpoint.
bool PuntoEnBordeAgua(PoligonoMapa* tierra, const PoligonoMapa* agua, PoligonoMapa** salidaP, Vector3D* salida,
                      uint32_t* angulo)
{
    TramoPoligono* t = tierra ? tierra->BuscaTramoVecino(agua) : nullptr;
    if (!t) return false;
    const Punto2D n = NormalDerecha(*t->origen, *t->destino);
    const Punto2D medio{(t->origen->x + t->destino->x) * 0.5f, (t->origen->y + t->destino->y) * 0.5f};
    *salidaP = tierra;
    *salida = En(tierra, {medio.x - n.x, medio.y - n.y});
    if (angulo) *angulo = Angulo(n.x, n.y);
    return true;
}

// The polygon of a route step when it lies in the scene; null otherwise.
PoligonoMapa* PoligonoDePaso(const GeometriaEscenario& g, const LocalizacionMapa& paso)
{
    return paso.poligono && paso.poligono->geometria == &g ? paso.poligono : nullptr;
}

// After a fence crossing: the first crossing record of the land polygon that lands in the water
// gives the point and the heading along the crossing.
bool PuntoDePasoValla(PoligonoMapa* tierra, const PoligonoMapa* agua, PoligonoMapa** salidaP, Vector3D* salida,
                      uint32_t* angulo)
{
    for (int32_t i = 0; i < tierra->auxiliares.GetCuenta(); ++i) {
        const PasoValla& paso = tierra->auxiliares[i];
        if (paso.poligonoLlegada != agua) continue;
        *salidaP = tierra;
        *salida = paso.inicio;
        if (angulo) *angulo = Angulo(paso.llegada.x - paso.inicio.x, paso.llegada.y - paso.inicio.y);
        return true;
    }
    return false;
}

}  // namespace

bool BuscaPuntoEmbarque(Bicho* bicho, const Vector3D& destino, PoligonoMapa* agua, PoligonoMapa** salidaP,
                        Vector3D* salida, uint32_t* angulo)
{
    *salidaP = nullptr;
    if (!bicho || !bicho->GetPoligono() || !agua) return false;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (!IsTierraUOrilla(suelo, nullptr) || agua->tipoTerreno != TERRENO_AGUA || suelo->geometria != agua->geometria ||
        !suelo->geometria)
        return false;
    // 1. Walk towards the target over land and shore.
    Vector3D parada = destino;
    PoligonoMapa* fin = nullptr;
    TramoPoligono* tope = nullptr;
    suelo->geometria->MueveHasta(bicho->GetPosicion(), destino, suelo, ALTURA_NINGUNA, ALTURA_NINGUNA, IsTierraUOrilla,
                                 nullptr, &fin, &parada, &tope, nullptr, nullptr);
    if (tope && tope->poligono && (tope->poligono->flags & POLIGONO_SUPERIOR) && !tope->vecino) {
        const Punto2D n = NormalDerecha(*tope->origen, *tope->destino);
        const PoligonoMapa* debajo =
            suelo->geometria->GetPoligonoBajoPunto(parada.x + SALTO_AGUA * n.x, parada.y + SALTO_AGUA * n.y, parada.z);
        if (debajo && debajo->tipoTerreno == TERRENO_AGUA) {
            *salidaP = tope->poligono;
            *salida = parada;
            if (angulo) *angulo = Angulo(n.x, n.y);
            return true;
        }
    }
    // 2. A route test; a straight route gives the land polygon where the walk stopped, else the
    // route's first step into the water does.
    ResultadoRuta ruta;
    if (CompruebaRutaBicho(bicho, &bicho->GetPosicion(), suelo, &destino, agua, &ruta) != 0) return false;
    if (ruta.directa) {
        if (!tope || !tope->poligono || !tope->vecino) return false;
        return PuntoEnBordeAgua(tope->poligono, tope->vecino, salidaP, salida, angulo);
    }
    const GeometriaEscenario& g = *suelo->geometria;
    const LocalizacionMapa* pasos = ruta.GetPasos();
    for (int32_t i = 0; pasos && i < ruta.GetNumPasos(); ++i) {
        PoligonoMapa* enAgua = PoligonoDePaso(g, pasos[i]);
        if (pasos[i].tipo != LOCALIZACION_SUELO || !enAgua || enAgua->tipoTerreno != TERRENO_AGUA) continue;
        PoligonoMapa* tierra = i > 0 ? PoligonoDePaso(g, pasos[i - 1]) : suelo;
        if (i > 0 && pasos[i - 1].tipo == LOCALIZACION_VALLA && tierra && tierra->auxiliares.GetCuenta() > 0)
            return PuntoDePasoValla(tierra, enAgua, salidaP, salida, angulo);
        return PuntoEnBordeAgua(tierra, enAgua, salidaP, salida, angulo);
    }
    return false;
}
