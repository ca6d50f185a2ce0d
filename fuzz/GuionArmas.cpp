// Fuzz target: the weapon script of a developer run, and the scripted handler driven by it.
#include "Main/Arranque/ArmasPrueba.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    GuionArmas guion;
    guion.enfriamiento = 77;
    std::string error;
    const bool leido = LeeGuionArmas(texto, guion, error);
    // A refused script changes nothing and says which line.
    if (leido != error.empty() || (!leido && (guion.enfriamiento != 77 || error.rfind("line ", 0) != 0)))
        __builtin_trap();
    if (!leido) return 0;
    // A read one drives a timer through its phases, each within 0 to 3, to idle at the end.
    int32_t lineas = 0;
    ArmasPrueba armas(
        guion, [] { return 0; }, [&lineas](const std::string&) { ++lineas; });
    TemporizadorDisparo* t = armas.CreaTemporizador();
    armas.IniciaTemporizador(t, 8);
    int64_t total = 0;
    for (const FaseGuionArmas& f : guion.fases) total += f.ticks;
    for (int64_t i = 0; i <= total && i < 200000; ++i) {
        const int32_t fase = armas.GetFase(t);
        if (fase < 0 || fase > 3) __builtin_trap();
        armas.PasoTemporizador(t);
    }
    if (total < 200000 && armas.GetFase(t) != 0) __builtin_trap();
    armas.DestruyeTemporizador(t);
    return lineas >= 2 ? 0 : (__builtin_trap(), 0);
}
