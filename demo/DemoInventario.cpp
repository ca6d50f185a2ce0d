// The inventory window's pictures and sounds, made by code:
// - "DATA\INTERFAZ\INVENTARIO.GRL": the backpack grids "CUADRIC" (4 x 6 cells in a dark frame,
//   the squad's backpack) and "CUADPERR" (2 x 2, the dog's), the weapon squares "Cuadfusil",
//   "Cuadpistola" and "Cuadbazooka", the greyed cell "CellCuadGrid", the four selection corners
//   ("EsqSupI", "EsqSupD", "EsqInfI", "EsqInfD": an L in the corner of a 50 x 50 cell), the three
//   document marks ("CDOCMAP" a green map square at the top left, "CDOCREF" a blue bar in the
//   middle, "CCODEBOOK" a red square at the bottom right), the mode buttons (normal, pressed "A"
//   and lit "I" of "Intercambiar", "Examinar", "Salir" and "Usar", 40 x 30, each with its own
//   symbol), a picture for every item graphic class (a tile of the footprint the demo gives that
//   picture, 50 pixels a cell, whose colour follows the class's place in the table, with a darker
//   border) and the portraits of the squad by name;
// - "DATA\SONIDOS\BOTO.WAV", "MOCH.WAV", "ENGN.WAV", "DEEN.WAV", "SOLL.WAV": short clicks and
//   thuds of the mode buttons, the backpack opening, an item picked up, put down and dropped (the
//   sound list names them).
#include "EscritorDemo.h"
#include "HuellasObjetos.h"

#include "Juego/Bichos/TablasBicho.h"
#include "formatos/EscritorGRL.h"
#include "formatos/EscritorWav.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t kCelda = 50, kMargenX = 15, kMargenY = 18;

enum Color : uint8_t {
    TRANSPARENTE = 0,
    MARCO = 1,
    FONDO = 2,
    LINEA = 3,
    GRIS = 4,
    BLANCO = 5,
    VERDE = 6,
    AZUL = 7,
    ROJO = 8,
    AMARILLO = 9,
    OSCURO = 10,
    CLARO = 11,
    // 16 .. 255: the item tiles' colours.
    PRIMER_TONO = 16,
};

demo::PaletaGRL Paleta()
{
    demo::PaletaGRL p{"INVENTARIO", std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t base[][3] = {{0, 0, 0},       {60, 50, 30},    {120, 105, 75}, {80, 70, 50},
                               {128, 128, 128}, {240, 240, 230}, {40, 150, 60},  {50, 80, 200},
                               {200, 40, 40},   {230, 200, 60},  {30, 30, 30},   {190, 180, 150}};
    for (size_t k = 0; k < sizeof base / sizeof base[0]; ++k)
        for (size_t c = 0; c < 3; ++c) p.rgb[k * 3 + c] = base[k][c];
    for (int32_t k = PRIMER_TONO; k < 256; ++k) {
        const double h = (k - PRIMER_TONO) * 0.37;
        p.rgb[size_t(k) * 3 + 0] = uint8_t(120 + 100 * std::sin(h));
        p.rgb[size_t(k) * 3 + 1] = uint8_t(120 + 100 * std::sin(h + 2.1));
        p.rgb[size_t(k) * 3 + 2] = uint8_t(120 + 100 * std::sin(h + 4.2));
    }
    return p;
}

demo::ImagenGRL Imagen(const std::string& nombre, int32_t ancho, int32_t alto)
{
    return demo::ImagenLisa(nombre, ancho, alto, TRANSPARENTE);
}

void Borde(demo::ImagenGRL& i, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t grosor, uint8_t c)
{
    demo::PintaRect(i, x0, y0, x1, y0 + grosor, c);
    demo::PintaRect(i, x0, y1 - grosor, x1, y1, c);
    demo::PintaRect(i, x0, y0, x0 + grosor, y1, c);
    demo::PintaRect(i, x1 - grosor, y0, x1, y1, c);
}

// A backpack grid of C x R cells inside its margins.
demo::ImagenGRL Rejilla(const char* nombre, int32_t columnas, int32_t filas)
{
    const int32_t ancho = 2 * kMargenX + kCelda * columnas, alto = kMargenY + kMargenX + kCelda * filas;
    demo::ImagenGRL i = Imagen(nombre, ancho, alto);
    demo::PintaRect(i, 0, 0, ancho, alto, MARCO);
    demo::PintaRect(i, kMargenX, kMargenY, kMargenX + kCelda * columnas, kMargenY + kCelda * filas, FONDO);
    for (int32_t c = 0; c <= columnas; ++c)
        demo::PintaRect(i, kMargenX + kCelda * c, kMargenY, kMargenX + kCelda * c + 1, kMargenY + kCelda * filas,
                        LINEA);
    for (int32_t f = 0; f <= filas; ++f)
        demo::PintaRect(i, kMargenX, kMargenY + kCelda * f, kMargenX + kCelda * columnas, kMargenY + kCelda * f + 1,
                        LINEA);
    return i;
}

demo::ImagenGRL CasillaArma(const char* nombre, int32_t columnas)
{
    demo::ImagenGRL i = Imagen(nombre, kCelda * columnas, kCelda);
    Borde(i, 0, 0, i.ancho, i.alto, 2, AMARILLO);
    return i;
}

// A selection corner: an L of 12 pixels in one corner of a cell.
demo::ImagenGRL Esquina(const char* nombre, bool derecha, bool abajo)
{
    demo::ImagenGRL i = Imagen(nombre, kCelda, kCelda);
    const int32_t x0 = derecha ? kCelda - 12 : 0, y0 = abajo ? kCelda - 12 : 0;
    demo::PintaRect(i, x0, abajo ? kCelda - 3 : 0, x0 + 12, abajo ? kCelda : 3, BLANCO);
    demo::PintaRect(i, derecha ? kCelda - 3 : 0, y0, derecha ? kCelda : 3, y0 + 12, BLANCO);
    return i;
}

demo::ImagenGRL Marca(const char* nombre, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t c)
{
    demo::ImagenGRL i = Imagen(nombre, kCelda, kCelda);
    demo::PintaRect(i, x0, y0, x1, y1, c);
    Borde(i, x0, y0, x1, y1, 1, OSCURO);
    return i;
}

// A mode button: a plate and the button's symbol; the pressed plate is dark, the lit one light.
std::vector<demo::ImagenGRL> Boton(const char* nombre, int32_t simbolo)
{
    std::vector<demo::ImagenGRL> v;
    const struct {
        const char* sufijo;
        uint8_t plato;
    } estados[] = {{"", GRIS}, {"A", OSCURO}, {"I", CLARO}};
    for (const auto& e : estados) {
        demo::ImagenGRL i = Imagen(std::string(nombre) + e.sufijo, 40, 30);
        demo::PintaRect(i, 0, 0, 40, 30, e.plato);
        Borde(i, 0, 0, 40, 30, 2, MARCO);
        switch (simbolo) {
        case 0: demo::PintaRect(i, 8, 12, 32, 18, AMARILLO); break;  // exchange: a bar across
        case 1: Borde(i, 12, 7, 28, 23, 3, AZUL); break;  // examine: a lens
        case 2: demo::PintaRect(i, 12, 7, 28, 23, ROJO); break;  // exit: a red square
        default:
            demo::PintaRect(i, 17, 6, 23, 24, VERDE), demo::PintaRect(i, 11, 12, 29, 18, VERDE);
            break;  // use: a cross
        }
        v.push_back(std::move(i));
    }
    return v;
}

// An item's picture, as large as the footprint the demo gives its items.
demo::ImagenGRL Objeto(const char* nombre, int32_t indice)
{
    int ancho = 1, alto = 1;
    demo::GetHuellaGrafico(nombre, ancho, alto);
    const int32_t w = kCelda * ancho, h = kCelda * alto;
    demo::ImagenGRL i = Imagen(nombre, w, h);
    demo::PintaRect(i, 3, 3, w - 3, h - 3, uint8_t(PRIMER_TONO + indice % (256 - PRIMER_TONO)));
    Borde(i, 3, 3, w - 3, h - 3, 2, OSCURO);
    // A notch whose place follows the index, so that neighbouring classes differ in shape too.
    const int32_t x = 8 + (indice * 7) % 28, y = 8 + (indice * 11) % 28;
    demo::PintaRect(i, x, y, x + 6, y + 6, BLANCO);
    return i;
}

demo::ImagenGRL Retrato(const char* nombre, uint8_t color)
{
    demo::ImagenGRL i = Imagen(nombre, 48, 60);
    demo::PintaRect(i, 0, 0, 48, 60, color);
    demo::PintaRect(i, 14, 12, 34, 36, CLARO);
    Borde(i, 0, 0, 48, 60, 2, OSCURO);
    return i;
}

std::vector<demo::ImagenGRL> Imagenes()
{
    std::vector<demo::ImagenGRL> v;
    v.push_back(Rejilla("CUADRIC", 4, 6));
    v.push_back(Rejilla("CUADPERR", 2, 2));
    v.push_back(CasillaArma("Cuadfusil", 3));
    v.push_back(CasillaArma("Cuadpistola", 2));
    v.push_back(CasillaArma("Cuadbazooka", 4));
    demo::ImagenGRL gris = Imagen("CellCuadGrid", kCelda, kCelda);
    demo::PintaRect(gris, 0, 0, kCelda, kCelda, GRIS);
    v.push_back(gris);
    v.push_back(Esquina("EsqSupI", false, false));
    v.push_back(Esquina("EsqSupD", true, false));
    v.push_back(Esquina("EsqInfI", false, true));
    v.push_back(Esquina("EsqInfD", true, true));
    v.push_back(Marca("CDOCMAP", 4, 4, 22, 22, VERDE));
    v.push_back(Marca("CDOCREF", 4, 20, 46, 30, AZUL));
    v.push_back(Marca("CCODEBOOK", 28, 28, 46, 46, ROJO));
    const char* botones[] = {"Intercambiar", "Examinar", "Salir", "Usar"};
    for (int32_t b = 0; b < 4; ++b)
        for (auto& i : Boton(botones[b], b)) v.push_back(std::move(i));
    for (int32_t c = 0; c < NUM_CLASES_GRAFICO; ++c)
        if (const char* nombre = GetNombreClaseGrafico(c)) v.push_back(Objeto(nombre, c));
    v.push_back(Retrato("COMANDO", VERDE));
    v.push_back(Retrato("ESPIA", AZUL));
    v.push_back(Retrato("RATERO", AMARILLO));
    v.push_back(Retrato("BRUNDO", MARCO));
    return v;
}

// A short sound of n seconds: a decaying tone at the frequency.
demo::SonidoWav Golpe(double frecuencia, double segundos)
{
    demo::SonidoWav s;
    const uint32_t n = uint32_t(s.frecuencia * segundos);
    for (uint32_t k = 0; k < n; ++k) {
        const double t = double(k) / s.frecuencia;
        const double v = 0.6 * std::sin(2 * 3.14159265358979323846 * frecuencia * t) * std::exp(-t * 30);
        const int16_t m = int16_t(v * 32767);
        s.pcm.push_back(uint8_t(m & 0xFF));
        s.pcm.push_back(uint8_t((m >> 8) & 0xFF));
    }
    return s;
}

int EscribeInventario(const fs::path& instalacion)
{
    std::string error;
    const fs::path grl = instalacion / "DATA" / "INTERFAZ" / "INVENTARIO.GRL";
    std::error_code ec;
    fs::create_directories(grl.parent_path(), ec);
    if (!demo::EscribeGRL(grl, Imagenes(), {Paleta()}, &error)) {
        std::fprintf(stderr, "INVENTARIO.GRL: %s\n", error.c_str());
        return 1;
    }
    const struct {
        const char* fichero;
        double frecuencia, segundos;
    } sonidos[] = {{"BOTO.WAV", 1200, 0.05},
                   {"MOCH.WAV", 180, 0.2},
                   {"ENGN.WAV", 600, 0.08},
                   {"DEEN.WAV", 300, 0.08},
                   {"SOLL.WAV", 120, 0.15}};
    const fs::path carpeta = instalacion / "DATA" / "SONIDOS";
    fs::create_directories(carpeta, ec);
    for (const auto& s : sonidos)
        if (!demo::EscribeWav(carpeta / s.fichero, Golpe(s.frecuencia, s.segundos), &error)) {
            std::fprintf(stderr, "%s: %s\n", s.fichero, error.c_str());
            return 1;
        }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroInventario("INVENTARIO.GRL and the inventory sounds", 132,
                                                     &EscribeInventario);

}  // namespace
