// The overlay library of the rolling demo, "DATA\BRIEFING\ROLLING.GRL": the pictures a rolling
// list or a recording can show over a playback. "DEMO" is a framed banner with a stripe that
// says a demonstration is running; "TECLAS" a small key cap for the key display.
#include "EscritorDemo.h"

#include "formatos/EscritorGRL.h"

#include <cstdio>

namespace {

namespace fs = std::filesystem;

// Colour 0 transparent; 1 white, 2 dark blue, 3 yellow, 4 grey; the rest black.
demo::PaletaGRL Paleta()
{
    demo::PaletaGRL paleta{"ROLLING", std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0}, {255, 255, 255}, {16, 32, 96}, {240, 200, 40}, {128, 128, 128}};
    for (size_t i = 0; i < std::size(colores); ++i)
        for (size_t c = 0; c < 3; ++c) paleta.rgb[i * 3 + c] = colores[i][c];
    return paleta;
}

demo::ImagenGRL Marco(const char* nombre, int32_t ancho, int32_t alto, uint8_t fondo, uint8_t borde, bool franja)
{
    demo::ImagenGRL imagen;
    imagen.nombre = nombre;
    imagen.ancho = ancho;
    imagen.alto = alto;
    imagen.indices.assign(static_cast<size_t>(ancho * alto), fondo);
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) {
            uint8_t& p = imagen.indices[static_cast<size_t>(y * ancho + x)];
            if (x < 2 || y < 2 || x >= ancho - 2 || y >= alto - 2)
                p = borde;
            else if (franja && y >= alto / 2 - 2 && y < alto / 2 + 2)
                p = 3;
        }
    return imagen;
}

int EscribeRolling(const fs::path& instalacion)
{
    const std::vector<demo::ImagenGRL> imagenes = {Marco("DEMO", 160, 40, 2, 1, true),
                                                   Marco("TECLAS", 24, 24, 4, 1, false)};
    std::string error;
    if (!demo::EscribeGRL(instalacion / "DATA" / "BRIEFING" / "ROLLING.GRL", imagenes, {Paleta()}, &error)) {
        std::fprintf(stderr, "ROLLING.GRL: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroRolling("ROLLING.GRL", 120, &EscribeRolling);

}  // namespace
