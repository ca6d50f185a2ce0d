#include "Juego/Navegacion/PeticionRuta.h"

#include "Juego/Navegacion/GrafoManiobras.h"

#include <new>

int32_t PeticionRuta::Reinicia()
{
    *this = PeticionRuta();
    configurada = 1;
    return 0;
}

namespace {

int32_t CreaIds(std::vector<int32_t>& ids, int32_t n)
{
    if (n < 0) return 1;
    try {
        ids.assign(size_t(n), 0);
    } catch (const std::bad_alloc&) {
        ids.clear();
        return 1;
    }
    return 0;
}

}  // namespace

int32_t PeticionRuta::CreaNodos(int32_t n) { return CreaIds(nodos, n); }

int32_t PeticionRuta::CreaAristas(int32_t n) { return CreaIds(aristas, n); }

NodoManiobras* PeticionRuta::NodoComun(const AristaManiobras* a, const AristaManiobras* b, NodoManiobras** lejosA,
                                       NodoManiobras** lejosB)
{
    if (a == nullptr || b == nullptr) return nullptr;
    struct Par {
        NodoManiobras *comunA, *comunB, *otroA, *otroB;
    };
    const Par pares[] = {{a->nodo0, b->nodo0, a->nodo1, b->nodo1},
                         {a->nodo0, b->nodo1, a->nodo1, b->nodo0},
                         {a->nodo1, b->nodo0, a->nodo0, b->nodo1},
                         {a->nodo1, b->nodo1, a->nodo0, b->nodo0}};
    for (const Par& p : pares) {
        if (p.comunA == nullptr || p.comunA != p.comunB) continue;
        if (lejosA != nullptr) *lejosA = p.otroA;
        if (lejosB != nullptr) *lejosB = p.otroB;
        return p.comunA;
    }
    return nullptr;
}

int32_t PeticionRuta::CalculaNodos()
{
    if (grafo == nullptr || aristas.empty()) return 1;
    const int32_t n = GetNumAristas();
    if (GetNumNodos() != n + 1 && CreaNodos(n + 1) != 0) return 1;
    if (n == 1) {
        const AristaManiobras* a = GetArista(0);
        if (a == nullptr || a->nodo0 == nullptr || a->nodo1 == nullptr) return 1;
        nodos[0] = a->nodo0->id;
        nodos[1] = a->nodo1->id;
        return 0;
    }
    for (int32_t i = 1; i < n; ++i) {
        NodoManiobras *lejosA = nullptr, *lejosB = nullptr;
        const NodoManiobras* comun = NodoComun(GetArista(i - 1), GetArista(i), &lejosA, &lejosB);
        if (comun == nullptr || lejosA == nullptr || lejosB == nullptr) return 1;
        if (i == 1) nodos[0] = lejosA->id;
        nodos[size_t(i)] = comun->id;
        if (i == n - 1) nodos[size_t(n)] = lejosB->id;
    }
    return 0;
}

bool PeticionRuta::IsSinRepeticiones() const
{
    for (size_t i = 1; i + 1 < aristas.size(); ++i)
        if (aristas[i] == aristas[i - 1] || aristas[i] == aristas[i + 1]) return false;
    return true;
}

AristaManiobras* PeticionRuta::GetArista(int32_t i) const
{
    if (grafo == nullptr || i < 0 || i >= GetNumAristas()) return nullptr;
    return grafo->BuscaArista(aristas[size_t(i)]);
}

bool PeticionRuta::IsFueraDeGrupo() const
{
    const AristaManiobras* primera = GetArista(0);
    if (!configurada || primera == nullptr || primera->grupo == -1) return false;
    for (int32_t i = 1; i < GetNumAristas(); ++i) {
        const AristaManiobras* a = GetArista(i);
        if (a == nullptr || a->grupo == -1 || a->grupo != primera->grupo) return true;
    }
    return false;
}
