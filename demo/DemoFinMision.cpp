// The pictures of the mission-end screens, drawn by code:
// - "DATA\INTENDENCIA\INTENDENCIA.GRL": "INTENDENCIA", the background of the message and failure
//   windows (a dark olive field with a lighter frame and a band where the text goes);
// - "DATA\INTENDENCIA\INTENDENCIA_PLUS.GRL": "MISION_COMPLETA", the mission-complete background
//   (a blue sky over a green field with a gold ribbon across the middle);
// - "DATA\MENUS\SCORE.GRL": "MEDALLA" (a gold disc on a red ribbon, 30 x 30), "BackGroundPuntos" (the
//   score page: a paper-coloured sheet with nine ruled rows) and "BackGroundCondecoracion" (a dark
//   red page with a large gold medal).
#include "EscritorDemo.h"

#include "formatos/EscritorGRL.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t kAncho = 640, kAlto = 480;

// The palette shared by the three libraries.
enum Color : uint8_t {
    TRANSPARENTE = 0,
    OLIVA = 1,
    OLIVA_CLARO = 2,
    BANDA = 3,
    CIELO = 4,
    CAMPO = 5,
    ORO = 6,
    ROJO = 7,
    PAPEL = 8,
    RAYA = 9,
    GRANATE = 10,
};

demo::PaletaGRL Paleta(const char* nombre)
{
    demo::PaletaGRL p{nombre, std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0},       {70, 74, 40},    {130, 136, 80}, {200, 196, 160},
                                  {90, 140, 210},  {60, 130, 60},   {230, 190, 50}, {190, 30, 30},
                                  {236, 226, 196}, {150, 140, 120}, {100, 20, 30}};
    for (size_t k = 0; k < sizeof colores / sizeof colores[0]; ++k)
        for (size_t c = 0; c < 3; ++c) p.rgb[k * 3 + c] = colores[k][c];
    return p;
}

demo::ImagenGRL Imagen(const char* nombre, int32_t ancho, int32_t alto)
{
    return demo::ImagenLisa(nombre, ancho, alto, TRANSPARENTE);
}

demo::ImagenGRL FondoInterfaz()
{
    demo::ImagenGRL i = Imagen("INTENDENCIA", kAncho, kAlto);
    demo::PintaRect(i, 0, 0, kAncho, kAlto, OLIVA_CLARO);
    demo::PintaRect(i, 12, 12, kAncho - 12, kAlto - 12, OLIVA);
    demo::PintaRect(i, 60, 250, kAncho - 60, 310, BANDA);
    return i;
}

demo::ImagenGRL FondoCompleta()
{
    demo::ImagenGRL i = Imagen("MISION_COMPLETA", kAncho, kAlto);
    demo::PintaRect(i, 0, 0, kAncho, 300, CIELO);
    demo::PintaRect(i, 0, 300, kAncho, kAlto, CAMPO);
    demo::PintaRect(i, 0, 240, kAncho, 290, ORO);
    return i;
}

demo::ImagenGRL Medalla()
{
    demo::ImagenGRL i = Imagen("MEDALLA", 30, 30);
    demo::PintaRect(i, 11, 0, 19, 12, ROJO);
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 30; ++x)
            if (std::hypot(x - 14.5, y - 19.5) <= 9.5) i.indices[size_t(y * 30 + x)] = ORO;
    return i;
}

demo::ImagenGRL FondoPuntos()
{
    demo::ImagenGRL i = Imagen("BackGroundPuntos", kAncho, kAlto);
    demo::PintaRect(i, 0, 0, kAncho, kAlto, PAPEL);
    for (int32_t y : {66, 101, 137, 192, 248, 283, 321, 358, 395})
        demo::PintaRect(i, 20, y + 16, kAncho - 20, y + 17, RAYA);
    return i;
}

demo::ImagenGRL FondoCondecoracion()
{
    demo::ImagenGRL i = Imagen("BackGroundCondecoracion", kAncho, kAlto);
    demo::PintaRect(i, 0, 0, kAncho, kAlto, GRANATE);
    // A large gold medal on a red ribbon.
    demo::PintaRect(i, 290, 40, 350, 160, ROJO);
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x)
            if (std::hypot(x - 320.0, y - 250.0) <= 100.0) i.indices[size_t(y) * kAncho + size_t(x)] = ORO;
    return i;
}

int EscribeFinMision(const fs::path& instalacion)
{
    struct Fichero {
        fs::path ruta;
        std::vector<demo::ImagenGRL> imagenes;
    };
    const Fichero ficheros[] = {
        {instalacion / "DATA" / "INTENDENCIA" / "INTENDENCIA.GRL", {FondoInterfaz()}},
        {instalacion / "DATA" / "INTENDENCIA" / "INTENDENCIA_PLUS.GRL", {FondoCompleta()}},
        {instalacion / "DATA" / "MENUS" / "SCORE.GRL", {Medalla(), FondoPuntos(), FondoCondecoracion()}},
    };
    for (const Fichero& f : ficheros) {
        std::error_code ec;
        fs::create_directories(f.ruta.parent_path(), ec);
        std::string error;
        if (!demo::EscribeGRL(f.ruta, f.imagenes, {Paleta("FINMISION")}, &error)) {
            std::fprintf(stderr, "%s: %s\n", f.ruta.string().c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroFinMision("INTENDENCIA.GRL", 131, &EscribeFinMision);

}  // namespace
