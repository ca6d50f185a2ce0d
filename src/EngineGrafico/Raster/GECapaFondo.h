// A background layer of a scenario view: the background rendered for one camera view into a
// colour image, an optional second colour image (the same scenery through the scenario's colour
// filter) and a 16-bit depth image (smaller is nearer, 0xFFFF farthest), with the depth mask that
// hides sprites behind the scenery. A new layer is not created and holds nothing; releasing it
// deletes what it holds once created.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "EngineGrafico/Objetos3D/GEMascaraProfundidad.h"

#include <cstdint>
#include <memory>

class GECapaFondo {
public:
    static constexpr int32_t NUM_IMAGENES = 3;
    enum : int32_t { IMAGEN_COLOR = 0, IMAGEN_FILTRADA = 1, IMAGEN_PROFUNDIDAD = 2 };
    // The largest layer made: a layer larger than this many pixels is refused.
    static constexpr int64_t MAX_PIXELES = int64_t(1) << 24;
    // The depth range mapped onto the 16-bit depth values.
    static constexpr float RANGO_PROFUNDIDAD = 65499.0f;

    GECapaFondo() = default;
    ~GECapaFondo() { Libera(); }
    GECapaFondo(const GECapaFondo&) = delete;
    GECapaFondo& operator=(const GECapaFondo&) = delete;

    // Frees the layer, then stores the rectangle times the layer factor and the other values and
    // makes the depth mask and the images (rect's width x height; the second colour image only
    // when asked). The depth scale is 65499 over (far rounded up - near rounded down); each slope
    // is |depth scale x ratio| (the inverse ratio for the second), 0 above 65499. 0, or 1 with
    // nothing kept.
    int32_t Crea(const float rotacionVista[9], const GERect& rect, bool conSegunda, float cercaCapa, float lejosCapa,
                 float ratio, float inversaRatio, float factor);
    // When created: deletes the images and the depth mask.
    void Libera();
    bool IsCreada() const { return creada != 0; }

    // The depth mask set up for an object: the depth image placed at the hot spot (rounded), the
    // object's 16-bit depth as its base, the layer factor as its scale, the vertical offset as its
    // pivot row and the rounded slopes, bound to the object's rectangle (view pixels relative to
    // the view transform's origin), with the depth scale and the near value stored in it. Null
    // when the layer has no mask or depth image.
    GEMascaraProfundidad* GetOclusor(const GERect& rectObjeto, int32_t desplazamientoVertical,
                                     int32_t profundidadObjeto);

    // Pixels of the colour images and the depth image (width x height, packed rows); null when
    // absent.
    uint16_t* GetPixeles(int32_t imagen) const;
    int32_t GetAncho() const { return ancho; }
    int32_t GetAlto() const { return alto; }

    uint8_t creada = 0;
    std::unique_ptr<GEImagen> imagenes[NUM_IMAGENES];
    std::unique_ptr<GEMascaraProfundidad> mascara;
    // The layer's depth: 65499 over its depth range, and its near value.
    float escalaProfundidad = 0.0f;
    float alturaMinima = 0.0f;
    float lejos = 0.0f;
    float pendientes[2] = {0.0f, 0.0f};
    float factorCapa = 1.0f;
    // Where the view transform's origin falls inside the layer.
    float puntoCaliente[2] = {0.0f, 0.0f};
    float rotacion[9] = {};
    // The layer's rectangle, times the layer factor.
    GERect rectCapa;

private:
    int32_t ancho = 0, alto = 0;
};
