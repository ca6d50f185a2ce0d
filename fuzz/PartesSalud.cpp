// Fuzz target: the save records of a character's health part and of a track behaviour, as a
// saved game gives them back. The first byte chooses the record (even: health, odd: track). A
// record that loads must save again and load back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Juego/Bichos/ComporPista.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "GrabaOTrampa.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

template <class T, class F>
std::vector<uint8_t> Graba(T& parte, F graba)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return graba(parte, direccion, flujo); });
}

template <class T, class F>
void Prueba(const uint8_t* datos, size_t tamano, F graba)
{
    T parte;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (graba(parte, CARGA, &lectura) != 0) return;
    const std::vector<uint8_t> primera = Graba(parte, graba);
    T copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (graba(copia, CARGA, &relectura) != 0) __builtin_trap();
    if (Graba(copia, graba) != primera) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    if ((datos[0] & 1) == 0) {
        Prueba<GestorMuerte>(datos + 1, tamano - 1,
                             [](GestorMuerte& g, int32_t d, FlujoGrabaCarga* f) { return g.GrabaCarga(d, f); });
    } else {
        Prueba<ComporPista>(datos + 1, tamano - 1,
                            [](ComporPista& c, int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
    }
    return 0;
}
