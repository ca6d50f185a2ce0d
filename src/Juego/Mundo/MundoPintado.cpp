// The world's passes around the drawing of the viewers, once per drawn frame.
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/PasosTickMundo.h"

namespace {

void PasoPintado(Mundo& mundo, PasoTick paso, bool presente)
{
    if (!presente) return;
    if (ActorTickMundo* actor = GetActorTickMundo(paso)) actor->Actualiza(mundo);
}

bool IsMostrado(const ListaEscenarios& lista, int32_t escenario)
{
    const Escenario* e =
        escenario >= 0 && escenario < lista.GetNumEscenarios() ? lista.GetEscenario(escenario) : nullptr;
    return e && e->mostrado;
}

}  // namespace

void Mundo::PreparaPintado()
{
    if (gestores.GetEscenarios()) {
        std::vector<VisorEscenario> visores;
        if (servicios) servicios->GetVisoresEscenario(visores);
        gestores.GetEscenarios()->EmpiezaFotograma(visores);
        if (entidades) {
            CIteradorListaProtegida<Bicho*> it;
            for (it.Inicia(&listas.GetListaAnimados(), true); !it.iterador.IsFinal(); it.iterador.Avanza())
                if (Bicho* b = it.iterador.Actual();
                    b && IsMostrado(*gestores.GetEscenarios().get(), b->GetEscenario()))
                    entidades->PreparaPintado(b);
            it.Termina();
            CIteradorListaProtegida<Dummy*> itd;
            for (itd.Inicia(&listas.GetConjuntoDibujo(), true); !itd.iterador.IsFinal(); itd.iterador.Avanza())
                if (Dummy* d = itd.iterador.Actual();
                    d && d->sector && IsMostrado(*gestores.GetEscenarios().get(), GetEscenarioDePoligono(d->sector)))
                    entidades->PreparaPintadoDummy(d);
            itd.Termina();
        }
    }
    PasoPintado(*this, PINTADO_PAREDES_ROMPIBLES, bool(gestores.GetLineasParedesRompibles()));
    if (gestores.GetEscenarios()) gestores.GetEscenarios()->PreparaFotograma();
}

void Mundo::TerminaPintado()
{
    if (gestores.GetEscenarios())
        gestores.GetEscenarios()->TerminaFotograma(servicios ? servicios->GetTickPintado() : 0);
}

void Mundo::PideRefrescoEscenarios(uint8_t valor)
{
    if (gestores.GetEscenarios()) gestores.GetEscenarios()->refresco = valor;
}
