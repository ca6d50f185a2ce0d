// Fuzz target: the test fences' file of a developer run, and the fences made from it.
#include "Main/Arranque/AlambradasPrueba.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    std::vector<AlambradaGuion> alambradas(1);
    std::string error;
    const bool leido = LeeGuionAlambradas(texto, alambradas, error);
    // A refused file changes nothing and says which line.
    if (leido != error.empty() || (!leido && (alambradas.size() != 1 || error.rfind("line ", 0) != 0)))
        __builtin_trap();
    if (!leido) return 0;
    for (const AlambradaGuion& a : alambradas)
        if (a.nombre.empty() || a.nombre.size() > 20 || a.esperas.size() > 16) __builtin_trap();
    // The fences made from it answer for no bicho and take an event for none without harm.
    AlambradasPrueba prueba(
        alambradas, [] { return 0; }, [](const std::string&) {});
    int32_t uno = 1;
    prueba.AvisaAlambrada(nullptr, EVENTO_ALAMBRADA_OCUPADA, &uno);
    if (prueba.IsAlambrada(nullptr) || prueba.IsOcupada(nullptr) || prueba.BuscaUltimaEsperaLibre(nullptr))
        __builtin_trap();
    return 0;
}
