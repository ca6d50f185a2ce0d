// Walking the runs of one row of a run-length image (8-bit indices or RGB565 pixels), for the
// queries of the images; the blitters have their own copies specialised per pixel size.
#pragma once

#include <cstdint>

// Leaves p at the data of column x, `largo` what is left of the run that holds it and `tipo` its
// kind (0 transparent, 1 and 3 translucent, 2 opaque). A column at a run boundary starts the next run.
inline void AvanzaRLE(const uint8_t*& p, uint32_t& largo, uint32_t& tipo, uint32_t x, uint32_t bytesPixel)
{
    tipo = 0;
    largo = *p++;
    while (x > 0) {
        if (x < largo) {
            if (tipo != 0) p += x * bytesPixel;
            largo -= x;
            return;
        }
        x -= largo;
        if (tipo != 0) p += largo * bytesPixel;
        tipo = (tipo + 1) & 3;
        largo = *p++;
    }
}

// The kind of the pixel at column x: empty runs at that column pass on to the first non-empty one.
inline uint32_t TipoEnColumna(const uint8_t* p, uint32_t x, uint32_t bytesPixel)
{
    uint32_t largo, tipo;
    AvanzaRLE(p, largo, tipo, x, bytesPixel);
    while (largo == 0) {
        tipo = (tipo + 1) & 3;
        largo = *p++;
    }
    return tipo;
}
