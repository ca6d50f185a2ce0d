// The window toolkit's graphics, drawn by code:
// - "DATA\MENUS\CONFIRMACION.GRL", the question box of the menus: the panel "VEntanaPopUp" and
//   the buttons "Yes1"/"Yes2", "No1"/"No2", "Ok1"/"Ok2" (1 the normal look, 2 the pressed one).
// - "DATA\INTERFAZ\CURSORES.GRL", the mouse cursors: the arrow "Flecha", the hook "Enganche", the
//   sight "Pistola", the waiting cursor "Sensi1" to "Sensi6" (the stand-in for any cursor whose
//   images are missing) and the lens outline "CONTORNOLUPA".
#include "EscritorDemo.h"

#include "formatos/EscritorGRL.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

// Colour 0 transparent; 1 white, 2 black, 3 slate, 4 light slate, 5 green, 6 dark green, 7 red,
// 8 dark red, 9 yellow.
demo::PaletaGRL Paleta(const char* nombre)
{
    demo::PaletaGRL paleta{nombre, std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0},     {255, 255, 255}, {0, 0, 0},     {56, 64, 88},  {120, 132, 164},
                                  {60, 170, 80}, {30, 90, 40},    {200, 60, 50}, {110, 30, 25}, {250, 210, 60}};
    for (size_t i = 0; i < std::size(colores); ++i)
        for (size_t c = 0; c < 3; ++c) paleta.rgb[i * 3 + c] = colores[i][c];
    return paleta;
}

demo::ImagenGRL Lienzo(const char* nombre, int32_t ancho, int32_t alto, uint8_t fondo)
{
    demo::ImagenGRL imagen;
    imagen.nombre = nombre;
    imagen.ancho = ancho;
    imagen.alto = alto;
    imagen.indices.assign(static_cast<size_t>(ancho * alto), fondo);
    return imagen;
}

void Punto(demo::ImagenGRL& imagen, int32_t x, int32_t y, uint8_t color)
{
    if (x >= 0 && y >= 0 && x < imagen.ancho && y < imagen.alto)
        imagen.indices[static_cast<size_t>(y * imagen.ancho + x)] = color;
}

void Marco(demo::ImagenGRL& imagen, int32_t grosor, uint8_t color)
{
    for (int32_t y = 0; y < imagen.alto; ++y)
        for (int32_t x = 0; x < imagen.ancho; ++x)
            if (x < grosor || y < grosor || x >= imagen.ancho - grosor || y >= imagen.alto - grosor)
                Punto(imagen, x, y, color);
}

// Capital letters of 3 x 5 cells, enough for the button labels.
const char* Letra(char c)
{
    switch (c) {
    case 'S': return "111100111001111";
    case 'I': return "111010010010111";
    case 'N': return "101111111111101";
    case 'O': return "111101101101111";
    case 'K': return "101110100110101";
    default: return "000000000000000";
    }
}

void Texto(demo::ImagenGRL& imagen, const char* texto, int32_t escala, uint8_t color)
{
    const int32_t n = static_cast<int32_t>(std::char_traits<char>::length(texto));
    const int32_t ancho = n * 4 * escala - escala, alto = 5 * escala;
    const int32_t x0 = (imagen.ancho - ancho) / 2, y0 = (imagen.alto - alto) / 2;
    for (int32_t i = 0; i < n; ++i) {
        const char* celdas = Letra(texto[i]);
        for (int32_t f = 0; f < 5; ++f)
            for (int32_t c = 0; c < 3; ++c)
                if (celdas[f * 3 + c] == '1')
                    for (int32_t dy = 0; dy < escala; ++dy)
                        for (int32_t dx = 0; dx < escala; ++dx)
                            Punto(imagen, x0 + (i * 4 + c) * escala + dx, y0 + f * escala + dy, color);
    }
}

// A button: normal (raised) or pressed (darker, label shifted by one pixel).
demo::ImagenGRL Boton(const std::string& nombre, const char* etiqueta, bool pulsado, uint8_t claro, uint8_t oscuro)
{
    demo::ImagenGRL imagen = Lienzo(nombre.c_str(), 80, 24, pulsado ? oscuro : claro);
    Marco(imagen, 2, pulsado ? 2 : 1);
    demo::ImagenGRL etiquetaImagen = Lienzo("", 80, 24, 0);
    Texto(etiquetaImagen, etiqueta, 2, 1);
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 80; ++x)
            if (etiquetaImagen.indices[static_cast<size_t>(y * 80 + x)])
                Punto(imagen, x + (pulsado ? 1 : 0), y + (pulsado ? 1 : 0), 1);
    return imagen;
}

std::vector<demo::ImagenGRL> Confirmacion()
{
    demo::ImagenGRL panel = Lienzo("VEntanaPopUp", 300, 130, 4);
    Marco(panel, 3, 3);
    std::vector<demo::ImagenGRL> imagenes{panel};
    const struct {
        const char* nombre;
        const char* etiqueta;
        uint8_t claro, oscuro;
    } botones[] = {{"Yes", "SI", 5, 6}, {"No", "NO", 7, 8}, {"Ok", "OK", 5, 6}};
    for (const auto& b : botones) {
        imagenes.push_back(Boton(std::string(b.nombre) + "1", b.etiqueta, false, b.claro, b.oscuro));
        imagenes.push_back(Boton(std::string(b.nombre) + "2", b.etiqueta, true, b.claro, b.oscuro));
    }
    return imagenes;
}

// The arrow: a white triangle with a black edge, its tip on the hot spot.
demo::ImagenGRL Flecha()
{
    demo::ImagenGRL imagen = Lienzo("Flecha", 12, 19, 0);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x <= y * 10 / 15; ++x) Punto(imagen, x, y, x == 0 || x == y * 10 / 15 || y == 15 ? 2 : 1);
    for (int32_t y = 12; y < 19; ++y) {
        Punto(imagen, 4 + (y - 12) / 2, y, 2);
        Punto(imagen, 5 + (y - 12) / 2, y, 1);
        Punto(imagen, 6 + (y - 12) / 2, y, 2);
    }
    return imagen;
}

demo::ImagenGRL Mira(const char* nombre, int32_t lado, uint8_t color)
{
    demo::ImagenGRL imagen = Lienzo(nombre, lado, lado, 0);
    const int32_t m = lado / 2;
    for (int32_t i = 0; i < lado; ++i)
        if (std::abs(i - m) > 2) {
            Punto(imagen, i, m, color);
            Punto(imagen, m, i, color);
        }
    imagen.hotX = imagen.hotY = m;
    return imagen;
}

demo::ImagenGRL Circulo(const char* nombre, int32_t lado, int32_t grosor, uint8_t color)
{
    demo::ImagenGRL imagen = Lienzo(nombre, lado, lado, 0);
    const float m = static_cast<float>(lado - 1) / 2.0f, radio = m;
    for (int32_t y = 0; y < lado; ++y)
        for (int32_t x = 0; x < lado; ++x) {
            const float d = std::hypot(static_cast<float>(x) - m, static_cast<float>(y) - m);
            if (d <= radio && d > radio - static_cast<float>(grosor)) Punto(imagen, x, y, color);
        }
    imagen.hotX = imagen.hotY = lado / 2;
    return imagen;
}

// The waiting cursor: eight dots on a ring, one of them lit, turning frame by frame.
demo::ImagenGRL Sensi(int32_t fotograma)
{
    demo::ImagenGRL imagen = Lienzo(("Sensi" + std::to_string(fotograma)).c_str(), 17, 17, 0);
    for (int32_t i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f;
        const int32_t cx = 8 + static_cast<int32_t>(std::lround(6.0f * std::cos(a)));
        const int32_t cy = 8 + static_cast<int32_t>(std::lround(6.0f * std::sin(a)));
        const uint8_t color = i == (fotograma - 1) % 8 ? 9 : 4;
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) Punto(imagen, cx + dx, cy + dy, color);
    }
    imagen.hotX = imagen.hotY = 8;
    return imagen;
}

std::vector<demo::ImagenGRL> Cursores()
{
    std::vector<demo::ImagenGRL> imagenes{Flecha(), Mira("Pistola", 21, 7), Circulo("CONTORNOLUPA", 99, 2, 2)};
    demo::ImagenGRL enganche = Flecha();
    enganche.nombre = "Enganche";
    for (int32_t y = 14; y < 19; ++y) Punto(enganche, 10, y, 9);
    imagenes.push_back(enganche);
    for (int32_t i = 1; i <= 6; ++i) imagenes.push_back(Sensi(i));
    return imagenes;
}

int EscribeVentanas(const fs::path& instalacion)
{
    std::string error;
    if (!demo::EscribeGRL(instalacion / "DATA" / "MENUS" / "CONFIRMACION.GRL", Confirmacion(), {Paleta("CONFIRMACION")},
                          &error)) {
        std::fprintf(stderr, "CONFIRMACION.GRL: %s\n", error.c_str());
        return 1;
    }
    if (!demo::EscribeGRL(instalacion / "DATA" / "INTERFAZ" / "CURSORES.GRL", Cursores(), {Paleta("CURSORES")},
                          &error)) {
        std::fprintf(stderr, "CURSORES.GRL: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroVentanas("CONFIRMACION.GRL, CURSORES.GRL", 130, &EscribeVentanas);

}  // namespace
