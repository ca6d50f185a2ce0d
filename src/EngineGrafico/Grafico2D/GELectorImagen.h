// Plain picture files read from a full path on disk: BMP, PCX, IFF (PBM) and TGA. Every reader
// takes the file's bytes and answers 1 with the picture, 0 on any mismatch, unsupported variant or
// short data. With null pixels a reader only gives the size and bits (and the palette when one is
// asked for); the caller then provides TamPixelesImagen bytes and calls again. Pixels are one
// byte per pixel up to 8 bits (indices), and the file's own bytes per pixel above.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t IMAGEN_LADO_MAXIMO = 16384;

// The bytes the pixels of a picture need.
size_t TamPixelesImagen(int32_t ancho, int32_t alto, int32_t bits);

// Tries BMP, PCX, IFF and TGA in this order; 1 with the first that succeeds, 0 when none does.
// `paleta`, when given, receives 256 red, green, blue triples (zeros past the file's colours).
int32_t LeeImagenFichero(const char* ruta, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
                         int32_t& alto, int32_t& bits);

int32_t LeeBMP(const uint8_t* datos, size_t tam, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
               int32_t& alto, int32_t& bits);
int32_t LeePCX(const uint8_t* datos, size_t tam, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
               int32_t& alto, int32_t& bits);
int32_t LeeIFF(const uint8_t* datos, size_t tam, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
               int32_t& alto, int32_t& bits);
int32_t LeeTGA(const uint8_t* datos, size_t tam, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
               int32_t& alto, int32_t& bits);
