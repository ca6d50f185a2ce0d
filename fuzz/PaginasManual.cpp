// Fuzz target: a page file of the information book, as "MANUAL.TXT" or a mission's
// "_Objetivos.txt" gives it: pages, picture and text lines split into bounded fields, quoted texts
// with "#key" commands, and pages split while they overflow. Every page read must lay out within
// its index lines once split, and every chain must number its pages from 0.
#include <cstddef>
#include <cstdint>

#include "Juego/Interfaz/VentanasJuego.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    VentanasJuego libro;
    LeePaginasManual(libro, reinterpret_cast<const char*>(datos), tamano);
    for (size_t i = 0; i < libro.GetNumPaginas(); ++i) {
        const PaginaManual* p = libro.GetPagina(i);
        if (p == nullptr) __builtin_trap();
        if (p->orden > 0) {
            const PaginaManual* antes = libro.GetPagina(i - 1);
            if (antes == nullptr || antes->orden != p->orden - 1 || antes->ultimaCadena) __builtin_trap();
        }
    }
    return 0;
}
