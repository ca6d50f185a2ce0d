// A decoded picture file held before it becomes an image: RGB565 pixels, or 8-bit indices of a
// palette the picture was mapped to. The decoding belongs to the picture reader, which installs
// itself as `g_DecodificadorBufferImagen`; while it is absent nothing loads.
#pragma once

#include <cstdint>
#include <vector>

class GEPaleta;

// Decodes a picture file into RGB565 pixels (palette null) or indices of the palette; 0 on success.
using DecodificadorBufferImagen = int32_t (*)(const char* nombre, GEPaleta* paleta, std::vector<uint8_t>& pixeles,
                                              int32_t& ancho, int32_t& alto);
extern DecodificadorBufferImagen g_DecodificadorBufferImagen;

class GEBufferImagen {
public:
    // Frees what was held, then decodes the file. 0, or 1 when it cannot be opened or decoded.
    int32_t Carga(const char* nombre, GEPaleta* paleta);
    void Libera();

    bool IsCargado() const { return cargado; }
    const std::vector<uint8_t>& GetPixeles() const { return pixeles; }
    int32_t GetAncho() const { return ancho; }
    int32_t GetAlto() const { return alto; }
    GEPaleta* GetPaleta() const { return paleta; }

private:
    bool cargado = false;
    std::vector<uint8_t> pixeles;
    int32_t ancho = 0, alto = 0;
    GEPaleta* paleta = nullptr;
};
