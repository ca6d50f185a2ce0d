// The mouse cursors, "DATA\INTERFAZ\CURSORES.GRL", drawn by code: every image the game's 202
// cursor definitions name, and the lens outline "CONTORNOLUPA" (a ring as wide as the lens).
// - The arrow "Flecha" (hot spot at its tip), the hook "Enganche", the sight "Pistola" and the
//   waiting cursor "Sensi1" to "Sensi6" (the stand-in for any cursor whose images are missing:
//   eight dots on a ring, one lit, turning) have drawings of their own.
// - Every other image is a badge of 24 x 24 pixels centred on its hot spot: its shape and colour
//   tell the family (the name without its frame number), a yellow dot goes round it frame by frame
//   (the frame number), and the "N" form of a family (the action cannot be done there) is struck
//   through in red.
#include "EscritorDemo.h"

#include "Juego/Ordenes/GestorCursores.h"
#include "formatos/EscritorGRL.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Colour 0 transparent; 1 white, 2 black, 3 slate, 4 light slate, 5 green, 6 dark green, 7 red,
// 8 dark red, 9 yellow, then the badges' colours.
constexpr uint8_t kBlanco = 1, kNegro = 2, kPizarraClara = 4, kRojo = 7, kAmarillo = 9;
constexpr uint8_t kPrimerColorInsignia = 10, kNumColoresInsignia = 8;

demo::PaletaGRL Paleta()
{
    demo::PaletaGRL paleta{"CURSORES", std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0},      {255, 255, 255}, {0, 0, 0},      {56, 64, 88},   {120, 132, 164},
                                  {60, 170, 80},  {30, 90, 40},    {200, 60, 50},  {110, 30, 25},  {250, 210, 60},
                                  {70, 130, 200}, {230, 140, 40},  {150, 80, 190}, {40, 170, 160}, {200, 90, 140},
                                  {120, 160, 50}, {90, 90, 220},   {180, 150, 100}};
    for (size_t i = 0; i < std::size(colores); ++i)
        for (size_t c = 0; c < 3; ++c) paleta.rgb[i * 3 + c] = colores[i][c];
    return paleta;
}

demo::ImagenGRL Lienzo(const std::string& nombre, int32_t ancho, int32_t alto)
{
    demo::ImagenGRL imagen;
    imagen.nombre = nombre;
    imagen.ancho = ancho;
    imagen.alto = alto;
    imagen.indices.assign(static_cast<size_t>(ancho * alto), 0);
    return imagen;
}

void Punto(demo::ImagenGRL& imagen, int32_t x, int32_t y, uint8_t color)
{
    if (x >= 0 && y >= 0 && x < imagen.ancho && y < imagen.alto)
        imagen.indices[static_cast<size_t>(y * imagen.ancho + x)] = color;
}

// The arrow: a white triangle with a black edge, its tip on the hot spot.
demo::ImagenGRL Flecha(const char* nombre)
{
    demo::ImagenGRL imagen = Lienzo(nombre, 12, 19);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x <= y * 10 / 15; ++x)
            Punto(imagen, x, y, x == 0 || x == y * 10 / 15 || y == 15 ? kNegro : kBlanco);
    for (int32_t y = 12; y < 19; ++y) {
        Punto(imagen, 4 + (y - 12) / 2, y, kNegro);
        Punto(imagen, 5 + (y - 12) / 2, y, kBlanco);
        Punto(imagen, 6 + (y - 12) / 2, y, kNegro);
    }
    return imagen;
}

demo::ImagenGRL Mira(const char* nombre, int32_t lado, uint8_t color)
{
    demo::ImagenGRL imagen = Lienzo(nombre, lado, lado);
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
    demo::ImagenGRL imagen = Lienzo(nombre, lado, lado);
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
    demo::ImagenGRL imagen = Lienzo("Sensi" + std::to_string(fotograma), 17, 17);
    for (int32_t i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f;
        const int32_t cx = 8 + static_cast<int32_t>(std::lround(6.0f * std::cos(a)));
        const int32_t cy = 8 + static_cast<int32_t>(std::lround(6.0f * std::sin(a)));
        const uint8_t color = i == (fotograma - 1) % 8 ? kAmarillo : kPizarraClara;
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) Punto(imagen, cx + dx, cy + dy, color);
    }
    imagen.hotX = imagen.hotY = 8;
    return imagen;
}

// A name split into its family and its frame number (0 without digits at its end).
void Separa(const std::string& nombre, std::string& familia, int32_t& fotograma)
{
    size_t fin = nombre.size();
    while (fin > 0 && std::isdigit(static_cast<unsigned char>(nombre[fin - 1]))) --fin;
    familia = nombre.substr(0, fin);
    fotograma = fin < nombre.size() ? std::stoi(nombre.substr(fin)) : 0;
}

std::string Mayusculas(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

uint32_t Dispersa(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// A badge: a disc, a square, a diamond or a ring by the family, in the family's colour, with a dot
// going round it by the frame number; struck through when it is the "N" form of a family.
demo::ImagenGRL Insignia(const std::string& nombre, const std::set<std::string>& familias)
{
    std::string familia;
    int32_t fotograma = 0;
    Separa(nombre, familia, fotograma);
    const std::string clave = Mayusculas(familia);
    const bool negada = clave.size() > 1 && clave[0] == 'N' && familias.count(clave.substr(1)) > 0;
    const std::string base = negada ? clave.substr(1) : clave;
    const uint32_t h = Dispersa(base);
    const uint8_t color = static_cast<uint8_t>(kPrimerColorInsignia + h % kNumColoresInsignia);
    const uint32_t forma = (h / kNumColoresInsignia) % 4;

    constexpr int32_t kLado = 24, kCentro = 12;
    demo::ImagenGRL imagen = Lienzo(nombre, kLado, kLado);
    for (int32_t y = 0; y < kLado; ++y)
        for (int32_t x = 0; x < kLado; ++x) {
            const int32_t dx = std::abs(x - kCentro), dy = std::abs(y - kCentro);
            const float d = std::hypot(float(x - kCentro), float(y - kCentro));
            bool dentro = false, borde = false;
            switch (forma) {
            case 0: dentro = d <= 8.5f, borde = d > 7.0f; break;
            case 1: dentro = dx <= 7 && dy <= 7, borde = dx == 7 || dy == 7; break;
            case 2: dentro = dx + dy <= 9, borde = dx + dy >= 8; break;
            default: dentro = d <= 8.5f && d > 4.0f, borde = d > 7.0f || d < 5.5f; break;
            }
            if (dentro) Punto(imagen, x, y, borde ? kNegro : color);
        }
    const float a = static_cast<float>(fotograma) * 0.785398f;
    const int32_t px = kCentro + static_cast<int32_t>(std::lround(10.0f * std::cos(a)));
    const int32_t py = kCentro + static_cast<int32_t>(std::lround(10.0f * std::sin(a)));
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) Punto(imagen, px + dx, py + dy, kAmarillo);
    if (negada)
        for (int32_t i = 3; i < kLado - 3; ++i) {
            Punto(imagen, i, i, kRojo);
            Punto(imagen, i + 1, i, kRojo);
        }
    imagen.hotX = imagen.hotY = kCentro;
    return imagen;
}

std::vector<demo::ImagenGRL> Cursores()
{
    std::vector<demo::ImagenGRL> imagenes{Flecha("Flecha"), Mira("Pistola", 21, kRojo),
                                          Circulo("CONTORNOLUPA", 99, 2, kNegro)};
    demo::ImagenGRL enganche = Flecha("Enganche");
    for (int32_t y = 14; y < 19; ++y) Punto(enganche, 10, y, kAmarillo);
    imagenes.push_back(enganche);
    for (int32_t i = 1; i <= 6; ++i) imagenes.push_back(Sensi(i));

    std::set<std::string> hechos;
    for (const demo::ImagenGRL& i : imagenes) hechos.insert(Mayusculas(i.nombre));
    std::set<std::string> familias;
    for (const DatosCursor& c : TablaCursores)
        for (int32_t i = 0; i < c.numNombres; ++i) {
            std::string familia;
            int32_t fotograma = 0;
            Separa(c.nombres[i], familia, fotograma);
            familias.insert(Mayusculas(familia));
        }
    for (const DatosCursor& c : TablaCursores)
        for (int32_t i = 0; i < c.numNombres; ++i)
            if (hechos.insert(Mayusculas(c.nombres[i])).second) imagenes.push_back(Insignia(c.nombres[i], familias));
    return imagenes;
}

int EscribeCursores(const fs::path& instalacion)
{
    std::string error;
    if (!demo::EscribeGRL(instalacion / "DATA" / "INTERFAZ" / "CURSORES.GRL", Cursores(), {Paleta()}, &error)) {
        std::fprintf(stderr, "CURSORES.GRL: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroCursores("CURSORES.GRL", 131, &EscribeCursores);

}  // namespace
