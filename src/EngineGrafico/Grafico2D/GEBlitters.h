// Row blitters: one routine per image format, drawing mode and pair of flags (scaled, masked),
// that draws one source row of an image into one row of a locked 16-bit surface.
//
// Every routine takes the same arguments; each uses those of its group:
//   imagen   the image;
//   fila     the source row;
//   destino  the first destination pixel of the row;
//   cuenta   the number of destination pixels to write;
//   x        plain and masked: the first source column; scaled: u, the source column of the first
//            destination pixel in 16.16 fixed point (read as unsigned);
//   paso     scaled: du, the source step per destination pixel in 16.16 (read as unsigned);
//   paleta   the palette row in use (ignored by 16-bit images);
//   mascara  masked: one byte per pixel, 0 visible, 1 half covered, 2 hidden. Unscaled, byte i
//            belongs to destination pixel i; scaled, to source column (u_i >> 16) - (u >> 16);
//   opacidad mode 6: the opacity, 0..32 (AcotaOpacidad), 32 fully the image.
// The routines never read outside the image: a row outside it draws nothing, and a count that
// would pass the right edge stops there. Run-length images must have been checked
// (`GEImagen::ValidaRLE`) before a routine is selected for them.
#pragma once

#include <array>
#include <cstdint>

class GEImagen;

using GEBlitter = void (*)(const GEImagen& imagen, int32_t fila, uint16_t* destino, int32_t cuenta, int32_t x,
                           int32_t paso, const uint16_t* paleta, const uint8_t* mascara, uint32_t opacidad);

// Four groups of seven entries: entry = group * 7 + mode, group = 1 if scaled + 2 if masked.
// Mode 0 entries are null, except entry 0 of the run-length table: the mirrored solid routine.
using GETablaBlitters = std::array<GEBlitter, 28>;

extern const GETablaBlitters TablaBlittersRLE;  // run-length sprites of 8-bit palette indices
extern const GETablaBlitters TablaBlitters16;  // bitmaps of RGB565 pixels
extern const GETablaBlitters TablaBlitters8;  // bitmaps of 8-bit palette indices
extern const GETablaBlitters TablaPintoresRLE16;  // run-length images of RGB565 pixels
extern const GETablaBlitters TablaPintoresRLC16;  // 16-bit pictures (transparent and opaque runs)

// Several rows of one image in one call, where the image's row drawer allows it: rows fila ..
// fila + filas - 1, row i at destino + i * pitch pixels, each as the row drawer `b` would draw
// it (count and column x as it takes them, no scale, no mask). False, drawing nothing, when `b`
// has no such form (the caller then draws row by row) or the rows lie outside the image.
bool PintaFilasSeguidas(GEBlitter b, const GEImagen& imagen, int32_t fila, int32_t filas, uint16_t* destino,
                        int32_t pitch, int32_t cuenta, int32_t x, uint32_t opacidad);

inline int32_t IndiceBlitter(uint32_t modo, bool escalado, bool enmascarado)
{
    return static_cast<int32_t>(modo & 15) + (escalado ? 7 : 0) + (enmascarado ? 14 : 0);
}
