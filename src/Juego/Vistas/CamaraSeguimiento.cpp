// The sight test of the main view and the searches for a camera direction from which a scene
// position is seen.
#include "Juego/Vistas/CamaraSeguimiento.h"

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"

namespace {

constexpr double kGradosABinario = 4294967296.0 / 360.0;

uint32_t BinarioDeGrados(float grados) { return uint32_t(int64_t(double(grados) * kGradosABinario)); }

ListaEscenarios* Lista() { return g_Mundo ? g_Mundo->escenarios.Get() : nullptr; }

}  // namespace

GeometriaEscenario* GetGeometriaPosicion(const PosMundo& posicion)
{
    return posicion.poligono ? posicion.poligono->geometria : nullptr;
}

int32_t GetEscenarioPosicion(const PosMundo& posicion)
{
    const int32_t escenario = GetEscenarioDePoligono(posicion.poligono);
    ListaEscenarios* lista = Lista();
    const Escenario* e = lista && escenario >= 0 ? lista->GetEscenario(escenario) : nullptr;
    if (e && e->padre >= 0 && e->padre < lista->GetNumEscenarios()) return e->padre;
    return escenario;
}

Escenario* GetDatosEscenarioPosicion(const PosMundo& posicion)
{
    const int32_t escenario = GetEscenarioPosicion(posicion);
    ListaEscenarios* lista = Lista();
    return lista && escenario >= 0 ? lista->GetEscenario(escenario) : nullptr;
}

bool IsCamaraSubjetivaPosicion(const PosMundo& posicion)
{
    const Escenario* e = GetDatosEscenarioPosicion(posicion);
    return e && (e->flagsCamara & Escenario::CAMARA_SUBJETIVA) != 0;
}

bool IsPosicionVisibleDesde(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion)
{
    const GeometriaEscenario* g = GetGeometriaPosicion(posicion);
    if (!g) return false;
    const Vector3D desde{posicion.x, posicion.y, posicion.z};
    return g->IntersectaRayoAngulo(desde, giro, inclinacion, posicion.poligono, nullptr, nullptr, nullptr);
}

void BuscaDireccionLibreEnEscena(const PosMundo& posicion, uint32_t& giro, uint32_t& inclinacion)
{
    Escenario* e = GetDatosEscenarioPosicion(posicion);
    GEEscenario3D* grafico = e && e->vista ? e->vista->GetGrafico() : nullptr;
    if (!grafico) return;
    for (int32_t i = int32_t(grafico->numVistas) - 1; i >= 0; --i) {
        const GEVistaFondo* v = grafico->GetVista(i);
        if (!v || !IsPosicionVisibleDesde(posicion, uint32_t(v->rotacion), uint32_t(v->inclinacion))) continue;
        if (i == 0) return;
        giro = uint32_t(v->rotacion);
        inclinacion = uint32_t(v->inclinacion);
        return;
    }
}

void BuscaPuntoCamaraLibre(const PosMundo& posicion, uint32_t& giro, uint32_t& inclinacion)
{
    const Escenario* e = GetDatosEscenarioPosicion(posicion);
    if (!e || e->camaras.empty()) return;
    for (const CamaraEscenario& c : e->camaras) {
        const uint32_t g = BinarioDeGrados(c.angulo), i = BinarioDeGrados(c.inclinacion);
        if (IsPosicionVisibleDesde(posicion, g, i)) {
            giro = g;
            inclinacion = i;
            return;
        }
    }
    giro = BinarioDeGrados(e->camaras.front().angulo);
    inclinacion = BinarioDeGrados(e->camaras.front().inclinacion);
}

uint32_t GiroIntentoAnguloLibre(uint32_t giro, int32_t intento)
{
    const uint32_t desvio = uint32_t(intento / 2) * kAnguloCamara20Grados;
    return (intento % 2) == 0 ? giro + desvio : giro - desvio;
}

int32_t BuscaAnguloLibre(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion, uint32_t& giroLibre,
                         uint32_t& inclinacionLibre)
{
    for (int32_t intento = 0; intento < kIntentosAnguloLibre; ++intento) {
        const uint32_t g = GiroIntentoAnguloLibre(giro, intento);
        if (IsPosicionVisibleDesde(posicion, g, inclinacion)) {
            giroLibre = g;
            inclinacionLibre = inclinacion;
            return intento + 1;
        }
    }
    return kIntentosAnguloLibre;
}
