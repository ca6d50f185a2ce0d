// The effects library's images that the scene effects and particle systems look up by name: seven
// fading smoke puffs from "Smoke", "Smoke10", the muzzle rays "RadRays95", the ground ellipse and
// flash of an explosion, the explosion sequence "Explosion01".."Explosion05", a flash sequence
// "Fogonazo01".."Fogonazo05", two debris families "Restos_<k>_1".."Restos_<k>_2", the five
// flame-thrower sprites "Lanzallamas00".."Lanzallamas04", three bullet bursts
// "BalaExpl_<k>_1".."BalaExpl_<k>_7", whose first image a shot's effect names and whose seven
// images it plays in library order, and the light and dark puffs of a smoke canister "SmokeAdd"
// and "SmokeSub". Also the ripple pattern of water,
// "DATA\ANIMS\GRL\ONDAS.GRL": 11 frames "ONDA_00D".."ONDA_10D" of one quarter of a ripple whose
// ring spreads from the centre (the bottom-right pixel) and fades. Everything is drawn by code.
#include "DemoEfectos.h"
#include "EscritorDemo.h"

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "data/SistemaFicheros.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// A soft disc of a radius inside a square, brightest at the centre (index 1..255 times `fuerza`).
demo::ImagenGRL Mancha(const std::string& nombre, int32_t ancho, int32_t alto, int32_t paleta, double fuerza)
{
    demo::ImagenGRL im;
    im.nombre = nombre;
    im.paleta = paleta;
    im.ancho = ancho;
    im.alto = alto;
    im.hotX = ancho / 2;
    im.hotY = alto / 2;
    const double rx = ancho / 2.0, ry = alto / 2.0;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) {
            const double d = std::hypot((x + 0.5 - rx) / rx, (y + 0.5 - ry) / ry);
            im.indices.push_back(d >= 1.0 ? 0 : static_cast<uint8_t>(1 + 254 * fuerza * (1.0 - d)));
        }
    return im;
}

// Rays from the centre: eight spokes fading outwards.
demo::ImagenGRL Rayos(int32_t paleta)
{
    demo::ImagenGRL im;
    im.nombre = "RadRays95";
    im.paleta = paleta;
    im.ancho = im.alto = 31;
    im.hotX = im.hotY = 15;
    for (int32_t y = 0; y < 31; ++y)
        for (int32_t x = 0; x < 31; ++x) {
            const int32_t dx = x - 15, dy = y - 15;
            const bool rayo = dx == 0 || dy == 0 || dx == dy || dx == -dy;
            const double d = std::hypot(dx, dy) / 15.5;
            im.indices.push_back(rayo && d < 1.0 ? static_cast<uint8_t>(1 + 254 * (1.0 - d)) : 0);
        }
    return im;
}

// A chunk of debris: a small irregular blob whose shape depends on the family and image.
demo::ImagenGRL Resto(int32_t familia, int32_t n, int32_t paleta)
{
    demo::ImagenGRL im;
    im.nombre = "Restos_" + std::to_string(familia) + "_" + std::to_string(n);
    im.paleta = paleta;
    im.ancho = im.alto = 8;
    im.hotX = im.hotY = 4;
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const bool dentro = (x * 3 + y * (familia + n)) % 7 != 0 && std::abs(x - 4) + std::abs(y - 4) < 5;
            im.indices.push_back(dentro ? static_cast<uint8_t>(60 + 20 * familia + 8 * y) : 0);
        }
    return im;
}

int EscribeOndas(const std::filesystem::path& instalacion)
{
    std::vector<demo::ImagenGRL> frames;
    for (int32_t k = 0; k < 11; ++k) frames.push_back(demo::FrameOnda(k, 32, 24));
    demo::PaletaGRL paleta{"ONDAS", std::vector<uint8_t>(256 * 3, 0)};
    std::string error;
    if (!demo::EscribeGRL(instalacion / "DATA" / "ANIMS" / "GRL" / "ONDAS.GRL", frames, {paleta}, &error)) {
        std::fprintf(stderr, "ONDAS.GRL: %s\n", error.c_str());
        return 1;
    }
    SistemaFicheros sistema;
    sistema.Inicializa((instalacion.string() + "/").c_str());
    SistemaFicheros* anterior = g_SistemaFicheros;
    g_SistemaFicheros = &sistema;
    GELibreriaGrafica lib;
    const bool leida = lib.Carga("DATA\\ANIMS\\GRL\\ONDAS.GRL") == 0 && lib.GetNumImagenes() == 11;
    g_SistemaFicheros = anterior;
    sistema.Libera();
    if (!leida) {
        std::fprintf(stderr, "ONDAS.GRL does not load\n");
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroOndas("ONDAS.GRL", 115, &EscribeOndas);

}  // namespace

namespace demo {

ImagenGRL FrameOnda(int32_t k, int32_t ancho, int32_t alto)
{
    ImagenGRL im;
    char nombre[24];
    std::snprintf(nombre, sizeof nombre, "ONDA_%02dD", k);
    im.nombre = nombre;
    im.ancho = ancho;
    im.alto = alto;
    // The ring's radius grows from the centre to the edge over the frames, and it weakens.
    const double radio = 0.1 + 0.09 * k, fuerza = 1.0 - 0.08 * k;
    for (int32_t r = 0; r < alto; ++r)
        for (int32_t j = 0; j < ancho; ++j) {
            const double d = std::hypot(double(ancho - 1 - j) / ancho, double(alto - 1 - r) / alto);
            const double anillo = 1.0 - std::fabs(d - radio) / 0.12;
            im.indices.push_back(d < 1.0 && anillo > 0.0 ? static_cast<uint8_t>(1 + 89 * anillo * fuerza) : 0);
        }
    return im;
}

void AnadeImagenesEfectos(std::vector<ImagenGRL>& imagenes, const PaletasEfectosDemo& p)
{
    // The seven puffs first, in order, as explosions read them by index from "Smoke".
    imagenes.push_back(Mancha("Smoke", 24, 24, p.gris, 1.0));
    for (int32_t i = 1; i <= 6; ++i)
        imagenes.push_back(Mancha(demo::NombreFotograma("Smoke", i), 24 + 2 * i, 24 + 2 * i, p.gris, 1.0 - 0.1 * i));
    imagenes.push_back(Mancha("Smoke10", 40, 40, p.gris, 0.5));
    imagenes.push_back(Rayos(p.fuego));
    imagenes.push_back(Mancha("GrndEllip160", 160, 80, p.gris, 0.4));
    imagenes.push_back(Mancha("GrndFlash160", 160, 80, p.fuego, 1.0));
    for (int32_t i = 1; i <= 5; ++i)
        imagenes.push_back(
            Mancha(demo::NombreFotograma("Explosion", i), 30 + 12 * i, 30 + 12 * i, p.fuego, 1.0 - 0.15 * i));
    for (int32_t i = 1; i <= 5; ++i)
        imagenes.push_back(
            Mancha(demo::NombreFotograma("Fogonazo", i), 12 + 4 * i, 12 + 4 * i, p.fuego, 1.0 - 0.15 * i));
    for (int32_t familia = 1; familia <= 2; ++familia)
        for (int32_t n = 1; n <= 2; ++n) imagenes.push_back(Resto(familia, n, p.fuego));
    for (int32_t i = 0; i <= 4; ++i) {
        ImagenGRL llama = Mancha(demo::NombreFotograma("Lanzallamas", i), 10 + 2 * i, 14 + 2 * i, p.lanzallamas, 1.0);
        imagenes.push_back(std::move(llama));
    }
    // The bullet bursts: seven frames of a spark that grows and fades, one tint per family.
    for (int32_t familia = 1; familia <= 3; ++familia)
        for (int32_t n = 1; n <= 7; ++n) {
            const std::string nombre = "BalaExpl_" + std::to_string(familia) + "_" + std::to_string(n);
            const int32_t lado = 4 + 2 * n + 2 * familia;
            imagenes.push_back(Mancha(nombre, lado, lado, familia == 2 ? p.gris : p.fuego, 1.0 - 0.12 * (n - 1)));
        }
    // The splash of something entering water: twenty frames of a spray that widens and thins out.
    for (int32_t i = 1; i <= 20; ++i)
        imagenes.push_back(Mancha(demo::NombreFotograma("JumpSplash", i), 16 + 2 * i, 12 + i, p.gris, 1.0 - 0.04 * i));
    // The puffs of a smoke canister: a light one added to the scene and a dark one taken from it.
    imagenes.push_back(Mancha("SmokeAdd", 28, 28, p.gris, 0.8));
    imagenes.push_back(Mancha("SmokeSub", 28, 28, p.gris, 0.6));
}

const char* const kNombresEfectosDemo[] = {
    "Smoke",        "Smoke06",      "Smoke10",      "RadRays95",    "GrndEllip160",  "GrndFlash160", "Explosion01",
    "Explosion05",  "Fogonazo01",   "Restos_1_1",   "Restos_2_2",   "Lanzallamas04", "JumpSplash01", "JumpSplash20",
    "BalaExpl_1_1", "BalaExpl_1_7", "BalaExpl_2_1", "BalaExpl_3_1", "BalaExpl_3_7",  "SmokeAdd",     "SmokeSub"};
const size_t kNumNombresEfectosDemo = sizeof kNombresEfectosDemo / sizeof kNombresEfectosDemo[0];

std::string NombreFotograma(const char* base, int32_t i)
{
    char nombre[48];
    std::snprintf(nombre, sizeof nombre, "%s%02d", base, i);
    return nombre;
}

}  // namespace demo
