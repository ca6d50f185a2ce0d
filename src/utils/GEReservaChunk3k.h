// The pool of 3,500-byte blocks from which small run-length images made in memory take their
// data, so that the many little sprites built at run time cost no allocation. While the pool is
// created it is the program's `g_ReservaBloques`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "EngineGrafico/Grafico2D/GEReservaBloques.h"

class GEReservaChunk3k : public GEReservaBloques {
public:
    GEReservaChunk3k() = default;
    ~GEReservaChunk3k() override { Libera(); }
    GEReservaChunk3k(const GEReservaChunk3k&) = delete;
    GEReservaChunk3k& operator=(const GEReservaChunk3k&) = delete;

    // Releases any previous blocks, then makes n blocks, the first of the area on top of the free
    // stack. Returns whether the pool is created (false for n <= 0 or a failed allocation).
    bool Crea(int32_t n);
    void Libera();

    // The top free block, or null when not created or none is free.
    void* Toma() override;
    // Gives a block back. Blocks that are not of this pool, or already free, are ignored.
    void Devuelve(void* bloque) override;

    bool IsCreada() const { return area != nullptr; }
    uint32_t GetCapacidad() const { return capacidad; }
    uint32_t GetLibres() const override { return libres; }

private:
    // The index of a block of this area, or -1.
    int64_t Indice(const void* bloque) const;

    uint32_t capacidad = 0;
    std::unique_ptr<uint8_t[]> area;
    std::vector<void*> pila;
    std::vector<bool> estaLibre;
    uint32_t libres = 0;
};

// The program's pool, created on first use with the options' "MEGACACHE" blocks.
GEReservaChunk3k& GetReservaChunk3k();
// Releases the program's pool when it is created (the application gives it back at shutdown);
// the next `GetReservaChunk3k` creates it again.
void LiberaReservaChunk3k();
