// The window toolkit's graphics, drawn by code: "DATA\MENUS\CONFIRMACION.GRL", the question box
// of the menus: the panel "VEntanaPopUp" and the buttons "Yes1"/"Yes2", "No1"/"No2", "Ok1"/"Ok2"
// (1 the normal look, 2 the pressed one), and the inventory request pop-up's small "PequeYes1",
// "PequeYes2", "PequeNo1", "PequeNo2" (2 lit). The panel, 300 x 220, is also the inventory request
// pop-up's: tall enough that its title of two lines stands above the two faces, which the pop-up
// centres on the screen's middle row, and the other player's name between them, below the title.
// The mouse cursors are DemoCursores.cpp's.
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

// The small button: 48 x 20, the label at scale 1.
demo::ImagenGRL BotonPequeno(const std::string& nombre, const char* etiqueta, bool iluminado, uint8_t claro,
                             uint8_t oscuro)
{
    demo::ImagenGRL imagen = Lienzo(nombre.c_str(), 48, 20, iluminado ? oscuro : claro);
    Marco(imagen, 1, iluminado ? 2 : 1);
    Texto(imagen, etiqueta, 2, 1);
    return imagen;
}

std::vector<demo::ImagenGRL> Confirmacion()
{
    demo::ImagenGRL panel = Lienzo("VEntanaPopUp", 300, 220, 4);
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
    // The small pair of the inventory request pop-up: "1" normal, "2" lit.
    for (const auto& b : {botones[0], botones[1]}) {
        imagenes.push_back(BotonPequeno(std::string("Peque") + b.nombre + "1", b.etiqueta, false, b.claro, b.oscuro));
        imagenes.push_back(BotonPequeno(std::string("Peque") + b.nombre + "2", b.etiqueta, true, b.claro, b.oscuro));
    }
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
    return 0;
}

const demo::RegistroEscritorDemo kRegistroVentanas("CONFIRMACION.GRL", 130, &EscribeVentanas);

}  // namespace
