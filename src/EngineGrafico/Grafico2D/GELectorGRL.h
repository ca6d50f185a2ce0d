// Reading a graphic library (".GRL"). The library's building code (`GELibreriaGrafica::Construye`)
// knows nothing of the file layout: it asks any reader for counts, descriptors, palettes and images.
//
// The GRL file (integers 32-bit little-endian): a 24-byte header (image count at 8, palette count
// at 12), the image directory (64-byte entries), the palette directory (44-byte entries), then the
// data area whose offsets the entries give, counted from its start.
#pragma once

#include <cstdint>
#include <vector>

class Fichero;
class GEImagen;
class GEPaleta;

struct DescriptorPaleta {
    char nombre[33] = {};
    int32_t numColores = 0;
};

struct DescriptorImagen {
    char nombre[33] = {};
    int32_t indicePaleta = 0;
    uint32_t flags = 0;  // bits 0-3 the kind (2 run-length sprite); 0x10 no palette
    int32_t ancho = 0, alto = 0;
    int32_t hotX = 0, hotY = 0;

    static constexpr uint32_t SIN_PALETA = 0x10;
    uint32_t Tipo() const { return flags & 0x0F; }
};

// What a library is built from.
class GELectorLibreria {
public:
    virtual ~GELectorLibreria() = default;
    virtual uint32_t GetNumPaletas() const = 0;
    virtual uint32_t GetNumImagenes() const = 0;
    virtual void GetInfoPaleta(uint32_t i, DescriptorPaleta& d) const = 0;
    // 0, or 1 (the palette is then freed).
    virtual int32_t LeePaleta(uint32_t i, GEPaleta& paleta) = 0;
    virtual void GetInfoImagen(uint32_t i, DescriptorImagen& d) const = 0;
    // 0, or 1 (the image is then freed).
    virtual int32_t LeeImagen(uint32_t i, GEImagen& imagen) = 0;
};

class GELectorGRL : public GELectorLibreria {
public:
    static constexpr int32_t TAM_CABECERA = 24;
    static constexpr int32_t TAM_ENTRADA_IMAGEN = 64;
    static constexpr int32_t TAM_ENTRADA_PALETA = 44;

    ~GELectorGRL() override { Cierra(); }

    // Opens a file through the pack file system, owns the stream and reads the directories; 0 or 1.
    int32_t Abre(const char* nombre);
    // Reads header and directories at the stream's position; the data area starts after them.
    // 0; 1 when there is no stream, a read comes up short, or the directories cannot fit the
    // stream (the reader then forgets the stream, closing it only when it owns it).
    int32_t LeeDirectorios(Fichero* fichero);
    void Cierra();
    void SetPropietario(bool propio) { propietario = propio; }

    uint32_t GetNumPaletas() const override { return numPaletas; }
    uint32_t GetNumImagenes() const override { return numImagenes; }
    void GetInfoPaleta(uint32_t i, DescriptorPaleta& d) const override;
    int32_t LeePaleta(uint32_t i, GEPaleta& paleta) override;
    void GetInfoImagen(uint32_t i, DescriptorImagen& d) const override;
    // Only run-length sprites (kind 2) load; the runs are checked before the image is kept.
    int32_t LeeImagen(uint32_t i, GEImagen& imagen) override;

private:
    // Seeks to an offset of the data area; false when it lies outside the stream.
    bool VaADatos(uint32_t offset, uint64_t bytes);

    Fichero* fichero = nullptr;
    bool propietario = false;
    uint8_t cabecera[TAM_CABECERA] = {};
    uint32_t numImagenes = 0, numPaletas = 0;
    int64_t inicioDatos = 0;
    int64_t finFichero = 0;
    std::vector<uint8_t> dirImagenes, dirPaletas;
};
