// The lock that every canvas primitive takes for the length of one operation: nested, so cheap
// while the frame loop holds the surface; only 16-bit surfaces are drawn on.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include <cstdint>

class BloqueoLienzo {
public:
    explicit BloqueoLienzo(GESuperficie* s) : superficie(s)
    {
        if (superficie != nullptr && superficie->Bloquea(vista) != 0) vista = nullptr;
    }
    ~BloqueoLienzo()
    {
        if (vista != nullptr) superficie->Desbloquea(vista);
    }
    BloqueoLienzo(const BloqueoLienzo&) = delete;
    BloqueoLienzo& operator=(const BloqueoLienzo&) = delete;

    explicit operator bool() const { return vista != nullptr && vista->bytesPixel == 2 && vista->pixeles != nullptr; }
    // The pixel at surface coordinates (callers have clipped to the canvas).
    uint16_t* Pixel(int32_t sx, int32_t sy) const
    {
        return reinterpret_cast<uint16_t*>(vista->pixeles + int64_t(sy) * vista->pitch + int64_t(sx) * 2);
    }
    int32_t Pitch() const { return vista->pitch; }

private:
    GESuperficie* superficie;
    GEVistaSuperficie* vista = nullptr;
};
