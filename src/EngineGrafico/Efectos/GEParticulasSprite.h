// The particle systems drawn as sprites: the jet of a flame thrower (one emitter per nozzle, moved
// by the owner every frame) and a flame at a point. Each particle shows one of the images, chosen
// at random in the tick it is born, added to the canvas and brightening then fading over its life.
// The choice belongs to the tick, not to the drawing, so that how many frames are drawn never moves
// the effects' random numbers.
#pragma once

#include "EngineGrafico/Efectos/GESistemaParticulas.h"

#include <vector>

class GEImagen;
class GELibreriaGrafica;

class GEParticulasSprite : public GESistemaParticulas {
public:
    int32_t GetRect(int32_t vista, const GETransformacion& transformacion, GERect& rect) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const OrigenVista& contexto, const GERect& rect,
               GEMascaraOclusion* mascara) override;
    void Libera() override;
    // One step; then every live particle without an image takes one.
    void Actualiza() override;

    // The five flame images "Lanzallamas00" to "Lanzallamas04" of a library, in order; the count
    // found before the first missing one.
    static uint32_t BuscaImagenesLlama(const GELibreriaGrafica& libreria, GEImagen* imagenes[5]);
    // The shade level of a particle of that age: rises from 0 to the top and back over the life,
    // kept below the palette's level count.
    static int32_t NivelSegunEdad(uint32_t total, uint32_t queda, int32_t numNiveles);

protected:
    // Keeps a copy of the image pointers; false when there are none.
    bool CopiaImagenes(GEImagen* const* imagenes, uint32_t cuenta);

    std::vector<GEImagen*> imagenes;
    std::vector<GEDescEmisor> descripciones;
};

class GEParticulasLanzallamas : public GEParticulasSprite {
public:
    // n emitters whose particles start with the velocity; origins are set by SetOrigenEmisor.
    int32_t Crea(GEImagen* const* imagenes, uint32_t cuenta, const float velocidad[3], uint32_t n);
    void SetOrigenEmisor(uint32_t i, const float pos[3]);
};

class GEParticulasLlama : public GEParticulasSprite {
public:
    // Two emitters at the position; velocity = the given one x 200.
    int32_t Crea(GEImagen* const* imagenes, uint32_t cuenta, const float posicion[3], const float velocidad[3],
                 int32_t radio, uint32_t a);
};
