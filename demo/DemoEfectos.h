// The effects library's images for scene effects and particle systems (DemoEfectos.cpp).
#pragma once

#include "formatos/EscritorGRL.h"

#include <cstddef>
#include <string>
#include <vector>

namespace demo {

// Palette indices of the effects library the images use.
struct PaletasEfectosDemo {
    int32_t gris = 0, fuego = 0, lanzallamas = 0;
};

void AnadeImagenesEfectos(std::vector<ImagenGRL>& imagenes, const PaletasEfectosDemo& paletas);
// Frame k (0..10) of the ripple pattern: one quarter, its centre at the bottom-right pixel,
// values 0 (no ripple) to 90.
ImagenGRL FrameOnda(int32_t k, int32_t ancho, int32_t alto);
// The name of frame i of an animated image: the base and two digits ("Smoke07").
std::string NombreFotograma(const char* base, int32_t i);
// Names the build checks after reading the library back.
extern const char* const kNombresEfectosDemo[];
extern const size_t kNumNombresEfectosDemo;

}  // namespace demo
