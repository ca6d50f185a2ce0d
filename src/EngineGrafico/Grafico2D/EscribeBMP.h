// Writing 24-bit BMP files: screenshots and recorded frames of the back buffer.
#pragma once

#include <cstdint>
#include <vector>

// The bytes of a 24-bit bottom-up BMP of a picture: 8-bit pixels take the three palette bytes of
// their index as they stand (red, green, blue is not swapped), 16-bit pixels are RGB565, 24-bit rows
// are copied, 32-bit pixels give their three low bytes. Pitch 0: width x bytes per pixel. False
// (and nothing) for a size, bit count or pitch that does not describe the pixels.
bool ConstruyeBMP(std::vector<uint8_t>& salida, const uint8_t* pixeles, const uint8_t* paleta, int32_t ancho,
                  int32_t alto, int32_t bitsPixel, int32_t pitch);

// Writes it through the file system (a name relative to the installation folder, such as
// "OUTPUT\CAPTURAS\CP000001.BMP"). 1, or 0 when it cannot be built or the file cannot be written.
int32_t EscribeBMP(const char* nombre, const uint8_t* pixeles, const uint8_t* paleta, int32_t ancho, int32_t alto,
                   int32_t bitsPixel, int32_t pitch);
