// Which order handler of a non-player character an order type belongs to: walking (1), ladders
// (2), passages (3), postures (4), following and waiting (5), the radio (6), doors and keys (7),
// boarding (8) and acting on something (9); 0 for every other order type.
#pragma once

#include <cstdint>

constexpr int32_t NUM_CATEGORIAS_ORDEN = 348;

// The category of an order type; 0 for a type outside 0 to 347.
int32_t GetCategoriaOrden(int32_t tipoOrden);
