// Fuzz target: the recorded order input of a developer run.
#include "Main/Arranque/OrdenesPrueba.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    std::vector<EntradaOrdenes> entradas;
    std::string error;
    const bool leido = LeeEntradasOrdenes(texto, entradas, error);
    // A refused file keeps nothing and says which line; a read one has its entries by tick.
    if (leido != error.empty() || (!leido && (!entradas.empty() || error.rfind("line ", 0) != 0))) __builtin_trap();
    for (size_t i = 1; i < entradas.size(); ++i)
        if (entradas[i].tick < entradas[i - 1].tick) __builtin_trap();
    // No world is loaded: every entry is refused, none sent.
    for (const EntradaOrdenes& e : entradas)
        if (EnviaEntradaOrdenes(e, error)) __builtin_trap();
    return 0;
}
