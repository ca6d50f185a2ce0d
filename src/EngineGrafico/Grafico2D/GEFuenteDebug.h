// The built-in debug font: 256 characters of 8 x 16 pixels, 16 bytes per character (one byte per
// row, top row first, the most significant bit the leftmost pixel); character c at byte 16 c.
#pragma once

#include <cstdint>

constexpr int32_t GE_TAM_FUENTE_DEBUG = 4096;
extern const uint8_t g_FuenteDebug[GE_TAM_FUENTE_DEBUG];
