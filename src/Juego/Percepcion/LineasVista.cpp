#include "Juego/Percepcion/LineasVista.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Percepcion/MundoVista.h"

namespace {

EntornoLineasVista s_entornoMundo;
EntornoLineasVista* s_entorno = nullptr;

const GeometriaEscenario* EscenaDe(const PoligonoMapa* p) { return p != nullptr ? p->geometria : nullptr; }

bool IsEnEscena(const PoligonoMapa* p, const GeometriaEscenario* escena)
{
    return p != nullptr && p->geometria == escena;
}

// The place a character is seen at: its own, its active dummy's or its carrier's.
struct LugarVisual {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    const VolumenColision* volumen = nullptr;
};

LugarVisual GetLugarVisual(const Bicho* b)
{
    const Bicho* portador = b->GetVehiculo();
    if (portador == nullptr || b->GetEstadoFisico() == FST_EN_EXTERIOR_HABITACULO)
        return {b->GetPosicion(), b->GetPoligono(), b->GetVolumenColision()};
    if (const Dummy* d = b->GetDummy(); d != nullptr && (d->flags & FL_DUMMY_ACTIVO) != 0)
        return {d->posicion, d->sector, d->volumenColision};
    return {portador->GetPosicion(), portador->GetPoligono(), portador->GetVolumenColision()};
}

// Whether a character blocks the segment, unless it is one of the excepted ones.
bool BloqueaBicho(Bicho* c, const GeometriaEscenario* escena, const Vector3D& desde, const Vector3D& hasta,
                  const Bicho* const* excluidos, int32_t numExcluidos)
{
    if (c == nullptr) return false;
    for (int32_t i = 0; i < numExcluidos; ++i)
        if (excluidos[i] != nullptr && c == excluidos[i]) return false;
    if (!IsEnEscena(c->GetPoligono(), escena)) return false;
    VolumenColision* v = c->GetVolumenColision();
    if (v == nullptr) return false;
    return CruzaSegmento3dVolumen(desde, hasta, *v, c->GetPosicion(), c->GetAngulo());
}

struct PruebaBloqueo {
    const GeometriaEscenario* escena;
    const Vector3D& desde;
    const Vector3D& hasta;
    const Bicho* const* excluidos;
    int32_t numExcluidos;
};

bool BloqueanBichos(const GeometriaEscenario* escena, const Vector3D& desde, const Vector3D& hasta,
                    const Bicho* const* excluidos, int32_t numExcluidos)
{
    const PruebaBloqueo prueba{escena, desde, hasta, excluidos, numExcluidos};
    return GetEntornoLineasVista().AlgunOcluyente(
        [](Bicho* c, const void* datos) {
            const auto* p = static_cast<const PruebaBloqueo*>(datos);
            return BloqueaBicho(c, p->escena, p->desde, p->hasta, p->excluidos, p->numExcluidos);
        },
        &prueba);
}

bool BloqueanVolumenes(const GeometriaEscenario* escena, const Vector3D& desde, const Vector3D& hasta)
{
    EntornoLineasVista& e = GetEntornoLineasVista();
    const int32_t n = e.GetNumVolumenesEspeciales();
    for (int32_t i = 0; i < n; ++i) {
        VolumenEspecialVista v;
        if (!e.GetVolumenEspecial(i, v) || (v.flags & VOLUMEN_ESPECIAL_BLOQUEA_VISTA) == 0 || v.volumen == nullptr)
            continue;
        if (!IsEnEscena(v.poligonos[0], escena) && !IsEnEscena(v.poligonos[1], escena)) continue;
        if (CruzaSegmento3dVolumen(desde, hasta, *v.volumen, v.posicion, v.angulo)) return true;
    }
    return false;
}

}  // namespace

// ---- The running world ----

bool EntornoLineasVista::IsGeometriaLibre(PoligonoMapa* poligono, const Vector3D& desde, const Vector3D& hasta)
{
    return poligono != nullptr && poligono->geometria != nullptr &&
           poligono->geometria->IsLineaVisionLibre(desde, hasta);
}

bool EntornoLineasVista::AlgunOcluyente(bool (*prueba)(Bicho*, const void*), const void* datos)
{
    CListaProtegida<Bicho*>* lista = GetOcluyentesMundo();
    if (lista == nullptr) return false;
    CIteradorListaProtegida<Bicho*> it;
    bool hallado = false;
    for (it.Inicia(lista, true); !hallado && !it.iterador.IsFinal(); it.iterador.Avanza())
        hallado = prueba(it.iterador.Actual(), datos);
    it.Termina();
    return hallado;
}
int32_t EntornoLineasVista::GetNumVolumenesEspeciales() { return GetNumVolumenesVistaMundo(); }
bool EntornoLineasVista::GetVolumenEspecial(int32_t indice, VolumenEspecialVista& salida)
{
    return GetVolumenVistaMundo(indice, salida);
}
int32_t EntornoLineasVista::GetIndiceEscenario(const PoligonoMapa* poligono)
{
    return GetIndiceEscenarioPoligono(poligono);
}

void PonEntornoLineasVista(EntornoLineasVista* entorno) { s_entorno = entorno; }
EntornoLineasVista& GetEntornoLineasVista() { return s_entorno != nullptr ? *s_entorno : s_entornoMundo; }

// ---- Visual positions ----

Vector3D GetPosVisualBichoYPoligono(PoligonoMapa*& poligono, const Bicho* bicho, float altura)
{
    poligono = nullptr;
    if (bicho == nullptr) return {};
    const LugarVisual lugar = GetLugarVisual(bicho);
    Vector3D p = lugar.posicion;
    if (altura != 0.0f)
        p.z += altura;
    else if (lugar.volumen != nullptr)
        p.z += lugar.volumen->GetAltura();
    poligono = lugar.poligono;
    return p;
}

Vector3D GetPosVisualBicho(const Bicho* bicho, float altura)
{
    PoligonoMapa* poligono = nullptr;
    return GetPosVisualBichoYPoligono(poligono, bicho, altura);
}

// ---- Sight lines ----

bool IsLineaLibre(const Vector3D& desde, PoligonoMapa* poligono, const Vector3D& hasta, const Bicho* excluido1,
                  const Bicho* excluido2)
{
    if (!GetEntornoLineasVista().IsGeometriaLibre(poligono, desde, hasta)) return false;
    const GeometriaEscenario* escena = EscenaDe(poligono);
    const Bicho* excluidos[4] = {excluido1, excluido1 ? excluido1->GetVehiculo() : nullptr, excluido2,
                                 excluido2 ? excluido2->GetVehiculo() : nullptr};
    if (BloqueanBichos(escena, desde, hasta, excluidos, 4)) return false;
    return !BloqueanVolumenes(escena, desde, hasta);
}

bool IsLineaLibreB(const Vector3D& desde, PoligonoMapa* poligono, const Vector3D& hasta, const Bicho* excluido1,
                   const Bicho* excluido2)
{
    return IsLineaLibre(desde, poligono, hasta, excluido1, excluido2);
}

bool IsLineaLibreBichos(const Bicho* a, const Bicho* b)
{
    if (a == nullptr || b == nullptr) return false;
    PoligonoMapa* poligono = nullptr;
    const Vector3D desde = GetPosVisualBichoYPoligono(poligono, a, 0.0f);
    const Vector3D hasta = GetPosVisualBicho(b, 0.0f);
    if (!GetEntornoLineasVista().IsGeometriaLibre(poligono, desde, hasta)) return false;
    const GeometriaEscenario* escena = EscenaDe(a->GetPoligono());
    const Bicho* excluidos[3] = {b, a, a->GetVehiculo()};
    if (BloqueanBichos(escena, desde, hasta, excluidos, 3)) return false;
    return !BloqueanVolumenes(escena, desde, hasta);
}

bool IsLineaLibreEntreBichos(const Bicho* a, const ReferenciaObjetivo& objetivo)
{
    if (a == nullptr) return false;
    const PosicionObjetivo& cache = objetivo.GetPosPunto();
    if (cache.poligono == nullptr) return false;
    PosMundo desde;
    if (!a->GetPosVentanaEnUso(desde)) {
        const Vector3D p = GetPosVisualBicho(a, 0.0f);
        desde = {p.x, p.y, p.z, a->GetPoligono()};
    }
    PosMundo hasta;
    Bicho* visto = objetivo.GetBicho();
    if (objetivo.GetDummy() == nullptr && visto != nullptr) {
        const Vector3D p = GetPosVisualBicho(visto, 0.0f);
        hasta = {p.x, p.y, p.z, cache.poligono};
    } else if (visto == nullptr || !visto->GetPosVentanaEnUso(hasta)) {
        return false;
    }
    if (desde.poligono == nullptr || hasta.poligono == nullptr) return false;
    EntornoLineasVista& e = GetEntornoLineasVista();
    if (e.GetIndiceEscenario(desde.poligono) != e.GetIndiceEscenario(hasta.poligono)) return false;
    // The line starts at the top of the shooter's own volume and ends at the top of the target's:
    // neither may block it, or no line would ever be free.
    return IsLineaLibre({desde.x, desde.y, desde.z}, desde.poligono, {hasta.x, hasta.y, hasta.z}, a, visto);
}
