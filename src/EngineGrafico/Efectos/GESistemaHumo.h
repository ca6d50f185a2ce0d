// The smoke particle system: particles rise from a disc, are pushed by a side wind drawn anew
// every tick, and are drawn as one smoke image whose shade rises and falls over the particle's
// life, added to the scene (light smoke) or, with OSCURO set, subtracted from it (dark smoke).
#pragma once

#include "EngineGrafico/Efectos/GESistemaParticulas.h"

class GEImagen;

class GESistemaHumo : public GESistemaParticulas {
public:
    enum : uint32_t { OSCURO = 0x10 };
    // The life the smoke effect objects give their particles.
    static constexpr uint16_t VIDA_EFECTOS = 150;

    void Libera() override;
    // Draws the side wind from the system's stream, then steps the base system.
    void Actualiza() override;
    int32_t GetRect(int32_t vista, const GETransformacion& transformacion, GERect& rect) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const OrigenVista& contexto, const GERect& rect,
               GEMascaraOclusion* mascara) override;

    // One emitter of `cuenta` particles; the image is "Smoke" of the effects' library when none is
    // given. 0, or 1 when no image can be had or the emitter cannot be made (the system stays empty).
    int32_t Crea(uint32_t cuenta, int32_t periodo, GEImagen* imagen, uint16_t vida);

    // The shade of a particle with `queda` of `total` ticks left: 0 at birth and death, 32 midway.
    static int32_t NivelHumo(uint32_t total, uint32_t queda);

    const GEDescEmisor& GetDescripcion() const { return descripcion; }
    const GEImagen* GetImagen() const { return imagen; }

private:
    GEImagen* imagen = nullptr;
    GEDescEmisor descripcion;
};
