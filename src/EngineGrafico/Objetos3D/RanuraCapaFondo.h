// One background layer slot of a scenario view: the object the layer is made from, the layer
// itself and its placement. The changed flag tells the renderer to draw the layer anew; the
// renderer clears it once it has.
#pragma once

#include "EngineGrafico/Raster/GECapaFondo.h"

#include <cstdint>

class RanuraCapaFondo {
public:
    // Stores the source and marks the slot changed.
    void SetFuente(const void* fuente);
    // Forgets a source (changed when there was one).
    void QuitaFuente();
    // With a source: stores the two words and the position and marks the slot changed.
    void SetPosicion(int32_t palabra0, int32_t palabra1, const float posicion[2]);
    void LimpiaCambio() { cambiada = false; }

    const void* GetFuente() const { return fuente; }
    bool IsCambiada() const { return cambiada; }

    GECapaFondo capa;
    int32_t palabras[2] = {0, 0};
    float posicion[2] = {0.0f, 0.0f};

private:
    const void* fuente = nullptr;  // not owned
    bool cambiada = false;
};
