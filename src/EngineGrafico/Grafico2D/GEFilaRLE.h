// Walking the runs of one row of a run-length image (8-bit indices or RGB565 pixels), for the
// queries of the images; the blitters have their own copies specialised per pixel size.
#pragma once

#include <cstdint>

// The kind after a run: four kinds in turn, or (16-bit pictures) transparent and opaque only.
inline uint32_t SiguienteTipoRLE(uint32_t tipo, bool dosTipos) { return dosTipos ? tipo ^ 2 : (tipo + 1) & 3; }

// Leaves p at the data of column x, `largo` what is left of the run that holds it and `tipo` its
// kind (0 transparent, 1 and 3 translucent, 2 opaque). A column at a run boundary starts the next run.
inline void AvanzaRLE(const uint8_t*& p, uint32_t& largo, uint32_t& tipo, uint32_t x, uint32_t bytesPixel,
                      bool dosTipos = false)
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
        tipo = SiguienteTipoRLE(tipo, dosTipos);
        largo = *p++;
    }
}

// The kind of the pixel at column x: empty runs at that column pass on to the first non-empty one.
inline uint32_t TipoEnColumna(const uint8_t* p, uint32_t x, uint32_t bytesPixel, bool dosTipos = false)
{
    uint32_t largo, tipo;
    AvanzaRLE(p, largo, tipo, x, bytesPixel, dosTipos);
    while (largo == 0) {
        tipo = SiguienteTipoRLE(tipo, dosTipos);
        largo = *p++;
    }
    return tipo;
}
