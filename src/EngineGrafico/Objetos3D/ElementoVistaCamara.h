// A positioned element of a camera view's data (owned by the scenario view).
#pragma once

#include <cstdint>

struct ElementoVistaCamara {
    // Stores the position and the two values and marks the element created. 1.
    int32_t Inicia(const int32_t posicion[3], int32_t valor0, int32_t valor1);

    bool creado = false;
    int32_t posicion[3] = {0, 0, 0};
    int32_t valores[2] = {0, 0};
};
