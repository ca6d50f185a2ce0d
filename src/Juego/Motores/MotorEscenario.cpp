// The motors' scenery step checks: a step that the motor refused gets a second chance against the
// scene's floor. Where a wall or an edge blocks it, the step's point is moved along the obstacle
// and its heading turned a little, so that vehicles and animals slide along walls instead of
// sticking to them. Every check works on a copy of the step and writes it back only when it
// accepts it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Motor.h"
#include "base/AngulosBinarios.h"
#include "base/Poligono2D.h"

namespace {

constexpr uint32_t ANGULO_1 = 11930464;
constexpr uint32_t ANGULO_2 = 23860929;
constexpr uint32_t ANGULO_75 = 894784853;
constexpr uint32_t ANGULO_105 = ANGULO_180 - ANGULO_75;
// A slid cylinder ends this far beyond its radius from the edge or corner.
constexpr float MARGEN_CILINDRO = 0.1f;
// A polygon volume sliding along a wall is moved this far off it.
constexpr float SEPARACION_PARED = 0.4f;
// A wall piece counts for a polygon volume when its foot lies less than this above the step.
constexpr float ALTURA_PIE_PARED = 30.0f;
constexpr float RADIO_PAREDES = 200.0f;
constexpr int32_t MAX_ESQUINAS = 2;
const float SIN_LIMITE = std::numeric_limits<float>::infinity();

Punto2D Plano(const Vector3D& p) { return {p.x, p.y}; }

float Longitud(Punto2D v) { return std::sqrt(v.x * v.x + v.y * v.y); }

uint32_t Rumbo(Punto2D desde, Punto2D hasta)
{
    return static_cast<uint32_t>(AnguloDeVector(hasta.x - desde.x, hasta.y - desde.y));
}

int32_t Diferencia(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }

int64_t Absoluto(int32_t giro) { return std::llabs(static_cast<int64_t>(giro)); }

// One degree in the sense of the turn: clockwise (down) for a negative one, else up.
uint32_t GradoEnSentido(int32_t giro) { return giro < 0 ? 0u - ANGULO_1 : ANGULO_1; }

// A turn widened by one degree in its own sense.
int32_t Ensancha(int32_t giro) { return static_cast<int32_t>(static_cast<uint32_t>(giro) + GradoEnSentido(giro)); }

// A turn between two directions folded onto the nearer sense of a line: (-90, 90] degrees.
int32_t GiroHaciaLinea(uint32_t linea, uint32_t direccion)
{
    int32_t giro = Diferencia(linea, direccion);
    if (Absoluto(giro) > static_cast<int64_t>(ANGULO_90)) giro = Diferencia(linea + ANGULO_180, direccion);
    return giro;
}

bool AceptaTodo(const PoligonoMapa*, const void*) { return true; }

bool Acepta(FiltroPoligono filtro, const PoligonoMapa* poligono, const void* datos)
{
    return poligono != nullptr && (filtro == nullptr || filtro(poligono, datos));
}

// The foot of the point on the edge's line (not clamped to the edge); the edge's start when the
// projection is 0 or cannot be computed.
Punto2D PieEnLinea(const TramoPoligono& tramo, Punto2D punto)
{
    const Punto2D e0 = *tramo.origen;
    const Punto2D d = *tramo.destino - e0;
    const float producto = (punto.x - e0.x) * d.x + (punto.y - e0.y) * d.y;
    const float l2 = d.x * d.x + d.y * d.y;
    if (producto == 0.0f || !(l2 > 0.0f)) return e0;
    const float t = producto / l2;
    if (!std::isfinite(t)) return e0;
    return {e0.x + t * d.x, e0.y + t * d.y};
}

// The unit normal on the left of the edge (towards its own polygon); false for a null edge.
bool NormalTramo(const TramoPoligono& tramo, Punto2D& normal)
{
    const Punto2D d = *tramo.destino - *tramo.origen;
    const float l = Longitud(d);
    if (!(l > 0.0f) || !std::isfinite(l)) return false;
    normal = {-d.y / l, d.x / l};
    return true;
}

// The height of the wall's foot (the mean of its two ends) and of its top (the neighbour's
// higher corner; none over a border).
float PieMedio(const TramoPoligono& t) { return 0.5f * (t.zOrigen + t.zDestino); }
float PieMinimo(const TramoPoligono& t) { return std::min(t.zOrigen, t.zDestino); }
float Cima(const TramoPoligono& t)
{
    return t.gemelo ? std::max(t.gemelo->zOrigen, t.gemelo->zDestino) : std::numeric_limits<float>::infinity();
}

Punto2D Vertice(const Poligono2D& contorno, uint32_t i) { return {contorno.vertices[i].x, contorno.vertices[i].y}; }

// Whether the segments a + s u and b + t w cross with both parameters in [0, 1].
bool CruzanSegmentos(Punto2D a, Punto2D u, Punto2D b, Punto2D w)
{
    const float den = Cruz(u, w);
    if (den == 0.0f) return false;
    const Punto2D ab = b - a;
    const float s = Cruz(ab, w) / den, t = Cruz(ab, u) / den;
    return s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f;
}

// The wall pieces near the point whose foot lies less than 30 above the height.
void ParedesBajas(GeometriaEscenario* escena, Punto2D punto, float radio, float z, CArrayDin<TramoPoligono*>& paredes)
{
    CArrayDin<TramoPoligono*> todas("ParedesBajas");
    escena->BuscaTramosParedCerca(punto, radio, todas);
    if (!paredes.IsInicializado()) paredes.Inicializa(0, 8);
    for (int32_t i = 0; i < todas.GetCuenta(); ++i)
        if (PieMedio(*todas[i]) < z + ALTURA_PIE_PARED) {
            const int32_t k = paredes.Anade(1);
            if (k < 0) return;
            paredes[k] = todas[i];
        }
}

// A wall edge that a blocked outline vertex may slide along: the edge, the sense along it nearer
// the step's heading and the turn that takes the heading onto it.
struct CandidatoPared {
    TramoPoligono* tramo = nullptr;
    bool adelante = true;  // along the edge from its start to its end
    int32_t giro = 0;
    int64_t orden = 0;
};

}  // namespace

// ---- The entry of the vehicle-like motors --------------------------------------------------------

bool Motor::CompruebaPasoEscenario(Desplazamiento* paso)
{
    if (paso == nullptr || paso->poligono == nullptr || bicho == nullptr) return false;
    VolumenColision* volumen = bicho->GetVolumenColision();
    if (volumen == nullptr) return false;
    switch (volumen->GetTipo()) {
    case VOLUMEN_CILINDRO: return CompruebaCilindroEscenario(paso, volumen);
    case VOLUMEN_POLIGONO: return CompruebaPoligonoEscenario(paso, volumen);
    case VOLUMEN_PUNTO: return CompruebaMovimientoEscenario(paso, volumen, filtroPoligono);
    default: return false;
    }
}

// ---- The point check and the plain slide ---------------------------------------------------------

namespace {

// The slid destination: the foot of the step's point on the blocking edge's line, moved towards
// the centre of the polygon.
Punto2D DeslizaDesdeTramo(const TramoPoligono& tramo, Punto2D destino, const PoligonoMapa& centro)
{
    Punto2D pie = PieEnLinea(tramo, destino);
    centro.AcercaAlCentro(pie.x, pie.y);
    return pie;
}

}  // namespace

bool Motor::CompruebaMovimientoEscenario(Desplazamiento* paso, VolumenColision* /*volumen*/, FiltroPoligono filtro)
{
    if (paso == nullptr || bicho == nullptr) return false;
    PoligonoMapa* origen = bicho->GetPoligono();
    if (origen == nullptr || origen->geometria == nullptr) return false;
    const GeometriaEscenario& escena = *origen->geometria;
    const Vector3D desde = bicho->GetPosicion();
    PoligonoMapa* parada = nullptr;
    TramoPoligono* tramo = nullptr;
    if (escena.MueveHastaFiltro(desde, paso->destino, origen, tolerancia1, tolerancia2, filtro, this, &parada, nullptr,
                                &tramo))
        return true;
    if (tramo == nullptr || parada == nullptr) return false;
    const Punto2D pie = DeslizaDesdeTramo(*tramo, Plano(paso->destino), *parada);
    const Vector3D deslizado{pie.x, pie.y, parada->GetAlturaEn(pie.x, pie.y)};
    PoligonoMapa* nuevo = nullptr;
    Vector3D punto;
    if (!escena.MueveHastaFiltro(desde, deslizado, origen, tolerancia1, tolerancia2, filtro, this, &nuevo, &punto,
                                 nullptr) ||
        nuevo == nullptr)
        return false;
    paso->destino = punto;
    paso->poligono = nuevo;
    paso->angulo += GradoEnSentido(Diferencia(Rumbo(Plano(desde), pie), bicho->GetAngulo()));
    return true;
}

bool Motor::CompruebaLimiteEscenario(Desplazamiento* paso, VolumenColision* /*volumen*/)
{
    if (paso == nullptr || bicho == nullptr) return false;
    PoligonoMapa* origen = bicho->GetPoligono();
    if (origen == nullptr || origen->geometria == nullptr) return false;
    const GeometriaEscenario& escena = *origen->geometria;
    const Vector3D desde = bicho->GetPosicion();
    TramoPoligono* tramo = nullptr;
    if (escena.IsCaminoLibre(desde, paso->destino, origen, SIN_LIMITE, SIN_LIMITE, nullptr, nullptr, &tramo))
        return true;
    if (tramo == nullptr) return false;
    const Punto2D pie = DeslizaDesdeTramo(*tramo, Plano(paso->destino), *origen);
    const Vector3D deslizado{pie.x, pie.y, paso->destino.z};
    PoligonoMapa* nuevo = nullptr;
    Vector3D punto;
    if (!escena.IsCaminoLibre(desde, deslizado, origen, SIN_LIMITE, SIN_LIMITE, &nuevo, &punto, nullptr) ||
        nuevo == nullptr)
        return false;
    paso->destino = punto;
    paso->poligono = nuevo;
    paso->angulo += GradoEnSentido(Diferencia(Rumbo(Plano(desde), pie), bicho->GetAngulo()));
    return true;
}

// ---- The cylinder --------------------------------------------------------------------------------

bool Motor::CompruebaCilindroEscenario(Desplazamiento* paso, VolumenColision* volumen)
{
    if (paso == nullptr || paso->poligono == nullptr || volumen == nullptr || bicho == nullptr) return false;
    PoligonoMapa* origen = bicho->GetPoligono();
    if (origen == nullptr || origen->geometria == nullptr) return false;
    const FiltroPoligono filtro = filtroPoligono != nullptr ? filtroPoligono : AceptaTodo;
    TramoPoligono* tramo = nullptr;
    if (!BuscaTramoLimiteCercano(*volumen, paso->destino, paso->poligono, filtro, this, &tramo, tolerancia1) ||
        tramo == nullptr)
        return false;

    const Punto2D e0 = *tramo->origen, e1 = *tramo->destino, d = e1 - e0;
    const Punto2D s = Plano(paso->destino);
    const float l2 = d.x * d.x + d.y * d.y;
    Punto2D normal;
    if (!(l2 > 0.0f) || !NormalTramo(*tramo, normal)) return false;
    const float t = ((s.x - e0.x) * d.x + (s.y - e0.y) * d.y) / l2;
    if (!std::isfinite(t)) return false;
    float distancia = volumen->radio + MARGEN_CILINDRO;
    const Vector3D desde = bicho->GetPosicion();

    Desplazamiento nuevo = *paso;
    if (t > 0.0f && t < 1.0f) {
        // Along the edge, pushed off it to its own polygon's side, or to the far side when the
        // motor may stand there.
        if (tramo->vecino != nullptr && filtro(tramo->vecino, this)) distancia = -distancia;
        nuevo.destino.x = e0.x + t * d.x + distancia * normal.x;
        nuevo.destino.y = e0.y + t * d.y + distancia * normal.y;
        const int32_t giro = Diferencia(Rumbo(Plano(desde), Plano(nuevo.destino)), bicho->GetAngulo());
        if (Absoluto(giro) > static_cast<int64_t>(ANGULO_2)) nuevo.angulo += GradoEnSentido(giro);
    } else {
        // Straight away from the corner it ran into.
        const Punto2D esquina = t <= 0.0f ? e0 : e1;
        const Punto2D v = s - esquina;
        const float l = Longitud(v);
        if (!(l > 0.0f) || !std::isfinite(l)) return false;
        nuevo.destino.x = esquina.x + distancia * v.x / l;
        nuevo.destino.y = esquina.y + distancia * v.y / l;
    }
    nuevo.poligono = origen->geometria->GetPoligonoSegmento(Plano(desde), Plano(nuevo.destino), origen);
    if (nuevo.poligono == nullptr || !IsDestinoValido(&nuevo)) return false;
    *paso = nuevo;
    return true;
}

// ---- The polygon volume --------------------------------------------------------------------------

namespace {

// What a correction of a polygon volume's step leads to.
struct PasoCorregido {
    uint32_t angulo = 0;
    Vector3D destino;
    PoligonoMapa* poligono = nullptr;
};

// The turn that moves the outline off the wall corner nearest to it. A corner of a wall piece
// inside the outline, at distance r from the centre, leaves it when the body turns until the
// outline's point at that distance (where the circle of radius r crosses the outline) comes onto
// the corner's direction; the turn is widened by 1 degree to put the corner just outside. The
// smallest such turn over the corners inside; false when no corner lies inside.
bool GiroEsquinaDentro(const Poligono2D& contorno, Punto2D centro, const CArrayDin<TramoPoligono*>& paredes,
                       int32_t& giro)
{
    bool hay = false;
    for (int32_t i = 0; i < paredes.GetCuenta(); ++i)
        for (const Punto2D* esquina : {paredes[i]->origen, paredes[i]->destino}) {
            if (!contorno.IsPuntoDentro(*esquina)) continue;
            const Punto2D c = *esquina - centro;
            const float r2 = c.x * c.x + c.y * c.y;
            const uint32_t rumboEsquina = Rumbo(centro, *esquina);
            for (uint32_t k = 0; k < contorno.cuenta; ++k) {
                // |a + s u| = r along the edge from a, 0 <= s <= 1.
                const Punto2D a = Vertice(contorno, k) - centro;
                const Punto2D u = Vertice(contorno, (k + 1) % contorno.cuenta) - Vertice(contorno, k);
                const float uu = u.x * u.x + u.y * u.y, au = a.x * u.x + a.y * u.y;
                const float discriminante = au * au - uu * (a.x * a.x + a.y * a.y - r2);
                if (!(uu > 0.0f) || discriminante < 0.0f) continue;
                const float raiz = std::sqrt(discriminante);
                for (const float s : {(-au - raiz) / uu, (-au + raiz) / uu}) {
                    if (!(s >= 0.0f && s <= 1.0f)) continue;
                    const Punto2D cruce{centro.x + a.x + s * u.x, centro.y + a.y + s * u.y};
                    const int32_t candidato = Ensancha(Diferencia(rumboEsquina, Rumbo(centro, cruce)));
                    if (!hay || Absoluto(candidato) < Absoluto(giro)) giro = candidato;
                    hay = true;
                }
            }
        }
    return hay;
}

// Whether vertex i of the outline is convex: its edges turn the way the outline runs.
bool IsVerticeConvexo(const Poligono2D& contorno, uint32_t i)
{
    const uint32_t n = contorno.cuenta;
    const Punto2D a = Vertice(contorno, (i + n - 1) % n), v = Vertice(contorno, i), b = Vertice(contorno, (i + 1) % n);
    float area = 0.0f;
    for (uint32_t k = 0; k < n; ++k) area += Cruz(Vertice(contorno, k), Vertice(contorno, (k + 1) % n));
    const float giro = Cruz(v - a, b - v);
    return area < 0.0f ? giro < 0.0f : giro > 0.0f;
}

// The floor's border edges near the vertex, for a vertex that no polygon holds: edges of the
// polygons around it that the motor may stand on, with no neighbour or one it refuses, that come
// within reach of the step's point.
void BordesCerca(const Motor& motor, GeometriaEscenario* escena, PoligonoMapa* inicio, Punto2D punto, Punto2D vertice,
                 float alcance, CArrayDin<TramoPoligono*>& bordes)
{
    CArrayDin<PoligonoMapa*> cercanos("BordesCerca");
    escena->rejilla.BuscaPoligonosEnCuadrado(vertice.x, vertice.y, alcance, inicio, cercanos);
    if (!bordes.IsInicializado()) bordes.Inicializa(0, 8);
    const FiltroPoligono filtro = motor.GetFiltroPoligono();
    for (int32_t i = 0; i < cercanos.GetCuenta(); ++i) {
        const PoligonoMapa* p = cercanos[i];
        if (!Acepta(filtro, p, &motor)) continue;
        for (uint16_t j = 0; p->tramos && j < p->numTramos; ++j) {
            TramoPoligono* t = &p->tramos[j];
            if (t->vecino != nullptr && Acepta(filtro, t->vecino, &motor)) continue;
            const Punto2D pie = ProyectaPuntoEnTramo(punto, *t);
            if (Longitud(pie - punto) > alcance) continue;
            const int32_t k = bordes.Anade(1);
            if (k < 0) return;
            bordes[k] = t;
        }
    }
}

// The slide of a polygon volume with one outline vertex the floor does not reach: along the
// nearest wall edge that vertex may slide on, turning the body onto the edge; else a last small
// turn that swings the vertex onto a nearby wall corner.
bool DeslizaVerticeBloqueado(Motor& motor, const Desplazamiento& paso, VolumenColision* volumen,
                             const Poligono2D& contorno, uint32_t indice, PoligonoMapa* haciaVertice,
                             PasoCorregido& salida)
{
    GeometriaEscenario* escena = paso.poligono->geometria;
    const Punto2D s = Plano(paso.destino), v = Vertice(contorno, indice);
    const float alcance = Longitud(v - s);
    const FiltroPoligono filtro = motor.GetFiltroPoligono();
    CArrayDin<TramoPoligono*> tramos("DeslizaVerticeBloqueado");
    if (haciaVertice != nullptr)
        ParedesBajas(escena, s, alcance, paso.destino.z, tramos);
    else
        BordesCerca(motor, escena, paso.poligono, s, v, alcance, tramos);

    const uint32_t rumboVertice = Rumbo(s, v);
    std::vector<CandidatoPared> candidatos;
    for (int32_t i = 0; i < tramos.GetCuenta(); ++i) {
        CandidatoPared c;
        c.tramo = tramos[i];
        const uint32_t direccion = Rumbo(*c.tramo->origen, *c.tramo->destino);
        const int32_t adelante = Diferencia(direccion, paso.angulo);
        const int32_t atras = Diferencia(direccion + ANGULO_180, paso.angulo);
        c.adelante = Absoluto(adelante) <= Absoluto(atras);
        c.giro = c.adelante ? adelante : atras;
        c.orden = Absoluto(Diferencia(c.adelante ? direccion : direccion + ANGULO_180, rumboVertice));
        candidatos.push_back(c);
    }
    std::stable_sort(candidatos.begin(), candidatos.end(),
                     [](const CandidatoPared& a, const CandidatoPared& b) { return a.orden < b.orden; });

    ReferenciaSolido propio;
    propio.SetBicho(motor.GetBicho());
    const bool convexo = IsVerticeConvexo(contorno, indice);
    for (const CandidatoPared& c : candidatos) {
        const bool deslizable = c.giro == 0 || (c.giro < 0 ? volumen->IsDeslizableHorario(indice)
                                                           : volumen->IsDeslizableAntihorario(indice));
        Punto2D normal;
        if (!convexo || !deslizable || !NormalTramo(*c.tramo, normal)) continue;
        // Off the edge, to its own polygon's side unless the motor may stand across it.
        const float lado = c.tramo->vecino == nullptr || !Acepta(filtro, c.tramo->vecino, &motor) ? SEPARACION_PARED
                                                                                                  : -SEPARACION_PARED;
        const Punto2D nuevo{s.x + lado * normal.x, s.y + lado * normal.y};
        PoligonoMapa* poligono = escena->GetPoligonoSegmento(s, nuevo, paso.poligono);
        if (poligono == nullptr) continue;
        const Vector3D destino{nuevo.x, nuevo.y, poligono->GetAlturaEn(nuevo.x, nuevo.y)};
        // The way on along the edge, towards its end in the sense of the slide, as far as the body
        // reaches, kept at the new point's distance from the edge.
        const Punto2D e0 = *c.tramo->origen, fin = c.adelante ? *c.tramo->destino : e0;
        const float separacion = (nuevo.x - e0.x) * normal.x + (nuevo.y - e0.y) * normal.y;
        Punto2D objetivo{fin.x + separacion * normal.x, fin.y + separacion * normal.y};
        const Punto2D camino = objetivo - nuevo;
        const float largo = Longitud(camino);
        if (largo > alcance) objetivo = {nuevo.x + camino.x * alcance / largo, nuevo.y + camino.y * alcance / largo};
        if (!escena->MueveHasta(destino, {objetivo.x, objetivo.y, destino.z}, poligono, motor.GetTolerancia1(),
                                motor.GetTolerancia2(), filtro, &motor, nullptr, nullptr, nullptr, &propio, nullptr))
            continue;
        const uint32_t rumbo = paso.angulo + static_cast<uint32_t>(c.giro);
        if (!motor.CompruebaVolumenEnDestino(volumen, &destino, poligono, rumbo)) continue;
        salida = {rumbo, destino, poligono};
        return true;
    }

    // The last try: the wall corners nearest to the vertex, two at most; the smallest turn that
    // brings the vertex's direction onto one of them.
    struct Esquina {
        Punto2D punto;
        float distancia;
    };
    std::vector<Esquina> esquinas;
    for (const CandidatoPared& c : candidatos)
        for (const Punto2D* e : {c.tramo->origen, c.tramo->destino}) {
            const bool repetida =
                std::any_of(esquinas.begin(), esquinas.end(), [&](const Esquina& q) { return q.punto == *e; });
            if (!repetida) esquinas.push_back({*e, Longitud(*e - v)});
        }
    std::stable_sort(esquinas.begin(), esquinas.end(),
                     [](const Esquina& a, const Esquina& b) { return a.distancia < b.distancia; });
    if (esquinas.empty()) return false;
    int32_t giro = 0;
    for (size_t i = 0; i < esquinas.size() && i < size_t(MAX_ESQUINAS); ++i) {
        const int32_t candidato = Ensancha(Diferencia(Rumbo(s, esquinas[i].punto), rumboVertice));
        if (i == 0 || Absoluto(candidato) < Absoluto(giro)) giro = candidato;
    }
    const uint32_t rumbo = paso.angulo + static_cast<uint32_t>(giro);
    if (!motor.CompruebaVolumenEnDestino(volumen, &paso.destino, paso.poligono, rumbo)) return false;
    salida = {rumbo, paso.destino, paso.poligono};
    return true;
}

}  // namespace

bool Motor::CompruebaPoligonoEscenario(Desplazamiento* paso, VolumenColision* volumen)
{
    if (paso == nullptr || paso->poligono == nullptr || volumen == nullptr || bicho == nullptr) return false;
    GeometriaEscenario* escena = paso->poligono->geometria;
    if (escena == nullptr) return false;
    Poligono2D contorno;
    TransformaContornoVolumen(contorno, *volumen, Plano(paso->destino), static_cast<int32_t>(paso->angulo));
    if (contorno.cuenta < 3) return false;

    // The outline's vertices that the floor does not reach from the step's point.
    int32_t bloqueados = 0;
    uint32_t ultimo = 0;
    PoligonoMapa* haciaUltimo = nullptr;
    for (uint32_t k = 0; k < contorno.cuenta; ++k) {
        const Punto2D v = Vertice(contorno, k);
        const Vector3D hasta{v.x, v.y, paso->destino.z};
        if (escena->MueveHastaFiltro(paso->destino, hasta, paso->poligono, tolerancia1, tolerancia2, filtroPoligono,
                                     this, nullptr, nullptr, nullptr))
            continue;
        ++bloqueados;
        ultimo = k;
        haciaUltimo = escena->GetPoligonoSegmento(Plano(paso->destino), v, paso->poligono);
    }
    if (bloqueados >= 2) return false;

    // Left without a polygon, the step is accepted as it is.
    PasoCorregido corregido{paso->angulo, paso->destino, nullptr};
    if (bloqueados == 1) {
        if (!DeslizaVerticeBloqueado(*this, *paso, volumen, contorno, ultimo, haciaUltimo, corregido)) return false;
    } else {
        const uint32_t rumbo = bicho->GetAngulo();
        if (!CompruebaVolumenEnDestino(volumen, &paso->destino, paso->poligono, rumbo)) {
            CArrayDin<TramoPoligono*> paredes("CompruebaPoligonoEscenario");
            ParedesBajas(escena, Plano(paso->destino), volumen->GetRadio(), paso->destino.z, paredes);
            int32_t giro = 0;
            if (!GiroEsquinaDentro(contorno, Plano(paso->destino), paredes, giro)) return false;
            corregido.angulo = paso->angulo + static_cast<uint32_t>(giro);
            if (!CompruebaVolumenEnDestino(volumen, &paso->destino, paso->poligono, corregido.angulo)) return false;
            corregido.poligono = paso->poligono;
        }
    }
    if (corregido.poligono == nullptr) return true;
    // A correction may not turn the body far from where it faces now.
    if (Absoluto(Diferencia(corregido.angulo, bicho->GetAngulo())) > static_cast<int64_t>(ANGULO_10)) return false;
    paso->angulo = corregido.angulo;
    paso->destino.x = corregido.destino.x;
    paso->destino.y = corregido.destino.y;
    paso->destino.z = corregido.poligono->GetAlturaEn(corregido.destino.x, corregido.destino.y);
    paso->poligono = corregido.poligono;
    return true;
}

// ---- Wall avoidance ------------------------------------------------------------------------------

namespace {

// The one outline vertex across the wall foot's line (on the wall's side, the right of the foot
// edge), with both its neighbours on the free side; -1 when there is not exactly one.
int32_t VerticeTrasPared(const Poligono2D& contorno, const TramoPoligono& pared)
{
    const Punto2D e0 = *pared.origen, d = *pared.destino - e0;
    int32_t encontrado = -1;
    for (uint32_t k = 0; k < contorno.cuenta; ++k) {
        if (!(Cruz(d, Vertice(contorno, k) - e0) < 0.0f)) continue;
        if (encontrado >= 0) return -1;
        encontrado = static_cast<int32_t>(k);
    }
    return encontrado;
}

}  // namespace

void Motor::AjustaRumboParedes(Desplazamiento* paso, const uint32_t* rumboMovimiento, uint32_t* rumboDestino)
{
    if (paso == nullptr || paso->poligono == nullptr || rumboMovimiento == nullptr || bicho == nullptr) return;
    GeometriaEscenario* escena = paso->poligono->geometria;
    VolumenColision* volumen = bicho->GetVolumenColision();
    if (escena == nullptr || volumen == nullptr || volumen->GetTipo() != VOLUMEN_POLIGONO) return;
    Poligono2D contorno;
    const Punto2D s = Plano(paso->destino);
    TransformaContornoVolumen(contorno, *volumen, s, static_cast<int32_t>(paso->angulo));
    if (contorno.cuenta < 3) return;
    CArrayDin<TramoPoligono*> paredes("AjustaRumboParedes");
    escena->BuscaTramosParedCerca(s, RADIO_PAREDES, paredes);
    const float bajo = paso->destino.z, alto = bajo + volumen->GetAltura();

    for (int32_t i = 0; i < paredes.GetCuenta(); ++i) {
        const TramoPoligono& pared = *paredes[i];
        if (!(PieMinimo(pared) <= alto && Cima(pared) >= bajo)) continue;
        const int32_t indice = VerticeTrasPared(contorno, pared);
        if (indice < 0) continue;
        const uint32_t n = contorno.cuenta, k = static_cast<uint32_t>(indice);
        const Punto2D v = Vertice(contorno, k);

        // The wall runs with its body on its left: against the foot edge. The move counts when it
        // heads into the wall within 75 degrees of either sense of it.
        const uint32_t sentidoPared = Rumbo(*pared.destino, *pared.origen);
        uint32_t direccion = 0;
        const uint32_t relativo = *rumboMovimiento - sentidoPared;
        if (relativo > 0u && relativo < ANGULO_75)
            direccion = sentidoPared;
        else if (relativo > ANGULO_105 && relativo < ANGULO_180)
            direccion = sentidoPared + ANGULO_180;
        else
            continue;

        // The centre-to-vertex line must meet the wall itself; then the outline's edges at the
        // vertex that cross the wall give the turns that lay them along it.
        const Punto2D e0 = *pared.origen, d = *pared.destino - e0;
        if (!CruzanSegmentos(s, v - s, e0, d)) continue;
        bool hay = false;
        int32_t giro = 0;
        for (const uint32_t vecino : {(k + n - 1) % n, (k + 1) % n}) {
            const Punto2D w = Vertice(contorno, vecino);
            if (!CruzanSegmentos(v, w - v, e0, d)) continue;
            const int32_t candidato = GiroHaciaLinea(direccion, Rumbo(v, w));
            if (!hay || Absoluto(candidato) < Absoluto(giro)) giro = candidato;
            hay = true;
        }
        if (!hay || Absoluto(giro) > static_cast<int64_t>(ANGULO_30)) continue;
        paso->angulo += static_cast<uint32_t>(Ensancha(giro));
        if (rumboDestino != nullptr) *rumboDestino = paso->angulo;
        return;
    }
}
