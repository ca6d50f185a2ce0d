#include "Juego/Navegacion/GrafoRailes.h"

#include <new>
#include <vector>

bool NodoGrafoRailes::IsSoloManiobras() const
{
    for (uint32_t i = 0; i < numAristas; ++i) {
        if (aristas[i] != nullptr && !aristas[i]->maniobras) {
            return false;
        }
    }
    return true;
}

void AristaGrafoRailes::MarcaVisita(int32_t lado)
{
    if (nodoA != nullptr && nodoA->grafo != nullptr && (lado == 0 || lado == 1)) {
        visita[lado] = nodoA->grafo->visita;
    }
}

bool AristaGrafoRailes::IsVisitada(int32_t lado) const
{
    return nodoA != nullptr && nodoA->grafo != nullptr && (lado == 0 || lado == 1) &&
           visita[lado] == nodoA->grafo->visita;
}

void GrafoRailes::Reinicia()
{
    nodos.reset();
    aristas.reset();
    numNodos = numAristas = 0;
    escenario = -1;
    escenarioDado = 0;
    preparado = 1;
    visita = 1;
}

int32_t GrafoRailes::Reserva(uint32_t n, uint32_t a)
{
    nodos.reset(n > 0 ? new (std::nothrow) NodoGrafoRailes[n] : nullptr);
    aristas.reset(a > 0 ? new (std::nothrow) AristaGrafoRailes[a] : nullptr);
    if ((n > 0 && !nodos) || (a > 0 && !aristas)) {
        nodos.reset();
        aristas.reset();
        numNodos = numAristas = 0;
        return 1;
    }
    numNodos = n;
    numAristas = a;
    for (uint32_t i = 0; i < n; ++i) {
        nodos[i].grafo = this;
    }
    return 0;
}

void GrafoRailes::SetEscenario(int32_t numero)
{
    escenario = numero;
    escenarioDado = 1;
}

void GrafoRailes::SiguienteVisita()
{
    if (visita != 0xFFFFFFFFu) {
        ++visita;
        return;
    }
    visita = 1;
    for (uint32_t i = 0; i < numAristas; ++i) {
        aristas[i].visita[0] = aristas[i].visita[1] = 0;
    }
}

void GrafoRailes::NumeraGrupos()
{
    if (!preparado) {
        return;
    }
    SiguienteVisita();
    int32_t grupo = 0;
    for (uint32_t i = 0; i < numAristas; ++i) {
        AristaGrafoRailes& a = aristas[i];
        if (a.maniobras && !a.IsVisitada(1) && !a.IsVisitada(0) && a.nodoA != nullptr) {
            InundaGrupo(&a, grupo);
            ++grupo;
        }
    }
}

void GrafoRailes::InundaGrupo(AristaGrafoRailes* arista, int32_t grupo)
{
    // Depth first with a stack of its own, so that a long chain of edges cannot exhaust the
    // program's stack; every edge is marked before its neighbours are looked at, so each edge is
    // taken at most once and the walk ends.
    if (arista == nullptr || !arista->maniobras || grupo == -1 || arista->nodoA == nullptr) {
        return;
    }
    std::vector<AristaGrafoRailes*> pendientes{arista};
    while (!pendientes.empty()) {
        AristaGrafoRailes* a = pendientes.back();
        pendientes.pop_back();
        if (a != arista && a->IsVisitada(1) && a->IsVisitada(0)) {
            continue;
        }
        a->grupo = grupo;
        a->MarcaVisita(1);
        a->MarcaVisita(0);
        NodoGrafoRailes* extremos[2] = {a->nodoA, a->nodoB};
        // Pushed in reverse so that end A's edges, in array order, are taken first.
        for (int32_t e = 1; e >= 0; --e) {
            NodoGrafoRailes* nodo = extremos[e];
            if (nodo == nullptr || !nodo->IsSoloManiobras()) {
                continue;
            }
            for (uint32_t k = nodo->numAristas; k-- > 0;) {
                AristaGrafoRailes* otra = nodo->aristas[k];
                if (otra != nullptr && otra != a && otra->maniobras && otra->nodoA != nullptr && !otra->IsVisitada(1) &&
                    !otra->IsVisitada(0)) {
                    pendientes.push_back(otra);
                }
            }
        }
    }
}

AristaGrafoRailes* GrafoRailes::BuscaArista(int32_t clave)
{
    for (uint32_t i = 0; i < numAristas; ++i) {
        if (aristas[i].clave == clave) {
            return &aristas[i];
        }
    }
    return nullptr;
}

NodoGrafoRailes* GrafoRailes::BuscaNodo(int32_t id)
{
    for (uint32_t i = 0; i < numNodos; ++i) {
        if (nodos[i].id == id) {
            return &nodos[i];
        }
    }
    return nullptr;
}

void GrafoRailes::AnadeClaveLista(int32_t clave)
{
    AristaGrafoRailes* a = BuscaArista(clave);
    if (a == nullptr || !a->sinListar) {
        return;
    }
    // Refused while an iterator is attached or when no node can be had: the flag stays set.
    if (clavesListadas.Anade(clave)) {
        a->sinListar = 0;
    }
}

void GrafoRailes::QuitaClaveLista(int32_t clave)
{
    AristaGrafoRailes* a = BuscaArista(clave);
    if (a == nullptr || a->sinListar || clavesListadas.GetIteradores() > 0) {
        return;
    }
    NodoAnillo* nodo = clavesListadas.BuscaValor(clave);
    if (nodo != nullptr && clavesListadas.QuitaNodo(nodo)) {
        a->sinListar = 1;
    }
}

bool GrafoRailes::ComparteExtremo(int32_t clave1, int32_t clave2)
{
    AristaGrafoRailes* e1 = BuscaArista(clave1);
    AristaGrafoRailes* e2 = BuscaArista(clave2);
    if (e1 == nullptr || e2 == nullptr) {
        return false;
    }
    auto iguales = [](NodoGrafoRailes* n1, int32_t id1, NodoGrafoRailes* n2, int32_t id2) {
        return n1 == n2 && id1 == id2;
    };
    return iguales(e1->nodoB, e1->idB, e2->nodoA, e2->idA) || iguales(e1->nodoB, e1->idB, e2->nodoB, e2->idB) ||
           iguales(e1->nodoA, e1->idA, e2->nodoA, e2->idA) || iguales(e1->nodoA, e1->idA, e2->nodoB, e2->idB);
}

bool GrafoRailes::SonAdyacentes(int32_t id1, int32_t id2)
{
    NodoGrafoRailes* n1 = BuscaNodo(id1);
    NodoGrafoRailes* n2 = BuscaNodo(id2);
    if (n1 == nullptr || n2 == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < n1->numAristas; ++i) {
        const AristaGrafoRailes* a = n1->aristas[i];
        if (a != nullptr && (a->nodoA == n2 || a->nodoB == n2)) {
            return true;
        }
    }
    return false;
}
