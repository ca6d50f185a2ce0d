// The pictures of looking through binoculars and gun sights, made by code:
// - "DATA\INTERFAZ\PRISMATICOS.GRL": "PRISMATICOS", 160 x 120, black around two overlapping
//   round eyepieces (transparent) with a grey rim;
// - "DATA\INTERFAZ\MIRILLA.GRL": "MIRILLA", 160 x 120, black around one round sight with a thin
//   cross broken at the middle;
// - "DATA\INTERFAZ\InfoPrismaticos.grl": the information window's background
//   "FondoInfoPrismaticos" (150 x 90, a pale card with a dark frame and a darker title band) and
//   its life bar "BarraVidaInfoPrismaticos" (140 x 8, red on the left turning to green on the
//   right, so that a shortened bar shows its red end).
#include "EscritorDemo.h"

#include "formatos/EscritorGRL.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum Color : uint8_t {
    TRANSPARENTE = 0,
    NEGRO = 1,
    BORDE = 2,
    CRUZ = 3,
    CARTA = 4,
    MARCO = 5,
    TITULO = 6,
    // 16 .. 16 + 139: the life bar's shades from red to green.
    PRIMER_TONO = 16,
};

constexpr int32_t kAnchoVista = 160, kAltoVista = 120;
constexpr int32_t kAnchoBarra = 140, kAltoBarra = 8;

demo::PaletaGRL Paleta(const char* nombre)
{
    demo::PaletaGRL p{nombre, std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t base[][3] = {{0, 0, 0},       {0, 0, 0},    {70, 70, 70},  {20, 20, 20},
                               {220, 210, 170}, {60, 50, 30}, {150, 130, 90}};
    for (size_t k = 0; k < sizeof base / sizeof base[0]; ++k)
        for (size_t c = 0; c < 3; ++c) p.rgb[k * 3 + c] = base[k][c];
    for (int32_t k = 0; k < kAnchoBarra; ++k) {
        const size_t i = size_t(PRIMER_TONO + k) * 3;
        p.rgb[i + 0] = uint8_t(220 - k * 180 / kAnchoBarra);
        p.rgb[i + 1] = uint8_t(40 + k * 160 / kAnchoBarra);
        p.rgb[i + 2] = 30;
    }
    return p;
}

struct Circulo {
    int32_t cx, cy, r;
    int32_t Distancia2(int32_t x, int32_t y) const { return (x - cx) * (x - cx) + (y - cy) * (y - cy); }
};

// Black outside the circles, a rim of 3 pixels inside their edge, transparent within.
demo::ImagenGRL Ocular(const char* nombre, const std::vector<Circulo>& circulos)
{
    demo::ImagenGRL i = demo::ImagenLisa(nombre, kAnchoVista, kAltoVista, NEGRO);
    for (int32_t y = 0; y < kAltoVista; ++y)
        for (int32_t x = 0; x < kAnchoVista; ++x) {
            bool dentro = false, interior = false;
            for (const Circulo& c : circulos) {
                dentro = dentro || c.Distancia2(x, y) <= c.r * c.r;
                interior = interior || c.Distancia2(x, y) <= (c.r - 3) * (c.r - 3);
            }
            if (dentro) i.indices[size_t(y) * kAnchoVista + x] = interior ? TRANSPARENTE : BORDE;
        }
    return i;
}

demo::ImagenGRL Mirilla()
{
    const Circulo c{kAnchoVista / 2, kAltoVista / 2, 56};
    demo::ImagenGRL i = Ocular("MIRILLA", {c});
    demo::PintaRect(i, c.cx - c.r + 3, c.cy, c.cx - 6, c.cy + 1, CRUZ);
    demo::PintaRect(i, c.cx + 6, c.cy, c.cx + c.r - 3, c.cy + 1, CRUZ);
    demo::PintaRect(i, c.cx, c.cy - c.r + 3, c.cx + 1, c.cy - 6, CRUZ);
    demo::PintaRect(i, c.cx, c.cy + 6, c.cx + 1, c.cy + c.r - 3, CRUZ);
    return i;
}

demo::ImagenGRL Fondo()
{
    demo::ImagenGRL i = demo::ImagenLisa("FondoInfoPrismaticos", 150, 90, CARTA);
    demo::PintaRect(i, 0, 0, 150, 20, TITULO);
    demo::PintaRect(i, 0, 0, 150, 2, MARCO);
    demo::PintaRect(i, 0, 88, 150, 90, MARCO);
    demo::PintaRect(i, 0, 0, 2, 90, MARCO);
    demo::PintaRect(i, 148, 0, 150, 90, MARCO);
    return i;
}

demo::ImagenGRL Barra()
{
    demo::ImagenGRL i = demo::ImagenLisa("BarraVidaInfoPrismaticos", kAnchoBarra, kAltoBarra, PRIMER_TONO);
    for (int32_t x = 0; x < kAnchoBarra; ++x) demo::PintaRect(i, x, 0, x + 1, kAltoBarra, uint8_t(PRIMER_TONO + x));
    return i;
}

int EscribePrismaticos(const fs::path& instalacion)
{
    const fs::path carpeta = instalacion / "DATA" / "INTERFAZ";
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    const struct {
        const char* fichero;
        std::vector<demo::ImagenGRL> imagenes;
        const char* paleta;
    } librerias[] = {
        {"PRISMATICOS.GRL", {Ocular("PRISMATICOS", {{52, 60, 50}, {108, 60, 50}})}, "PRISMATICOS"},
        {"MIRILLA.GRL", {Mirilla()}, "MIRILLA"},
        {"InfoPrismaticos.grl", {Fondo(), Barra()}, "InfoPrismaticos"},
    };
    for (const auto& l : librerias) {
        std::string error;
        if (!demo::EscribeGRL(carpeta / l.fichero, l.imagenes, {Paleta(l.paleta)}, &error)) {
            std::fprintf(stderr, "%s: %s\n", l.fichero, error.c_str());
            return 1;
        }
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroPrismaticos("PRISMATICOS.GRL, MIRILLA.GRL and InfoPrismaticos.grl", 133,
                                                      &EscribePrismaticos);

}  // namespace
