// Fuzz target: pose controllers read one after another from saved bytes, each as its keyword and
// its record, as a model instance reads its controller back from a saved game. A damaged record
// must fail cleanly; every controller that loads must save again and load back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Juego/Animadores/ControlModelo3d.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > UINT32_MAX) return 0;
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(datos, static_cast<uint32_t>(tamano));
    for (int i = 0; i < 64 && flujo.GetRestantes() > 0; ++i) {
        ControlModelo3d* control = nullptr;
        if (GrabaCargaControlModelo(CARGA, &flujo, control) != 0) {
            if (control != nullptr) __builtin_trap();
            break;
        }
        FlujoEscrituraMemoria copia(64, 64);
        if (GrabaCargaControlModelo(GRABA, &copia, control) != 0) __builtin_trap();
        uint32_t n = 0;
        const uint8_t* bytes = copia.GetDatos(n);
        FlujoLecturaMemoria relectura;
        relectura.SetDatos(bytes, n);
        ControlModelo3d* otro = nullptr;
        if (GrabaCargaControlModelo(CARGA, &relectura, otro) != 0) __builtin_trap();
        FlujoEscrituraMemoria segunda(64, 64);
        if (GrabaCargaControlModelo(GRABA, &segunda, otro) != 0) __builtin_trap();
        uint32_t m = 0;
        const uint8_t* otrosBytes = segunda.GetDatos(m);
        if (m != n || std::memcmp(bytes, otrosBytes, n) != 0) __builtin_trap();
        delete control;
        delete otro;
    }
    return 0;
}
