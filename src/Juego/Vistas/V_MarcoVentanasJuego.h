// The frame window of the in-game information windows: its page buttons report to it, and it
// passes every report on to the in-game interface's information windows.
#pragma once

#include <cstdint>

#include "utils/V_Ventana.h"

// What the frame needs of the in-game information windows: their button handling (they act on
// code 1, a left press, only). The game sets it for as long as it is installed.
class ReceptorBotonesVentanasJuego {
public:
    virtual ~ReceptorBotonesVentanasJuego() = default;
    virtual void ProcesaBoton(V_Ventana* emisor, int32_t codigo, int32_t extra) = 0;
};
void PonReceptorVentanasJuego(ReceptorBotonesVentanasJuego* receptor);
ReceptorBotonesVentanasJuego* GetReceptorVentanasJuego();

class V_MarcoVentanasJuego : public V_Ventana {
public:
    // A child's report (the button, its code, the extra value) goes on unchanged to the
    // information windows; with none set up it is dropped.
    void Comando(V_Ventana* emisor, int32_t codigo, int32_t extra) override;
};
