// The application object's own few drawing calls, on the canvas primitives: the black frame of a
// turn without a screen, the status text in the debug font, and the input player's overlay.
#pragma once

#include "Main/Aplicacion/ServiciosAplicacion.h"

class PinturaPrograma : public PinturaAplicacion {
public:
    void RellenaNegro(GELienzo& lienzo, int32_t ancho, int32_t alto) override;
    // In white with a black drop shadow.
    void PintaTexto(GELienzo& lienzo, int32_t x, int32_t y, const char* texto) override;
    void PintaReproductor(GELienzo& lienzo) override;
    // The program's status text (`g_MensajeEstado`): its text while shown, and its countdown.
    const char* GetMensajeEstado() override;
    void CuentaMensajeEstado() override;
};
