// Fuzz target: the item buttons of a panel read back from a saved game, as the panel reads them:
// per button its set (a byte: 0 single-character, 1 multiple-selection) and its 32-bit id, then the
// button recreated by id and its own saved fields. A damaged button fails cleanly and stays
// uninitialised; a button that loads saves again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Juego/Interfaz/TablasBotones.h"
#include "Juego/Ordenes/TablaItems.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

template <class B>
void CompruebaReguardado(B& boton)
{
    FlujoEscrituraMemoria copia(128, 128);
    if (boton.Serializa(GRABA, &copia) != 0) __builtin_trap();
    uint32_t largo = 0;
    const uint8_t* datos = copia.GetDatos(largo);
    FlujoLecturaMemoria lector;
    lector.SetDatos(datos, largo);
    FlujoEscrituraMemoria otra(128, 128);
    if (boton.Serializa(CARGA, &lector) != 0 || boton.Serializa(GRABA, &otra) != 0) __builtin_trap();
    uint32_t largoOtra = 0;
    const uint8_t* datosOtra = otra.GetDatos(largoOtra);
    if (largoOtra != largo || std::memcmp(datos, datosOtra, largo) != 0) __builtin_trap();
    if (std::strlen(boton.GetNombre()) >= LARGO_NOMBRE_ITEM) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    // The button tables, filled once as the start-up fills them.
    static const bool llenas = CreaTablaItemsIndividuales() == 0 && CreaTablaItemsMultiples() == 0;
    if (!llenas) __builtin_trap();
    if (tamano > UINT32_MAX) return 0;
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(datos, static_cast<uint32_t>(tamano));
    for (int i = 0; i < 32 && flujo.GetRestantes() > 0; ++i) {
        uint8_t conjunto = 0;
        int32_t id = 0;
        if (GrabaCargaValor(CARGA, &conjunto, &flujo) != 0 || GrabaCargaValor(CARGA, &id, &flujo) != 0) break;
        if (conjunto == 0) {
            std::unique_ptr<BotonItem> boton = CreaItemIndividualPorClave(id);
            if (!boton) break;
            if (boton->Serializa(CARGA, &flujo) != 0) {
                if (boton->IsInicializada() || boton->IsActivo()) __builtin_trap();
                break;
            }
            CompruebaReguardado(*boton);
        } else {
            std::unique_ptr<BotonItemMultiple> boton = CreaItemPorClave(id);
            if (!boton) break;
            if (boton->Carga(&flujo, nullptr) != 0) {
                if (boton->IsInicializada() || boton->IsActivo()) __builtin_trap();
                break;
            }
            CompruebaReguardado(*boton);
        }
    }
    return 0;
}
