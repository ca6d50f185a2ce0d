// One degree as a binary angle (a full turn is 2^32 units): degrees read from data become this many
// units each, truncated.
#pragma once

#include <cstdint>

constexpr uint32_t GRADO_BINARIO = 11930464u;
