#include "Juego/Escenarios/EscenariosVisibles.h"

#include "Juego/Escenarios/ListaEscenarios.h"

namespace {

void Marca(std::span<uint8_t> bytes, const ListaEscenarios& lista, int32_t escenario)
{
    if (escenario >= 0 && escenario < lista.GetNumEscenarios() && size_t(escenario) < bytes.size())
        bytes[size_t(escenario)] = 1;
}

}  // namespace

int32_t MarcaEscenariosVisibles(const VisorVista* visor, const ListaEscenarios& lista, std::span<uint8_t> bytes)
{
    if (visor == nullptr) return 1;
    const int32_t propio = visor->GetEscenario();
    Marca(bytes, lista, propio);
    const Escenario* escenario = lista.GetEscenario(propio);
    if (escenario == nullptr) return 0;
    const uint32_t giro = visor->GetAnguloGiro();
    for (const EscenarioAdicional& a : escenario->adicionales) {
        // The same test the drawing makes: a link shows its scenario while the turn lies inside its
        // arc, so the scenario marked is the one drawn.
        const VisibilidadAdicional* v = a.visibilidad.get();
        if (v == nullptr || v->IsAnguloVisible(giro)) Marca(bytes, lista, a.escenario);
    }
    return 0;
}
