// A part that shows one image, or one image of a list chosen by the viewing direction, standing at
// a point of the world: effects, smoke puffs, ground flashes, animated scenery. It may be scaled
// and outlined; it never owns its images.
#pragma once

#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

#include <memory>

class GEImagen;
class GEImagenRLE;
class GEListaImagenes;

class GEParteSprite : public GEParteGrafica {
public:
    static constexpr int32_t TIPO = 6;
    enum : uint32_t { MASCARA_SI_CENTRO_OCULTO = 0x100, SIN_MASCARA = 0x200 };

    GEParteSprite() = default;
    ~GEParteSprite() override { GEParteSprite::Libera(); }

    // Scale 1, no image or list, solid mode, levels 0, no offset. 0.
    int32_t Crea();
    void Libera() override;
    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t angulo,
                      const EscalaVista& escala, int32_t frame) override;
    // Hands the image drawn in the view to the outline hook; true.
    bool Prepara(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                 uint32_t modo, bool cambioEscena) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;
    int32_t GetTipo() const override { return TIPO; }

    // The list index for a viewing direction: (desfase + view angle - object angle) in degrees,
    // cut into `cuenta` equal sectors; 0 for an empty list.
    static uint32_t IndiceDireccion(int32_t desfase, int32_t anguloVista, int32_t anguloObjeto, uint32_t cuenta);
    // A nearest-neighbour copy of an 8-bit run-length sprite at a scale (size and hot spot
    // floored); null when the source is not one or the copy is empty.
    static std::unique_ptr<GEImagenRLE> EscalaRLE(const GEImagen& origen, float escala);
    // The image of the view (the list's choice, or the single image).
    const GEImagen* GetImagenVista(int32_t vista) const;

    int32_t angulo = 0;
    float posicion[3] = {0.0f, 0.0f, 0.0f};
    int32_t desfaseAngulo = 0;
    float desplazamientoSprite[3] = {0.0f, 0.0f, 0.0f};
    float escala = 1.0f;
    uint32_t modo = 1;
    int32_t nivel = 0;
    int32_t nivelLuz = 0;
    const GEImagen* imagen = nullptr;
    const GEListaImagenes* lista = nullptr;
    int32_t frameVista[NUM_VISTAS_OBJETO] = {};
};
