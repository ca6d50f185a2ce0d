// A graphic library in memory: named sprites and named palettes, read from a ".GRL" file (or a
// stream holding one), or made from one JPEG picture. Other objects keep pointers to its images
// and palettes, so a library is freed only by its owner.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GELectorGRL.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"

#include <cstdint>
#include <memory>

class Fichero;

class GELibreriaGrafica {
public:
    GELibreriaGrafica() = default;
    ~GELibreriaGrafica() { Libera(); }
    GELibreriaGrafica(const GELibreriaGrafica&) = delete;
    GELibreriaGrafica& operator=(const GELibreriaGrafica&) = delete;

    // Every loader answers 0, or 1 with the library left empty. A file is refused when an image is
    // not a run-length sprite, names a palette that does not exist, or its runs do not add up.
    int32_t Carga(const char* nombre);
    // From the caller's stream at its position; the stream stays open.
    int32_t CargaDeStream(Fichero* fichero);
    int32_t Construye(GELectorLibreria& lector);
    // A one-image library from a JPEG picture: 8-bit indices of the palette file's 256 colours (a
    // missing or short palette file leaves black colours), or RGB565 pixels without one.
    int32_t CargaDeImagen(const char* ficheroImagen, const char* nombreImagen, const char* ficheroPaleta);
    void Libera();

    // Names compare on their first 32 characters without regard to case; the first match wins.
    GEImagen* BuscaImagen(const char* nombre) const;
    int32_t BuscaIndiceImagen(const char* nombre) const;
    GEPaleta* BuscaPaleta(const char* nombre) const;
    int32_t BuscaIndicePaleta(const char* nombre) const;
    // Shade level 0 of every palette at factor 1 through the pixel format.
    void CalculaPaletas(const GEFormatoPixel& formato);
    // Frees the names alone (look-ups by name then fail).
    void LiberaDescriptores();

    uint32_t GetNumImagenes() const { return numImagenes; }
    uint32_t GetNumPaletas() const { return numPaletas; }
    GEImagen* GetImagen(uint32_t i) const { return i < numImagenes && tablaImagenes ? tablaImagenes[i] : nullptr; }
    GEPaleta* GetPaleta(uint32_t i) const { return i < numPaletas && paletas ? &paletas[i] : nullptr; }
    const DescriptorImagen* GetDescriptorImagen(uint32_t i) const
    {
        return i < numImagenes && descImagenes ? &descImagenes[i] : nullptr;
    }

private:
    uint32_t numPaletas = 0;
    uint32_t numImagenes = 0;
    int32_t numBitmaps = 0;
    int32_t numRLE = 0;
    std::unique_ptr<DescriptorPaleta[]> descPaletas;
    std::unique_ptr<DescriptorImagen[]> descImagenes;
    std::unique_ptr<GEPaleta[]> paletas;
    std::unique_ptr<GEImagen*[]> tablaImagenes;
    std::unique_ptr<GEImagenBitmap[]> bitmaps;
    std::unique_ptr<GEImagenRLE[]> imagenesRLE;
};

// Names of images, palettes and libraries: equal in their first 32 characters, ignoring case.
bool NombresIguales32(const char* a, const char* b);
