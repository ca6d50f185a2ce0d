// Fuzz target: animators read under their class name, as a bicho's record reads them: the name,
// the base record and the class's own block (human, simple, vehicle, fixed weapon, animal). No
// world, view or representation library is installed. A damaged record fails cleanly with no
// animator left, and every animator that loads saves again and loads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Juego/Animadores/Animador.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > UINT32_MAX) return 0;
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(datos, static_cast<uint32_t>(tamano));
    for (int i = 0; i < 4 && flujo.GetRestantes() > 0; ++i) {
        Animador* animador = nullptr;
        if (GrabaCargaAnimador(CARGA, &flujo, animador) != 0) {
            if (animador != nullptr) __builtin_trap();
            break;
        }
        if (animador == nullptr) continue;
        FlujoEscrituraMemoria copia(256, 256);
        if (GrabaCargaAnimador(GRABA, &copia, animador) != 0) __builtin_trap();
        delete animador;
        uint32_t n = 0;
        const uint8_t* bytes = copia.GetDatos(n);
        FlujoLecturaMemoria relectura;
        relectura.SetDatos(bytes, n);
        Animador* otro = nullptr;
        if (GrabaCargaAnimador(CARGA, &relectura, otro) != 0 || otro == nullptr) __builtin_trap();
        FlujoEscrituraMemoria segunda(256, 256);
        if (GrabaCargaAnimador(GRABA, &segunda, otro) != 0) __builtin_trap();
        delete otro;
        uint32_t m = 0;
        const uint8_t* otrosBytes = segunda.GetDatos(m);
        if (m != n || std::memcmp(bytes, otrosBytes, n) != 0) __builtin_trap();
    }
    return 0;
}
