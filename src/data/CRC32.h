#pragma once
// CRC-32 of the compressed streams: the usual reflected CRC-32 (polynomial 0xEDB88320),
// started at 0xFFFFFFFF and complemented at the end.
#include <cstddef>
#include <cstdint>

// With no bytes (null or count 0) resets the state to 0xFFFFFFFF and answers 0; otherwise
// folds the bytes into the state and answers the CRC of everything folded so far.
uint32_t ActualizaCRC32(uint32_t& estado, const void* bytes, size_t cuenta);
