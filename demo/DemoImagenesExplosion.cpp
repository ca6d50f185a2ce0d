// The effects library's images of a blast: the flash on solid ground "ExplSol01".."ExplSol25" (a
// fireball that swells and fades), the added glow "ExplAdd01".."ExplAdd25", two debris families of
// asphalt "CscAsfalto_<k>_1".."CscAsfalto_<k>_2", the bursts on snow "exp_hl01".."exp_hl05" and on
// the shore "exp_pl01".."exp_pl05", and the scorch mark "GrndDark72" (an ellipse 72 wide whose
// indices, 1 to 8, are shades of the ground marks, darkest in the middle). Everything is drawn by
// code.
#include "DemoImagenesExplosion.h"

#include "DemoEfectos.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// An ellipse filling the box, from `centro` at its middle to `borde` at its edge, clear outside.
demo::ImagenGRL Elipse(const std::string& nombre, int32_t ancho, int32_t alto, int32_t paleta, double centro,
                       double borde)
{
    demo::ImagenGRL im;
    im.nombre = nombre;
    im.paleta = paleta;
    im.ancho = ancho;
    im.alto = alto;
    im.hotX = ancho / 2;
    im.hotY = alto / 2;
    const double rx = ancho / 2.0, ry = alto / 2.0;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) {
            const double d = std::hypot((x + 0.5 - rx) / rx, (y + 0.5 - ry) / ry);
            im.indices.push_back(d >= 1.0 ? 0
                                          : static_cast<uint8_t>(std::lround(borde + (centro - borde) * (1.0 - d))));
        }
    return im;
}

// A chunk of asphalt: a jagged dark blob, its shape by family and image.
demo::ImagenGRL Cascote(int32_t familia, int32_t n, int32_t paleta)
{
    demo::ImagenGRL im;
    im.nombre = "CscAsfalto_" + std::to_string(familia) + "_" + std::to_string(n);
    im.paleta = paleta;
    im.ancho = im.alto = 6;
    im.hotX = im.hotY = 3;
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const bool dentro = (x * 5 + y * (familia + 2 * n)) % 4 != 0 && std::abs(x - 3) + std::abs(y - 3) < 4;
            im.indices.push_back(dentro ? static_cast<uint8_t>(30 + 12 * familia + 6 * y) : 0);
        }
    return im;
}

}  // namespace

namespace demo {

void AnadeImagenesExplosion(std::vector<ImagenGRL>& imagenes, int32_t fuego, int32_t gris, int32_t marca)
{
    // The sequences are read by index from their first frame: each one's frames stay together.
    for (int32_t i = 1; i <= 25; ++i) {
        const int32_t lado = 20 + 2 * i;
        const double brillo = 255.0 * (1.0 - 0.035 * (i - 1));
        imagenes.push_back(Elipse(demo::NombreFotograma("ExplSol", i), lado, lado, fuego, brillo, brillo * 0.3));
    }
    for (int32_t i = 1; i <= 25; ++i) {
        const int32_t lado = 16 + 2 * i;
        const double brillo = 200.0 * (1.0 - 0.038 * (i - 1));
        imagenes.push_back(Elipse(demo::NombreFotograma("ExplAdd", i), lado, lado, fuego, brillo, 1.0));
    }
    for (int32_t familia = 1; familia <= 2; ++familia)
        for (int32_t n = 1; n <= 2; ++n) imagenes.push_back(Cascote(familia, n, fuego));
    for (int32_t i = 1; i <= 5; ++i)
        imagenes.push_back(
            Elipse(demo::NombreFotograma("exp_hl", i), 24 + 8 * i, 12 + 4 * i, gris, 250.0 - 30.0 * i, 40.0));
    for (int32_t i = 1; i <= 5; ++i)
        imagenes.push_back(
            Elipse(demo::NombreFotograma("exp_pl", i), 20 + 8 * i, 14 + 6 * i, gris, 240.0 - 30.0 * i, 60.0));
    imagenes.push_back(Elipse("GrndDark72", 72, 36, marca, 8.0, 1.0));
}

const char* const kNombresExplosionDemo[] = {"ExplSol01",      "ExplSol25",      "ExplAdd01", "ExplAdd25",
                                             "CscAsfalto_1_1", "CscAsfalto_2_2", "exp_hl01",  "exp_hl05",
                                             "exp_pl01",       "exp_pl05",       "GrndDark72"};
const size_t kNumNombresExplosionDemo = sizeof kNombresExplosionDemo / sizeof kNombresExplosionDemo[0];

}  // namespace demo
