// Steps of a scaled walk along a row without dividing: how many steps of `du` (16.16, 1 to
// 2^32 - 1) take a position from `u` to at least `objetivo`. The reciprocal of the step is made
// once per row; each count then costs a multiply and a correction of at most two steps.
#pragma once

#include <cstdint>

class GEPasosEscalados {
public:
    explicit GEPasosEscalados(uint64_t du) : du(du), inverso((uint64_t(1) << 32) / du) {}

    // 0 when `u` is at or past `objetivo`.
    [[gnu::always_inline]] uint64_t Hasta(uint64_t objetivo, uint64_t u) const
    {
        if (objetivo <= u) return 0;
        const uint64_t falta = objetivo - u;
        if (falta >> 32) [[unlikely]]
            return (falta + du - 1) / du;
        // Below the quotient by less than 2: the reciprocal is short of 2^32 / du by less than 1,
        // and falta is below 2^32.
        uint64_t q = (falta * inverso) >> 32;
        while (q * du < falta) ++q;
        return q;
    }

private:
    uint64_t du, inverso;
};
