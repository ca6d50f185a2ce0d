// The table from the desktop's keys (SDL key codes and scan codes) to Win32 virtual-key codes.
// Kept free of SDL types so that the table can be checked on its own.
#pragma once

#include <cstdint>

namespace plataforma {

// The virtual key of a key event. Letters, digits and the punctuation of the US layout follow
// the character the layout puts on the key (as Windows does); other characters and every
// non-character key follow the key's position. Shift, Control and Alt answer their left or
// right key (vk::LSHIFT ..). The keypad gives vk::NUMPAD0.. with Num Lock on and the
// navigation keys with it off. 0 when the key has no virtual key.
int32_t TeclaVirtual(int32_t codigoTecla, int32_t escaneo, bool bloqNum);

// vk::SHIFT for vk::LSHIFT and vk::RSHIFT, and likewise for Control and Alt; any other key as is.
int32_t TeclaGenerica(int32_t teclaVirtual);

}  // namespace plataforma
