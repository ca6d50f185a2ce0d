#include "Juego/Mundo/TransfersHermanos.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/Mundo.h"
#include "data/NodoDatos.h"

namespace {
constexpr int32_t TAM_NOMBRE = 32;
}

uint8_t TransfersHermanos::Lee(Mundo& mundo, const NodoDatos* nodo)
{
    for (int32_t i = 0; nodo && i < nodo->GetNumHijos(); ++i) {
        const NodoDatos* par = nodo->GetHijoIndice(i);
        if (!par) continue;
        char nombres[2][TAM_NOMBRE] = {};
        for (int32_t k = 0; k < 2; ++k)
            if (const NodoDatos* t = par->GetHijoIndice(k)) t->ValorCadena(nombres[k], TAM_NOMBRE);
        Bicho* a = mundo.BuscaBicho(nombres[0]);
        Bicho* b = mundo.BuscaBicho(nombres[1]);
        if (!a || !b) continue;
        a->RecibeEvento(EVENTO_TRANSFER_HERMANO, b);
        b->RecibeEvento(EVENTO_TRANSFER_HERMANO, a);
    }
    return 1;
}
