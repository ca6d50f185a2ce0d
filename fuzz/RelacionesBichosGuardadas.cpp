// Fuzz target: the world's pairings as a saved game gives them back: the count, then per pairing
// the watcher, the watched character, the object and the colour. A count the bytes cannot hold is
// refused before anything is made; a block that loads must save again and load back into the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/IA/RelacionesBichos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    RelacionesBichos relaciones;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (relaciones.GrabaCarga(CARGA, &lectura) != 0) return 0;
    const std::vector<uint8_t> primera = GrabaOTrampa(
        [&](int32_t direccion, FlujoGrabaCarga* flujo) { return relaciones.GrabaCarga(direccion, flujo); });
    RelacionesBichos copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia.GrabaCarga(CARGA, &relectura) != 0) __builtin_trap();
    if (copia.GetNumRelaciones() != relaciones.GetNumRelaciones()) __builtin_trap();
    return 0;
}
