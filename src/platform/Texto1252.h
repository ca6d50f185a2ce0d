// Conversion between the game's text bytes (Windows-1252) and the UTF-8 of the desktop
// (clipboard, typed text, window titles).
#pragma once

#include <cstdint>
#include <string>

namespace plataforma {

// The Unicode code point of a Windows-1252 byte. The five bytes that code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as Windows does.
uint32_t CodigoDe1252(uint8_t byte);
// The Windows-1252 byte of a code point; -1 when the code page has none.
int32_t ByteDe1252(uint32_t codigo);

std::string Cp1252AUtf8(const std::string& texto);
// Characters that Windows-1252 cannot hold, and malformed UTF-8, are dropped.
std::string Utf8ACp1252(const std::string& texto);

}  // namespace plataforma
