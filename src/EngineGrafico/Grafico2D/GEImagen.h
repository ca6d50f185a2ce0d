// An image of the 2D engine: a bitmap of 8-bit palette indices, RGB565 or 32-bit pixels, or a
// run-length sprite. Every image has a size, a hot spot (placed at the drawing position) and, when
// palettised, a palette it does not own. Drawing goes row by row through a blitter that the image
// selects for a drawing mode, an opacity and the two flags scaled and masked.
//
// The image owns one block: the row offset table (one 32-bit offset per row, counted from the
// pixel base or the run data) followed by the pixels or runs. Run-length data made or loaded from
// outside must pass `ValidaRLE` before the image selects any blitter, so that the blitters can
// trust the runs.
#pragma once

#include "EngineGrafico/Grafico2D/GEBlitters.h"

#include <cstdint>

class GEPaleta;

class GEImagen {
public:
    enum : uint32_t {
        TIPO_BITMAP = 0,
        TIPO_RLC = 1,  // 16-bit pictures: transparent and opaque runs in turn
        TIPO_RLE = 2,
        MASCARA_TIPO = 0x0F,
        FLAG_16BITS = 0x10,
        FLAG_32BITS = 0x20,
    };

    GEImagen() = default;
    virtual ~GEImagen();
    GEImagen(const GEImagen&) = delete;
    GEImagen& operator=(const GEImagen&) = delete;

    // Frees the block (to the heap, or to the block pool it came from) and empties the image.
    virtual void Libera();
    // True when the pixel is not drawn; outside the image always.
    virtual bool IsTransparente(int32_t x, int32_t fila) const;
    virtual bool Consulta(int32_t, int32_t, int32_t) const { return false; }
    // Writes `cuenta` pixels of a row from column x; the base writes zeros (bytes per pixel by the
    // flags).
    virtual void LeeFila(uint8_t* salida, int32_t fila, int32_t x, int32_t cuenta) const;
    // The routine that draws this image that way, or null.
    virtual GEBlitter SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const = 0;

    void Vacia() { ancho = 0; }
    // Swaps the whole contents (block, size, kind, hot spot, palette) with another image of the
    // same class, so that a picture can be set aside and taken back without copying it.
    void Intercambia(GEImagen& otra);
    // The release of images whose block may come from the block pool: the same as Libera, which
    // gives a pool block back to the pool and a heap block to the heap.
    void LiberaChunk() { Libera(); }

    // A bitmap of 8, 16 or 32 bits per pixel, cleared to 0. 0, or 1 (image left empty).
    int32_t Crea(int32_t ancho, int32_t alto, int32_t bits);
    // A run-length sprite of 8-bit indices with n bytes of run data, to be read in one piece
    // (table then runs) into `GetBloque`, then checked with `ValidaRLE`.
    int32_t CreaRLEDirectorio(int32_t ancho, int32_t alto, int32_t n);
    // A run-length image of RGB565 pixels (flags 18) with n bytes of run data, from the heap.
    int32_t CreaRLE(int32_t ancho, int32_t alto, int32_t n);
    // The same from the block pool, when table and data fit one block and the pool gives one.
    int32_t CreaRLEReserva(int32_t ancho, int32_t alto, int32_t n);
    // Keeps the block when the image has data and its block is larger than table plus data: only
    // the size changes (0). Otherwise releases the image (1).
    int32_t ReutilizaRLE(int32_t ancho, int32_t alto, int32_t n);
    // Checks run-length data: every row offset inside the run data, and every row's runs inside
    // the data and adding up to the width (8-bit sprites: exactly; 16-bit images: at least).
    // Run-length kinds cycle through four run kinds, 16-bit pictures (TIPO_RLC) through two.
    // 0 when sound (the image may be drawn); 1 otherwise, and the image is released.
    int32_t ValidaRLE();

    // Fade copy of a 16-bit bitmap towards a colour: every pixel becomes x parts of the colour
    // and 1 - x of itself, in 32nds (trunc(x * 32)), per channel rounded down. `destino` becomes
    // a 16-bit bitmap of the source's size unless it already is one. 0, or 1 when the source is
    // not a 16-bit bitmap or the destination cannot be made (GEImagenAtenuada.cpp).
    static int32_t CopiaAtenuada(const GEImagen& origen, GEImagen& destino, uint16_t color, float x);

    int32_t GetAncho() const { return ancho; }
    int32_t GetAlto() const { return alto; }
    uint32_t GetFlags() const { return flags; }
    uint32_t GetTipo() const { return flags & MASCARA_TIPO; }
    // The block (row offset table first) and its size in bytes (the run-data size for sprites).
    uint8_t* GetBloque() { return bloque; }
    int32_t GetTamDatos() const { return tamDatos; }
    bool IsBloqueReserva() const { return tamBloque < 0; }
    // Bytes of the block, wherever it came from.
    int32_t GetTamBloque() const { return tamBloque < 0 ? -tamBloque : tamBloque; }
    bool IsValidada() const { return validada; }

    // Row offsets and the pixel base or run data; valid while the image is not empty.
    const uint32_t* GetTablaFilas() const { return reinterpret_cast<const uint32_t*>(bloque); }
    uint32_t* GetTablaFilas() { return reinterpret_cast<uint32_t*>(bloque); }
    const uint8_t* GetDatos() const { return datos; }
    uint8_t* GetDatos() { return datos; }
    const uint8_t* Fila(int32_t fila) const { return datos + GetTablaFilas()[fila]; }
    int32_t BytesPixel() const { return flags & FLAG_32BITS ? 4 : flags & FLAG_16BITS ? 2 : 1; }

    int32_t hotX = 0, hotY = 0;
    GEPaleta* paleta = nullptr;

protected:
    bool IsFuera(int32_t x, int32_t fila) const
    {
        return static_cast<uint32_t>(x) >= static_cast<uint32_t>(ancho) ||
               static_cast<uint32_t>(fila) >= static_cast<uint32_t>(alto);
    }
    // Releases, then takes a run-length block of n + 4 * alto bytes from the heap or the pool.
    int32_t PreparaRLE(int32_t ancho, int32_t alto, int32_t n, uint32_t flags, bool deReserva);
    void LiberaBloque();

    int32_t ancho = 0;
    int32_t alto = 0;
    uint32_t flags = 0;
    uint8_t* bloque = nullptr;
    int32_t tamBloque = 0;  // bytes of the block; negative for a pool block
    uint8_t* datos = nullptr;
    int32_t tamDatos = 0;  // run-length sprites: bytes of run data
    bool validada = false;
};
