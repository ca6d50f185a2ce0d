// The demo data set's graphics: the effects library "DATA\FX\FX.GRL" with its six named effect
// palettes and a few sprites, the fonts the application loads ("DATA\FONTS\Font_*.fnm/.fnc" and
// the double-byte "FONT.BFT"), the help page "DATA\MENUS\AYUDA.JPG", the map document's picture
// "DATA\OBJETOSESPECIALES\PLANO.JPG", and one test texture in each of the plain picture formats under "DATA\TEMPORALES\TEXTURAPRUEBAS\". Everything is drawn by
// code; each file is then read back with the game's own loaders, so a file that does not survive
// the trip fails the build.
#include "DemoGraficos.h"
#include "DemoEfectos.h"
#include "DemoImagenesExplosion.h"
#include "EscritorDemo.h"

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GELectorImagen.h"
#include "EngineGrafico/Grafico2D/GELectorJPEG.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"
#include "formatos/EscritorImagenes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kPaletasFX[] = {"Gray32", "GrndDark72", "Reddish32", "Shock16", "Flare16", "LanzallamasPal"};

// 256 colours from black through deep red and orange to pale yellow.
std::vector<uint8_t> RampaFuego()
{
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 256; ++i) {
        rgb.push_back(static_cast<uint8_t>(std::min(255, i * 3)));
        rgb.push_back(static_cast<uint8_t>(std::clamp((i - 64) * 2, 0, 255)));
        rgb.push_back(static_cast<uint8_t>(std::clamp((i - 160) * 2, 0, 255)));
    }
    return rgb;
}

std::vector<uint8_t> RampaGris()
{
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 256; ++i) rgb.insert(rgb.end(), 3, static_cast<uint8_t>(i));
    return rgb;
}

// A round puff: index by distance from the centre, brightest in the middle, clear outside.
demo::ImagenGRL Disco(const char* nombre, int32_t lado, int32_t paleta)
{
    demo::ImagenGRL im;
    im.nombre = nombre;
    im.paleta = paleta;
    im.ancho = im.alto = lado;
    im.hotX = im.hotY = lado / 2;
    const double r = lado / 2.0;
    for (int32_t y = 0; y < lado; ++y)
        for (int32_t x = 0; x < lado; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            im.indices.push_back(d >= 1.0 ? 0 : static_cast<uint8_t>(1 + 254 * (1.0 - d)));
        }
    return im;
}

// A flame: a disc stretched upwards and narrowing to a tip, its hot spot at the base.
demo::ImagenGRL Llama(int32_t paleta)
{
    demo::ImagenGRL im;
    im.nombre = "Llama";
    im.paleta = paleta;
    im.ancho = 16;
    im.alto = 32;
    im.hotX = 8;
    im.hotY = 31;
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 16; ++x) {
            const double mitad = 7.5 * std::sqrt(y / 31.0);
            const double d = std::fabs(x + 0.5 - 8.0) / (mitad + 0.01);
            im.indices.push_back(d >= 1.0 ? 0 : static_cast<uint8_t>(40 + 215 * (1.0 - d) * (y / 31.0)));
        }
    return im;
}

int EscribeFX(const fs::path& carpeta)
{
    std::vector<demo::PaletaGRL> paletas;
    for (const char* nombre : kPaletasFX) {
        const bool gris =
            std::string(nombre) == "Gray32" || std::string(nombre) == "GrndDark72" || std::string(nombre) == "Shock16";
        paletas.push_back({nombre, gris ? RampaGris() : RampaFuego()});
    }
    // Reddish32 = 2, Gray32 = 0, LanzallamasPal = 5.
    std::vector<demo::ImagenGRL> imagenes = {Disco("Explosion", 48, 2), Disco("Humo", 32, 0), Llama(5),
                                             Disco("Chispa", 6, 4)};
    demo::AnadeImagenesEfectos(imagenes, demo::PaletasEfectosDemo{0, 2, 5});
    // GrndDark72 = 1.
    demo::AnadeImagenesExplosion(imagenes, 2, 0, 1);
    std::string error;
    if (!demo::EscribeGRL(carpeta / "DATA" / "FX" / "FX.GRL", imagenes, paletas, &error)) {
        std::fprintf(stderr, "FX.GRL: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int CompruebaFX()
{
    GELibreriaFX fx;
    if (fx.Carga(GELibreriaFX::FICHERO_DEFECTO) != 0) {
        std::fprintf(stderr, "FX.GRL does not load\n");
        return 1;
    }
    GELibreriaGrafica& lib = fx.GetLibreria();
    int fallos = 0;
    for (const char* nombre : kPaletasFX)
        if (lib.BuscaPaleta(nombre) == nullptr) ++fallos;
    for (const char* nombre : {"Explosion", "Humo", "Llama", "Chispa"})
        if (lib.BuscaImagen(nombre) == nullptr) ++fallos;
    for (size_t i = 0; i < demo::kNumNombresEfectosDemo; ++i)
        if (lib.BuscaImagen(demo::kNombresEfectosDemo[i]) == nullptr) ++fallos;
    for (size_t i = 0; i < demo::kNumNombresExplosionDemo; ++i)
        if (lib.BuscaImagen(demo::kNombresExplosionDemo[i]) == nullptr) ++fallos;
    if (fallos != 0) std::fprintf(stderr, "FX.GRL misses %d names\n", fallos);
    return fallos == 0 ? 0 : 1;
}

// The test texture: 64 x 64 indices of a warm palette, a checker with a diagonal band.
demo::ImagenIndexada Textura()
{
    demo::ImagenIndexada im;
    im.ancho = im.alto = 64;
    im.paleta = RampaFuego();
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const bool cuadro = ((x / 8) + (y / 8)) & 1;
            const bool banda = std::abs(x - y) < 4;
            im.indices.push_back(static_cast<uint8_t>(banda ? 255 : cuadro ? 200 : (x + y)));
        }
    return im;
}

int EscribeTexturas(const fs::path& carpeta)
{
    const fs::path base = carpeta / "DATA" / "TEMPORALES" / "TEXTURAPRUEBAS";
    const demo::ImagenIndexada im = Textura();
    std::vector<uint8_t> bmp, pcx, iff, tga;
    if (!demo::BytesBMP8(im, true, bmp) || !demo::BytesPCX8(im, pcx) || !demo::BytesIFF(im, true, iff) ||
        !demo::BytesTGA8(im, true, tga))
        return 1;
    const bool bien = demo::GuardaBytes(base / "PRUEBA.BMP", bmp) && demo::GuardaBytes(base / "PRUEBA.PCX", pcx) &&
                      demo::GuardaBytes(base / "PRUEBA.IFF", iff) && demo::GuardaBytes(base / "PRUEBA.TGA", tga);
    return bien ? 0 : 1;
}

int CompruebaTexturas(const fs::path& carpeta)
{
    const demo::ImagenIndexada im = Textura();
    int fallos = 0;
    for (const char* nombre : {"PRUEBA.BMP", "PRUEBA.PCX", "PRUEBA.IFF", "PRUEBA.TGA"}) {
        const std::string ruta = (carpeta / "DATA" / "TEMPORALES" / "TEXTURAPRUEBAS" / nombre).string();
        std::vector<uint8_t> pixeles(64 * 64), paleta(768);
        int32_t w, h, bits;
        if (LeeImagenFichero(ruta.c_str(), pixeles.data(), pixeles.size(), paleta.data(), w, h, bits) != 1 || w != 64 ||
            h != 64 || bits != 8 || pixeles != im.indices || paleta != im.paleta) {
            std::fprintf(stderr, "%s does not read back\n", nombre);
            ++fallos;
        }
    }
    return fallos;
}

int CompruebaJPEG(const char* ruta)
{
    std::vector<uint8_t> pixeles;
    int32_t w = 0, h = 0;
    if (CargaJPEG(ruta, nullptr, pixeles, w, h) != 0 || w != 640 || h != 480) {
        std::fprintf(stderr, "%s does not decode\n", ruta);
        return 1;
    }
    return 0;
}

int CompruebaAyuda()
{
    return CompruebaJPEG("DATA\\MENUS\\AYUDA.JPG") + CompruebaJPEG("DATA\\OBJETOSESPECIALES\\PLANO.JPG");
}

int EscribeGraficos(const fs::path& carpeta)
{
    if (EscribeFX(carpeta) != 0 || EscribeTexturas(carpeta) != 0 || demo::EscribeFuentesDemo(carpeta) != 0 ||
        demo::EscribeAyudaJPEG(carpeta) != 0 || demo::EscribePlanoJPEG(carpeta) != 0)
        return 1;
    SistemaFicheros sistema;
    sistema.Inicializa((carpeta.string() + "/").c_str());
    SistemaFicheros* anterior = g_SistemaFicheros;
    g_SistemaFicheros = &sistema;
    const int fallos = CompruebaFX() + CompruebaTexturas(carpeta) + demo::CompruebaFuentesDemo() + CompruebaAyuda();
    g_SistemaFicheros = anterior;
    sistema.Libera();
    return fallos == 0 ? 0 : 1;
}

const demo::RegistroEscritorDemo kRegistroGraficos("FX.GRL, fonts, pictures", 110, &EscribeGraficos);

}  // namespace
