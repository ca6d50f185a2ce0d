// Fuzz target: the name lists of a graphic destruction entry in a saved world. A block that
// loads must save into bytes that load back and save the same; every name ends within its field.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "GrabaOTrampa.h"
#include "Juego/Percepcion/DestrozoGrafico.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    DestrozoGrafico d;
    auto rutina = [&d](int32_t direccion, FlujoGrabaCarga* flujo) { return d.GrabaCargaListas(direccion, flujo); };
    if (CargaDeBytes(rutina, datos, uint32_t(tamano)) != 0) return 0;
    for (CLista<char*>* lista : {&d.GetBloquesActivables(), &d.GetBloquesDesactivables()})
        for (NodoAnillo* n = lista->GetPrimero(); n != lista->GetCabeza(); n = n->siguiente)
            if (std::memchr(CLista<char*>::Valor(n), 0, TAM_NOMBRE_BLOQUE) == nullptr) __builtin_trap();
    const std::vector<uint8_t> bloque = GrabaOTrampa(rutina);
    DestrozoGrafico otro;
    auto otra = [&otro](int32_t direccion, FlujoGrabaCarga* flujo) { return otro.GrabaCargaListas(direccion, flujo); };
    if (CargaDeBytes(otra, bloque.data(), uint32_t(bloque.size())) != 0) __builtin_trap();
    if (GrabaOTrampa(otra) != bloque) __builtin_trap();
    return 0;
}
