// The front end's animated background, "DATA\QUASK\TST.ARLC": a picture set of 640 x 480. The
// background is a camp at dusk drawn by code: a sky that darkens upwards with stars and the moon,
// hills, a watch tower on the left, a hut on the right, a wire fence along the front and the
// game's name in block letters. Three elements move over it, back and forth, as the main menu
// steps them: "FOCO", the tower's searchlight beam sweeping the sky (its light a chequer of lit
// pixels, so that the sky shows through); "BANDERA", a flag waving over the hut; "HUMO", smoke
// rising from the hut's chimney.
//
// The version line's colour never occurs in the picture, so that the line stays the only thing of
// that colour on the screen.
#include "EscritorDemo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorARLC.h"
#include "formatos/EscritorBytes.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kAncho = 640, kAlto = 480;
constexpr float kPi = 3.14159265f;
// The colour of the front end's version line.
constexpr uint16_t kColorVersion = 0x94B2;

uint16_t Rgb(int r, int g, int b)
{
    auto c = [](int v) { return std::clamp(v, 0, 255); };
    return static_cast<uint16_t>((c(r) >> 3) << 11 | (c(g) >> 2) << 5 | (c(b) >> 3));
}

struct Lienzo {
    demo::Imagen16 imagen;

    explicit Lienzo(int32_t ancho, int32_t alto, bool transparente)
    {
        imagen.ancho = ancho;
        imagen.alto = alto;
        imagen.pixeles.assign(size_t(ancho) * size_t(alto), 0);
        if (transparente) imagen.opacos.assign(size_t(ancho) * size_t(alto), 0);
    }
    void Pon(int32_t x, int32_t y, uint16_t color)
    {
        if (x < 0 || y < 0 || x >= imagen.ancho || y >= imagen.alto) return;
        const size_t i = size_t(y) * size_t(imagen.ancho) + size_t(x);
        imagen.pixeles[i] = color;
        if (!imagen.opacos.empty()) imagen.opacos[i] = 1;
    }
    void Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t color)
    {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x) Pon(x, y, color);
    }
    // A line one pixel wide from (x0, y0) to (x1, y1).
    void Linea(float x0, float y0, float x1, float y1, uint16_t color)
    {
        const int32_t pasos = int32_t(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int32_t i = 0; i <= pasos; ++i) {
            const float t = float(i) / float(pasos);
            Pon(int32_t(std::lround(x0 + (x1 - x0) * t)), int32_t(std::lround(y0 + (y1 - y0) * t)), color);
        }
    }
    // A filled disc; with `trama` only the pixels of one colour of a chequer board.
    void Disco(float cx, float cy, float radio, uint16_t color, bool trama)
    {
        for (int32_t y = int32_t(cy - radio); y <= int32_t(cy + radio); ++y)
            for (int32_t x = int32_t(cx - radio); x <= int32_t(cx + radio); ++x) {
                const float dx = float(x) - cx, dy = float(y) - cy;
                if (dx * dx + dy * dy > radio * radio || (trama && ((x + y) & 1) != 0)) continue;
                Pon(x, y, color);
            }
    }
};

// Block letters of 5 x 7 cells, the top row first, for the letters of the name.
struct Letra {
    char c;
    const char* filas[7];
};
const Letra kLetras[] = {
    {'B', {"1111.", "1...1", "1...1", "1111.", "1...1", "1...1", "1111."}},
    {'R', {"1111.", "1...1", "1...1", "1111.", "1.1..", "1..1.", "1...1"}},
    {'A', {".111.", "1...1", "1...1", "11111", "1...1", "1...1", "1...1"}},
    {'N', {"1...1", "11..1", "1.1.1", "1..11", "1...1", "1...1", "1...1"}},
    {'D', {"1111.", "1...1", "1...1", "1...1", "1...1", "1...1", "1111."}},
    {'O', {".111.", "1...1", "1...1", "1...1", "1...1", "1...1", ".111."}},
    {'L', {"1....", "1....", "1....", "1....", "1....", "1....", "11111"}},
    {'2', {".111.", "1...1", "....1", "..11.", ".1...", "1....", "11111"}},
};

void Texto(Lienzo& l, const std::string& texto, int32_t x, int32_t y, int32_t celda, uint16_t color, uint16_t sombra)
{
    for (char c : texto) {
        const Letra* letra = nullptr;
        for (const Letra& candidata : kLetras)
            if (candidata.c == c) letra = &candidata;
        if (letra != nullptr)
            for (int32_t fila = 0; fila < 7; ++fila)
                for (int32_t col = 0; col < 5; ++col) {
                    if (letra->filas[fila][col] != '1') continue;
                    const int32_t px = x + col * celda, py = y + fila * celda;
                    l.Rect(px + 3, py + 3, px + celda + 3, py + celda + 3, sombra);
                    l.Rect(px, py, px + celda, py + celda, color);
                }
        x += 6 * celda;
    }
}

// The width of a text in block letters.
int32_t AnchoTexto(const std::string& texto, int32_t celda) { return int32_t(texto.size()) * 6 * celda - celda; }

// The height of the hills' edge at a column.
float Colinas(int32_t x)
{
    const float fx = float(x);
    return 292.0f + 14.0f * std::sin(fx / 61.0f) + 9.0f * std::sin(fx / 23.0f + 1.3f) + 5.0f * std::sin(fx / 9.0f);
}

constexpr int32_t kSuelo = 338;  // where the flat ground starts
constexpr float kFocoX = 96.0f, kFocoY = 182.0f;  // the searchlight on the tower
constexpr int32_t kChimeneaX = 536, kChimeneaY = 282;  // the top of the hut's chimney
constexpr int32_t kMastilX = 480, kMastilY = 236;  // the top of the hut's flag pole

void Cielo(Lienzo& l)
{
    for (int32_t y = 0; y < kAlto; ++y) {
        const float t = float(y) / float(kSuelo);
        for (int32_t x = 0; x < kAncho; ++x)
            l.Pon(x, y, Rgb(int(12 + 120 * t * t), int(16 + 52 * t * t), int(44 + 20 * t)));
    }
    // Stars from a fixed sequence, brighter and fewer near the top.
    uint32_t semilla = 20011u;
    for (int i = 0; i < 140; ++i) {
        semilla = semilla * 1103515245u + 12345u;
        const int32_t x = int32_t((semilla >> 8) % uint32_t(kAncho));
        semilla = semilla * 1103515245u + 12345u;
        const int32_t y = int32_t((semilla >> 8) % 240u);
        const int brillo = 140 + int((semilla >> 4) % 100u);
        l.Pon(x, y, Rgb(brillo, brillo, brillo - 20));
    }
    // A crescent: the moon's disc without the part a second disc covers.
    for (int32_t y = 60; y < 130; ++y)
        for (int32_t x = 505; x < 575; ++x) {
            const float ax = float(x) - 540.0f, ay = float(y) - 96.0f, bx = float(x) - 551.0f, by = float(y) - 90.0f;
            if (ax * ax + ay * ay <= 26.0f * 26.0f && bx * bx + by * by > 22.0f * 22.0f)
                l.Pon(x, y, Rgb(236, 228, 188));
        }
}

void Terreno(Lienzo& l)
{
    for (int32_t x = 0; x < kAncho; ++x) {
        const int32_t cima = int32_t(Colinas(x));
        for (int32_t y = cima; y < kSuelo; ++y) l.Pon(x, y, Rgb(34, 40 + (y - cima) / 3, 52));
        for (int32_t y = kSuelo; y < kAlto; ++y) {
            const int32_t d = y - kSuelo;
            // Tufts of grass break the ground's gradient.
            const bool mata = ((x * 7 + y * 13) % 29) == 0;
            l.Pon(x, y, mata ? Rgb(58, 82, 40) : Rgb(38 + d / 8, 50 + d / 6, 30));
        }
    }
}

void Torre(Lienzo& l)
{
    const uint16_t madera = Rgb(20, 18, 24);
    l.Linea(70, 330, 84, 196, madera);
    l.Linea(71, 330, 85, 196, madera);
    l.Linea(122, 330, 108, 196, madera);
    l.Linea(121, 330, 107, 196, madera);
    for (int32_t y = 220; y + 30 <= 330; y += 36) {
        l.Linea(80, float(y), 112, float(y + 30), madera);
        l.Linea(112, float(y), 80, float(y + 30), madera);
    }
    l.Rect(72, 188, 122, 198, madera);  // the platform
    l.Rect(76, 168, 80, 188, madera);
    l.Rect(114, 168, 118, 188, madera);
    for (int32_t i = 0; i < 16; ++i) l.Rect(70 + i, 168 - i / 2, 124 - i, 169 - i / 2, madera);  // the roof
    l.Disco(kFocoX, kFocoY, 5.0f, Rgb(210, 200, 150), false);
}

void Caseta(Lienzo& l)
{
    const uint16_t pared = Rgb(60, 44, 38), tejado = Rgb(40, 26, 24);
    l.Rect(460, 300, 580, 346, pared);
    for (int32_t i = 0; i < 26; ++i) l.Rect(452 + i * 2, 300 - i, 588 - i * 2, 301 - i, tejado);
    l.Rect(kChimeneaX - 6, kChimeneaY, kChimeneaX + 6, 300, tejado);
    l.Rect(490, 314, 510, 330, Rgb(220, 170, 70));  // a lit window
    l.Rect(499, 314, 501, 330, pared);
    l.Rect(540, 318, 560, 346, Rgb(30, 20, 18));  // the door
    l.Rect(kMastilX, kMastilY, kMastilX + 2, 300, Rgb(90, 90, 96));  // the flag pole
}

void Alambrada(Lienzo& l)
{
    const uint16_t poste = Rgb(52, 40, 30), alambre = Rgb(120, 120, 128);
    for (int32_t x = 8; x < kAncho; x += 48) l.Rect(x, 372, x + 4, 428, poste);
    for (int32_t hilo = 0; hilo < 3; ++hilo) {
        const int32_t y = 384 + hilo * 14;
        for (int32_t x = 0; x < kAncho; ++x) {
            const int32_t caida = int32_t(3.0f * std::sin(float(x % 48) / 48.0f * kPi));
            l.Pon(x, y + caida, alambre);
            if (x % 12 == 6) {  // the barbs
                l.Pon(x - 1, y + caida - 1, alambre);
                l.Pon(x + 1, y + caida + 1, alambre);
            }
        }
    }
}

// The beam of the searchlight at an angle (radians, 0 pointing right, negative upwards) in a frame
// whose bottom-left corner is the lamp.
demo::Imagen16 Haz(float angulo)
{
    constexpr int32_t kAnchoHaz = 420, kAltoHaz = 180;
    Lienzo l(kAnchoHaz, kAltoHaz, true);
    const float apertura = 0.07f;
    const uint16_t luz = Rgb(246, 236, 176);
    for (int32_t y = 0; y < kAltoHaz; ++y)
        for (int32_t x = 0; x < kAnchoHaz; ++x) {
            const float dx = float(x), dy = float(y - (kAltoHaz - 1));
            const float distancia = std::sqrt(dx * dx + dy * dy);
            if (distancia < 6.0f || distancia > 400.0f) continue;
            if (std::fabs(std::atan2(dy, dx) - angulo) > apertura) continue;
            // Fewer lit pixels far from the lamp: the beam fades.
            const bool lejos = distancia > 260.0f;
            if (((x + y) & 1) != 0 || (lejos && (x & 2) != 0)) continue;
            l.Pon(x, y, luz);
        }
    return l.imagen;
}

demo::Imagen16 Bandera(int32_t fase)
{
    constexpr int32_t kAnchoBandera = 44, kAltoBandera = 28;
    Lienzo l(kAnchoBandera, kAltoBandera + 6, true);
    for (int32_t x = 0; x < kAnchoBandera; ++x) {
        const float onda =
            3.0f * std::sin(float(x) / 7.0f - float(fase) * kPi / 4.0f) * float(x) / float(kAnchoBandera);
        const int32_t desplazamiento = 3 + int32_t(std::lround(onda));
        for (int32_t y = 0; y < kAltoBandera; ++y) {
            const bool franja = (y / 7) % 2 == 0;
            const int sombra = int(20.0f * std::cos(float(x) / 7.0f - float(fase) * kPi / 4.0f));
            const uint16_t color =
                franja ? Rgb(190 + sombra, 40 + sombra / 2, 40) : Rgb(230 + sombra, 220 + sombra, 200);
            l.Pon(x, y + desplazamiento, color);
        }
    }
    return l.imagen;
}

demo::Imagen16 Humo(int32_t paso)
{
    constexpr int32_t kAnchoHumo = 48, kAltoHumo = 90;
    Lienzo l(kAnchoHumo, kAltoHumo, true);
    for (int32_t bocanada = 0; bocanada < 4; ++bocanada) {
        const float altura = float((paso * 6 + bocanada * 22) % 88);
        const float cx = 14.0f + altura * 0.25f + 3.0f * std::sin(altura / 9.0f);
        const float radio = 4.0f + altura / 9.0f;
        const int gris = 150 - int(altura);
        l.Disco(cx, float(kAltoHumo - 1) - altura, radio, Rgb(gris, gris, gris + 8), true);
    }
    return l.imagen;
}

demo::Imagen16 Fondo()
{
    Lienzo l(kAncho, kAlto, false);
    Cielo(l);
    Terreno(l);
    Torre(l);
    Caseta(l);
    Alambrada(l);
    const std::string nombre = "BRANDOLAR 2";
    constexpr int32_t kCelda = 6;
    Texto(l, nombre, (kAncho - AnchoTexto(nombre, kCelda)) / 2, 34, kCelda, Rgb(214, 190, 120), Rgb(30, 24, 20));
    for (uint16_t& p : l.imagen.pixeles)
        if (p == kColorVersion) p = kColorVersion ^ 1;
    return l.imagen;
}

std::vector<demo::ElementoARLC> Elementos()
{
    demo::ElementoARLC foco{"FOCO", kFocoX, kFocoY - 179.0f, {}};
    for (int32_t i = 0; i < 12; ++i) foco.frames.push_back(Haz(-1.25f + 0.09f * float(i)));
    demo::ElementoARLC bandera{"BANDERA", float(kMastilX + 2), float(kMastilY - 3), {}};
    for (int32_t i = 0; i < 8; ++i) bandera.frames.push_back(Bandera(i));
    demo::ElementoARLC humo{"HUMO", float(kChimeneaX - 14), float(kChimeneaY - 89), {}};
    for (int32_t i = 0; i < 15; ++i) humo.frames.push_back(Humo(i));
    std::vector<demo::ElementoARLC> elementos = {std::move(foco), std::move(bandera), std::move(humo)};
    for (demo::ElementoARLC& e : elementos)
        for (demo::Imagen16& f : e.frames)
            for (uint16_t& p : f.pixeles)
                if (p == kColorVersion) p = kColorVersion ^ 1;
    return elementos;
}

int EscribeMenuPrincipal(const fs::path& instalacion)
{
    std::vector<uint8_t> bytes;
    std::string error;
    if (!demo::ConstruyeARLC(Fondo(), Elementos(), bytes, &error)) {
        std::fprintf(stderr, "TST.ARLC: %s\n", error.c_str());
        return 1;
    }
    // Read back by the game's own reader before it is kept.
    FlujoFicheroMemoria flujo(bytes);
    GEImagenesRLC conjunto;
    if (conjunto.Lee(&flujo) != 0 || conjunto.GetNumElementos() != 3 || conjunto.BuscaElemento("HUMO") != 2) {
        std::fprintf(stderr, "TST.ARLC: the picture set does not read back\n");
        return 1;
    }
    if (!demo::GuardaBytes(instalacion / "DATA" / "QUASK" / "TST.ARLC", bytes, &error)) {
        std::fprintf(stderr, "TST.ARLC: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroMenuPrincipal("TST.ARLC", 130, &EscribeMenuPrincipal);

}  // namespace
