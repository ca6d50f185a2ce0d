// A picture of RGB565 pixels written as an 8-bit RGB PNG (no filter, one zlib stream).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of the PNG; empty when the pixels cannot be compressed.
std::vector<uint8_t> CodificaPNG(const uint16_t* pixeles, int32_t ancho, int32_t alto, int32_t pitch);
// Writes it; false when it cannot.
bool EscribePNG(const std::string& ruta, const uint16_t* pixeles, int32_t ancho, int32_t alto, int32_t pitch);
