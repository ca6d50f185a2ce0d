// The main window as the application object reaches it.
#pragma once

#include "Main/Aplicacion/ServiciosAplicacion.h"

class VentanaAplicacionPrincipal : public VentanaAplicacion {
public:
    void ReiniciaRaton() override;
    void PermiteCierre(bool permitir) override;
    void SincronizaPosicionRaton() override;
    void CapturaRaton() override;
    void LiberaCapturaRaton() override;
    void GetModoVideo(int32_t& ancho, int32_t& alto) override;
    bool IsPantallaCompleta() override;
    void SetPantallaCompleta(bool completa) override;
    void CambiaTamanoVentana(int32_t ancho, int32_t alto) override;
    GEDispositivoGrafico* GetDispositivo() override;
};

// Without a display the frames need no precise pacing: the wait sleeps instead of spinning, so a
// headless game does not keep a processor busy.
class RelojSinPantalla : public RelojPlataforma {
public:
    void EsperaMs(float milisegundos) override;
};
