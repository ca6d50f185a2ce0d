// A cheap fingerprint of data: the bytes are folded by exclusive-or into two 32-bit words, so
// that what two machines loaded can be compared. It detects differences, not tampering.
#pragma once

#include <cstddef>
#include <cstdint>

// Folds `cuenta` bytes into the pair: each block of 8 bytes gives two little-endian words,
// the first into `primera` and the second into `segunda`; the 0 to 7 bytes left go into the low
// byte of `primera`. With `continuar` the pair goes on from the values passed in, otherwise it
// starts from 0, 0. Blocks restart at every call.
void ChecksumXOR(const void* bytes, size_t cuenta, uint32_t& primera, uint32_t& segunda, bool continuar);
