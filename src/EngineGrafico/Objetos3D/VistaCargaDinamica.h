// The directory of a background block file in memory: per camera view (a row of the file) its
// level entries, and per level entry the image record with its block grid and block patches.
#pragma once

#include "EngineGrafico/Raster/BloqueFondo.h"

#include <cstdint>
#include <memory>

// Told when a patch changes a block of a scenario's background, so that every view of that
// scenario drops what it holds for the block. The world fills it; null means nobody listens.
class AvisoCambioFondo {
public:
    virtual ~AvisoCambioFondo() = default;
    virtual void RefrescaBloque(int32_t escenario, int32_t filaVista, int32_t nivel, int32_t columna, int32_t fila) = 0;
};

// A block replaced in the grid when the map changes (16 bytes in the file).
struct ParcheFondo {
    int32_t clave = 0;
    int32_t columna = 0;
    int32_t fila = 0;
    uint32_t bloque = 0;
};

class ImagenCargaDinamica {
public:
    static constexpr uint16_t SIN_BLOQUE = 0xFFFF;

    ImagenCargaDinamica() = default;
    ~ImagenCargaDinamica() { Libera(); }
    ImagenCargaDinamica(const ImagenCargaDinamica&) = delete;
    ImagenCargaDinamica& operator=(const ImagenCargaDinamica&) = delete;

    // Sizes the record for an image: block counts, a grid with every entry SIN_BLOQUE and room
    // for the patches. A zero width or height leaves it empty. Whether the grid exists.
    bool Crea(uint32_t ancho, uint32_t alto, uint32_t numParches);
    void Libera();
    // The in-memory loader's blocks, indexed by block number (all empty). False without memory.
    bool CreaBloquesResidentes(uint32_t cuenta);

    // Applies, in table order, the patches with that key to the grid and tells `aviso` which
    // blocks changed. Patches naming a cell outside the grid are refused (skipped).
    void AplicaParches(int32_t escenario, int32_t filaVista, int32_t nivel, int32_t clave, AvisoCambioFondo* aviso);

    uint32_t GetAncho() const { return ancho; }
    uint32_t GetAlto() const { return alto; }
    uint32_t GetBloquesX() const { return bloquesX; }
    uint32_t GetBloquesY() const { return bloquesY; }
    bool HayRejilla() const { return rejilla != nullptr; }
    // The grid entry at a block position; SIN_BLOQUE outside the grid.
    uint16_t GetBloque(int64_t columna, int64_t fila) const
    {
        if (rejilla == nullptr || columna < 0 || fila < 0 || columna >= bloquesX || fila >= bloquesY) return SIN_BLOQUE;
        return rejilla[size_t(fila) * bloquesX + size_t(columna)];
    }
    void SetBloque(uint32_t columna, uint32_t fila, uint16_t bloque)
    {
        if (rejilla != nullptr && columna < bloquesX && fila < bloquesY)
            rejilla[size_t(fila) * bloquesX + columna] = bloque;
    }
    uint16_t* GetFilaRejilla(uint32_t fila) { return rejilla.get() + size_t(fila) * bloquesX; }

    uint32_t GetNumParches() const { return numParches; }
    ParcheFondo* GetParches() { return parches.get(); }
    const ParcheFondo* GetParches() const { return parches.get(); }

    // Resident blocks (null for the streaming loader).
    BloqueFondo* GetBloquesResidentes() { return residentes.get(); }
    uint32_t GetNumResidentes() const { return numResidentes; }

private:
    uint32_t ancho = 0, alto = 0;
    uint32_t bloquesX = 0, bloquesY = 0;
    std::unique_ptr<uint16_t[]> rejilla;
    std::unique_ptr<BloqueFondo[]> residentes;
    uint32_t numResidentes = 0;
    std::unique_ptr<ParcheFondo[]> parches;
    uint32_t numParches = 0;
};

// A level entry of a camera view.
struct NivelVista {
    uint32_t cabecera = 0;  // the value the file keeps with the entry
    uint32_t nivel = 0;  // zoom level code, 0..5 for a known scale
    uint32_t inicioBloques = 0;  // file offset of the level image's block data
    std::unique_ptr<ImagenCargaDinamica> imagen;
};

class VistaCargaDinamica {
public:
    VistaCargaDinamica() = default;
    ~VistaCargaDinamica() { Libera(); }
    VistaCargaDinamica(const VistaCargaDinamica&) = delete;
    VistaCargaDinamica& operator=(const VistaCargaDinamica&) = delete;

    // Releases the record and makes vistas x niveles level entries, each with an empty image
    // record. False (and empty) when either count is 0 or memory runs out.
    bool Crea(uint32_t vistas, uint32_t niveles);
    void Libera();
    // Applies the patches with that key to every image of every camera view and level, in order;
    // the number of camera views (0 when empty).
    uint32_t AplicaParches(int32_t escenario, int32_t clave, AvisoCambioFondo* aviso);

    uint32_t GetNumVistas() const { return numVistas; }
    uint32_t GetNumNiveles() const { return numNiveles; }
    // Null outside the table.
    NivelVista* GetNivel(int64_t filaVista, int64_t entrada)
    {
        if (!entradas || filaVista < 0 || entrada < 0 || filaVista >= numVistas || entrada >= numNiveles)
            return nullptr;
        return &entradas[size_t(filaVista) * numNiveles + size_t(entrada)];
    }
    const NivelVista* GetNivel(int64_t filaVista, int64_t entrada) const
    {
        return const_cast<VistaCargaDinamica*>(this)->GetNivel(filaVista, entrada);
    }

private:
    uint32_t numVistas = 0, numNiveles = 0;
    std::unique_ptr<NivelVista[]> entradas;
};
