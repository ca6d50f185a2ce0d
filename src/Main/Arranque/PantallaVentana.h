// What the main window's event handling asks of the display device: losing and regaining the
// screen, following the desktop, placing the window, and whether a mode is in force. Codes are the device's (0 is
// success, 3 not initialised). The main window forwards to it; without a display every answer is
// that of a device that is not initialised.
#pragma once

#include <cstdint>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "platform/Plataforma.h"

class PantallaVentana {
public:
    virtual ~PantallaVentana() = default;

    virtual bool IsInicializado() const = 0;
    // A mode is in force (its bits per pixel are not 0).
    virtual bool HayModo() const = 0;
    virtual bool IsPantallaCompleta() const = 0;

    virtual int Restore() = 0;
    virtual int Suspende() = 0;
    virtual int Reanuda() = 0;
    virtual int SetPantallaCompleta(bool pantallaCompleta) = 0;
    virtual void AjustaVentana() = 0;
    // Moves the window to a desktop position.
    virtual void ColocaVentana(int32_t x, int32_t y) = 0;
};

// The program's display device as the main window drives it.
class PantallaDispositivo : public PantallaVentana {
public:
    explicit PantallaDispositivo(GEDispositivoGrafico& dispositivo) : dispositivo(dispositivo) {}

    bool IsInicializado() const override { return dispositivo.IsInicializado(); }
    bool HayModo() const override { return dispositivo.GetModo().bits != 0; }
    bool IsPantallaCompleta() const override { return dispositivo.GetModo().pantallaCompleta; }
    int Restore() override { return dispositivo.Restore(); }
    int Suspende() override { return dispositivo.Suspende(); }
    int Reanuda() override { return dispositivo.Reanuda(); }
    int SetPantallaCompleta(bool pantallaCompleta) override
    {
        return dispositivo.SetPantallaCompleta(pantallaCompleta);
    }
    void AjustaVentana() override { dispositivo.AjustaVentana(); }
    void ColocaVentana(int32_t x, int32_t y) override { plataforma::ColocaVentana(x, y); }

private:
    GEDispositivoGrafico& dispositivo;
};
