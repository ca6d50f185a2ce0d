#pragma once
// Base of every save and load stream. A class saves and loads with one serialise operation that
// takes the direction (1 saves, 0 loads) and a stream, and calls one field routine per field
// (GrabaCarga.h); the routine writes or reads through this interface.
#include <cstdint>

class FlujoGrabaCarga {
public:
    FlujoGrabaCarga() = default;
    FlujoGrabaCarga(const FlujoGrabaCarga&) = delete;
    FlujoGrabaCarga& operator=(const FlujoGrabaCarga&) = delete;
    virtual ~FlujoGrabaCarga() = default;

    // Copies up to `n` next bytes into `destino` and advances; answers how many it copied. A
    // reader that runs out copies fewer and leaves the rest of the destination as it was.
    virtual uint32_t Lee(void* destino, uint32_t n) = 0;
    // Appends `n` bytes; answers how many it stored.
    virtual uint32_t Escribe(const void* origen, uint32_t n) = 0;
    // Bytes a reader still holds, so that a count read from a save can be checked before it is
    // trusted with an allocation; unknown (the largest value) for streams that cannot tell.
    virtual uint64_t GetRestantes() const { return UINT64_MAX; }
};
