#include "Juego/Navegacion/TramoContinuo.h"

#include "Juego/Navegacion/GrafoManiobras.h"

#include <cmath>

bool IsTramoContinuo(const AristaManiobras* arista1, const AristaManiobras* arista2, const NodoManiobras* nodo,
                     int32_t extremo, bool ignoraNodo)
{
    if (arista1 == nullptr || arista2 == nullptr || nodo == nullptr || (extremo != 0 && extremo != 1)) return false;
    const int32_t a0 = arista1->idNodo0, a1 = arista1->idNodo1;
    const int32_t b0 = arista2->idNodo0, b1 = arista2->idNodo1;
    if (a0 == 0 || a1 == 0 || b0 == 0 || b1 == 0) return false;
    bool comunEsPrimero1 = false, comunEsPrimero2 = false;
    if (a0 == b0) {
        comunEsPrimero1 = comunEsPrimero2 = true;
    } else if (a0 == b1) {
        comunEsPrimero1 = true;
    } else if (a1 == b0) {
        comunEsPrimero2 = true;
    } else if (a1 != b1) {
        return false;
    }
    // Edge 1 leaving the common node outward, edge 2 entering itself from it.
    const float d1x = comunEsPrimero1 ? -arista1->r1[0] : arista1->r4[0];
    const float d1y = comunEsPrimero1 ? -arista1->r1[1] : arista1->r4[1];
    const float d2x = comunEsPrimero2 ? arista2->r1[0] : -arista2->r4[0];
    const float d2y = comunEsPrimero2 ? arista2->r1[1] : -arista2->r4[1];
    const float c = (d1x * d2x + d1y * d2y) / (std::sqrt(d2x * d2x + d2y * d2y) * std::sqrt(d1x * d1x + d1y * d1y));
    if (c > 1.06f || c < 0.94f) return false;
    if (ignoraNodo) return true;
    return nodo->id != (extremo == 0 ? a0 : a1);
}
