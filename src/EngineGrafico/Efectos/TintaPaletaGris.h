// A shade level of a palette tinted towards grey (128, 128, 128): the level is added when the
// palette has none of that number yet (level 0 then recomputed plain), then computed through a
// dark-tint filter at full intensity.
#pragma once

#include <cstdint>

class GEPaleta;

// Nothing for a null palette or a negative level.
void TintaPaletaGris(GEPaleta* paleta, int32_t nivel);
