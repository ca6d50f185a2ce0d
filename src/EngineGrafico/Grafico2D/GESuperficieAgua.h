// What a water image needs of the water surfaces of a scenario, which texture its water with
// animated waves. The surfaces belong to the scene renderer; this is the part of them that the
// water rows reach.
//
// A span drawer is offered a stretch of water starting at the current destination pixel. It
// handles the pixels it covers from that pixel on, writing its textured pixels (or blending them
// 50% with the destination), advances `destino` and lowers `cuenta` by the pixels it handled,
// and stops at the first pixel it does not cover (possibly the first one: then it changes
// nothing).
#pragma once

#include <cstdint>

class GESuperficieAgua {
public:
    virtual ~GESuperficieAgua() = default;

    // Per-frame set-up: night flag and the colour row its pixels use.
    virtual void PreparaFrame(bool noche, int32_t filaColor) = 0;
    // Moves its wave pattern to the scenario's water time.
    virtual void ActualizaOlas() = 0;
    // Whether any of its wave triangles lies in the integer rectangle (preparing them for it).
    virtual bool TocaRect(int32_t x, int32_t y, int32_t ancho, int32_t alto) = 0;
    // Plain rows: `columna` is the source column of the current destination pixel.
    virtual void PintaTramo(bool mezcla, int32_t fila, int32_t columna, int32_t& cuenta, uint16_t*& destino) = 0;
    // Scaled rows: destination pixel i samples source column (posicion + i * paso) >> 16; the
    // stretch is the columns [inicio, inicio + largo) of the row. `posicion` advances with the
    // pixels handled.
    virtual void PintaTramoEscalado(bool mezcla, int32_t fila, uint32_t paso, int32_t inicio, int32_t largo,
                                    int32_t& cuenta, uint32_t& posicion, uint16_t*& destino) = 0;

    bool activa = true;
};
