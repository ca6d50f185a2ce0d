#include "Juego/Mundo/GestorDestrozosLogicos.h"

#include <algorithm>
#include <new>

#include "Juego/Armas/DetectorExplosion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The smallest saved step: code, scenario count, presence word and three empty counts.

template <class T>
bool Contiene(const std::vector<T>& v, const T& x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

void LeePaso(const NodoDatos& hijo, DestrozoLogico& d, Mundo& mundo)
{
    const ListaEscenarios* escenarios = mundo.Gestores().GetEscenarios().get();
    auto escenarioDe = [&](const char* nombre) {
        return escenarios && nombre[0] ? escenarios->BuscaIndice(nombre) : -1;
    };
    if (const NodoDatos* lista = hijo.GetHijo("LISTA_ESCENARIOS")) {
        d.conEscenarios = true;
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            char nombre[32] = {};
            lista->GetHijoIndice(i)->ValorCadena(nombre, sizeof nombre);
            d.escenarios.push_back(escenarioDe(nombre));
        }
    }
    if (const NodoDatos* lista = hijo.GetHijo("LISTA_SECTORES")) {
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            const NodoDatos& n = *lista->GetHijoIndice(i);
            float xyz[3] = {};
            n.GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
            char nombre[101] = {};
            n.GetCadena("ESC", nombre, sizeof nombre, "");
            GeometriaEscenario* g = mundo.GetGeometriaEscenario(escenarioDe(nombre));
            if (PoligonoMapa* p = g ? g->GetPoligonoBajoPunto(xyz[0], xyz[1], xyz[2]) : nullptr)
                d.sectores.push_back(p);
        }
    }
    if (const NodoDatos* lista = hijo.GetHijo("LISTA_FACHADAS")) {
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i)
            if (DescripcionFachada* f = mundo.BuscaDescripcionFachada(lista->GetHijoIndice(i)->ValorInt()))
                d.fachadas.push_back(f);
    }
    if (const NodoDatos* lista = hijo.GetHijo("LISTA_PUERTAS_ACTIVABLES")) {
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            char nombre[32] = {};
            lista->GetHijoIndice(i)->ValorCadena(nombre, sizeof nombre);
            if (Bicho* b = mundo.BuscaBicho(nombre)) d.puertas.push_back(b);
        }
    }
}

// Event 5 with the impact of a destruction: no source, no place.
void Golpea(Bicho& bicho)
{
    DescImpacto impacto;
    impacto.InicializaCon(IMPACTO_DESTROZO, 0);
    impacto.clase = CLASE_IMPACTO_DESTROZO;
    ImpactoBicho parametros;
    parametros.descriptor = &impacto;
    bicho.RecibeEvento(EVENTO_EXPLOSION, &parametros);
}

template <class T, class F>
int32_t GrabaCargaLista(int32_t direccion, std::vector<T>& v, F elemento, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = int32_t(v.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    if (direccion == CARGA) {
        if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / 4) return 1;
        v.assign(size_t(cuenta), T{});
    }
    for (T& x : v)
        if (elemento(x)) return 1;
    return 0;
}

}  // namespace

int32_t GestorDestrozosLogicos::Lee(const NodoDatos* seccion, Mundo& mundo)
{
    Vacia();
    for (int32_t i = 0; seccion && i < seccion->GetNumHijos(); ++i) {
        const NodoDatos& hijo = *seccion->GetHijoIndice(i);
        uint32_t codigo = 0;
        if (!LeeCodigoDestrozo(hijo, "FLI", &codigo)) continue;
        auto* d = new (std::nothrow) DestrozoLogico;
        if (!d) continue;
        d->codigo = codigo;
        LeePaso(hijo, *d, mundo);
        if (!destrozos.Anade(d)) delete d;
    }
    cargado = 1;
    return 0;
}

void GestorDestrozosLogicos::Aplica(uint32_t codigo, Mundo& mundo)
{
    NodoAnillo* nodo = destrozos.GetPrimero();
    while (nodo != destrozos.GetCabeza() && CLista<DestrozoLogico*>::Valor(nodo)->codigo != codigo)
        nodo = nodo->siguiente;
    if (nodo == destrozos.GetCabeza()) return;
    DestrozoLogico* d = CLista<DestrozoLogico*>::Valor(nodo);
    destrozos.QuitaNodo(nodo);

    // Whoever stands in one of the step's scenarios or on one of its floors is struck. The set is
    // taken first: a struck bicho's behaviour may change the world's lists.
    std::vector<Bicho*> golpeados;
    ListaDiferida<Bicho*>& bichos = mundo.Listas().GetBichos();
    for (NodoAnillo* n = bichos.GetElementos().GetPrimero(); n != bichos.GetElementos().GetCabeza(); n = n->siguiente)
        if (Bicho* b = CLista<Bicho*>::Valor(n);
            b && (Contiene(d->escenarios, b->GetEscenario()) || Contiene(d->sectores, b->GetPoligono())))
            golpeados.push_back(b);
    for (Bicho* b : golpeados) Golpea(*b);

    CaraCambiosSectores* cambios = mundo.Gestores().GetCambiosSectores().get();
    // The automatic transfers of the step's scenarios stop carrying anyone.
    if (ListaTransfers* transfers = mundo.Gestores().GetListaTransfers().get()) {
        for (NodoAnillo* n = transfers->lista.GetPrimero(); n != transfers->lista.GetCabeza();) {
            NodoAnillo* siguiente = n->siguiente;
            Transfer* t = CLista<Transfer*>::Valor(n);
            if (t && t->automatico && Contiene(d->escenarios, mundo.GetEscenarioDePoligono(t->poligonoOrigen))) {
                uint32_t bits = 0;
                if (t->automatico & AUTOTRANSFER_PEATONES) bits |= POLIGONO_AUTOTRANSFER_PEATONES;
                if (t->automatico & AUTOTRANSFER_VEHICULOS) bits |= POLIGONO_AUTOTRANSFER_VEHICULOS;
                if (cambios && bits) cambios->QuitaFlagsSector(t->poligonoOrigen, bits);
                transfers->lista.QuitaNodo(n);
                delete t;
            }
            n = siguiente;
        }
    }
    for (DescripcionFachada* f : d->fachadas) f->flags &= ~FACHADA_LEIDA;
    for (PoligonoMapa* p : d->sectores)
        if (cambios) cambios->QuitaFlagsSector(p, POLIGONO_TRANSITABLE);
    for (Bicho* puerta : d->puertas)
        if (puerta && puerta->GetTipoCompor() == TIPO_COMPOR_PUERTA && puerta->GetDatosTipo())
            static_cast<DatosPuerta*>(puerta->GetDatosTipo())->LiberaRetencion();
    delete d;
}

void GestorDestrozosLogicos::OlvidaBicho(const Bicho* bicho)
{
    for (NodoAnillo* n = destrozos.GetPrimero(); n != destrozos.GetCabeza(); n = n->siguiente)
        std::erase(CLista<DestrozoLogico*>::Valor(n)->puertas, bicho);
}

int32_t GestorDestrozosLogicos::GrabaCargaPaso(int32_t direccion, DestrozoLogico& d, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = int32_t(d.escenarios.size());
    uint32_t presente = d.conEscenarios ? 1 : 0;
    if (GrabaCargaValor(direccion, &d.codigo, flujo) || GrabaCargaValor(direccion, &cuenta, flujo) ||
        GrabaCargaValor(direccion, &presente, flujo))
        return 1;
    if (direccion == CARGA) {
        d.conEscenarios = presente != 0;
        if (cuenta < 0 || (!d.conEscenarios && cuenta != 0) || uint64_t(cuenta) > flujo->GetRestantes() / 4) return 1;
        d.escenarios.assign(size_t(cuenta), -1);
    }
    for (int32_t& e : d.escenarios)
        if (GrabaCargaValor(direccion, &e, flujo) || e < -1) return 1;
    return GrabaCargaLista(
               direccion, d.sectores, [&](PoligonoMapa*& p) { return GrabaCargaPoligono(direccion, &p, flujo) || !p; },
               flujo) ||
                   GrabaCargaLista(
                       direccion, d.fachadas,
                       [&](DescripcionFachada*& f) { return GrabaCargaPunteroIndice(direccion, &f, flujo) || !f; },
                       flujo) ||
                   GrabaCargaLista(
                       direccion, d.puertas,
                       [&](Bicho*& b) { return GrabaCargaPunteroBicho(direccion, &b, flujo) || !b; }, flujo)
               ? 1
               : 0;
}
