// The same list with nodes taken one by one from the heap, for collections that must not
// depend on the node pool. Walked with `CIteradorListaSimple`.
#pragma once

#include "base/CLista.h"

template <ValorDeLista T = void*>
class CListaSimple : public CListaDe<T> {
public:
    CListaSimple() : CListaDe<T>(nullptr) {}
};

template <ValorDeLista T = void*>
using CIteradorListaSimple = CIteradorLista<T>;
