// What the display device needs of the window it shows its frames in: set the picture's size and
// the window mode, and show a finished 16-bit picture. The program's main window is reached
// through `GEVentanaPlataforma`; tests give the device a window of their own.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include <cstdint>

class GEVentanaDispositivo {
public:
    virtual ~GEVentanaDispositivo() = default;

    virtual bool Existe() const = 0;
    // Gives the window a picture of that size, full screen (the desktop's, with the picture scaled)
    // or windowed. 0 on success.
    virtual int32_t CambiaModo(int32_t ancho, int32_t alto, bool pantallaCompleta) = 0;
    // Shows an RGB565 picture (pitch in bytes), scaled to the window. 0 on success.
    virtual int32_t Presenta(const uint16_t* pixeles, int32_t ancho, int32_t alto, int32_t pitch) = 0;
    // The desktop's work area, when the window system tells it.
    virtual bool AreaTrabajo(GERect& area) const
    {
        (void)area;
        return false;
    }
    // Bits per pixel of the desktop.
    virtual int32_t BitsEscritorio() const { return 32; }
};
