#include "EngineGrafico/Raster/GEOrdenCapa.h"

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEVistaObjeto.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

void MarcaInicio(const GEObjetoGrafico& o, int32_t vista)
{
    if (GEVistaObjeto* r = o.GetVista(vista)) r->inicio = 1;
}

// The first node of a group whose object overlaps o; null when none does.
NodoDibujo* BuscaSolapado(NodoDibujo* grupo, const GEObjetoGrafico& o, int32_t vista)
{
    for (NodoDibujo* k = grupo; k != nullptr; k = k->siguiente)
        if (IsObjetosSolapados(*k->objeto, o, vista)) return k;
    return nullptr;
}

int32_t ComparaNodos(const NodoDibujo& s, const NodoDibujo& t, int32_t vista)
{
    const GEVistaObjeto* rs = s.objeto->GetVista(vista);
    const GEVistaObjeto* rt = t.objeto->GetVista(vista);
    return rs && rt ? GEVistaObjeto::Compara(*rs, *rt) : 0;
}

// Links nodes in the given order into one group headed by the first.
void Reenlaza(NodoDibujo* const* nodos, int32_t n, NodoDibujo* siguienteGrupo, NodoDibujo*& grupo)
{
    for (int32_t i = 0; i + 1 < n; ++i) nodos[i]->siguiente = nodos[i + 1];
    nodos[n - 1]->siguiente = nullptr;
    nodos[0]->cola = nodos[n - 1];
    nodos[0]->siguienteGrupo = siguienteGrupo;
    grupo = nodos[0];
}

}  // namespace

bool IsObjetosSolapados(const GEObjetoGrafico& a, const GEObjetoGrafico& b, int32_t vista)
{
    if ((a.flags & GEObjetoGrafico::EFECTO) && (b.flags & GEObjetoGrafico::EFECTO)) return false;
    const GEVistaObjeto* ra = a.GetVista(vista);
    const GEVistaObjeto* rb = b.GetVista(vista);
    if (ra == nullptr || rb == nullptr || !IsRectsSolapados(ra->rect, rb->rect)) return false;
    if (ra->GetTipo() == GEVistaObjeto::TIPO_PUNTO && rb->GetTipo() == GEVistaObjeto::TIPO_PUNTO) return true;
    return IsPoligonosSolapados(ra->contorno, rb->contorno);
}

void InsertaNodoDibujo(NodoDibujo* nodo, NodoDibujo*& grupos, int32_t vista)
{
    const GEObjetoGrafico& o = *nodo->objeto;
    nodo->siguiente = nullptr;
    nodo->cola = nodo;
    NodoDibujo* previo = nullptr;  // the group before the one found
    NodoDibujo* grupo = grupos;
    NodoDibujo* solapado = nullptr;
    for (; grupo != nullptr; previo = grupo, grupo = grupo->siguienteGrupo)
        if ((solapado = BuscaSolapado(grupo, o, vista)) != nullptr) break;
    if (solapado == nullptr) {
        nodo->siguienteGrupo = grupos;
        grupos = nodo;
        return;
    }
    MarcaInicio(o, vista);
    MarcaInicio(*solapado->objeto, vista);

    // The node heads the group it joins.
    nodo->siguiente = grupo;
    nodo->cola = grupo->cola;
    nodo->siguienteGrupo = grupo->siguienteGrupo;
    grupo->cola = nullptr;
    grupo->siguienteGrupo = nullptr;
    (previo ? previo->siguienteGrupo : grupos) = nodo;

    // Every later group it overlaps too joins right after it.
    NodoDibujo* anterior = nodo;
    for (NodoDibujo* h = nodo->siguienteGrupo; h != nullptr;) {
        NodoDibujo* siguiente = h->siguienteGrupo;
        NodoDibujo* t = BuscaSolapado(h, o, vista);
        if (t == nullptr) {
            anterior = h;
            h = siguiente;
            continue;
        }
        MarcaInicio(*t->objeto, vista);
        h->cola->siguiente = nodo->siguiente;
        if (nodo->cola == nodo) nodo->cola = h->cola;
        nodo->siguiente = h;
        h->cola = nullptr;
        h->siguienteGrupo = nullptr;
        anterior->siguienteGrupo = siguiente;
        h = siguiente;
    }
}

void OrdenaGrupoDibujo(NodoDibujo*& grupo, int32_t vista)
{
    NodoDibujo* nodos[MAX_GRUPO_TOPOLOGICO];
    int32_t n = 0;
    for (NodoDibujo* k = grupo; k != nullptr; k = k->siguiente, ++n) {
        k->indice = n;
        k->antes = 0;
        k->pendientes = 0;
        if (n < MAX_GRUPO_TOPOLOGICO) nodos[n] = k;
    }
    if (n > MAX_GRUPO_TOPOLOGICO) {
        OrdenaGrupoDibujoLargo(grupo, vista);
        return;
    }
    if (n == 0) return;
    NodoDibujo* const siguienteGrupo = grupo->siguienteGrupo;
    for (int32_t s = 0; s < n; ++s)
        for (int32_t t = s + 1; t < n; ++t) {
            if (!IsObjetosSolapados(*nodos[s]->objeto, *nodos[t]->objeto, vista)) continue;
            const int32_t c = ComparaNodos(*nodos[s], *nodos[t], vista);
            if (c < 0) {
                ++nodos[t]->pendientes;
                nodos[t]->antes |= 1u << s;
            } else if (c > 0) {
                ++nodos[s]->pendientes;
                nodos[s]->antes |= 1u << t;
            }
        }
    // Take the least-constrained node each time (the first of equals), so that a cycle is broken
    // there instead of stopping the sort.
    NodoDibujo* orden[MAX_GRUPO_TOPOLOGICO];
    uint32_t tomados = 0;
    for (int32_t paso = 0; paso < n; ++paso) {
        int32_t elegido = -1;
        for (int32_t i = 0; i < n; ++i)
            if (!(tomados & (1u << i)) && (elegido < 0 || nodos[i]->pendientes < nodos[elegido]->pendientes))
                elegido = i;
        tomados |= 1u << elegido;
        for (int32_t i = 0; i < n; ++i)
            if (!(tomados & (1u << i)) && (nodos[i]->antes & (1u << elegido))) --nodos[i]->pendientes;
        orden[paso] = nodos[elegido];
    }
    Reenlaza(orden, n, siguienteGrupo, grupo);
}

namespace {

// Whether every pair of a group compares as two points by depth alone: all are point records
// with the same starting score, none forced in front or behind, no depth unordered (NaN), and no
// point's top below another's base (so no plane decides). Then the first of a pair is drawn
// first exactly when its y is not below the other's, and a node's score sums, over the others,
// +1 for each one it follows and -1 for each one it precedes in the order "y falling, equal y in
// list order": the scores are that order's positions, twice over and shifted, and the scoring
// sort gives that order.
bool IsGrupoDePuntosPorProfundidad(const std::vector<NodoDibujo*>& nodos,
                                   const std::vector<const GEVistaObjeto*>& registros)
{
    float alturaMinima = INFINITY, baseMaxima = -INFINITY;
    for (size_t i = 0; i < nodos.size(); ++i) {
        const GEVistaObjeto* r = registros[i];
        if (r == nullptr || r->GetTipo() != GEVistaObjeto::TIPO_PUNTO ||
            (r->flags & (GEVistaObjeto::MASCARA_FORZADO | GEVistaObjeto::PLANO_GENERAL)) != 0 ||
            !(r->punto[1] == r->punto[1]) || nodos[i]->puntuacion != nodos[0]->puntuacion)
            return false;
        // A NaN height or base decides nothing, as in the comparison.
        if (r->GetAlturaPlano() < alturaMinima) alturaMinima = r->GetAlturaPlano();
        if (r->punto[2] > baseMaxima) baseMaxima = r->punto[2];
    }
    return alturaMinima >= baseMaxima;
}

}  // namespace

void OrdenaGrupoDibujoLargo(NodoDibujo*& grupo, int32_t vista)
{
    if (grupo == nullptr) return;
    NodoDibujo* const siguienteGrupo = grupo->siguienteGrupo;
    // Every pair is compared, so the records are looked up once. (Kept from sort to sort: the
    // sorting runs on the main thread only.)
    static std::vector<NodoDibujo*> nodos;
    static std::vector<const GEVistaObjeto*> registros;
    nodos.clear();
    registros.clear();
    for (NodoDibujo* k = grupo; k != nullptr; k = k->siguiente) {
        nodos.push_back(k);
        registros.push_back(k->objeto->GetVista(vista));
    }
    const size_t n = nodos.size();
    if (IsGrupoDePuntosPorProfundidad(nodos, registros)) {
        // The same order and scores without comparing every pair.
        std::stable_sort(nodos.begin(), nodos.end(), [vista](const NodoDibujo* a, const NodoDibujo* b) {
            return a->objeto->GetVista(vista)->punto[1] > b->objeto->GetVista(vista)->punto[1];
        });
        for (size_t i = 0; i < n; ++i) nodos[i]->puntuacion += 2 * int32_t(i) - int32_t(n - 1);
        Reenlaza(nodos.data(), int32_t(n), siguienteGrupo, grupo);
        return;
    }
    for (size_t s = 0; s < n; ++s) {
        const GEVistaObjeto* rs = registros[s];
        if (rs == nullptr) continue;
        int32_t puntuacion = 0;
        for (size_t t = s + 1; t < n; ++t) {
            if (registros[t] == nullptr) continue;
            const int32_t c = GEVistaObjeto::Compara(*rs, *registros[t]);
            puntuacion += c;
            nodos[t]->puntuacion -= c;
        }
        nodos[s]->puntuacion += puntuacion;
    }
    std::stable_sort(nodos.begin(), nodos.end(),
                     [](const NodoDibujo* a, const NodoDibujo* b) { return a->puntuacion < b->puntuacion; });
    Reenlaza(nodos.data(), int32_t(n), siguienteGrupo, grupo);
}

void OrdenaGruposDibujo(NodoDibujo*& grupos, int32_t vista)
{
    NodoDibujo* cabeza = nullptr;
    NodoDibujo* ultimo = nullptr;
    for (NodoDibujo* g = grupos; g != nullptr;) {
        NodoDibujo* siguiente = g->siguienteGrupo;
        OrdenaGrupoDibujo(g, vista);
        if (cabeza == nullptr)
            cabeza = g;
        else
            ultimo->siguiente = g;
        ultimo = g->cola;
        g = siguiente;
    }
    grupos = cabeza;
}

void ReservaNodosDibujo::Vacia()
{
    usados = 0;
    descartados = 0;
}

NodoDibujo* ReservaNodosDibujo::Toma(GEObjetoGrafico* objeto)
{
    if (usados == GetCapacidad()) {
        std::unique_ptr<NodoDibujo[]> bloque(new (std::nothrow) NodoDibujo[TAM_BLOQUE]);
        if (!bloque) {
            ++descartados;
            return nullptr;
        }
        bloques.push_back(std::move(bloque));
    }
    NodoDibujo* nodo = &bloques[usados / TAM_BLOQUE][usados % TAM_BLOQUE];
    ++usados;
    *nodo = NodoDibujo{};
    nodo->objeto = objeto;
    nodo->cola = nodo;
    return nodo;
}

NodoDibujo* OrdenaCapa(ReservaNodosDibujo& reserva, GEObjetoGrafico* const* objetos, uint32_t n, int32_t vista,
                       const ContextoVista& contexto, const GERect* rectVista)
{
    reserva.Vacia();
    NodoDibujo* grupos = nullptr;
    for (uint32_t i = 0; i < n; ++i) {
        GEObjetoGrafico* o = objetos[i];
        if (o == nullptr || o->IsOculto() || o->ProyectaEnVista(vista, contexto, rectVista) != 0) continue;
        NodoDibujo* nodo = reserva.Toma(o);
        if (nodo != nullptr) InsertaNodoDibujo(nodo, grupos, vista);
    }
    OrdenaGruposDibujo(grupos, vista);
    return grupos;
}
