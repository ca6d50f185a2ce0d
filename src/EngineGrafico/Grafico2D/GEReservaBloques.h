// The pool of small blocks that run-length images may take their data from. The pool itself
// belongs to the cursor and lens code; images only need to take and give back blocks, so they see
// it through this interface, installed while the pool exists.
#pragma once

#include <cstdint>

// Requests of pool blocks that failed: too large for a block, or no block free.
struct EstadisticasReserva {
    uint32_t demasiadoGrandes = 0;
    uint32_t sinBloque = 0;
};

class GEReservaBloques {
public:
    static constexpr int32_t TAM_BLOQUE = 3500;

    virtual ~GEReservaBloques() = default;
    // A free block of TAM_BLOQUE bytes, or null when none is left.
    virtual void* Toma() = 0;
    virtual void Devuelve(void* bloque) = 0;
    // Blocks free now (shown by the debugging display); 0 for a pool that does not count them.
    virtual uint32_t GetLibres() const { return 0; }

    // A block for `tam` bytes, or null when it does not fit one or none is left; each refusal is
    // counted.
    void* TomaPara(int64_t tam)
    {
        if (tam > TAM_BLOQUE) {
            ++estadisticas.demasiadoGrandes;
            return nullptr;
        }
        void* b = Toma();
        if (b == nullptr) ++estadisticas.sinBloque;
        return b;
    }
    const EstadisticasReserva& GetEstadisticas() const { return estadisticas; }

private:
    EstadisticasReserva estadisticas;
};

// The pool while it exists, else null (its owner sets and clears it).
extern GEReservaBloques* g_ReservaBloques;
