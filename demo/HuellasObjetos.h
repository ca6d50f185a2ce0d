// The backpack footprints of the demo's items, by their backpack picture (an item graphic class):
// the item macros (DemoObjetos.cpp) give their items these footprints, the items the mission's
// squad carries (DemoMundo.cpp) are written with the same, and the inventory's item pictures
// (DemoInventario.cpp) are as large, so that a picture covers the cells its item takes. A class
// not listed takes one cell.
#pragma once

#include <cstring>

namespace demo {

struct HuellaObjeto {
    const char* grafico;
    int ancho, alto;  // cells
};

inline constexpr HuellaObjeto HUELLAS_OBJETOS[] = {
    {"CESCALASABANAS", 1, 2},
    {"CMINACONTRACARRO", 2, 2},
    {"CRIFLEFA", 1, 4},
    {"CRIFLEFJ", 1, 4},
    {"CRIFLEAL", 1, 4},
    {"CRIFLEJAPO", 1, 4},
    {"CRIFLE", 1, 4},
    {"CMETRALL", 1, 3},
    {"CARPON", 1, 3},
    {"CBAZOKA", 1, 4},
    {"CCARGAB", 1, 2},
    {"CCEPO", 2, 1},
    {"CPALA", 1, 3},
    {"CTENAZAS", 1, 2},
    // The suits: uniforms, the cold suit and Mirelda's dress.
    {"CUNIFORME", 2, 2},
    {"CUCABO", 2, 2},
    {"CUOFIC", 2, 2},
    {"CUFUSI", 2, 2},
    {"CUFRAN", 2, 2},
    {"CUSOLDSS", 2, 2},
    {"CTRAJENIEVEALIADO", 2, 2},
    {"CVESTIDOMIRELDA", 2, 2},
};

inline void GetHuellaGrafico(const char* grafico, int& ancho, int& alto)
{
    ancho = alto = 1;
    for (const HuellaObjeto& h : HUELLAS_OBJETOS)
        if (grafico != nullptr && std::strcmp(h.grafico, grafico) == 0) {
            ancho = h.ancho;
            alto = h.alto;
            return;
        }
}

}  // namespace demo
