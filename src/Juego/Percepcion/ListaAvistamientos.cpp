#include "Juego/Percepcion/ListaAvistamientos.h"

#include <new>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {
// The fewest bytes a saved sighting takes: two empty names, its byte and its ticks.
constexpr uint32_t BYTES_MINIMOS_AVISTAMIENTO = 4 + 4 + 1 + 4;
}  // namespace

bool ListaAvistamientos::Informa(Bicho* vigilante, Bicho* visto, bool porDummy)
{
    if (vigilante == nullptr || visto == nullptr) return false;
    for (Avistamiento& a : avistamientos)
        if (a.vigilante == vigilante && a.visto == visto) {
            a.informado = true;
            a.porDummy = porDummy ? 1 : 0;
            return true;
        }
    try {
        avistamientos.push_back({vigilante, visto, uint8_t(porDummy ? 1 : 0), 0, true});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void ListaAvistamientos::Actualiza()
{
    size_t quedan = 0;
    for (Avistamiento& a : avistamientos) {
        if (!a.informado) continue;
        a.informado = false;
        ++a.ticks;
        avistamientos[quedan++] = a;
    }
    avistamientos.resize(quedan);
}

bool ListaAvistamientos::Ve(const Bicho* vigilante, const Bicho* visto) const
{
    for (const Avistamiento& a : avistamientos)
        if (a.vigilante == vigilante && a.visto == visto) return true;
    return false;
}

int32_t ListaAvistamientos::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    auto falla = [&] {
        if (direccion == CARGA) avistamientos.clear();
        return 1;
    };
    if (direccion == CARGA) avistamientos.clear();
    int32_t cuenta = int32_t(avistamientos.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return falla();
    if (direccion == CARGA) {
        if (cuenta < 0 || uint64_t(cuenta) * BYTES_MINIMOS_AVISTAMIENTO > flujo->GetRestantes()) return falla();
        try {
            avistamientos.resize(size_t(cuenta));
        } catch (const std::bad_alloc&) {
            return falla();
        }
    }
    for (Avistamiento& a : avistamientos) {
        if (GrabaCargaBicho(direccion, &a.vigilante, flujo) != 0 || GrabaCargaBicho(direccion, &a.visto, flujo) != 0 ||
            GrabaCargaValor(direccion, &a.porDummy, flujo) != 0 || GrabaCargaValor(direccion, &a.ticks, flujo) != 0)
            return falla();
        if (direccion == CARGA && (a.vigilante == nullptr || a.visto == nullptr || a.porDummy > 1)) return falla();
    }
    return 0;
}
