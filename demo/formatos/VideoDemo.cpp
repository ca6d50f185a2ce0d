#include "formatos/VideoDemo.h"

#include <algorithm>
#include <cmath>

namespace demo {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Lienzo {
    std::vector<uint8_t>& rgb;
    int32_t ancho, alto;
    void Punto(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b)
    {
        if (x < 0 || y < 0 || x >= ancho || y >= alto) return;
        uint8_t* p = rgb.data() + (size_t(y) * size_t(ancho) + size_t(x)) * 3;
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    void Rect(int32_t x0, int32_t y0, int32_t an, int32_t al, uint8_t r, uint8_t g, uint8_t b)
    {
        for (int32_t y = y0; y < y0 + al; ++y)
            for (int32_t x = x0; x < x0 + an; ++x) Punto(x, y, r, g, b);
    }
    void Circulo(int32_t cx, int32_t cy, int32_t radio, uint8_t r, uint8_t g, uint8_t b)
    {
        for (int32_t y = -radio; y <= radio; ++y)
            for (int32_t x = -radio; x <= radio; ++x)
                if (x * x + y * y <= radio * radio) Punto(cx + x, cy + y, r, g, b);
    }
};

void Pinta(int32_t n, std::vector<uint8_t>& rgb, int32_t ancho, int32_t alto)
{
    Lienzo l{rgb, ancho, alto};
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x)
            l.Punto(x, y, 20, uint8_t(40 + y * 100 / alto), uint8_t(90 + x * 60 / ancho));
    const int32_t lado = LadoNumeroVideo(ancho);
    l.Rect(0, 0, ancho, lado, 0, 0, 0);
    for (int32_t bit = 0; bit < kBitsNumeroVideo; ++bit)
        if ((n >> (kBitsNumeroVideo - 1 - bit)) & 1) l.Rect(bit * lado, 0, lado, lado, 255, 255, 255);
    // A red ball that crosses from left to right while it bobs, and a yellow square that runs the
    // other way, both below the number strip.
    const int32_t radio = std::max(2, alto / 12);
    const int32_t cx = radio + (n * 4) % std::max(1, ancho - 2 * radio);
    const int32_t cy = alto / 2 + static_cast<int32_t>(std::lround(alto / 6.0 * std::sin(n * 0.2)));
    l.Circulo(cx, cy, radio, 230, 40, 40);
    const int32_t lc = std::max(2, alto / 8);
    const int32_t sx = ancho - lc - (n * 3) % std::max(1, ancho - lc);
    const int32_t sy = lado + 8 + (n * 2) % std::max(1, alto - lado - 8 - lc);
    l.Rect(sx, sy, lc, lc, 240, 220, 30);
}

}  // namespace

int32_t LadoNumeroVideo(int32_t ancho) { return std::clamp(ancho / kBitsNumeroVideo, 1, kLadoNumeroVideo); }

DescripcionVideo VideoDemo(int32_t ancho, int32_t alto, int32_t fotogramas)
{
    DescripcionVideo v;
    v.ancho = ancho;
    v.alto = alto;
    v.fotogramasPorSegundo = kFpsVideoDemo;
    v.fotogramas = fotogramas;
    v.pinta = [ancho, alto](int32_t n, std::vector<uint8_t>& rgb) { Pinta(n, rgb, ancho, alto); };
    const double duracion = double(fotogramas) / kFpsVideoDemo;
    v.sonido = [duracion](double t) {
        const double envolvente = std::min({1.0, t / 0.01, std::max(0.0, (duracion - t) / 0.01)});
        return 0.5 * envolvente * std::sin(2.0 * kPi * kTonoVideoDemo * t);
    };
    return v;
}

}  // namespace demo
