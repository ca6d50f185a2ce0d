// What the window toolkit needs of the application above it: the mouse position, the system
// mouse capture, the pointer's visibility, the input playback state, the current screen's kind and
// the application's fonts. The program fills this in over its application object and sets
// `g_ServiciosVentanas`; tests fill it in with a driven stand-in. While the global is null the
// services are absent: no valid mouse position, no capture of the system mouse, no tooltips drawn.
#pragma once

#include <cstdint>

class FuenteVentana;

class ServiciosVentanas {
public:
    virtual ~ServiciosVentanas() = default;

    // The mouse position on the screen canvas; false when the application has no valid one.
    virtual bool GetPosicionRaton(int32_t& x, int32_t& y) = 0;
    // Takes or releases the system mouse capture of the main window.
    virtual void CapturaRaton() = 0;
    virtual void LiberaCapturaRaton() = 0;
    // Shows the mouse pointer (true) or hides it while a window is selected by keyboard.
    virtual void SetCursorVisible(bool visible) = 0;
    // The input manager is playing a recording back: tooltips are not drawn then.
    virtual bool IsReproduciendo() = 0;
    // The kind of the current screen (screens 10 and 11 draw no tooltips); -1 without a screen.
    virtual int32_t GetTipoPantalla() = 0;
    // The tooltip font ("DATA\FONTS\Font_chat.fnm", or the small double-byte font) and the
    // question font of the confirmation box ("DATA\FONTS\Font_12_Color.fnc", or the small
    // double-byte font); null when not loaded.
    virtual const FuenteVentana* GetFuenteAyuda() = 0;
    virtual const FuenteVentana* GetFuentePregunta() = 0;
};

extern ServiciosVentanas* g_ServiciosVentanas;

// Helpers that read the services and answer as an absent application does when none is set.
namespace servicios_ventanas {
bool GetPosicionRaton(int32_t& x, int32_t& y);
void CapturaRaton();
void LiberaCapturaRaton();
void SetCursorVisible(bool visible);
}  // namespace servicios_ventanas
