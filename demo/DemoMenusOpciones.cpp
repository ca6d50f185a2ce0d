// The pictures of the front end's settings windows, drawn by code, each library with its
// background of 640 x 480 and the lit images of its controls:
// - "DATA\MENUS\OPTIONS.GRL": "OPTIONS" (a dark blue panel with the resolution box between two
//   yellow arrows, and three bands where the buttons are, each with its button's name),
//   "OPTIONSINGAME" (the same with two bands), and the lit bands "CONTROLS", "SOUNDO", "GAMEO" and
//   "video" with the same names: the buttons are pictures, whose names are in them;
// - "DATA\MENUS\VIDEOOPTS.GRL": "VIDEOOPTS" (the panel with two slider tracks) and the thumb
//   "botonbarra";
// - "DATA\MENUS\SOUNDOPTS.GRL": "soundopts" (five volume tracks and the music switch's short one)
//   and the thumb "botonbarra";
// - "DATA\MENUS\GAMEOPTIONS.GRL": "gameoptions" (the front end's four tracks and the test button's
//   box), "gameoptionsingame" (two tracks), the lit test button "check" and the thumb "botonbarra";
// - "DATA\MENUS\ConfTeclado.GRL": "Fondo" (the key configuration's panel: the framed area of the
//   rows of command buttons with its scroll boxes and bar's track, the character panel's area with
//   its own, and the strip of the letters below), the bars' thumb "Movil", the reset button
//   "RESET2" and the ten character columns' labels, each with its name.
#include "DemoMenus.h"
#include "EscritorDemo.h"

#include "EngineGrafico/Grafico2D/GEFuenteDebug.h"

#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum Color : uint8_t { TRANSPARENTE = 0, FONDO = 1, MARCO = 2, PANEL = 3, FLECHA = 4, BANDA = 5, LUZ = 6, PISTA = 7 };

// The buttons' bands, 404 x 40, and the names written in them.
constexpr int32_t kAnchoBanda = 404, kAltoBanda = 40;
constexpr const char* kNombreControles = "Controles";
constexpr const char* kNombreSonido = "Sonido";
constexpr const char* kNombreJuego = "Juego";
constexpr const char* kNombreVideo = "Video";

demo::PaletaGRL Paleta()
{
    return demo::PaletaMenus("OPCIONES", {{0, 0, 0},
                                          {20, 28, 60},
                                          {120, 140, 190},
                                          {36, 48, 96},
                                          {240, 210, 60},
                                          {60, 76, 130},
                                          {170, 190, 240},
                                          {12, 16, 30}});
}

// The panel every settings window shares: a dark field, a framed panel in the middle.
demo::ImagenGRL Panel(const char* nombre) { return demo::PanelMenus(nombre, {FONDO, MARCO, PANEL}, 30, 90, 20, 40); }

// An arrow pointing left or right, filling its hit area's box.
void Flecha(demo::ImagenGRL& i, int32_t x0, int32_t y0, bool derecha)
{
    for (int32_t y = 0; y < 18; ++y) {
        const int32_t medio = y < 9 ? y : 17 - y;
        for (int32_t k = 0; k <= medio * 2; ++k) {
            const int32_t x = derecha ? x0 + k : x0 + 19 - k;
            demo::PintaRect(i, x, y0 + y, x + 1, y0 + y + 1, FLECHA);
        }
    }
}

// A name in the built-in 8 x 16 glyphs at a whole scale, centred in a box of ancho x alto whose
// top left corner is (x0, y0).
void Nombre(demo::ImagenGRL& i, int32_t x0, int32_t y0, const char* texto, uint8_t color, int32_t escala = 2,
            int32_t ancho = kAnchoBanda, int32_t alto = kAltoBanda)
{
    const int32_t n = static_cast<int32_t>(std::char_traits<char>::length(texto));
    int32_t x = x0 + (ancho - n * 8 * escala) / 2;
    const int32_t y = y0 + (alto - 16 * escala) / 2;
    for (const char* c = texto; *c != 0; ++c, x += 8 * escala)
        for (int32_t fila = 0; fila < 16; ++fila)
            for (int32_t col = 0; col < 8; ++col)
                if ((g_FuenteDebug[16 * static_cast<uint8_t>(*c) + fila] >> (7 - col)) & 1)
                    demo::PintaRect(i, x + escala * col, y + escala * fila, x + escala * (col + 1),
                                    y + escala * (fila + 1), color);
}

// The bands, from the top, with their buttons' names.
demo::ImagenGRL FondoOpciones(const char* nombre, const std::vector<std::pair<int32_t, const char*>>& bandas)
{
    demo::ImagenGRL i = Panel(nombre);
    Flecha(i, 192, 129, false);
    Flecha(i, 429, 129, true);
    demo::PintaRect(i, 211, 123, 428, 150, PISTA);
    for (const auto& [y, texto] : bandas) {
        demo::PintaRect(i, 118, y, 118 + kAnchoBanda, y + kAltoBanda, BANDA);
        Nombre(i, 118, y, texto, LUZ);
    }
    return i;
}

// A lit band: the name dark on the light.
demo::ImagenGRL Banda(const char* nombre, const char* texto)
{
    demo::ImagenGRL i = demo::ImagenLisa(nombre, kAnchoBanda, kAltoBanda, LUZ);
    Nombre(i, 0, 0, texto, PANEL);
    return i;
}

demo::ImagenGRL Pulgar() { return demo::ImagenLisa("botonbarra", 18, 27, FLECHA); }

demo::ImagenGRL FondoPistas(const char* nombre, const std::vector<std::pair<int32_t, int32_t>>& pistas, int32_t largo,
                            int32_t largoCorto)
{
    demo::ImagenGRL i = Panel(nombre);
    for (size_t k = 0; k < pistas.size(); ++k) {
        const auto [x, y] = pistas[k];
        const int32_t l = k + 1 == pistas.size() && largoCorto > 0 ? largoCorto : largo;
        demo::PintaRect(i, x, y + 12, x + l, y + 18, PISTA);
    }
    return i;
}

// The front end's game options: the detail level's short track, the scenario and display switches,
// and the test button's box.
demo::ImagenGRL FondoPrueba()
{
    demo::ImagenGRL i = FondoPistas("gameoptions", {{326, 274}, {274, 351}, {274, 393}, {375, 229}}, 194, 137);
    demo::PintaRect(i, 193, 151, 313, 191, BANDA);
    return i;
}

// The key configuration: the rows' area, its scroll boxes up and down and its bar's track at its
// right edge; the character panel's area with the same at its own right edge; the letters' strip.
demo::ImagenGRL FondoConfTeclado()
{
    demo::ImagenGRL i = Panel("Fondo");
    for (const int32_t x0 : {21, 336}) {
        const int32_t x1 = x0 == 21 ? 317 : 614, flechas = x0 == 21 ? 273 : 592;
        demo::PintaRect(i, x0, 100, x1, x0 == 21 ? 421 : 331, MARCO);
        demo::PintaRect(i, x0 + 2, 102, x1 - 2, x0 == 21 ? 419 : 329, PISTA);
        demo::PintaRect(i, flechas, 90, flechas + 18, 108, BANDA);
        demo::PintaRect(i, flechas, 381, flechas + 18, 399, BANDA);
    }
    demo::PintaRect(i, 21, 450, 350, 474, PISTA);
    return i;
}

// The ten character columns' labels: a name on a band, 40 high so that a column's label stands
// clear of the next column.
std::vector<demo::ImagenGRL> ImagenesConfTeclado()
{
    std::vector<demo::ImagenGRL> imagenes = {FondoConfTeclado(), demo::ImagenLisa("Movil", 30, 23, FLECHA)};
    demo::ImagenGRL reinicio = demo::ImagenLisa("RESET2", 120, 32, BANDA);
    Nombre(reinicio, 0, 0, "Reiniciar", LUZ, 1, 120, 32);
    imagenes.push_back(reinicio);
    const std::pair<const char*, const char*> kEtiquetas[] = {
        {"GRUPOS", "Grupos"},     {"COMANDO", "Comando"},         {"FRANCOTIRADOR", "Francotirador"},
        {"LANCHERO", "Lanchero"}, {"ARTIFICIERO", "Artificiero"}, {"CONDUCTOR", "Conductor"},
        {"ESPIA", "Espia"},       {"MIRELDA", "Mirelda"},         {"RATERO", "Ratero"},
        {"ALIADOS", "Aliados"}};
    for (const auto& [nombre, texto] : kEtiquetas) {
        const int32_t ancho = static_cast<int32_t>(std::char_traits<char>::length(texto)) * 8 + 4;
        demo::ImagenGRL etiqueta = demo::ImagenLisa(nombre, ancho, 40, BANDA);
        Nombre(etiqueta, 0, 0, texto, LUZ, 1, ancho, 40);
        imagenes.push_back(etiqueta);
    }
    return imagenes;
}

int EscribeMenusOpciones(const fs::path& instalacion)
{
    return demo::EscribeLibreriasMenus(
        instalacion,
        {
            {"OPTIONS.GRL",
             {FondoOpciones("OPTIONS", {{190, kNombreControles}, {248, kNombreSonido}, {308, kNombreJuego}}),
              FondoOpciones("OPTIONSINGAME", {{182, kNombreSonido}, {242, kNombreJuego}}),
              Banda("CONTROLS", kNombreControles), Banda("SOUNDO", kNombreSonido), Banda("GAMEO", kNombreJuego),
              Banda("video", kNombreVideo)}},
            {"VIDEOOPTS.GRL", {FondoPistas("VIDEOOPTS", {{305, 120}, {305, 200}}, 226, 0), Pulgar()}},
            {"SOUNDOPTS.GRL",
             {FondoPistas("soundopts", {{354, 108}, {354, 149}, {354, 189}, {354, 230}, {354, 268}, {248, 349}}, 256,
                          187),
              Pulgar()}},
            {"GAMEOPTIONS.GRL",
             {FondoPrueba(), FondoPistas("gameoptionsingame", {{342, 209}, {342, 249}}, 194, 0),
              demo::ImagenLisa("check", 120, 40, LUZ), Pulgar()}},
            {"ConfTeclado.GRL", ImagenesConfTeclado()},
        },
        Paleta());
}

const demo::RegistroEscritorDemo kRegistroMenusOpciones("OPTIONS.GRL and the settings windows' pictures", 132,
                                                        &EscribeMenusOpciones);

}  // namespace
