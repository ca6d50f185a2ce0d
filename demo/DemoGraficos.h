// The demo data set's fonts and JPEG picture, written beside the effects library and textures.
#pragma once

#include <filesystem>

namespace demo {

// The fonts of "DATA\FONTS\": a clean 8 x 16 font, a small proportional one, two colour fonts and
// the double-byte font. 0 on success.
int EscribeFuentesDemo(const std::filesystem::path& carpeta);
// Loads every font back through the file system in force; the number of failures.
int CompruebaFuentesDemo();
// "DATA\MENUS\AYUDA.JPG", a 640 x 480 picture compressed with libjpeg.
int EscribeAyudaJPEG(const std::filesystem::path& carpeta);
// "DATA\OBJETOSESPECIALES\PLANO.JPG", the 640 x 480 picture of the map document's special object.
int EscribePlanoJPEG(const std::filesystem::path& carpeta);

}  // namespace demo
