#include "Juego/Escenarios/EscenariosVisibles.h"

#include "Juego/Escenarios/ListaEscenarios.h"
#include "base/AngulosBinarios.h"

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
        const VisibilidadAdicional* v = a.visibilidad.get();
        if (v == nullptr || !v->tieneAngulos || FueraDeArco(giro, v->anguloDesde, v->anguloHasta) != 0)
            Marca(bytes, lista, a.escenario);
    }
    return 0;
}
