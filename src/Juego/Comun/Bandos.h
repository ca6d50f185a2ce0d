// The sides a world entity may play on ("BANDO" of its definition, names compared exactly).
#pragma once

#include <cstdint>

enum Bando : int32_t {
    BANDO_ALIADO = 0,
    BANDO_ALEMAN = 1,
    BANDO_NEUTRAL = 2,
};
