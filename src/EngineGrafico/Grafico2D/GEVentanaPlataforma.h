// The program's main window as the display device sees it: the platform layer's one window on
// its display. The main window creates it (plataforma::CreaVentana) before it starts the device.
#pragma once

#include "EngineGrafico/Grafico2D/GEVentanaDispositivo.h"

class GEVentanaPlataforma : public GEVentanaDispositivo {
public:
    static GEVentanaPlataforma& Principal();

    bool Existe() const override;
    int32_t CambiaModo(int32_t ancho, int32_t alto, bool pantallaCompleta) override;
    int32_t Presenta(const uint16_t* pixeles, int32_t ancho, int32_t alto, int32_t pitch) override;

    std::vector<plataforma::ModoPantalla> ModosPantalla() const override;
    bool AreaTrabajo(GERect& area) const override;
    int32_t BitsEscritorio() const override;
    void MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo) const override;
    bool PosicionVentana(int32_t& x, int32_t& y) const override;
    void ColocaVentana(int32_t x, int32_t y) override;
    void MuestraSinActivar(bool minimizada) override;
    int32_t EsperaBlancoVertical() override;
    void MuestraPunteroSistema(bool visible) override;
};
