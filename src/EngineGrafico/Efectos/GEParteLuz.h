// The part that draws a light's footprint: a soft round spot, stretched along the light's heading,
// added to the canvas, or blending the renderer's lit background picture in by the spot's strength
// when the renderer has one ready.
#pragma once

#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"
#include "EngineGrafico/Objetos3D/GETextura.h"

#include <memory>

class GECopiaFondo;

class GEParteLuz : public GEParteGrafica {
public:
    static constexpr int32_t TIPO = 2;
    static constexpr int32_t LADO_TEXTURA = 256;

    GEParteLuz() = default;
    ~GEParteLuz() override { GEParteLuz::Libera(); }

    // Releases, resets and builds the spot texture; on with the width. True when the part is not
    // shown afterwards (failure).
    bool Crea(float anchoLuz);
    void SetFactor(float f);
    void SetAncho(float w);
    void Libera() override;
    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t angulo,
                      const EscalaVista& escala, int32_t frame) override;
    // Projects the lit quad and sets both rectangles; false.
    bool Prepara(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                 uint32_t modo, bool cambioEscena) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;
    int32_t GetTipo() const override { return TIPO; }

    // The palette index of texel (fila, columna) of the spot.
    static uint8_t TexelMancha(int32_t fila, int32_t columna);
    const GETextura* GetTextura() const { return textura.get(); }

    // The renderer's background picture while its lit view is ready; null otherwise (the spot is
    // then added to the canvas). Set by the scene renderer.
    static inline GECopiaFondo* fondoListo = nullptr;

    uint8_t encendida = 0;
    int32_t angulo = 0;
    float posicion[3] = {0.0f, 0.0f, 0.0f};
    float factor = 0.0f;
    float ancho = 0.0f;
    struct Esquinas {
        float x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
    } esquinas[NUM_VISTAS_OBJETO];

private:
    std::unique_ptr<GETextura> textura;
    std::unique_ptr<uint8_t[]> texels;
    std::unique_ptr<GEPaleta> paleta;
};
