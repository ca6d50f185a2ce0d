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
constexpr uint64_t TAM_MINIMO_DESTROZO = 16;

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

void GestorDestrozosGraficos::Libera() { destrozos.VaciaLiberando(); }

void GestorDestrozosGraficos::Vacia()
{
    Libera();
    cargado = 0;
}

int32_t GestorDestrozosGraficos::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        if (Carga(flujo) == 0) return 0;
        Vacia();
        return 1;
    }
    if (GrabaCargaValor(GRABA, &cargado, flujo) != 0) return 1;
    if (cargado != 1) return 0;
    int32_t cuenta = destrozos.GetCuenta();
    if (GrabaCargaValor(GRABA, &cuenta, flujo) != 0) return 1;
    for (NodoAnillo* n = destrozos.GetPrimero(); n != destrozos.GetCabeza(); n = n->siguiente) {
        DestrozoGrafico* d = CLista<DestrozoGrafico*>::Valor(n);
        if (GrabaCargaValor(GRABA, &d->fli, flujo) != 0 || GrabaCargaValor(GRABA, &d->numEscenario, flujo) != 0 ||
            d->GrabaCargaListas(GRABA, flujo) != 0)
            return 1;
    }
    return 0;
}

int32_t GestorDestrozosGraficos::Carga(FlujoGrabaCarga* flujo)
{
    Vacia();
    uint8_t marca = 0;
    if (GrabaCargaValor(CARGA, &marca, flujo) != 0 || marca > 1) return 1;
    if (marca == 0) return 0;
    int32_t cuenta = 0;
    if (GrabaCargaValor(CARGA, &cuenta, flujo) != 0) return 1;
    if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / TAM_MINIMO_DESTROZO) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        auto* d = new (std::nothrow) DestrozoGrafico;
        if (!d) return 1;
        if (GrabaCargaValor(CARGA, &d->fli, flujo) != 0 || GrabaCargaValor(CARGA, &d->numEscenario, flujo) != 0 ||
            d->numEscenario < -1 || d->GrabaCargaListas(CARGA, flujo) != 0 || !destrozos.Anade(d)) {
            delete d;
            return 1;
        }
    }
    cargado = 1;
    return 0;
}
