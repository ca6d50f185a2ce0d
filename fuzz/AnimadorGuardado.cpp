// Fuzz target: animators read one after another from saved bytes, as a bicho's record reads its
// animator back: the fields, the sorting reference, the model, the aspect and the highlight
// player. No world, view or representation library is installed, so an animator that names a
// representation fails, and one without graphics loads; the point is that a damaged record fails
// cleanly, leaving the animator released, and that every animator that loads saves again and
// loads back to the same bytes.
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
    for (int i = 0; i < 8 && flujo.GetRestantes() > 0; ++i) {
        Animador animador;
        if (animador.Serializa(CARGA, &flujo) != 0) {
            if (animador.IsConfigurado() || animador.GetModelo() != nullptr) __builtin_trap();
            break;
        }
        FlujoEscrituraMemoria copia(256, 256);
        if (animador.Serializa(GRABA, &copia) != 0) __builtin_trap();
        uint32_t n = 0;
        const uint8_t* bytes = copia.GetDatos(n);
        FlujoLecturaMemoria relectura;
        relectura.SetDatos(bytes, n);
        Animador otro;
        if (otro.Serializa(CARGA, &relectura) != 0) __builtin_trap();
        FlujoEscrituraMemoria segunda(256, 256);
        if (otro.Serializa(GRABA, &segunda) != 0) __builtin_trap();
        uint32_t m = 0;
        const uint8_t* otrosBytes = segunda.GetDatos(m);
        if (m != n || std::memcmp(bytes, otrosBytes, n) != 0) __builtin_trap();
    }
    return 0;
}
