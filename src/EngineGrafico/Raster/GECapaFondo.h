// A scaled background layer of a scenario view: three scaled images of its picture and the depth
// mask that hides sprites behind it, made by the scenario view when it creates the layer. A new
// layer is not created and holds nothing; releasing it deletes what it holds once created.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Objetos3D/GEMascaraProfundidad.h"

#include <cstdint>
#include <memory>

class GECapaFondo {
public:
    static constexpr int32_t NUM_IMAGENES = 3;

    GECapaFondo() = default;
    ~GECapaFondo() { Libera(); }
    GECapaFondo(const GECapaFondo&) = delete;
    GECapaFondo& operator=(const GECapaFondo&) = delete;

    // When created: deletes the scaled images and the depth mask.
    void Libera();
    bool IsCreada() const { return creada != 0; }

    uint8_t creada = 0;
    std::unique_ptr<GEImagen> imagenes[NUM_IMAGENES];
    std::unique_ptr<GEMascaraProfundidad> mascara;
    // The layer's depth: 65499 over its height range, and its lowest height.
    float escalaProfundidad = 0.0f;
    float alturaMinima = 0.0f;
};
