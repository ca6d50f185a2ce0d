// Fuzz target: a backpack panel and a character's order queue read back from a saved game. The
// first byte chooses which (even: the queue, odd: the panel); the rest is its saved block. A block
// that fails leaves an empty unbound queue or a released panel without items; one that loads saves
// again to bytes that load to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Juego/Interfaz/ColaOrdenesPersonaje.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/TablasBotones.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

template <class T>
std::vector<uint8_t> Guarda(T& objeto)
{
    FlujoEscrituraMemoria flujo(256, 256);
    if (objeto.Serializa(GRABA, &flujo) != 0) __builtin_trap();
    uint32_t largo = 0;
    const uint8_t* datos = flujo.GetDatos(largo);
    return std::vector<uint8_t>(datos, datos + largo);
}

template <class T>
void CompruebaReguardado(T& objeto)
{
    const std::vector<uint8_t> primera = Guarda(objeto);
    FlujoLecturaMemoria lector;
    lector.SetDatos(primera.data(), uint32_t(primera.size()));
    T otro;
    if (otro.Serializa(CARGA, &lector) != 0) __builtin_trap();
    if (Guarda(otro) != primera) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static const bool llenas = CreaTablaItemsIndividuales() == 0;
    if (!llenas) __builtin_trap();
    if (tamano < 1 || tamano > UINT32_MAX) return 0;
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(datos + 1, static_cast<uint32_t>(tamano - 1));
    if (datos[0] % 2 == 0) {
        ColaOrdenesPersonaje cola;
        if (cola.Serializa(CARGA, &flujo) != 0) {
            if (cola.IsVinculada() || !cola.GetOrdenes().empty() || cola.GetBicho()) __builtin_trap();
            return 0;
        }
        if (std::strlen(cola.GetNombre()) > size_t(ColaOrdenesPersonaje::LARGO_NOMBRE)) __builtin_trap();
        CompruebaReguardado(cola);
    } else {
        SubInterfazMochila panel;
        if (panel.Serializa(CARGA, &flujo) != 0) {
            if (panel.IsConfigurada() || !panel.GetListaItems()->empty() || panel.GetItemActual()) __builtin_trap();
            return 0;
        }
        if (std::strlen(panel.GetNombre()) > size_t(SubInterfaz::LARGO_NOMBRE)) __builtin_trap();
        if (panel.GetIndice() < 0 || panel.GetIndice() > SubInterfaz::MAX_INDICE) __builtin_trap();
        CompruebaReguardado(panel);
    }
    return 0;
}
