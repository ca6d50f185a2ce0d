// Little helpers of the file readers: whole reads from a stream and fixed-width integers taken
// from bytes, little- or big-endian, whatever the machine.
#pragma once

#include "data/Fichero.h"

#include <cstddef>
#include <cstdint>
#include <limits>

// Reads exactly n bytes; false on a short read.
inline bool LeeTodo(Fichero& f, void* destino, size_t n)
{
    auto* p = static_cast<uint8_t*>(destino);
    while (n > 0) {
        const int32_t trozo = static_cast<int32_t>(n > size_t(1) << 30 ? size_t(1) << 30 : n);
        const int32_t leidos = f.Lee(p, trozo);
        if (leidos <= 0 || leidos > trozo) return false;
        p += leidos;
        n -= static_cast<size_t>(leidos);
    }
    return true;
}

inline uint16_t LeeU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t LeeU32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline int32_t LeeI32(const uint8_t* p) { return static_cast<int32_t>(LeeU32(p)); }
inline uint16_t LeeU16BE(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint32_t LeeU32BE(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

inline void PonU16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PonU32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Whether n more bytes remain in the stream: a size read from a file is checked before anything
// of that size is allocated.
inline bool Quedan(Fichero& f, uint64_t n) { return int64_t(n) <= int64_t(f.Tamano()) - int64_t(f.Posicion()); }
