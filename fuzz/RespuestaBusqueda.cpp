// Fuzz target: a host's answer to a network search, as any datagram on the local network may be.
// It must be refused or read whole; an answer read must encode back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Red.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    // The identifier the seeds carry.
    const plataforma::IdentificadorRed programa = {'b', 'r', 'd', 'l', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    uint16_t puerto = 0;
    plataforma::DescripcionSesion d;
    if (!plataforma::DecodificaRespuestaBusqueda(datos, tamano, programa, puerto, d)) return 0;
    if (plataforma::CodificaRespuestaBusqueda(programa, puerto, d) != std::vector<uint8_t>(datos, datos + tamano))
        __builtin_trap();
    return 0;
}
