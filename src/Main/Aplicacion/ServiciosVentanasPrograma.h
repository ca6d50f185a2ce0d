// What the window toolkit needs of the program, answered over the application object: the mouse
// position it last saw, the main window's capture, the pointer's visibility, the input manager's
// playback, the current screen, and two of the application's fonts.
#pragma once

#include "utils/FuenteGE.h"
#include "utils/ServiciosVentanas.h"

class GestorAplicacion;

class ServiciosVentanasPrograma : public ServiciosVentanas {
public:
    explicit ServiciosVentanasPrograma(GestorAplicacion& app) : app(app) {}

    // Valid while the mouse is inside the main window.
    bool GetPosicionRaton(int32_t& x, int32_t& y) override;
    void CapturaRaton() override;
    void LiberaCapturaRaton() override;
    void SetCursorVisible(bool visible) override;
    bool IsReproduciendo() override;
    int32_t GetTipoPantalla() override;
    // The chat font and the 12-point colour font (both the small double-byte font in an
    // ideographic language); null while not loaded.
    const FuenteVentana* GetFuenteAyuda() override;
    const FuenteVentana* GetFuentePregunta() override;

private:
    GestorAplicacion& app;
    FuenteGE ayuda;
    FuenteGE pregunta;
};
