// Fuzz target: a mission's door and fence overrides ("MODIF_DAT_POST_INIT") as text, read into the
// list and asked for every name it holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Juego/Mapa/ListaPuertas.h"
#include "data/FicheroDatos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 16)) return 0;
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return 0;
    ListaPuertas lista;
    lista.Lee(fichero.GetRaiz());
    for (int32_t i = 0; i < lista.GetNumPuertas(); ++i) {
        const EntradaPuerta& e = lista.GetPuerta(i);
        if (e.nombre.size() > MAX_NOMBRE_LISTA_PUERTAS) __builtin_trap();
        if (e.conNombre && (GetFlagPuertaPorNombre(&lista, nullptr, e.nombre.c_str()) & ~127) != 0) __builtin_trap();
        lista.IsVallaElectrificada(e.nombre.c_str());
    }
    return 0;
}
