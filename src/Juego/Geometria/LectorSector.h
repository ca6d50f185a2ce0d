// A cursor over the bytes of a sector file: little-endian 32-bit fields read in order. A read
// past the end fails and leaves the cursor where it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class LectorSector {
public:
    LectorSector(const uint8_t* bytes, size_t cuenta) : datos(bytes), tamano(cuenta) {}

    size_t GetRestantes() const { return tamano - posicion; }
    // Whether `cuenta` records of `bytes` bytes each still fit in what is left.
    bool Caben(int64_t cuenta, int64_t bytes) const
    {
        return cuenta >= 0 && bytes > 0 && uint64_t(cuenta) <= GetRestantes() / uint64_t(bytes);
    }

    bool U32(uint32_t& valor)
    {
        if (GetRestantes() < 4) return false;
        const uint8_t* p = datos + posicion;
        valor = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        posicion += 4;
        return true;
    }
    bool I32(int32_t& valor)
    {
        uint32_t u = 0;
        if (!U32(u)) return false;
        valor = int32_t(u);
        return true;
    }
    bool F32(float& valor)
    {
        uint32_t u = 0;
        if (!U32(u)) return false;
        std::memcpy(&valor, &u, sizeof valor);
        return true;
    }
    // The next `cuenta` bytes, or null when fewer are left.
    const uint8_t* Bytes(size_t cuenta)
    {
        if (GetRestantes() < cuenta) return nullptr;
        const uint8_t* p = datos + posicion;
        posicion += cuenta;
        return p;
    }

private:
    const uint8_t* datos;
    size_t tamano;
    size_t posicion = 0;
};
