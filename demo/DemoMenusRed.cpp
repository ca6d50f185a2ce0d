// The multiplayer windows' pictures of the demo data set, under "DATA\MENUS\":
// - "CONECION.GRL": "CONECION" (the panel with the provider list's box), the button "START" and
//   "CONECION_SERVER_ADDR", the label over the host's address line;
// - "SESSION.GRL": "SESSION" (the panel with the session list's box) and the buttons "JOIN",
//   "CREATE" and "REFRESH";
// - "missionsred.GRL": "missionsred" (the panel with the mission list's box) and the button "start";
// - "partidared.GRL": "partidared" (the panel with the players' and the chat's boxes), the buttons
//   "start" and "quickload", the slider's thumb "BotonBarra" and the ten characters' faces
//   "Cara_Espia" .. "Cara_Tarbek", each of its own colour with the character's mark;
// - "MULTIPLAYER.GRL": "PARTIDA VERSUS", the versus lobby's panel.
#include "DemoMenus.h"
#include "EscritorDemo.h"

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum ColorRed : uint8_t {
    FONDO_RED = 1,
    MARCO_RED = 2,
    PANEL_RED = 3,
    CAJA_RED = 4,
    BOTON_RED = 5,
    MARCA_RED = 6,
    CARA_RED = 7
};
constexpr int32_t kAnchoCaraRed = 60, kAltoCaraRed = 80, kNumCarasRed = 10;

demo::PaletaGRL PaletaRed()
{
    std::vector<std::array<uint8_t, 3>> colores = {{0, 0, 0},    {20, 24, 40},  {120, 130, 170}, {34, 40, 70},
                                                   {10, 12, 24}, {80, 90, 140}, {230, 220, 120}};
    // The faces' colours.
    for (int32_t i = 0; i < kNumCarasRed; ++i)
        colores.push_back({uint8_t(60 + 18 * i), uint8_t(200 - 14 * i), uint8_t(90 + 11 * i)});
    return demo::PaletaMenus("RED", colores);
}

demo::ImagenGRL PanelRed(const char* nombre)
{
    return demo::PanelMenus(nombre, {FONDO_RED, MARCO_RED, PANEL_RED}, 10, 30, 10, 10);
}

void CajaRed(demo::ImagenGRL& i, int32_t x, int32_t y, int32_t ancho, int32_t alto)
{
    demo::PintaRect(i, x - 2, y - 2, x + ancho + 2, y + alto + 2, MARCO_RED);
    demo::PintaRect(i, x, y, x + ancho, y + alto, CAJA_RED);
}

demo::ImagenGRL PanelConCaja(const char* nombre, int32_t x, int32_t y, int32_t ancho, int32_t alto)
{
    demo::ImagenGRL i = PanelRed(nombre);
    CajaRed(i, x, y, ancho, alto);
    return i;
}

// A button: a band with a mark whose place tells the buttons apart.
demo::ImagenGRL BotonRed(const char* nombre, int32_t ancho, int32_t alto, int32_t marca)
{
    demo::ImagenGRL i = demo::ImagenLisa(nombre, ancho, alto, BOTON_RED);
    const int32_t x = 4 + (marca * 12) % (ancho - 12);
    demo::PintaRect(i, x, alto / 3, x + 8, alto - alto / 3, MARCA_RED);
    return i;
}

// A face: its own colour, a head and as many bars as its place in the owner table.
demo::ImagenGRL Cara(const char* nombre, int32_t indice)
{
    demo::ImagenGRL i = demo::ImagenLisa(nombre, kAnchoCaraRed, kAltoCaraRed, uint8_t(CARA_RED + indice));
    demo::PintaRect(i, 18, 10, 42, 38, MARCA_RED);
    for (int32_t b = 0; b <= indice; ++b) demo::PintaRect(i, 4 + 5 * b, 66, 7 + 5 * b, 76, FONDO_RED);
    return i;
}

std::vector<demo::ImagenGRL> ImagenesLobby()
{
    demo::ImagenGRL fondo = PanelRed("partidared");
    CajaRed(fondo, 55, 225, 380, 100);  // the players
    CajaRed(fondo, 55, 336, 570, 90);  // the chat
    std::vector<demo::ImagenGRL> imagenes = {fondo, BotonRed("start", 120, 32, 0), BotonRed("quickload", 120, 32, 1),
                                             demo::ImagenLisa("BotonBarra", 20, 30, MARCA_RED)};
    const char* const caras[kNumCarasRed] = {
        "Cara_Espia",       "Cara_Mirelda",  "Cara_Comando", "Cara_Francotirador", "Cara_Conductor",
        "Cara_Artificiero", "Cara_Lanchero", "Cara_Ratero",  "Cara_Brundo",        "Cara_Tarbek"};
    for (int32_t i = 0; i < kNumCarasRed; ++i) imagenes.push_back(Cara(caras[i], i));
    return imagenes;
}

int EscribeMenusRed(const fs::path& instalacion)
{
    demo::ImagenGRL etiqueta = demo::ImagenLisa("CONECION_SERVER_ADDR", 300, 24, BOTON_RED);
    demo::PintaRect(etiqueta, 4, 8, 80, 16, MARCA_RED);
    return demo::EscribeLibreriasMenus(
        instalacion,
        {
            {"CONECION.GRL", {PanelConCaja("CONECION", 173, 110, 292, 241), BotonRed("START", 160, 30, 0), etiqueta}},
            {"SESSION.GRL",
             {PanelConCaja("SESSION", 0, 110, 560, 241), BotonRed("JOIN", 160, 30, 0), BotonRed("CREATE", 140, 30, 1),
              BotonRed("REFRESH", 140, 30, 2)}},
            {"missionsred.GRL", {PanelConCaja("missionsred", 15, 110, 560, 241), BotonRed("start", 160, 30, 0)}},
            {"partidared.GRL", ImagenesLobby()},
            {"MULTIPLAYER.GRL", {PanelConCaja("PARTIDA VERSUS", 50, 140, 300, 180)}},
        },
        PaletaRed());
}

const demo::RegistroEscritorDemo kRegistroMenusRed(
    "CONECION.GRL, SESSION.GRL, missionsred.GRL, partidared.GRL, MULTIPLAYER.GRL: the multiplayer windows' pictures",
    135, &EscribeMenusRed);

}  // namespace
