// A graphic part that draws a solid rectangle of one colour standing with the middle of its foot
// on the object's position: a stand-in figure for the pictures and benchmarks of whole scenes,
// where what matters is where a figure lands, what hides it and in which order it is drawn.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

#include <cmath>
#include <cstdint>
#include <cstring>

class FiguraSolida : public GEParteGrafica {
public:
    FiguraSolida(uint16_t color, int32_t ancho, int32_t alto) : ancho(ancho), alto(alto)
    {
        Reinicia();
        figura.Crea(ancho, alto, 16);
        for (int32_t i = 0; i < ancho * alto; ++i) std::memcpy(figura.GetDatos() + 2 * i, &color, 2);
    }
    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t,
                      const EscalaVista&, int32_t) override
    {
        float p[2];
        contexto.transformacion->Proyecta(p, posicion);
        rectVista[vista] = GERect{static_cast<int32_t>(std::floor(p[0])) - ancho / 2,
                                  static_cast<int32_t>(std::floor(p[1])) - alto, ancho, alto};
    }
    // The rectangle the occluders' masks are cut for is the one in view units, where the masks lie.
    bool Prepara(GELienzo&, int32_t vista, const ContextoVista&, const OrigenVista&, uint32_t, bool) override
    {
        rectDibujo[vista] = rectVista[vista];
        return true;
    }
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override
    {
        const GERect& r = rectVista[vista];
        lienzo.PintaImagen(static_cast<int32_t>(std::lround((static_cast<float>(r.x) - origen.x) * origen.zoom)),
                           static_cast<int32_t>(std::lround((static_cast<float>(r.y) - origen.y) * origen.zoom)),
                           &figura, 0, nullptr, 1, 32, mascara);
    }

private:
    int32_t ancho, alto;
    GEImagenBitmap figura;
};
