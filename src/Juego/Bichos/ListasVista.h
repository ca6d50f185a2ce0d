// What the watch post needs of a character's vision beyond what a watcher uses: its two words of
// mode bits, its watch byte, and its two seen lists (creatures, and the dummies that name a
// creature), each entry with the position where it was seen. The vision belongs to perception,
// which fills this face at start-up; without it nothing is seen and the words are not kept.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"

class Bicho;
class Dummy;
struct Vista;

// One entry of a seen list: a creature (list 1) or a dummy naming one (list 2), and where.
struct EntradaVista {
    Bicho* bicho = nullptr;
    Dummy* dummy = nullptr;
    PosMundo posicion;
};

class ServiciosListasVista {
public:
    virtual ~ServiciosListasVista() = default;
    // The mode word and the second word set to the values, or (`anade`) the bits added.
    virtual void PonModoVista(Vista*, uint32_t /*modo*/, uint32_t /*segunda*/, bool /*anade*/) {}
    // Switched on (its on bit and its watch byte) or off; both seen lists emptied.
    virtual void EnciendeVista(Vista*, bool /*vigilando*/) {}
    virtual void ApagaVista(Vista*) {}
    virtual void VaciaListasVista(Vista*) {}
    // The entries of seen list 1 or 2, in order; false past the end.
    virtual int32_t GetNumEntradasVista(Vista*, int32_t /*lista*/) { return 0; }
    virtual bool GetEntradaVista(Vista*, int32_t /*lista*/, int32_t /*indice*/, EntradaVista&) { return false; }
};

void PonServiciosListasVista(ServiciosListasVista* servicios);
// The installed services, or a set that does nothing.
ServiciosListasVista& GetServiciosListasVista();
