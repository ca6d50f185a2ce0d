// Whether one edge of a manoeuvre graph may follow another on a route: they must meet at a node
// and go on almost straight through it.
#pragma once

#include <cstdint>

struct AristaManiobras;
struct NodoManiobras;

// True when the two edges share a node (the first match of first-first, first-second,
// second-first, second-second) and edge 1's direction leaving that node outward and edge 2's
// direction entering it from there have a cosine within [0.94, 1.06]; unless `ignoraNodo` is set,
// the node must also differ from edge 1's first node (`extremo` 0) or second node (`extremo` 1).
// False for a missing edge or node, an `extremo` other than 0 or 1, or a node identifier of 0.
bool IsTramoContinuo(const AristaManiobras* arista1, const AristaManiobras* arista2, const NodoManiobras* nodo,
                     int32_t extremo, bool ignoraNodo);
