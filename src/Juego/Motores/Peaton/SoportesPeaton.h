// What the pedestrian motor reads and changes of the ladder or hook rope its character is on: the
// three occupant counts (climbing up, climbing down, still on it), the ladder's variant byte and
// its top exit. The ladder and hook behaviours answer once they are installed; until then no
// ladder or rope has data, the counts stay untouched and no ladder has a top exit.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

enum OcupantesSoporte : int32_t {
    OCUPANTES_SUBIENDO = 0,
    OCUPANTES_BAJANDO = 1,
    OCUPANTES_QUIETOS = 2,  // on a ladder: on it; on a rope: hanging
};

// Where a character leaves a ladder at its top.
struct SalidaEscala {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    uint32_t angulo = 0;
};

class ServiciosSoportePeaton {
public:
    virtual ~ServiciosSoportePeaton() = default;
    // One more, or one fewer (never below 0), in a count of a ladder (`gancho` false) or a rope.
    virtual void AnadeOcupante(Bicho* /*soporte*/, bool /*gancho*/, int32_t /*cuenta*/) {}
    virtual void QuitaOcupante(Bicho* /*soporte*/, bool /*gancho*/, int32_t /*cuenta*/) {}
    // Whether the ladder's variant byte asks for the second idle on it.
    virtual bool IsVarianteEscala(Bicho* /*escala*/) { return false; }
    // The ladder's top exit; null when it has none.
    virtual const SalidaEscala* GetSalidaArriba(Bicho* /*escala*/) { return nullptr; }
};

// The installed services; a do-nothing instance while none is installed.
ServiciosSoportePeaton& GetServiciosSoportePeaton();
void SetServiciosSoportePeaton(ServiciosSoportePeaton* servicios);
