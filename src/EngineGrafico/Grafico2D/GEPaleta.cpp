#include "EngineGrafico/Grafico2D/GEPaleta.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {
// The blitters index a level's row with any 8-bit value; zeros after the last level keep an index
// past a short palette inside the table.
constexpr size_t kMargen = 256;
}  // namespace

int32_t GEPaleta::Crea(int32_t colores, int32_t niveles)
{
    Libera();
    if (colores <= 0 || niveles < 0 || colores > 65536 || niveles > 4096) return 1;
    rgb = new (std::nothrow) uint8_t[3 * size_t(colores)]();
    tabla = new (std::nothrow) uint16_t[size_t(colores) * niveles + kMargen]();
    sellos = new (std::nothrow) int32_t[size_t(niveles) + 1]();
    if (rgb == nullptr || tabla == nullptr || sellos == nullptr) {
        numColores = 1;  // lets Libera free what was had
        Libera();
        return 1;
    }
    numColores = colores;
    numNiveles = niveles;
    conversor = &ConversorColorDefecto();
    return 0;
}

void GEPaleta::LiberaNiveles()
{
    delete[] tabla;
    delete[] sellos;
    tabla = nullptr;
    sellos = nullptr;
    numNiveles = 0;
}

void GEPaleta::Libera()
{
    if (numColores == 0) return;
    delete[] rgb;
    rgb = nullptr;
    LiberaNiveles();
    numColores = 0;
}

int32_t GEPaleta::SetNumNiveles(int32_t n)
{
    if (n == numNiveles) return 0;
    LiberaNiveles();
    if (n <= 0 || n > 4096 || numColores == 0) return 1;
    tabla = new (std::nothrow) uint16_t[size_t(numColores) * n + kMargen]();
    sellos = new (std::nothrow) int32_t[size_t(n) + 1]();
    if (tabla == nullptr || sellos == nullptr) {
        LiberaNiveles();
        return 1;
    }
    numNiveles = n;
    return 0;
}

void GEPaleta::SetColorNivel(int32_t nivel, int32_t indice, uint16_t pixel)
{
    if (nivel < 0 || nivel >= numNiveles || indice < 0 || indice >= numColores) return;
    tabla[nivel * numColores + indice] = pixel;
}

bool GEPaleta::Rango(int32_t nivel, int32_t primero, int32_t cuenta, int32_t& fin) const
{
    if (nivel < 0 || nivel >= numNiveles || primero < 0 || primero > numColores) return false;
    fin = cuenta < 0 || cuenta > numColores - primero ? numColores : primero + cuenta;
    return true;
}

namespace {
int32_t Escala(uint8_t c, float factor)
{
    if (factor == 1.0f) return c;
    const float v = static_cast<float>(c) * factor;
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 255.0f) return 255;
    return static_cast<int32_t>(v);
}
}  // namespace

int32_t GEPaleta::CalculaNivel(const GEFormatoPixel& formato, float fr, float fg, float fb, int32_t nivel,
                               int32_t primero, int32_t cuenta)
{
    int32_t fin;
    if (!Rango(nivel, primero, cuenta, fin)) return 1;
    for (int32_t i = primero; i < fin; ++i)
        tabla[nivel * numColores + i] = static_cast<uint16_t>(
            formato.Empaqueta(Escala(rgb[3 * i], fr), Escala(rgb[3 * i + 1], fg), Escala(rgb[3 * i + 2], fb)));
    return 0;
}

int32_t GEPaleta::CalculaNivelMezcla(const GEFormatoPixel& formato, int32_t r, int32_t g, int32_t b, float t,
                                     int32_t nivel, int32_t primero, int32_t cuenta)
{
    int32_t fin;
    if (!Rango(nivel, primero, cuenta, fin)) return 1;
    auto mezcla = [t](int32_t color, uint8_t entrada) {
        const float v = t * static_cast<float>(color) + (1.0f - t) * static_cast<float>(entrada);
        if (!(v > 0.0f)) return 0;
        return v >= 255.0f ? 255 : static_cast<int32_t>(v);
    };
    for (int32_t i = primero; i < fin; ++i)
        tabla[nivel * numColores + i] = static_cast<uint16_t>(
            formato.Empaqueta(mezcla(r, rgb[3 * i]), mezcla(g, rgb[3 * i + 1]), mezcla(b, rgb[3 * i + 2])));
    return 0;
}

const uint16_t* GEPaleta::ActualizaNivel(int32_t nivel)
{
    if (nivel < 0 || nivel >= numNiveles) return nullptr;
    uint16_t* fila = tabla + nivel * numColores;
    if (conversor != nullptr && sellos[nivel] != conversor->version) {
        conversor->ConviertePaleta(nivel, numNiveles, fila, rgb, numColores);
        sellos[nivel] = conversor->version;
    }
    return fila;
}

const uint16_t* GEPaleta::GetNivel(int32_t nivel) const
{
    return nivel >= 0 && nivel < numNiveles ? tabla + nivel * numColores : nullptr;
}
