#include "Juego/Navegacion/PeticionRuta.h"

#include "Juego/Comun/MundoGrabaComun.h"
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

namespace {

// A list of identifiers: its count, a presence word and, when present, the identifiers.
int32_t GrabaIds(int32_t d, std::vector<int32_t>& ids, FlujoGrabaCarga* f)
{
    int32_t cuenta = int32_t(ids.size());
    bool presentes = !ids.empty();
    if (mundo_graba::Cuenta(d, cuenta, 4, f) || mundo_graba::Presencia(d, presentes, f)) return 1;
    if (d == CARGA) {
        if (presentes != (cuenta > 0) || CreaIds(ids, cuenta) != 0) return 1;
    }
    for (int32_t& id : ids)
        if (GrabaCargaValor(d, &id, f)) return 1;
    return 0;
}

int32_t GrabaFloats(int32_t d, float (&v)[3], FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &v[0], f) || GrabaCargaValor(d, &v[1], f) || GrabaCargaValor(d, &v[2], f);
}

}  // namespace

int32_t PeticionRuta::Graba(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) *this = PeticionRuta();
    bool configuradaLeida = configurada != 0;
    if (GrabaCargaValor(d, &configuradaLeida, f)) return 1;
    configurada = configuradaLeida ? 1 : 0;
    if (!configurada) return 0;
    const bool bien = GrabaCargaValor(d, &estado, f) == 0 && GrabaIds(d, aristas, f) == 0 &&
                      GrabaIds(d, nodos, f) == 0 && GrabaCargaValor(d, &escenario, f) == 0 &&
                      GrabaFloats(d, posicionInicio, f) == 0 && GrabaFloats(d, puntoDestino, f) == 0 &&
                      GrabaCargaValor(d, &parametroInicio, f) == 0 && GrabaCargaValor(d, &parametroDestino, f) == 0;
    // The nodes a route passes are one more than its edges: the follower reads them by the edge's
    // index.
    if (bien && (d == GRABA || nodos.size() == (aristas.empty() ? 0 : aristas.size() + 1))) return 0;
    if (d == CARGA) Reinicia();
    return 1;
}
