// The streamed background of the demo data set: a 3072 x 2048 aerial picture drawn by code
// (grass, two roads crossing with a bridge over a winding river, a wooden footbridge over it west of
// the quay, a pond, rows of houses seen from above), cut into 64 x 64 blocks at all six zoom levels in "DATA\FONDOS\DEMO.FCD" (version 2).
// Level 0 carries one block change (key 1): the roof of the first house burnt. The file is read
// back with the game's own reader before it is kept.
#include "DemoFondo.h"
#include "EscritorDemo.h"

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorFCDE.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kAncho = 3072, kAlto = 2048;

// A value 0..255 from a position: cheap deterministic noise.
uint32_t Ruido(uint32_t x, uint32_t y)
{
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return (h ^ (h >> 16)) & 255;
}

void Pon(uint8_t* p, int32_t r, int32_t g, int32_t b)
{
    p[0] = uint8_t(std::clamp(r, 0, 255));
    p[1] = uint8_t(std::clamp(g, 0, 255));
    p[2] = uint8_t(std::clamp(b, 0, 255));
}

using Casa = demo::CasaDemo;

std::vector<Casa> Casas()
{
    std::vector<Casa> casas;
    for (int32_t i = 0; i < 9; ++i) {
        casas.push_back({120 + i * 150, 230, 110, 140});
        casas.push_back({1700 + i * 140, 500 + (i % 2) * 30, 100, 150});
    }
    for (int32_t i = 0; i < 5; ++i) casas.push_back({1750 + i * 230, 1650, 170, 120});
    return casas;
}

// Ground, water and roads at a pixel of the full-size picture.
void SueloEn(int32_t x, int32_t y, float centroRio, uint8_t* p)
{
    const uint32_t ruido = Ruido(uint32_t(x), uint32_t(y));
    const int32_t n = int32_t(ruido & 31) - 16;
    const int32_t mancha = int32_t(Ruido(uint32_t(x) >> 4, uint32_t(y) >> 4) & 31);
    Pon(p, 70 + n / 2 + mancha / 3, 120 + n + mancha, 50 + n / 2);  // grass

    const float dRio = std::fabs(float(y) - centroRio);
    const bool agua = dRio < 70.0f || demo::IsEstanqueDemo(x, y);
    if (agua) {
        const int32_t onda = ((x + 2 * y) / 9) % 4 * 6 - 9;
        Pon(p, 30 + onda / 2, 80 + onda, 150 + onda + n / 4);
    } else if (dRio < 78.0f) {
        Pon(p, 150 + n, 135 + n, 95 + n);  // sandy bank
    }
    if (demo::IsPasarelaDemo(x, y)) {
        // The footbridge's planks run across it, a seam every 6 pixels, between two dark rails.
        const bool baranda = x < demo::kPasarelaX0 + 3 || x >= demo::kPasarelaX1 - 3;
        if (baranda)
            Pon(p, 70, 50, 35);
        else if (y % 6 == 0)
            Pon(p, 110, 70, 40);
        else
            Pon(p, 135 + n / 4, 100 + n / 4, 65);
        return;
    }
    const bool caminoH = y >= 400 && y < 460, caminoV = x >= 1500 && x < 1560;
    if (caminoH || caminoV) {
        const bool linea = (caminoH && y >= 428 && y < 432 && (x / 40) % 2 == 0 && !caminoV) ||
                           (caminoV && x >= 1528 && x < 1532 && (y / 40) % 2 == 0 && !caminoH);
        if (linea)
            Pon(p, 230, 210, 60);
        else if (agua && caminoV)
            Pon(p, 120 + n / 4, 90 + n / 4, 60);  // the bridge's planks
        else
            Pon(p, 105 + n / 3, 105 + n / 3, 110 + n / 3);
    }
}

// A roof seen from above: the ridge along the long side, one half in light and the other in
// shade, rows of tiles.
void PintaTejado(demo::ImagenRGB& imagen, const Casa& c)
{
    const bool vertical = c.alto > c.ancho;
    const int32_t largo = vertical ? c.ancho : c.alto;
    for (int32_t y = c.y; y < c.y + c.alto; ++y)
        for (int32_t x = c.x; x < c.x + c.ancho; ++x) {
            uint8_t* p = &imagen.rgb[(size_t(y) * imagen.ancho + size_t(x)) * 3];
            const int32_t n = int32_t(Ruido(uint32_t(x), uint32_t(y)) & 15) - 8;
            const int32_t a = vertical ? x - c.x : y - c.y, t = vertical ? y - c.y : x - c.x;
            const int32_t luz = a < largo / 2 ? 40 : -10;
            const int32_t teja = (t % 12 < 2) ? -25 : 0;
            Pon(p, 160 + luz + teja + n, 60 + luz / 2 + teja, 45 + teja);
            if (a == largo / 2 || a == largo / 2 - 1) Pon(p, 90, 40, 30);
        }
}

demo::ImagenRGB Dibuja()
{
    demo::ImagenRGB imagen{kAncho, kAlto, std::vector<uint8_t>(size_t(kAncho) * kAlto * 3)};
    for (uint32_t x = 0; x < kAncho; ++x) {
        const float rio = demo::CentroRioDemo(int32_t(x));
        for (uint32_t y = 0; y < kAlto; ++y)
            SueloEn(int32_t(x), int32_t(y), rio, &imagen.rgb[(size_t(y) * kAncho + x) * 3]);
    }
    for (const Casa& c : Casas()) PintaTejado(imagen, c);
    return imagen;
}

// A smaller level: each pixel the average of the 2 x 2 full-size pixels at its place.
demo::ImagenRGB Reduce(const demo::ImagenRGB& fuente, float escala)
{
    if (escala >= 1.0f) return fuente;
    demo::ImagenRGB r{uint32_t(float(fuente.ancho) * escala), uint32_t(float(fuente.alto) * escala), {}};
    r.rgb.resize(size_t(r.ancho) * r.alto * 3);
    for (uint32_t y = 0; y < r.alto; ++y) {
        const uint32_t fy = std::min(uint32_t(float(y) / escala), fuente.alto - 2);
        for (uint32_t x = 0; x < r.ancho; ++x) {
            const uint32_t fx = std::min(uint32_t(float(x) / escala), fuente.ancho - 2);
            for (int32_t k = 0; k < 3; ++k) {
                const int32_t s = fuente.Pixel(fx, fy)[k] + fuente.Pixel(fx + 1, fy)[k] + fuente.Pixel(fx, fy + 1)[k] +
                                  fuente.Pixel(fx + 1, fy + 1)[k];
                r.rgb[(size_t(y) * r.ancho + x) * 3 + size_t(k)] = uint8_t((s + 2) / 4);
            }
        }
    }
    return r;
}

int EscribeFondo(const fs::path& instalacion)
{
    const demo::ImagenRGB& imagen = demo::FondoDemo();
    demo::FicheroFCDE fichero;
    fichero.yuv = demo::TablaYUVDemo();
    const demo::CodificadorCeldas codificador(fichero.yuv);
    fichero.vistas.resize(1);
    for (uint32_t nivel = 0; nivel < 6; ++nivel)
        fichero.vistas[0].push_back(
            demo::EntradaDeImagen(Reduce(imagen, demo::EscalaNivelFCDE(nivel)), nivel, codificador));

    // The first house burnt: its roof block replaced by a darkened copy under change key 1.
    demo::ImagenRGB quemada = imagen;
    for (size_t i = 0; i < quemada.rgb.size(); ++i) quemada.rgb[i] = uint8_t(quemada.rgb[i] / 4);
    demo::EntradaFCDE& cero = fichero.vistas[0][0];
    const uint32_t bx = 150 / 64, by = 290 / 64;
    cero.cambios.push_back({1, bx, by, uint32_t(cero.bloques.size())});
    cero.bloques.push_back(demo::CodificaBloque(quemada, bx, by, codificador));

    const std::vector<uint8_t> bytes = demo::EscribeFCDE(fichero);
    FlujoFicheroMemoria flujo(bytes);
    FicheroCargaDinamica lectura;
    std::string error;
    if (lectura.Lee(flujo, nullptr, &error) != 0) {
        std::fprintf(stderr, "DEMO.FCD does not load back: %s\n", error.c_str());
        return 1;
    }
    return demo::GuardaBytes(instalacion / "DATA" / "FONDOS" / "DEMO.FCD", bytes) ? 0 : 1;
}

}  // namespace

namespace demo {

std::vector<CasaDemo> CasasDemo() { return Casas(); }

float CentroRioDemo(int32_t x)
{
    return 1100.0f + 220.0f * std::sin(float(x) / 420.0f) + 60.0f * std::sin(float(x) / 97.0f);
}

bool IsRioDemo(int32_t x, int32_t y) { return std::fabs(float(y) - CentroRioDemo(x)) < 70.0f; }

bool IsEstanqueDemo(int32_t x, int32_t y)
{
    const int32_t dx = x - 2500, dy = y - 1250;
    return dx * dx + dy * dy < 160 * 160;
}

bool IsPuenteDemo(int32_t x, int32_t y) { return x >= 1500 && x < 1560 && (IsRioDemo(x, y) || IsEstanqueDemo(x, y)); }

bool IsPasarelaDemo(int32_t x, int32_t y)
{
    return x >= kPasarelaX0 && x < kPasarelaX1 && std::fabs(float(y) - CentroRioDemo(x)) < 78.0f;
}

const ImagenRGB& FondoDemo()
{
    static const ImagenRGB imagen = Dibuja();
    return imagen;
}

}  // namespace demo

namespace {

// Block files are read straight from disk by the loader's worker, so the backgrounds' folder stays
// loose and out of the packs.
const demo::RegistroEscritorDemo kRegistroFondo("DEMO.FCD", 1100, &EscribeFondo);

}  // namespace
