// The world's manager of script executions: made empty with the world, ticked and saved with it.
// It holds nothing yet; its saved block is a version word.
#pragma once

#include <cstdint>

#include "Juego/Mapa/ServiciosMundo.h"

class FlujoGrabaCarga;

class GestorEjecucionesScript : public LiberacionEjecuciones {
public:
    void LiberaEjecuciones() override { Libera(); }
    int32_t Inicializa() { return 0; }
    void Reinicia() {}
    void Actualiza() {}
    void Libera() {}
    // A version word (0); a load refuses another. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
};
