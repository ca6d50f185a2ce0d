// Ways over fences: once a mission's world is loaded, every fence gets, for each side it may be
// climbed from, a record of where the climb starts (on walkable ground in front of it) and where
// it lands behind it, kept on the start polygon for the route planning.
#include <cmath>

#include "Juego/Mapa/DatosValla.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"

namespace {

constexpr float DISTANCIA_INICIO = 22.14f;  // in front of the fence's middle
constexpr float DISTANCIA_CIMA = 42.7f;  // from the start to the top point behind the fence
constexpr float BAJADA_SONDA = 38.3671f;  // the first probe below the start height
constexpr float PASO_SONDA = 2.0333f;
constexpr float CAIDA_INICIAL = -14.3671f;
constexpr float AUMENTO_CAIDA = 3.0f;
constexpr float ENCOGE_PASO = 0.8f;
// The landing search gives up after this many steps: its drop grows every step, so only a
// floor of absurd slopes could keep it going.
constexpr int32_t MAX_PASOS_SONDA = 4096;
constexpr int32_t CRECIMIENTO_AUXILIARES = 4;

float AlturaEn(const PoligonoMapa* p, float x, float y) { return p->GetAlturaEn(x, y); }

// The crossing found on the segment from `desde` toward `hacia` starting in `poligono`: the
// walkable polygon and the point on the segment; null when none.
PoligonoMapa* PrimerTransitable(const GeometriaEscenario& g, Punto2D desde, Punto2D hacia, PoligonoMapa* poligono,
                                Punto2D& punto)
{
    TramoPoligono* tramo = nullptr;
    float t = 1.0f;
    if (!g.BuscaTramoTransitable(desde, hacia, poligono, &tramo, &t) || !tramo || !tramo->vecino) return nullptr;
    punto = {desde.x + t * (hacia.x - desde.x), desde.y + t * (hacia.y - desde.y)};
    return tramo->vecino;
}

}  // namespace

void Mundo::PreparaPasosVallas()
{
    if (!gestores.GetEscenarios()) return;
    for (int32_t i = 0; i < gestores.GetEscenarios()->GetNumEscenarios(); ++i) {
        Escenario* e = gestores.GetEscenarios()->GetEscenario(i);
        if (!e) continue;
        const std::vector<Bicho*> vallas = e->vallas;
        for (Bicho* v : vallas)
            if (!PreparaPasoValla(v)) return;
    }
}

bool Mundo::PreparaPasoValla(Bicho* valla)
{
    if (!valla || !entidades || entidades->GetTipo(valla) != TIPO_VALLA) return false;
    const auto* datos = static_cast<const DatosValla*>(entidades->GetDatosTipo(valla));
    if (!datos) return true;
    for (bool derecha : {true, false}) {
        if (!(derecha ? datos->haciaDerecha : datos->haciaIzquierda)) continue;
        PasoValla paso;
        PoligonoMapa* inicio = nullptr;
        if (!CalculaPasoValla(valla, derecha, paso, &inicio) || !inicio) continue;
        CArrayDin<PasoValla>& auxiliares = inicio->auxiliares;
        if (!auxiliares.IsInicializado() && !auxiliares.Inicializa(0, CRECIMIENTO_AUXILIARES)) continue;
        const int32_t k = auxiliares.Anade(1);
        if (k >= 0) auxiliares[k] = paso;
    }
    return true;
}

bool Mundo::CalculaPasoValla(Bicho* valla, bool derecha, PasoValla& paso, PoligonoMapa** inicio)
{
    if (inicio) *inicio = nullptr;
    if (!valla || !entidades) return false;
    const auto* datos = static_cast<const DatosValla*>(entidades->GetDatosTipo(valla));
    PoligonoMapa* suelo = entidades->GetPoligono(valla);
    if (!datos || !suelo || !suelo->geometria) return false;
    const GeometriaEscenario& g = *suelo->geometria;
    float posValla[3];
    entidades->GetPosicion(valla, posValla);
    const Vector3D desde{posValla[0], posValla[1], posValla[2]};

    // 1. The normal of the fence, reversed for the right side, and its middle.
    const float dx = datos->posFin.x - datos->posIni.x, dy = datos->posFin.y - datos->posIni.y;
    const float largo = std::sqrt(dx * dx + dy * dy);
    if (!(largo > 0.0f)) return false;
    Punto2D n{-dy / largo, dx / largo};
    if (derecha) n = {-n.x, -n.y};
    const Punto2D m{(datos->posIni.x + datos->posFin.x) * 0.5f, (datos->posIni.y + datos->posFin.y) * 0.5f};

    // 2-3. The start point on walkable ground in front of the fence.
    Punto2D s{m.x - DISTANCIA_INICIO * n.x, m.y - DISTANCIA_INICIO * n.y};
    PoligonoMapa* p0 = g.GetPoligonoDestino(desde, {s.x, s.y, desde.z}, suelo);
    if (!p0) return false;
    if (!p0->IsTransitable()) {
        p0 = PrimerTransitable(g, s, m, p0, s);
        if (!p0) return false;
        p0->AcercaAlCentro(s.x, s.y);
    }

    // 4-5. The top point behind the fence and the first probe height.
    const Punto2D t{s.x + DISTANCIA_CIMA * n.x, s.y + DISTANCIA_CIMA * n.y};
    PoligonoMapa* c = g.GetPoligonoDestino(desde, {t.x, t.y, desde.z}, suelo);
    if (!c) return false;
    const float zS = AlturaEn(p0, s.x, s.y);
    float h = zS - BAJADA_SONDA;
    if (AlturaEn(c, t.x, t.y) > h) h = AlturaEn(c, t.x, t.y) + 0.01f;

    // 6. The landing search: probes step away from the fence and down until one lands on walkable
    // ground no higher than the probe. A step that finds no polygon keeps the last one.
    Vector3D b{t.x, t.y, h};
    Punto2D v{PASO_SONDA * n.x, PASO_SONDA * n.y};
    float caida = CAIDA_INICIAL;
    Vector3D q = b;
    PoligonoMapa* p = c;
    PoligonoMapa* llegada = nullptr;
    int32_t pasos = 0;
    while (q.z > AlturaEn(p, q.x, q.y)) {
        if (pasos >= MAX_PASOS_SONDA) return false;
        const Punto2D v2{v.x * ENCOGE_PASO, v.y * ENCOGE_PASO};
        ++pasos;
        q = {b.x + v2.x, b.y + v2.y, b.z + caida};
        PoligonoMapa* encontrado = g.GetPoligonoDestino({t.x, t.y, h}, q, c);
        if (!encontrado || (llegada && !encontrado->IsTransitable())) {
            q.x = b.x;
            q.y = b.y;
        }
        if (encontrado) p = encontrado;
        caida -= AUMENTO_CAIDA;
        if (encontrado && encontrado->IsTransitable()) {
            const float suelo2 = AlturaEn(encontrado, q.x, q.y);
            if (suelo2 > q.z) q.z = suelo2;
            b = q;
            llegada = encontrado;
            v = v2;
        }
    }

    paso.pasos = pasos;
    paso.valla = valla;
    paso.marca = g.marcaVisitaPoligonos;
    // 7. A landing found on the way.
    if (llegada) {
        paso.inicio = {s.x, s.y, AlturaEn(p0, s.x, s.y)};
        paso.llegada = b;
        paso.poligonoLlegada = llegada;
        if (inicio) *inicio = p0;
        return true;
    }
    // 8. Else the first walkable polygon further on from the last probe.
    Punto2D cruce;
    PoligonoMapa* otro =
        PrimerTransitable(g, {q.x, q.y}, {q.x + DISTANCIA_CIMA * n.x, q.y + DISTANCIA_CIMA * n.y}, p, cruce);
    if (!otro) return true;
    otro->AcercaAlCentro(cruce.x, cruce.y);
    paso.inicio = {s.x, s.y, zS};
    paso.llegada = {cruce.x, cruce.y, AlturaEn(otro, cruce.x, cruce.y)};
    paso.poligonoLlegada = otro;
    if (inicio) *inicio = p0;
    return true;
}
