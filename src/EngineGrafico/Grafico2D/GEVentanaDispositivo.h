// What the display device needs of the window it shows its frames in: set the picture's size and
// the window mode, show a finished 16-bit picture, and tell about the display the window is on
// (its modes, work area and the window's frame) and the window's place. The program's main window
// is reached through `GEVentanaPlataforma`; tests give the device a window of their own. The
// defaults describe a window that knows nothing of its display and cannot wait for a blank.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "platform/Plataforma.h"

#include <cstdint>
#include <vector>

class GEVentanaDispositivo {
public:
    virtual ~GEVentanaDispositivo() = default;

    virtual bool Existe() const = 0;
    // Gives the window a picture of that size, full screen (the desktop's, with the picture scaled)
    // or windowed (a client area of that size). 0 on success.
    virtual int32_t CambiaModo(int32_t ancho, int32_t alto, bool pantallaCompleta) = 0;
    // Shows an RGB565 picture (pitch in bytes), scaled to the window. 0 on success.
    virtual int32_t Presenta(const uint16_t* pixeles, int32_t ancho, int32_t alto, int32_t pitch) = 0;

    // The modes the display offers.
    virtual std::vector<plataforma::ModoPantalla> ModosPantalla() const { return {}; }
    // The desktop's work area, when the window system tells it.
    virtual bool AreaTrabajo(GERect& area) const
    {
        (void)area;
        return false;
    }
    // Bits per pixel of the desktop.
    virtual int32_t BitsEscritorio() const { return 32; }
    // What the window system adds around the client area of a windowed window.
    virtual void MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo) const
    {
        izquierda = arriba = derecha = abajo = 0;
    }
    // The top-left corner of the window with its frame; false when unknown.
    virtual bool PosicionVentana(int32_t& x, int32_t& y) const
    {
        (void)x, (void)y;
        return false;
    }
    // Moves the window (its frame's top-left corner) without sizing it or giving it the focus.
    virtual void ColocaVentana(int32_t, int32_t) {}
    // Shows the window without giving it the focus, minimised or at its last size and place.
    virtual void MuestraSinActivar(bool) {}
    // Waits for the display's next vertical blank; 0 after it, non-zero when it cannot be waited for.
    virtual int32_t EsperaBlancoVertical() { return 1; }
    // Shows or hides the system's pointer over the window.
    virtual void MuestraPunteroSistema(bool) {}
};
