// The world cursor marker, "DATA\INTERFAZ\CURMUNDO.GRL": 15 frames "CurMundo00" to "CurMundo14"
// of a small ring whose bright arc turns once round the circle.
#include "EscritorDemo.h"

#include "formatos/EscritorGRL.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

demo::ImagenGRL Frame(int32_t i)
{
    constexpr int32_t kLado = 15;
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "CurMundo%02d", i);
    demo::ImagenGRL imagen;
    imagen.nombre = nombre;
    imagen.ancho = kLado;
    imagen.alto = kLado;
    imagen.hotX = kLado / 2;
    imagen.hotY = kLado / 2;
    imagen.indices.assign(size_t(kLado * kLado), 0);
    const double c = (kLado - 1) / 2.0;
    for (int32_t y = 0; y < kLado; ++y)
        for (int32_t x = 0; x < kLado; ++x) {
            const double d = std::hypot(x - c, y - c);
            if (d < 5.0 || d > 7.0) continue;
            // The sector of this pixel, against the frame's turning sector.
            const double a = std::atan2(y - c, x - c) + M_PI;
            const int32_t sector = int32_t(a / (2.0 * M_PI) * 15.0) % 15;
            imagen.indices[size_t(y * kLado + x)] = sector == i ? 2 : 1;
        }
    return imagen;
}

int EscribeCursorMundo(const fs::path& instalacion)
{
    std::vector<demo::ImagenGRL> imagenes;
    for (int32_t i = 0; i < 15; ++i) imagenes.push_back(Frame(i));
    demo::PaletaGRL paleta{"CURMUNDO", std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0}, {60, 170, 80}, {250, 210, 60}};
    for (size_t k = 0; k < 3; ++k)
        for (size_t c = 0; c < 3; ++c) paleta.rgb[k * 3 + c] = colores[k][c];
    std::string error;
    if (!demo::EscribeGRL(instalacion / "DATA" / "INTERFAZ" / "CURMUNDO.GRL", imagenes, {paleta}, &error)) {
        std::fprintf(stderr, "CURMUNDO.GRL: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroCursorMundo("CURMUNDO.GRL", 131, &EscribeCursorMundo);

}  // namespace
