// The demo's fonts, drawn from the built-in 8 x 16 debug font's glyphs (code page 437) and placed
// at the Windows-1252 codes of the data's texts, and its JPEG help page.
#include "DemoGraficos.h"

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEFuenteDebug.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorFuentes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace demo {

namespace {

namespace fs = std::filesystem;

// Characters of the fonts: Windows-1252 code and the code page 437 glyph that draws it.
std::vector<std::pair<uint8_t, uint8_t>> Caracteres()
{
    std::vector<std::pair<uint8_t, uint8_t>> c;
    for (int i = 32; i < 127; ++i) c.push_back({uint8_t(i), uint8_t(i)});
    const std::pair<uint8_t, uint8_t> espanol[] = {{0xE1, 0xA0}, {0xE9, 0x82}, {0xED, 0xA1}, {0xF3, 0xA2},
                                                   {0xFA, 0xA3}, {0xFC, 0x81}, {0xF1, 0xA4}, {0xD1, 0xA5},
                                                   {0xBF, 0xA8}, {0xA1, 0xAD}, {0xDC, 0x9A}, {0xC9, 0x90}};
    c.insert(c.end(), std::begin(espanol), std::end(espanol));
    return c;
}

bool Bit(uint8_t vga, int32_t fila, int32_t columna) { return (g_FuenteDebug[16 * vga + fila] >> (7 - columna)) & 1; }

// The VGA glyph at a whole scale; `valor` is what ink pixels hold (FNM body 2, or a function of
// the row for colour fonts).
template <class Valor>
GlifoDemo GlifoGrande(uint8_t caracter, uint8_t vga, int32_t escala, Valor valor)
{
    GlifoDemo g;
    g.caracter = caracter;
    g.ancho = 8 * escala;
    g.alto = 16 * escala;
    g.presente = caracter != ' ';
    for (int32_t y = 0; y < g.alto; ++y)
        for (int32_t x = 0; x < g.ancho; ++x)
            g.pixeles.push_back(Bit(vga, y / escala, x / escala) ? valor(y, g.alto) : 0);
    return g;
}

// Which source columns each drawn column of a small glyph takes its ink from, one bit a column.
using Columnas = std::vector<uint8_t>;
const Columnas kColumnasPequenas = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
// The notebook font is narrower: the seven columns a VGA glyph uses squeezed into five, the outer
// pairs merged and the middle three kept, so a short line fits in a screen corner.
const Columnas kColumnasEstrechas = {0x03, 0x04, 0x08, 0x10, 0x60};

// The small proportional fonts: rows paired into 8 (ink when either is), columns merged as
// `columnas` says, empty columns trimmed.
GlifoDemo GlifoPequeno(uint8_t caracter, uint8_t vga, const Columnas& columnas)
{
    GlifoDemo g;
    g.caracter = caracter;
    g.alto = 8;
    const int32_t n = int32_t(columnas.size());
    auto tinta = [&](int32_t f, int32_t c) {
        for (int32_t origen = 0; origen < 8; ++origen)
            if (((columnas[size_t(c)] >> origen) & 1) && (Bit(vga, 2 * f, origen) || Bit(vga, 2 * f + 1, origen)))
                return true;
        return false;
    };
    int32_t primera = n, ultima = -1;
    for (int32_t c = 0; c < n; ++c)
        for (int32_t f = 0; f < 8; ++f)
            if (tinta(f, c)) {
                primera = std::min(primera, c);
                ultima = std::max(ultima, c);
            }
    if (ultima < 0) {
        g.ancho = 3;
        g.presente = false;
        g.pixeles.assign(size_t(g.ancho) * g.alto, 0);
        return g;
    }
    g.ancho = ultima - primera + 1;
    for (int32_t f = 0; f < 8; ++f)
        for (int32_t c = primera; c <= ultima; ++c) g.pixeles.push_back(tinta(f, c) ? 2 : 0);
    return g;
}

FuenteDemo Fuente8x16(int32_t escala, uint32_t altoLinea)
{
    FuenteDemo f;
    f.espaciado = 0;
    f.altoLinea = altoLinea;
    for (auto [c, vga] : Caracteres())
        f.glifos.push_back(GlifoGrande(c, vga, escala, [](int32_t, int32_t) { return 2; }));
    return f;
}

FuenteDemo FuentePequena(const Columnas& columnas)
{
    FuenteDemo f;
    f.espaciado = 1;
    for (auto [c, vga] : Caracteres()) f.glifos.push_back(GlifoPequeno(c, vga, columnas));
    return f;
}

// Colour fonts: a warm gradient from pale yellow at the top to orange at the bottom.
FuenteDemo FuenteColor(int32_t escala)
{
    FuenteDemo f;
    f.espaciado = 1;
    f.paleta = {0, 0, 0};
    for (int i = 1; i < 16; ++i) {
        f.paleta.push_back(static_cast<uint8_t>(255 - i * 2));
        f.paleta.push_back(static_cast<uint8_t>(240 - i * 9));
        f.paleta.push_back(static_cast<uint8_t>(150 - i * 9));
    }
    for (auto [c, vga] : Caracteres())
        f.glifos.push_back(GlifoGrande(
            c, vga, escala, [](int32_t y, int32_t alto) { return static_cast<uint8_t>(1 + y * 15 / alto); }));
    return f;
}

std::vector<GlifoDoble> GlifosDobles()
{
    std::vector<GlifoDoble> glifos;
    for (int c = 33; c < 127; ++c) {
        GlifoDoble g;
        g.codigo = uint16_t(c);
        g.ancho = 16;
        g.alto = 32;
        for (int32_t y = 0; y < 32; ++y)
            for (int32_t x = 0; x < 16; ++x) g.tinta.push_back(Bit(uint8_t(c), y / 2, x / 2) ? 1 : 0);
        glifos.push_back(std::move(g));
    }
    // Two double-byte characters: the ideographic space and a framed square.
    GlifoDoble espacio{0x8140, 32, 32, std::vector<uint8_t>(32 * 32, 0)};
    GlifoDoble cuadro{0x82A0, 32, 32, {}};
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x) cuadro.tinta.push_back(x < 3 || x > 28 || y < 3 || y > 28 ? 1 : 0);
    glifos.push_back(espacio);
    glifos.push_back(cuadro);
    return glifos;
}

struct FicheroFuente {
    const char* nombre;
    int tipo;  // 0 FNM, 1 FNC
    FuenteDemo (*construye)();
};

const FicheroFuente kFuentes[] = {
    {"Font_14.fnm", 0, [] { return Fuente8x16(1, 18); }},
    {"Font_chat.fnm", 0, [] { return Fuente8x16(1, 18); }},
    {"Font_26.fnm", 0, [] { return Fuente8x16(2, 0); }},
    {"Font_8.fnm", 0, [] { return FuentePequena(kColumnasPequenas); }},
    {"Font_8_Libreta.fnm", 0, [] { return FuentePequena(kColumnasEstrechas); }},
    {"Font_6.fnm", 0, [] { return FuentePequena(kColumnasPequenas); }},
    {"Font_12_Color.fnc", 1, [] { return FuenteColor(1); }},
    {"Font_19_Color.fnc", 1, [] { return FuenteColor(2); }},
};

}  // namespace

int EscribeFuentesDemo(const fs::path& carpeta)
{
    const fs::path base = carpeta / "DATA" / "FONTS";
    std::string error;
    for (const FicheroFuente& f : kFuentes) {
        std::vector<uint8_t> bytes;
        const FuenteDemo fuente = f.construye();
        const bool bien = f.tipo == 0 ? ConstruyeFNM(fuente, bytes, &error) : ConstruyeFNC(fuente, bytes, &error);
        if (!bien || !GuardaBytes(base / f.nombre, bytes, &error)) {
            std::fprintf(stderr, "%s: %s\n", f.nombre, error.c_str());
            return 1;
        }
    }
    std::vector<uint8_t> bft;
    if (!ConstruyeBFT(GlifosDobles(), 32, bft, &error) || !GuardaBytes(base / "FONT.BFT", bft, &error)) {
        std::fprintf(stderr, "FONT.BFT: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int CompruebaFuentesDemo()
{
    int fallos = 0;
    for (const FicheroFuente& f : kFuentes) {
        const std::string nombre = std::string("DATA\\FONTS\\") + f.nombre;
        auto fuente = GEFuente::Crea(nombre.c_str());
        if (fuente == nullptr || fuente->GetAnchoTexto("Brandolar") <= 0 || fuente->GetAltoTexto("B") <= 0) {
            std::fprintf(stderr, "%s does not load\n", f.nombre);
            ++fallos;
        }
    }
    auto doble = GEFuente::Crea("DATA\\FONTS\\FONT.BFT");
    if (doble == nullptr || !doble->EsPrimerByteDoble(0x82) || doble->GetAnchoTexto("\x82\xA0") != 34) {
        std::fprintf(stderr, "FONT.BFT does not load\n");
        ++fallos;
    }
    return fallos;
}

bool GuardaJPEG(const fs::path& ruta, int ancho, int alto, const std::vector<uint8_t>& rgb)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* salida = nullptr;
    unsigned long tam = 0;
    jpeg_mem_dest(&info, &salida, &tam);
    info.image_width = static_cast<JDIMENSION>(ancho);
    info.image_height = static_cast<JDIMENSION>(alto);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW fila = const_cast<uint8_t*>(rgb.data()) + size_t(info.next_scanline) * size_t(ancho) * 3;
        jpeg_write_scanlines(&info, &fila, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(salida, salida + tam);
    jpeg_destroy_compress(&info);
    std::free(salida);
    return GuardaBytes(ruta, bytes);
}

int EscribeAyudaJPEG(const fs::path& carpeta)
{
    constexpr int kAncho = 640, kAlto = 480;
    std::vector<uint8_t> rgb;
    for (int y = 0; y < kAlto; ++y)
        for (int x = 0; x < kAncho; ++x) {
            const bool marco = x < 16 || x >= kAncho - 16 || y < 16 || y >= kAlto - 16;
            const bool panel = x > 80 && x < 560 && y > 120 && y < 360;
            rgb.push_back(static_cast<uint8_t>(marco ? 200 : panel ? 230 : 20 + y / 4));
            rgb.push_back(static_cast<uint8_t>(marco ? 160 : panel ? 220 : 30 + x / 8));
            rgb.push_back(static_cast<uint8_t>(marco ? 60 : panel ? 190 : 90));
        }
    return GuardaJPEG(carpeta / "DATA" / "MENUS" / "AYUDA.JPG", kAncho, kAlto, rgb) ? 0 : 1;
}

// A blueprint: pale lines every 32 pixels on dark blue, a white river band across it and a red
// cross where the bridge is, inside a paper-coloured margin.
int EscribePlanoJPEG(const fs::path& carpeta)
{
    constexpr int kAncho = 640, kAlto = 480;
    std::vector<uint8_t> rgb;
    for (int y = 0; y < kAlto; ++y)
        for (int x = 0; x < kAncho; ++x) {
            const bool margen = x < 24 || x >= kAncho - 24 || y < 24 || y >= kAlto - 24;
            const bool rejilla = x % 32 == 0 || y % 32 == 0;
            const int rio = 240 + (x - 320) / 4;
            const bool agua = y > rio - 18 && y < rio + 18;
            const int dx = x > 320 ? x - 320 : 320 - x, dy = y > 240 ? y - 240 : 240 - y;
            const bool cruz = dx < 40 && (dx > dy ? dx - dy : dy - dx) < 4;
            uint8_t r = 20, g = 40, b = 110;
            if (rejilla) r = 70, g = 100, b = 170;
            if (agua) r = 200, g = 220, b = 240;
            if (cruz) r = 230, g = 30, b = 30;
            if (margen) r = 225, g = 210, b = 170;
            rgb.insert(rgb.end(), {r, g, b});
        }
    return GuardaJPEG(carpeta / "DATA" / "OBJETOSESPECIALES" / "PLANO.JPG", kAncho, kAlto, rgb) ? 0 : 1;
}

}  // namespace demo
