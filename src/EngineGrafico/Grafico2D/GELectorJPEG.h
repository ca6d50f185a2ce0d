// JPEG pictures decoded by libjpeg into RGB565 pixels, or into 8-bit indices of a given palette
// (quantised with Floyd-Steinberg dithering unless asked not to). A corrupt or unsupported picture
// fails the load; it never ends the program.
#pragma once

#include <cstdint>
#include <vector>

class Fichero;
class GEPaleta;

constexpr uint32_t JPEG_SIN_TRAMADO = 2;  // flag: no dithering when quantising to a palette
constexpr int32_t JPEG_LADO_MAXIMO = 16384;

// Opens the file through the pack file system and decodes it in two passes (header, then pixels).
// 0 with the pixels (width x height bytes with a palette, twice that without) and the size; 1
// when the file is missing or cannot be decoded (the pixels are then empty). Its signature is
// that of the picture buffers' decoder hook (`g_DecodificadorBufferImagen`).
int32_t CargaJPEG(const char* nombre, GEPaleta* paleta, std::vector<uint8_t>& pixeles, int32_t& ancho, int32_t& alto);
int32_t CargaJPEGFlags(const char* nombre, GEPaleta* paleta, std::vector<uint8_t>& pixeles, int32_t& ancho,
                       int32_t& alto, uint32_t flags);

// The same from a stream at its start (it is rewound between the passes).
int32_t DecodificaJPEG(Fichero& fichero, GEPaleta* paleta, std::vector<uint8_t>& pixeles, int32_t& ancho, int32_t& alto,
                       uint32_t flags = 0);
