// What the menus' pictures share: each library has a palette of a few colours of its own, a
// background of 640 x 480 with a framed panel, and is written into "DATA\MENUS\".
#pragma once

#include "formatos/EscritorGRL.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace demo {

constexpr int32_t kAnchoMenus = 640, kAltoMenus = 480;

// The colours at the first indices, black after them.
PaletaGRL PaletaMenus(const char* nombre, const std::vector<std::array<uint8_t, 3>>& colores);

// A field of one colour with a frame whose corners lie at (izquierda, arriba) and at (derecha,
// abajo) from the bottom right corner, and the panel four pixels inside it.
struct ColoresPanel {
    uint8_t fondo, marco, panel;
};
ImagenGRL PanelMenus(const char* nombre, ColoresPanel colores, int32_t izquierda, int32_t arriba, int32_t derecha,
                     int32_t abajo);

// Writes every library under "DATA\MENUS\" with the one palette; 1, said on the error output, at
// the first that cannot be written.
struct LibreriaMenus {
    const char* nombre;
    std::vector<ImagenGRL> imagenes;
};
int EscribeLibreriasMenus(const std::filesystem::path& instalacion, const std::vector<LibreriaMenus>& librerias,
                          const PaletaGRL& paleta);

}  // namespace demo
