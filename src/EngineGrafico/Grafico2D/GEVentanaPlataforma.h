// The program's main window as the display device sees it: the platform layer's one window.
// The main window creates it (plataforma::CreaVentana) before it starts the device.
#pragma once

#include "EngineGrafico/Grafico2D/GEVentanaDispositivo.h"

class GEVentanaPlataforma : public GEVentanaDispositivo {
public:
    static GEVentanaPlataforma& Principal();

    bool Existe() const override;
    int32_t CambiaModo(int32_t ancho, int32_t alto, bool pantallaCompleta) override;
    int32_t Presenta(const uint16_t* pixeles, int32_t ancho, int32_t alto, int32_t pitch) override;
};
