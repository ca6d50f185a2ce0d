#include "Juego/Percepcion/GestorDestrozosGraficos.h"

#include <new>

#include "Juego/Armas/DetectorExplosion.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The smallest saved step: code, scenario and two empty counts.

void LeeNombres(const NodoDatos* lista, DestrozoGrafico& d, bool activables)
{
    if (!lista) return;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        char nombre[TAM_NOMBRE_BLOQUE] = {};
        lista->GetHijoIndice(i)->ValorCadena(nombre, sizeof nombre);
        if (activables)
            d.AnadeActivable(nombre);
        else
            d.AnadeDesactivable(nombre);
    }
}

}  // namespace

int32_t GestorDestrozosGraficos::Lee(const NodoDatos* seccion, const ListaEscenarios* escenarios)
{
    Vacia();
    for (int32_t i = 0; seccion && i < seccion->GetNumHijos(); ++i) {
        const NodoDatos& hijo = *seccion->GetHijoIndice(i);
        uint32_t codigo = 0;
        if (!LeeCodigoDestrozo(hijo, "FLI", &codigo)) continue;
        auto* d = new (std::nothrow) DestrozoGrafico;
        if (!d) continue;
        d->fli = codigo;
        char escenario[32] = {};
        hijo.GetCadena("ESCENARIO", escenario, sizeof escenario, "");
        d->numEscenario = escenarios && escenario[0] ? escenarios->BuscaIndice(escenario) : -1;
        LeeNombres(hijo.GetHijo("LISTA_BLOQUES_ACTIVABLES"), *d, true);
        LeeNombres(hijo.GetHijo("LISTA_BLOQUES_DESACTIVABLES"), *d, false);
        if (!destrozos.Anade(d)) delete d;
    }
    cargado = 1;
    return 0;
}

void GestorDestrozosGraficos::Aplica(uint32_t codigo, ListaEscenarios* escenarios)
{
    for (NodoAnillo* n = destrozos.GetPrimero(); n != destrozos.GetCabeza(); n = n->siguiente) {
        DestrozoGrafico* d = CLista<DestrozoGrafico*>::Valor(n);
        if (d->fli != codigo) continue;
        if (Escenario* e = escenarios ? escenarios->GetEscenario(d->numEscenario) : nullptr) {
            CLista<char*>& on = d->GetBloquesActivables();
            for (NodoAnillo* b = on.GetPrimero(); b != on.GetCabeza(); b = b->siguiente)
                e->ActivaBloque(CLista<char*>::Valor(b));
            CLista<char*>& off = d->GetBloquesDesactivables();
            for (NodoAnillo* b = off.GetPrimero(); b != off.GetCabeza(); b = b->siguiente)
                e->DesactivaBloque(CLista<char*>::Valor(b));
        }
        destrozos.QuitaNodo(n);
        delete d;
        return;
    }
}

int32_t GestorDestrozosGraficos::GrabaCargaPaso(int32_t direccion, DestrozoGrafico& d, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &d.fli, flujo) != 0 || GrabaCargaValor(direccion, &d.numEscenario, flujo) != 0 ||
                   (direccion == CARGA && d.numEscenario < -1) || d.GrabaCargaListas(direccion, flujo) != 0
               ? 1
               : 0;
}
