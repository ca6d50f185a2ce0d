// Shared pieces of the screen-space weather overlays (snow and rain): the weather record the
// scenario keeps up to date, the scroll of the view since the previous frame, and the wrap of a
// 16-bit screen position into the view.
#pragma once

#include <cstdint>

// The scenario's weather, kept up to date by the scenario: rain intensity 0..1, wind -1..1.
struct GEDatosClima {
    float intensidad = 0.0f;
    float viento = 0.0f;
};

namespace clima {

// A float truncated toward zero into 32 bits (out-of-range and NaN values saturate or give 0).
int32_t Trunca(float v);
// v brought into [0, tamano) by whole additions or subtractions of tamano (tamano > 0).
int32_t Envuelve(int32_t v, int32_t tamano);
// The number of particles for a view size and a density (screen pixels per particle).
uint32_t CuentaParticulas(bool creado, int32_t ancho, int32_t alto, int32_t densidad);

// The view position of the previous frame and the scroll in pixels since then.
struct DesplazamientoVista {
    float x = 0.0f, y = 0.0f;
    float dx = 0.0f, dy = 0.0f;
    void Reinicia() { x = y = dx = dy = 0.0f; }
    // The shift becomes (0, 0), or the scaled difference when the position changed; the position is stored.
    void SetPosicion(float nx, float ny, float factor);
};

}  // namespace clima
