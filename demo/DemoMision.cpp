// The demo mission's file "DATA\MISIONES\DEMO\DEMO.MIS" beyond its world: DemoMundo.cpp writes the
// world section ("MUNDO"), its base file ("BAS") and the music ("MUSICA"); this writer adds the
// briefing record, the mission's string table ("FICHEROS" / "STR", the file "DEMO.STR"), the
// notebook ("LIBRETA": its picture "LIBRETA" and the square map "LIBRETAMapa" of "LIBRETA.GRL",
// one map pixel for 16 world units, north up), the start camera ("VISORES": the exterior
// at the north end of the bridge), a preloaded sound and the interface section ("INTERFAZ": a
// backpack panel with its item buttons for every squad soldier (the commando, the spy, the thief
// and the dog; the commando's has the examine button too), the multiple-selection panel's buttons and a clock shown while the ford is
// closed). It also writes the interface's picture libraries the mission
// loads: "DATA\INTERFAZ\TERMINAL.GRL" (the character markers, the magnifier outline and the
// parapet) and "CARASSELECC.GRL" (a selection portrait). The mission text is read back with the
// game's own reader before it is kept.
#include "DemoFondo.h"
#include "DemoInterfaz.h"
#include "EscritorDemo.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"
#include "formatos/EscritorTextos.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The keys of the mission file other than its world. No initial briefing: a started mission goes
// straight to its screen; the preview and the event's briefing name files of the briefing folder.
const char* const kClavesMision = R"(
  .BRIEFING [
    .PREVIEW DEMO_AVANCE
    .EVENTOS ( [ .EV PUEN .BRI DEMO_PUENTE ] [ .EV VADO .BRI DEMO_VADO ] )
  ]
  .MANUAL_LIBRETA DEMO_MANUAL
  .FICHEROS [ .STR DEMO.STR ]
  .LIBRETA [
    .BMP LIBRETA
    .OFFSETXMAPA 12
    .OFFSETYMAPA 20
    .P0 [ .LIBRETA ( 0 192 ) ]
    .P1 [ .LIBRETA ( 192 192 ) .MUNDO_X 3072 ]
  ]
  .VISORES [ .XYZ ( 1470 900 0 ) .ESC EXTERIOR ]
  .SONIDOS_ESPECIFICOS_POR_MISION ( RIOS )
  .INTERFAZ [
    .SUBINTERFACES (
      ( MOCHILA [ .TOKEN COMANDO .ITEMS_BASICOS ( IT_AGACHARSE_S IT_LEVANTARSE_NORMAL_S IT_EXAMINAR_S )
                  .ITEMS ( IT_PISTOLA_S IT_CUCHILLO_S IT_METRALLETA_S IT_GRANADA_S IT_BOTIQUIN_S ) ] )
      ( MOCHILA [ .TOKEN ESPIA .ITEMS_BASICOS ( IT_AGACHARSE_S IT_LEVANTARSE_NORMAL_S )
                  .ITEMS ( IT_CUCHILLO_S IT_BOTIQUIN_S ) ] )
      ( MOCHILA [ .TOKEN RATERO .ITEMS_BASICOS ( IT_AGACHARSE_S IT_LEVANTARSE_NORMAL_S )
                  .ITEMS ( IT_PISTOLA_S IT_BOTIQUIN_S ) ] )
      ( MOCHILA [ .TOKEN BRUNDO .ITEMS_BASICOS ( IT_AGACHARSE_S IT_LEVANTARSE_NORMAL_S ) ] )
    )
    .MULTIPLE [ .ITEMS_BASICOS ( IT_AGACHARSE_M IT_LEVANTARSE_M ) ]
    .SUPRAINTERFAZ [
      .ELEMENTOS (
        [ .ELEM CONTADOR .EVENTO_INICIALIZA VADO .EVENTO_LANZA PUEN .TIEMPO_NIVEL_NORMAL 90 .TIEMPO 90 ]
        [ .ELEM RADIO_TELK .EVENTO_INICIALIZA VADO .EVENTO_LANZA TELK .EVENTO_FINALIZA PUEN ]
      )
    ]
  ]
)";

const std::vector<demo::TextoTabla> kTextos = {
    {"DMT1", "Demostraci\xf3n: el puente"},
    {"DMT2", "Cruza el r\xedo por el vado"},
    {"DMO1", "Asegura el puente"},
    {"DMO2", "Cruza el vado cuando se abra"},
    {"DMP1", "El vado est\xe1 cerrado: los guardias lo vigilan"},
    {"DMA1", "Los guardias han dado la alarma"},
};

demo::ImagenGRL Imagen(const std::string& nombre, int32_t ancho, int32_t alto)
{
    demo::ImagenGRL imagen;
    imagen.nombre = nombre;
    imagen.ancho = ancho;
    imagen.alto = alto;
    imagen.hotX = ancho / 2;
    imagen.hotY = alto / 2;
    imagen.indices.assign(size_t(ancho * alto), 0);
    return imagen;
}

void Punto(demo::ImagenGRL& im, int32_t x, int32_t y, uint8_t color)
{
    if (x >= 0 && y >= 0 && x < im.ancho && y < im.alto) im.indices[size_t(y * im.ancho + x)] = color;
}

// A ring of the radius around the image's centre.
demo::ImagenGRL Anillo(const std::string& nombre, int32_t lado, float radio, uint8_t color)
{
    demo::ImagenGRL im = Imagen(nombre, lado, lado);
    const float c = float(lado - 1) / 2.0f;
    for (int32_t y = 0; y < lado; ++y)
        for (int32_t x = 0; x < lado; ++x) {
            const float d = std::hypot(float(x) - c, float(y) - c);
            if (std::fabs(d - radio) < 1.0f) Punto(im, x, y, color);
        }
    return im;
}

// A filled box with a border.
demo::ImagenGRL Caja(const std::string& nombre, int32_t ancho, int32_t alto, uint8_t fondo, uint8_t borde)
{
    demo::ImagenGRL im = Imagen(nombre, ancho, alto);
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x)
            Punto(im, x, y, x == 0 || y == 0 || x == ancho - 1 || y == alto - 1 ? borde : fondo);
    return im;
}

// A sign over a head: the rows of a small glyph ('#' set), each pixel doubled, in a colour with a
// dark edge one pixel round it.
demo::ImagenGRL Signo(const std::string& nombre, const std::vector<std::string>& filas, uint8_t color)
{
    const int32_t ancho = int32_t(filas[0].size()) * 2 + 2, alto = int32_t(filas.size()) * 2 + 2;
    demo::ImagenGRL im = Imagen(nombre, ancho, alto);
    auto lleno = [&](int32_t x, int32_t y) {
        const int32_t fx = (x - 1) / 2, fy = (y - 1) / 2;
        return x >= 1 && y >= 1 && fy < int32_t(filas.size()) && fx < int32_t(filas[size_t(fy)].size()) &&
               filas[size_t(fy)][size_t(fx)] == '#';
    };
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) {
            if (lleno(x, y)) {
                Punto(im, x, y, color);
                continue;
            }
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dx = -1; dx <= 1; ++dx)
                    if (lleno(x + dx, y + dy)) Punto(im, x, y, 6);
        }
    return im;
}

// The number n (1..20) as a row of n / 5 tall bars and n % 5 short ones over a small plate.
demo::ImagenGRL Numero(int32_t n)
{
    demo::ImagenGRL im = Caja(std::to_string(n), 14, 12, 6, 1);
    int32_t x = 2;
    for (int32_t i = 0; i < n / 5; ++i, x += 2)
        for (int32_t y = 2; y < 10; ++y) Punto(im, x, y, 2);
    for (int32_t i = 0; i < n % 5; ++i, x += 2)
        for (int32_t y = 6; y < 10; ++y) Punto(im, x, y, 1);
    return im;
}

std::vector<demo::ImagenGRL> ImagenesTerminal()
{
    std::vector<demo::ImagenGRL> imagenes;
    for (int32_t i = 1; i <= 4; ++i) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "Seleccion%02d", i);
        imagenes.push_back(Anillo(nombre, 24, 6.0f + 1.5f * float(i), 5));
    }
    // Noticed: a yellow "!"; searching: a white "?"; going to act: a red "!!".
    imagenes.push_back(Signo("Admira", {" ## ", " ## ", " ## ", " ## ", " ## ", "    ", " ## "}, 2));
    imagenes.push_back(Signo("Expinterrog", {" ### ", "#   #", "   # ", "  #  ", "  #  ", "     ", "  #  "}, 1));
    imagenes.push_back(Signo("Sorpresa", {"## ##", "## ##", "## ##", "## ##", "## ##", "     ", "## ##"}, 3));
    for (int32_t i = 0; i < 16; ++i) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "Durmiendo%02d", i);
        imagenes.push_back(Anillo(nombre, 16, 2.0f + float(i % 4), 4));
    }
    for (int32_t i = 0; i < 9; ++i) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "atolondrao%02d", i);
        demo::ImagenGRL im = Imagen(nombre, 20, 10);
        for (int32_t k = 0; k < 3; ++k) Punto(im, (i * 2 + k * 7) % 20, 3 + k * 2, 2);
        imagenes.push_back(im);
    }
    for (int32_t n = 1; n <= 20; ++n) imagenes.push_back(Numero(n));
    imagenes.push_back(Anillo("CONTORNOLUPA", 64, 30.0f, 7));
    imagenes.push_back(Caja("PARAPETO", 32, 8, 7, 6));
    // The in-game interface's buttons, backgrounds and portraits.
    for (demo::ImagenGRL& im : demo::ImagenesTerminalInterfaz()) imagenes.push_back(std::move(im));
    return imagenes;
}

// The notebook: its paper, and the map of the exterior, 192 pixels a side for 3072 world units (the
// ground's 2048 rows fill its lower part; above them the paper shows): grass, the river and the
// pond, the two roads and the bridge, the houses. World (x, y) is map pixel (x / 16, 192 - y / 16).
constexpr int32_t kLadoMapaLibreta = 192, kUnidadesPixelLibreta = 16;

demo::ImagenGRL PapelLibreta() { return Caja("LIBRETA", kLadoMapaLibreta + 24, kLadoMapaLibreta + 36, 2, 6); }

demo::ImagenGRL MapaLibreta()
{
    demo::ImagenGRL im = Imagen("LIBRETAMapa", kLadoMapaLibreta, kLadoMapaLibreta);
    const std::vector<demo::CasaDemo> casas = demo::CasasDemo();
    for (int32_t py = 0; py < kLadoMapaLibreta; ++py)
        for (int32_t px = 0; px < kLadoMapaLibreta; ++px) {
            // The middle of the pixel's square of ground, as a row of the ground picture.
            const int32_t x = px * kUnidadesPixelLibreta + kUnidadesPixelLibreta / 2;
            const int32_t fila =
                demo::kAltoFondoDemo - (kLadoMapaLibreta - py) * kUnidadesPixelLibreta + kUnidadesPixelLibreta / 2;
            uint8_t color = 2;
            if (fila >= 0 && fila < demo::kAltoFondoDemo) {
                color = 5;
                if (demo::IsRioDemo(x, fila) || demo::IsEstanqueDemo(x, fila)) color = 4;
                if ((fila >= 400 && fila < 460) || (x >= 1500 && x < 1560)) color = 7;
                for (const demo::CasaDemo& c : casas)
                    if (x >= c.x && x < c.x + c.ancho && fila >= c.y && fila < c.y + c.alto) color = 3;
            }
            Punto(im, px, py, color);
        }
    return im;
}

// The selection portrait and the interface's faces.
std::vector<demo::ImagenGRL> Caras()
{
    std::vector<demo::ImagenGRL> caras = {Caja("CARA_COMANDO", 32, 40, 7, 1)};
    for (demo::ImagenGRL& im : demo::ImagenesCarasInterfaz()) caras.push_back(std::move(im));
    // The selection faces of the squad's three, which the inventory request pop-ups place by their
    // top-left corner.
    for (const auto& [nombre, color] :
         {std::pair{"COMANDO_SELEC", 1}, std::pair{"ESPIA_SELEC", 4}, std::pair{"RATERO_SELEC", 6}}) {
        caras.push_back(Caja(nombre, 48, 56, 7, static_cast<uint8_t>(color)));
        caras.back().hotX = caras.back().hotY = 0;
    }
    return caras;
}

std::string LeeTexto(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool Escribe(const fs::path& ruta, const std::vector<demo::ImagenGRL>& imagenes, const char* paleta)
{
    std::string error;
    if (demo::EscribeGRL(ruta, imagenes, {demo::PaletaInterfaz(paleta)}, &error)) return true;
    std::fprintf(stderr, "DemoMision: %s: %s\n", ruta.filename().c_str(), error.c_str());
    return false;
}

int EscribeMision(const fs::path& instalacion)
{
    const fs::path carpeta = instalacion / "DATA" / "MISIONES" / "DEMO";
    // The world's writer has written the file; the mission's own keys go first in its root.
    const std::string mundo = LeeTexto(carpeta / "DEMO.MIS");
    const size_t abre = mundo.find('[');
    if (abre == std::string::npos) {
        std::fprintf(stderr, "DemoMision: DEMO.MIS has no world to add to\n");
        return 1;
    }
    const std::string texto = mundo.substr(0, abre + 1) + kClavesMision + mundo.substr(abre + 1);
    FicheroDatosTexto leido;
    const NodoDatos* raiz = leido.LeeTexto(texto.c_str(), nullptr) == 0 ? leido.GetRaiz() : nullptr;
    if (!raiz || !raiz->GetHijo("MUNDO") || !raiz->GetHijo("INTERFAZ") || !raiz->GetHijo("VISORES")) {
        std::fprintf(stderr, "DemoMision: DEMO.MIS does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(carpeta / "DEMO.MIS", texto, &error) ||
        !demo::EscribeTablaTextos(carpeta / "DEMO.STR", kTextos, &error)) {
        std::fprintf(stderr, "DemoMision: %s\n", error.c_str());
        return 1;
    }
    const fs::path interfaz = instalacion / "DATA" / "INTERFAZ";
    if (!Escribe(carpeta / "LIBRETA.GRL", {PapelLibreta(), MapaLibreta()}, "LIBRETA") ||
        !Escribe(interfaz / "TERMINAL.GRL", ImagenesTerminal(), "TERMINAL") ||
        !Escribe(interfaz / "CARASSELECC.GRL", Caras(), "CARAS"))
        return 1;
    return 0;
}

// After the world's writer (120), before the packs.
const demo::RegistroEscritorDemo registro("DEMO.MIS, DEMO.STR, LIBRETA.GRL, TERMINAL.GRL, CARASSELECC.GRL", 125,
                                          &EscribeMision);

}  // namespace
