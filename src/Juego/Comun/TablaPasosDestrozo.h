// What the world's two destruction tables share: steps read from the mission, each applied once by
// its code, and the steps not yet applied saved with the world. A table is a `TablaPasosDestrozo`
// of its own step kind, which gives the step's fields in one routine for both directions
// (`Tabla::GrabaCargaPaso(direccion, paso, flujo)`: 0, or 1 when they cannot be saved or are bad)
// and the least bytes a saved step takes (`Tabla::TAM_MINIMO_PASO`), against which a loaded count
// is checked before anything is made.
#pragma once

#include <cstdint>
#include <new>

#include "base/CLista.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

template <class Tabla, class Paso>
class TablaPasosDestrozo {
public:
    TablaPasosDestrozo() = default;
    ~TablaPasosDestrozo() { Vacia(); }
    TablaPasosDestrozo(const TablaPasosDestrozo&) = delete;
    TablaPasosDestrozo& operator=(const TablaPasosDestrozo&) = delete;

    // Frees every step (`Vacia` also the list's nodes, and clears the loaded mark).
    void Libera() { destrozos.VaciaLiberando(); }
    void Vacia()
    {
        Libera();
        cargado = 0;
    }

    // Saves (non-zero) or loads (0): the loaded byte, and when set the step count and each step.
    // A load first empties the table; a count the bytes cannot hold or a step that fails leaves
    // it empty and not loaded: 1.
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
    {
        if (!guardando) {
            if (Carga(flujo) == 0) return 0;
            Vacia();
            return 1;
        }
        if (GrabaCargaValor(GRABA, &cargado, flujo) != 0) return 1;
        if (cargado != 1) return 0;
        int32_t cuenta = destrozos.GetCuenta();
        if (GrabaCargaValor(GRABA, &cuenta, flujo) != 0) return 1;
        for (NodoAnillo* n = destrozos.GetPrimero(); n != destrozos.GetCabeza(); n = n->siguiente)
            if (Tabla::GrabaCargaPaso(GRABA, *CLista<Paso*>::Valor(n), flujo) != 0) return 1;
        return 0;
    }

    bool IsCargado() const { return cargado != 0; }
    CLista<Paso*>& GetDestrozos() { return destrozos; }

protected:
    uint8_t cargado = 0;
    CLista<Paso*> destrozos;

private:
    int32_t Carga(FlujoGrabaCarga* flujo)
    {
        Vacia();
        uint8_t marca = 0;
        if (GrabaCargaValor(CARGA, &marca, flujo) != 0 || marca > 1) return 1;
        if (marca == 0) return 0;
        int32_t cuenta = 0;
        if (GrabaCargaValor(CARGA, &cuenta, flujo) != 0) return 1;
        if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / Tabla::TAM_MINIMO_PASO) return 1;
        for (int32_t i = 0; i < cuenta; ++i) {
            auto* d = new (std::nothrow) Paso;
            if (!d) return 1;
            if (Tabla::GrabaCargaPaso(CARGA, *d, flujo) != 0 || !destrozos.Anade(d)) {
                delete d;
                return 1;
            }
        }
        cargado = 1;
        return 0;
    }
};
