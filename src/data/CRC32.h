#pragma once
// CRC-32 of the compressed streams: the usual reflected CRC-32 (polynomial 0xEDB88320),
// started at 0xFFFFFFFF and complemented at the end.
#include <cstddef>
#include <cstdint>

// With no bytes (null or count 0) resets the state to 0xFFFFFFFF and answers 0; otherwise
// folds the bytes into the state and answers the CRC of everything folded so far. On x86-64
// processors with carry-less multiplication, long runs are folded 64 bytes at a time with it;
// the result is the same.
uint32_t ActualizaCRC32(uint32_t& estado, const void* bytes, size_t cuenta);

// The same by tables only (eight bytes per step), whatever the processor; for the tests.
uint32_t ActualizaCRC32Tablas(uint32_t& estado, const void* bytes, size_t cuenta);
