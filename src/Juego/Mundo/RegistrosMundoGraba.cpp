// The saved blocks of the world's door registry, ladder-access index and ladder registry: a
// loaded byte (0: nothing more follows), then the lists, bichos by name and polygons by index.
#include <new>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/RegistrosMundo.h"
#include "data/GrabaCarga.h"

namespace {

// The shortest saved bicho reference and polygon reference, to bound a count by what the stream
// still holds.
constexpr uint64_t TAM_MINIMO_BICHO = 4;
constexpr uint64_t TAM_MINIMO_ENTRADA = 8 + 4;

bool CuentaPosible(int32_t cuenta, uint64_t tamanoMinimo, const FlujoGrabaCarga* flujo)
{
    return cuenta >= 0 && uint64_t(cuenta) <= flujo->GetRestantes() / tamanoMinimo;
}

// The count and the bichos of a list; on load the bichos found are appended to the (empty) list,
// names the world does not know are dropped.
int32_t GrabaCargaListaBichos(int32_t direccion, CLista<Bicho*>& lista, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = lista.GetCuenta();
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion == GRABA) {
        for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
            Bicho* b = CLista<Bicho*>::Valor(n);
            if (GrabaCargaBicho(GRABA, &b, flujo) != 0) return 1;
        }
        return 0;
    }
    if (!CuentaPosible(cuenta, TAM_MINIMO_BICHO, flujo)) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        Bicho* b = nullptr;
        if (GrabaCargaBicho(CARGA, &b, flujo) != 0) return 1;
        if (b && !lista.Anade(b)) return 1;
    }
    return 0;
}

// The loaded byte; on load, whether the rest of the block follows.
int32_t GrabaCargaCargado(int32_t direccion, uint8_t& cargado, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &cargado, flujo);
}

}  // namespace

int32_t RegistroPuertas::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) VaciaParaCarga();
    if (GrabaCargaCargado(direccion, cargado, flujo) == 0 &&
        (!cargado || GrabaCargaListaBichos(direccion, puertas, flujo) == 0)) {
        if (direccion == CARGA) ReenlazaTrasCarga();
        return 0;
    }
    if (direccion == CARGA) VaciaParaCarga();
    cargado = 0;
    return 1;
}

int32_t IndiceAccesosEscala::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    auto falla = [&] {
        if (direccion == CARGA) VaciaParaCarga();
        cargado = 0;
        return 1;
    };
    if (direccion == CARGA) VaciaParaCarga();
    if (GrabaCargaCargado(direccion, cargado, flujo) != 0) return falla();
    if (!cargado) return 0;
    int32_t cuenta = entradas.GetCuenta();
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return falla();
    if (direccion == GRABA) {
        for (NodoAnillo* n = entradas.GetPrimero(); n != entradas.GetCabeza(); n = n->siguiente) {
            EntradaAccesosEscala* e = CLista<EntradaAccesosEscala*>::Valor(n);
            if (GrabaCargaPoligono(GRABA, &e->poligono, flujo) != 0 ||
                GrabaCargaListaBichos(GRABA, e->bichos, flujo) != 0)
                return falla();
        }
        return 0;
    }
    if (!CuentaPosible(cuenta, TAM_MINIMO_ENTRADA, flujo)) return falla();
    for (int32_t i = 0; i < cuenta; ++i) {
        auto* e = new (std::nothrow) EntradaAccesosEscala;
        if (!e) return falla();
        // Entries are matched by their polygon: one the map does not hold cannot be kept.
        if (GrabaCargaPoligono(CARGA, &e->poligono, flujo) != 0 || !e->poligono ||
            GrabaCargaListaBichos(CARGA, e->bichos, flujo) != 0 || !entradas.Anade(e)) {
            e->bichos.Vacia();
            delete e;
            return falla();
        }
    }
    return 0;
}

int32_t RegistroEscalas::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) escalas.Vacia();
    if (GrabaCargaCargado(direccion, cargado, flujo) == 0 &&
        (!cargado || GrabaCargaListaBichos(direccion, escalas, flujo) == 0))
        return 0;
    if (direccion == CARGA) escalas.Vacia();
    cargado = 0;
    return 1;
}
