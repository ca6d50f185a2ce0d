// A line part: a straight line between two world points in one colour (the pieces of ropes and
// cables and their shadows). Solid lines set every pixel, others every second one; the style is
// the drawing mode of the pixels (2 subtract, 3 and 4 half blend, 5 add, any other copy). Scenery in
// front hides the pixels its mask covers and half-blends those on its soft border.
#pragma once

#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

class GEParteClima : public GEParteGrafica {
public:
    GEParteClima() = default;

    // From and to are world points; `capa` records whether the line lies on the ground (a shadow).
    // 0.
    int32_t Crea(const float desde[3], const float hasta[3], bool solido, int32_t rojo, int32_t verde, int32_t azul,
                 uint32_t estilo, bool capa);

    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t angulo,
                      const EscalaVista& escala, int32_t frame) override;
    // Places the line on the canvas; true when some of it lies there.
    bool Prepara(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                 uint32_t modo, bool cambioEscena) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;

    bool IsSolido() const { return solido; }
    bool IsEnCapaSuelo() const { return capa; }
    uint32_t GetEstilo() const { return estilo; }

private:
    float desde[3] = {0.0f, 0.0f, 0.0f};
    float hasta[3] = {0.0f, 0.0f, 0.0f};
    bool solido = true;
    int32_t color[3] = {0, 0, 0};
    uint32_t estilo = 1;
    bool capa = false;
    float enVista[NUM_VISTAS_OBJETO][4] = {};  // the ends in view units
    float enLienzo[NUM_VISTAS_OBJETO][4] = {};  // the ends in canvas pixels
};
