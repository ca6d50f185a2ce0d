// The field routines of a save block, chained: after the first failure every later call does
// nothing, so a block reads as one sequence with one failure check at its end. A block's own kinds
// of field are added by a class that derives from this one, naming itself as `Propia`, so that
// every routine of the chain answers that class and the calls keep chaining.
#pragma once

#include <cstdint>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

template <class Propia>
class CadenaCampos {
public:
    CadenaCampos(int32_t direccion, FlujoGrabaCarga* flujo) : d(direccion), f(flujo) {}

    template <typename... T>
    Propia& V(T&... campos)
    {
        fallo = fallo || (GrabaCargaValor(d, &campos, f) || ...);
        return Yo();
    }
    Propia& B(Bicho*& bicho)
    {
        fallo = fallo || GrabaCargaBicho(d, &bicho, f) != 0;
        return Yo();
    }
    Propia& Vec(Vector3D& v)
    {
        fallo = fallo || GrabaCargaVector(d, &v, f) != 0;
        return Yo();
    }
    Propia& Falla(bool condicion)
    {
        fallo = fallo || condicion;
        return Yo();
    }

    int32_t d;
    FlujoGrabaCarga* f;
    bool fallo = false;

protected:
    Propia& Yo() { return static_cast<Propia&>(*this); }
};
