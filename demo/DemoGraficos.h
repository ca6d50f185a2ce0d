// The demo data set's fonts and JPEG picture, written beside the effects library and textures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace demo {

// The fonts of "DATA\FONTS\": a clean 8 x 16 font, a small proportional one, two colour fonts and
// the double-byte font. 0 on success.
int EscribeFuentesDemo(const std::filesystem::path& carpeta);
// Loads every font back through the file system in force; the number of failures.
int CompruebaFuentesDemo();
// An RGB picture (ancho x alto x 3 bytes) compressed with libjpeg at quality 90, written at the path.
bool GuardaJPEG(const std::filesystem::path& ruta, int ancho, int alto, const std::vector<uint8_t>& rgb);
// "DATA\MENUS\AYUDA.JPG", a 640 x 480 picture compressed with libjpeg.
int EscribeAyudaJPEG(const std::filesystem::path& carpeta);
// "DATA\OBJETOSESPECIALES\PLANO.JPG", the 640 x 480 picture of the map document's special object.
int EscribePlanoJPEG(const std::filesystem::path& carpeta);

}  // namespace demo
