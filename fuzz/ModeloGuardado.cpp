// Fuzz target: creature model instances read one after another from saved bytes, as a creature's
// record reads its model back from a saved game: the instance's fields, its remap table and name,
// its secondary pose, its pose controller by keyword and its player's position. No animation
// directory is installed, so no player is made; the point is that a damaged record fails
// cleanly, and that every instance that loads saves again and loads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Juego/Animadores/ModeloBicho.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

bool Graba(ModeloBicho* modelo, FlujoEscrituraMemoria& salida)
{
    return GrabaCargaModelo(GRABA, &salida, nullptr, modelo) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > UINT32_MAX) return 0;
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(datos, static_cast<uint32_t>(tamano));
    for (int i = 0; i < 16 && flujo.GetRestantes() > 0; ++i) {
        ModeloBicho* modelo = nullptr;
        if (GrabaCargaModelo(CARGA, &flujo, nullptr, modelo) != 0) {
            if (modelo != nullptr) __builtin_trap();
            break;
        }
        FlujoEscrituraMemoria copia(256, 256);
        if (!Graba(modelo, copia)) __builtin_trap();
        uint32_t n = 0;
        const uint8_t* bytes = copia.GetDatos(n);
        FlujoLecturaMemoria relectura;
        relectura.SetDatos(bytes, n);
        ModeloBicho* otro = nullptr;
        if (GrabaCargaModelo(CARGA, &relectura, nullptr, otro) != 0) __builtin_trap();
        FlujoEscrituraMemoria segunda(256, 256);
        if (!Graba(otro, segunda)) __builtin_trap();
        uint32_t m = 0;
        const uint8_t* otrosBytes = segunda.GetDatos(m);
        if (m != n || std::memcmp(bytes, otrosBytes, n) != 0) __builtin_trap();
        delete modelo;
        delete otro;
    }
    return 0;
}
