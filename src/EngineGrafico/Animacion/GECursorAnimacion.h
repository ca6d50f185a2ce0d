// A position inside an animation directory: which animation, at which frame, in which direction.
// Normalising brings the time back into the animation, following the animation that comes next,
// looping, bouncing or stopping at an end.
#pragma once

#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"

#include <cstdint>

class GECursorAnimacion {
public:
    static constexpr uint32_t kAtras = 1;  // playing backwards
    static constexpr uint32_t kCambiada = 2;  // moved to another animation in the last normalisation

    // Animation i (null when out of range) at time t; forwards or backwards.
    void Inicializa(const GECabeceraAnimaciones& dir, uint32_t i, float t, bool adelante);
    void Vacia() { *this = GECursorAnimacion(); }

    // Whether t lies inside the animation (its truncation below the frame count, or both 0).
    bool EnRango(float t) const;
    // t past the end of a forward cursor: the following animation, a loop, a bounce or the last frame.
    float PasaFinal(float t);
    // t before the start of a backward cursor: a loop, a bounce or frame 0.
    float PasaInicio(float t);
    // Brings `tiempo` into range; clears bit 1 first and sets it when the animation changed.
    void Normaliza();

    const GERegistroAnimacion* GetAnimacion() const { return animacion; }
    // Index of the animation in the directory; -1 when none.
    int32_t GetIndice() const { return animacion != nullptr ? int32_t(animacion - directorio.registros) : -1; }
    uint32_t GetNumFrames() const { return animacion != nullptr ? animacion->numFrames : 0; }
    bool IsAdelante() const { return (flags & kAtras) == 0; }
    bool IsCambiada() const { return (flags & kCambiada) != 0; }

    GECabeceraAnimaciones directorio;
    GERegistroAnimacion* animacion = nullptr;
    float tiempo = 0.0f;
    uint32_t flags = 0;
};
