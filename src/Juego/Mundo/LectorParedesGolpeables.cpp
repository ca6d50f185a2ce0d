#include "Juego/Mundo/LectorParedesGolpeables.h"

#include <cstring>
#include <memory>

#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ParedGolpeable.h"
#include "Juego/Mapa/ParedGolpeableDatos.h"
#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "data/NodoDatos.h"

namespace {

// The longest scenario name an out-of-play entry may give.
constexpr size_t kMaxEscenarioFueraDeJuego = 39;

// Every polygon of the scene in the zone gets the out-of-map flag through the change record.
void MarcaZonaFuera(Mundo& mundo, const NodoDatos* entrada)
{
    CaraCambiosSectores* cambios = CaraDe(mundo.Gestores().GetCambiosSectores());
    const NodoDatos* esc = entrada->GetHijo("ESC");
    const NodoDatos* zona = entrada->GetHijo("ZONA_SECTORES");
    const char* nombreEscena = esc ? esc->ValorTexto() : nullptr;
    const char* nombreZona = zona ? zona->ValorTexto() : nullptr;
    if (!cambios || !nombreEscena || !nombreZona || std::strlen(nombreEscena) > kMaxEscenarioFueraDeJuego) return;
    GeometriaEscenario* g = mundo.GetGeometriaEscenarioPorNombre(nombreEscena);
    const int32_t z = g ? g->BuscaIndiceZona(nombreZona) : -1;
    if (z < 0 || z >= 128) return;
    const uint32_t total = g->GetNumPoligonosTotal();
    for (uint32_t i = 0; i < total; ++i) {
        PoligonoMapa* p = g->GetPoligonoPorIndice(int32_t(i));
        if (p->zonas[z >> 5] >> (z & 31) & 1u) cambios->PonFlagsSector(p, POLIGONO_FUERA_MAPA);
    }
}

// The first description of each listed identifier loses its "read" bit.
void QuitaFachadas(Mundo& mundo, const NodoDatos* entrada)
{
    const NodoDatos* lista = entrada->GetHijo("FACHADAS");
    const int32_t n = lista ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* id = lista->GetHijoIndice(i);
        if (!id) continue;
        const int32_t buscado = id->ValorInt();
        for (NodoAnillo* nodo = mundo.ObjetosEscena().GetDescripcionesFachada().GetPrimero();
             nodo != mundo.ObjetosEscena().GetDescripcionesFachada().GetCabeza(); nodo = nodo->siguiente) {
            DescripcionFachada* d = CLista<DescripcionFachada*>::Valor(nodo);
            if (d && d->id == buscado) {
                d->flags &= ~FACHADA_LEIDA;
                break;
            }
        }
    }
}

}  // namespace

int32_t LectorParedesGolpeables::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    const int32_t n = seccion ? seccion->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* entrada = seccion->GetHijoIndice(i);
        if (!entrada) return 1;
        auto datos = std::make_unique<ParedGolpeableDatos>();
        if (datos->Lee(entrada) != 0) return 1;
        ParedGolpeableDatos* leido = datos.get();
        if (!mundo.ObjetosEscena().GetParedesGolpeables().AnadePropio(leido)) return 1;
        datos.release();
        std::unique_ptr<Area> area(RegistroTiposPared::CreaPorNombre("ParedGolpeable"));
        auto* pared = dynamic_cast<ParedGolpeable*>(area.get());
        if (!pared || pared->CreaDesdeDatos(leido) != 0) continue;  // the record stays without a wall
        if (mundo.ObjetosEscena().GetAreas().AnadePropio(area.get())) area.release();
    }
    return 0;
}

int32_t LectorFueraDeJuego::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    const int32_t n = seccion ? seccion->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* entrada = seccion->GetHijoIndice(i);
        if (!entrada) continue;
        MarcaZonaFuera(mundo, entrada);
        QuitaFachadas(mundo, entrada);
    }
    return 0;
}
