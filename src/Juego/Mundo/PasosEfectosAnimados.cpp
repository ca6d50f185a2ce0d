#include "Juego/Mundo/PasosEfectosAnimados.h"

#include "Juego/Bichos/EfectoAnimado.h"
#include "Juego/Mundo/Mundo.h"

namespace {

void BorraEfecto(EfectoAnimado* efecto) { delete efecto; }

}  // namespace

void ActorEfectosAnimados::Actualiza(Mundo& mundo)
{
    CListaPropia<EfectoAnimado>& lista = mundo.Efectos().GetEfectosAnimados();
    CIteradorLista<EfectoAnimado*> it;
    it.Inicia(&lista, true);
    while (!it.IsFinal()) {
        EfectoAnimado* efecto = it.Actual();
        if (efecto != nullptr) efecto->Actualiza();
        if (efecto != nullptr && efecto->IsTerminado()) {
            it.BorraActual();
            if (auto libera = lista.GetLiberador()) libera(efecto);
        } else {
            it.Avanza();
        }
    }
}

ActorEfectosAnimados& GetActorEfectosAnimados()
{
    static ActorEfectosAnimados actor;
    return actor;
}

bool EntregaEfectoAnimadoMundo(EfectoAnimado* efecto)
{
    if (efecto == nullptr) return false;
    if (g_Mundo != nullptr && g_Mundo->AnadeEfectoAnimado(efecto, &BorraEfecto)) return true;
    // Refused (the list is being walked, or no node): nobody else holds it.
    delete efecto;
    return false;
}
