// The uniform keys and their names. A uniform's name is also the name of the item macro that
// makes one.
#pragma once

#include <cstdint>

constexpr int32_t UNIFORME_NINGUNO = 38;
constexpr int32_t NUM_UNIFORMES = 37;

struct EntradaUniforme {
    int32_t clave;
    char nombre[32];
};

class TablaUniformes {
public:
    // The key of the first record with exactly that name (case counts); 38 when none.
    static int32_t GetClave(const char* nombre);
    // The name of the first record with that key; null when none.
    static const char* GetNombre(int32_t clave);
    // The records in their order, closed by {38, ""}.
    static const EntradaUniforme* GetEntradas();
};
