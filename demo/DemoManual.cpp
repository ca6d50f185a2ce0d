// The demo mission's information book and collection book, drawn and written by code:
// - "DATA\INTERFAZ\MANUAL.GRL": the book's double page "MANUAL" (400 x 300), its four buttons, the
//   tick "Ok" of achieved objectives, the map pointer "APUNTADOR" and the pictures of two pages;
// - "DATA\INTERFAZ\MANUAL.TXT": the index "MENUPRIN" with links, a page with a picture, a long
//   page that splits into an "EXTENSION" chain, a page of keys ("#key") and the page of the
//   soldiers' manual key;
// - "DATA\MISIONES\DEMO\DEMO_Objetivos.txt": the page explaining the bridge, and in "DEMO.MIS"
//   "TIENE_TEXTOS_ESPECIFICOS", "NOMBRE_MISION" and the objectives' entries of "BRIEFING" (the
//   bridge with its explanatory page, the ford with its map place, viewer and target, the clue);
// - "DATA\INTERFAZ\Manual_libreta_AAA_DEMO.GRL" for AAA 000, 090, 180 and 270: the notebook's
//   map of the exterior (river, roads) turned by that angle;
// - "DATA\INTERFAZ\COLECCIONARIO.GRL": the book's background "COLECCIONARIO" (a 500 x 380 album
//   page: a brown cover with a paper sheet and three frames where the pieces go), the page buttons
//   "Boton_Anterior" and "Boton_Siguiente" (grey arrows, 40 x 24) and their lit variants;
// - "DATA\INTERFAZ\COLECCION_DEMO.GRL": the three pieces "PIEZA_A", "PIEZA_B", "PIEZA_C" (a red,
//   a blue and a green medallion of 60 x 60);
// - in "DEMO.MIS", the key "COLECCIONARIO": two pages, the first with pieces 0 and 1, the second
//   with piece 2, each piece in its frame;
// - "DATA\ANIMS\ABI\FLECHA.ABI": the path arrow the interface puts into the world towards the
//   book's marked spot: a red shaft and head of 26 x 12 units pointing along x, 8 to 12 units above
//   its point, with its animation "BASE".
#include "EscritorDemo.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "data/FlujoFicheroMemoria.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"
#include "formatos/EscritorLDMB.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The mission's collection book: the pieces' places are the frames of the background.
const char* const kColeccionario = R"(
  .COLECCIONARIO [
    .FICHERO_GRAFICOS COLECCION_DEMO.GRL
    .PAGINAS (
      [ .TROZOS ( [ .ID 0 .BITMAP PIEZA_A .COORDENADAS_PANTALLA ( 90 120 ) ]
                  [ .ID 1 .BITMAP PIEZA_B .COORDENADAS_PANTALLA ( 220 120 ) ] ) ]
      [ .TROZOS ( [ .ID 2 .BITMAP PIEZA_C .COORDENADAS_PANTALLA ( 350 120 ) ] ) ]
    )
  ]
)";

// The book's keys of the mission file, and the objectives' entries that go into "BRIEFING".
const char* const kClavesLibro = R"(
  .TIENE_TEXTOS_ESPECIFICOS 1
  .NOMBRE_MISION DEMO
)";
const char* const kObjetivos = R"(
    .OBJ1 [ .NOMBRE DMO1 .FLITXT DMO1 .TEXTO_EXPLICATIVO PUENTE_EXPLICADO ]
    .OBJ2 [ .NOMBRE DMO2 .FLITXT DMO2 .POSMAPA ( 625 1329 0 )
            .INFOVISORPRINCIPAL [ .ESCENARIO EXTERIOR .POS ( 625 1329 0 ) .CAMARA 0 ]
            .TARGET [ .ESCENARIO EXTERIOR .POS ( 2300 1500 0 ) ] ]
    .PIS1 [ .NOMBRE DMP1 .FLITXT DMP1 ]
)";

// The manual's pages.
std::string PaginasManual()
{
    std::string largo;
    for (int32_t i = 1; i <= 60; ++i)
        largo +=
            "\"Parte " + std::to_string(i) + " del reglamento de la escuadra: cada soldado cuida de su equipo.\"\n";
    return "MENUPRIN\n"
           "GFX ---- Sello ---- 250 40\n"
           "TEXTFMT ---- 1 1\n\"MANUAL DE CAMPO\"\nENDTEXTFMT\n"
           "TEXTFMT ESCUADRA 3 0\n\"1. La escuadra\"\nENDTEXTFMT\n"
           "TEXTFMT TECLAS 4 0\n\"2. Las teclas\"\nENDTEXTFMT\n"
           "TEXTFMT REGLAMENTO 5 0\n\"3. El reglamento\"\nENDTEXTFMT\n"
           "ENDTOKEN\n\n"
           "ESCUADRA\n"
           "GFX ---- Escuadra ---- 230 40\n"
           "TEXTFMT ---- 1 0\n\"El comando, el espia, el ratero y el perro cruzan el rio\n"
           "por el puente o por el vado.\"\nENDTEXTFMT\n"
           "ENDTOKEN\n\n"
           "TECLAS\n"
           "TEXTFMT ---- 1 0\n\"Acercar la vista:\" #key ZOOM_IN \".\" #key NO_EXISTE \"sin tecla.\"\nENDTEXTFMT\n"
           "ENDTOKEN\n\n"
           "REGLAMENTO\n"
           "TEXTFMT ---- 1 0\n" +
           largo +
           "ENDTEXTFMT\n"
           "ENDTOKEN\n\n"
           "SOLDADO\n"
           "TEXTFMT ---- 1 0\n\"Los soldados vigilan el puente.\"\nENDTEXTFMT\n"
           "ENDTOKEN\n";
}

const char* const kPaginasMision =
    "PUENTE_EXPLICADO\n"
    "TEXTFMT ---- 1 0\n\"El puente esta vigilado: aseguralo antes de cruzar.\"\nENDTEXTFMT\n"
    "ENDTOKEN\n";

// Colours of the book's palette.
enum Color : uint8_t { NADA = 0, TAPA = 1, PAPEL = 2, MARCO = 3, GRIS = 4, BLANCO = 5, ROJO = 6, AZUL = 7, VERDE = 8 };

demo::PaletaGRL Paleta(const char* nombre)
{
    demo::PaletaGRL p{nombre, std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0},       {110, 70, 40}, {236, 226, 196}, {150, 120, 80}, {120, 120, 120},
                                  {240, 240, 240}, {200, 40, 40}, {50, 80, 200},   {50, 160, 70}};
    for (size_t k = 0; k < std::size(colores); ++k)
        for (size_t c = 0; c < 3; ++c) p.rgb[k * 3 + c] = colores[k][c];
    return p;
}

demo::ImagenGRL Imagen(const char* nombre, int32_t ancho, int32_t alto)
{
    return demo::ImagenLisa(nombre, ancho, alto, NADA);
}

demo::ImagenGRL Fondo()
{
    demo::ImagenGRL i = Imagen("COLECCIONARIO", 500, 380);
    demo::PintaRect(i, 0, 0, 500, 380, TAPA);
    demo::PintaRect(i, 12, 12, 488, 368, PAPEL);
    for (int32_t x : {90, 220, 350}) {
        demo::PintaRect(i, x - 4, 116, x + 64, 184, MARCO);
        demo::PintaRect(i, x, 120, x + 60, 180, PAPEL);
    }
    return i;
}

// An arrow pointing left or right in a box.
demo::ImagenGRL Flecha(const char* nombre, bool izquierda, uint8_t color)
{
    demo::ImagenGRL i = Imagen(nombre, 40, 24);
    demo::PintaRect(i, 0, 0, 40, 24, color);
    for (int32_t y = 4; y < 20; ++y) {
        const int32_t largo = 12 - std::abs(y - 12) + 4;
        for (int32_t k = 0; k < largo * 2; ++k) {
            const int32_t x = izquierda ? 31 - k : 8 + k;
            if (x >= 0 && x < 40) i.indices[size_t(y * 40 + x)] = BLANCO;
        }
    }
    return i;
}

demo::ImagenGRL Medallon(const char* nombre, uint8_t color)
{
    demo::ImagenGRL i = Imagen(nombre, 60, 60);
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 60; ++x) {
            const double d = std::hypot(x - 29.5, y - 29.5);
            if (d <= 28.0) i.indices[size_t(y * 60 + x)] = d > 24.0 ? uint8_t(MARCO) : color;
        }
    return i;
}

// The book's double page, its buttons and the pictures of its pages.
std::vector<demo::ImagenGRL> ImagenesLibro()
{
    demo::ImagenGRL fondo = Imagen("MANUAL", 400, 300);
    demo::PintaRect(fondo, 0, 0, 400, 300, TAPA);
    demo::PintaRect(fondo, 30, 20, 196, 290, PAPEL);
    demo::PintaRect(fondo, 204, 20, 380, 290, PAPEL);
    demo::PintaRect(fondo, 196, 20, 204, 290, MARCO);
    demo::ImagenGRL mision = Imagen("Boton_Mission", 24, 24);
    demo::PintaRect(mision, 0, 0, 24, 24, ROJO);
    demo::ImagenGRL menu = Imagen("Boton_MenuPrincipal", 24, 24);
    demo::PintaRect(menu, 0, 0, 24, 24, AZUL);
    demo::ImagenGRL ok = Imagen("Ok", 12, 12);
    demo::PintaRect(ok, 2, 2, 10, 10, VERDE);
    demo::ImagenGRL apuntador = Imagen("APUNTADOR", 9, 9);
    demo::PintaRect(apuntador, 0, 4, 9, 5, ROJO);
    demo::PintaRect(apuntador, 4, 0, 5, 9, ROJO);
    demo::ImagenGRL sello = Imagen("Sello", 100, 100);
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 100; ++x)
            if (std::hypot(x - 49.5, y - 49.5) <= 48.0) sello.indices[size_t(y * 100 + x)] = ROJO;
    demo::ImagenGRL escuadra = Imagen("Escuadra", 120, 110);
    demo::PintaRect(escuadra, 0, 0, 120, 110, MARCO);
    for (int32_t k = 0; k < 4; ++k) demo::PintaRect(escuadra, 10 + 28 * k, 40, 26 + 28 * k, 100, k == 3 ? GRIS : AZUL);
    // The buttons have a palette of their own: a button shades its palette for the mouse.
    std::vector<demo::ImagenGRL> botones = {Flecha("Boton_Anterior", true, GRIS),
                                            Flecha("Boton_Siguiente", false, GRIS), mision, menu};
    for (demo::ImagenGRL& b : botones) b.paleta = 1;
    std::vector<demo::ImagenGRL> imagenes = {fondo, ok, apuntador, sello, escuadra};
    imagenes.insert(imagenes.end(), botones.begin(), botones.end());
    return imagenes;
}

// The notebook's map of the exterior (3072 world units a side) turned clockwise by the angle: the
// river, the road along the north and the road crossing the river at the bridge.
demo::ImagenGRL MapaTurnado(int32_t angulo)
{
    constexpr int32_t kLado = 240;
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "Manual_Libreta_%03d", angulo);
    demo::ImagenGRL im = Imagen(nombre, kLado, kLado);
    for (int32_t y = 0; y < kLado; ++y)
        for (int32_t x = 0; x < kLado; ++x) {
            const float wx = float(x) * 3072.0f / kLado, wy = float(y) * 3072.0f / kLado;
            const float rio = 1100.0f + 220.0f * std::sin(wx / 420.0f) + 60.0f * std::sin(wx / 97.0f);
            uint8_t c = VERDE;
            if (std::fabs(wy - rio) < 64.0f) c = AZUL;
            if (std::fabs(wy - 420.0f) < 32.0f || std::fabs(wx - 1530.0f) < 32.0f) c = GRIS;
            int32_t tx = x, ty = y;
            for (int32_t q = 0; q < angulo / 90; ++q) {
                const int32_t nx = kLado - 1 - ty, ny = tx;
                tx = nx;
                ty = ny;
            }
            im.indices[size_t(ty * kLado + tx)] = c;
        }
    return im;
}

// The collection book's background and buttons; the lit buttons, which the window shades, have
// the second palette.
std::vector<demo::ImagenGRL> ImagenesColeccionario()
{
    std::vector<demo::ImagenGRL> imagenes = {
        Fondo(), Flecha("Boton_Anterior", true, GRIS), Flecha("Boton_Siguiente", false, GRIS),
        Flecha("Boton_Anterior_Iluminado", true, MARCO), Flecha("Boton_Siguiente_Iluminado", false, MARCO)};
    imagenes[3].paleta = imagenes[4].paleta = 1;
    return imagenes;
}

std::string LeeTexto(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool Escribe(const fs::path& ruta, const std::vector<demo::ImagenGRL>& imagenes, const char* paleta)
{
    std::string error;
    std::error_code ec;
    fs::create_directories(ruta.parent_path(), ec);
    if (demo::EscribeGRL(ruta, imagenes, {Paleta(paleta), Paleta("BOTONES")}, &error)) return true;
    std::fprintf(stderr, "DemoManual: %s: %s\n", ruta.filename().c_str(), error.c_str());
    return false;
}

// Adds the keys at the start of the mission file's root and checks that it still reads.
int AnadeAMision(const fs::path& fichero, const std::string& claves)
{
    const std::string mision = LeeTexto(fichero);
    const size_t abre = mision.find('[');
    if (abre == std::string::npos) {
        std::fprintf(stderr, "DemoManual: %s has no root\n", fichero.filename().c_str());
        return 1;
    }
    std::string texto = mision.substr(0, abre + 1) + claves + mision.substr(abre + 1);
    const size_t briefing = texto.find(".BRIEFING [");
    if (briefing == std::string::npos) {
        std::fprintf(stderr, "DemoManual: %s has no briefing\n", fichero.filename().c_str());
        return 1;
    }
    texto.insert(briefing + std::strlen(".BRIEFING ["), kObjetivos);
    FicheroDatosTexto leido;
    const NodoDatos* raiz = leido.LeeTexto(texto.c_str(), nullptr) == 0 ? leido.GetRaiz() : nullptr;
    if (!raiz || !raiz->GetHijo("COLECCIONARIO") || !raiz->GetHijo("MUNDO") || !raiz->GetHijo("BRIEFING") ||
        !raiz->GetHijo("BRIEFING")->GetHijo("OBJ1")) {
        std::fprintf(stderr, "DemoManual: %s does not read back\n", fichero.filename().c_str());
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(fichero, texto, &error)) {
        std::fprintf(stderr, "DemoManual: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// The path arrow: a flat shaft and a three-sided head, closed, pointing along x.
demo::ModeloLDMB ModeloFlecha()
{
    demo::ModeloLDMB m;
    demo::MaterialLDMB rojo;
    rojo.nombre = "FLECHA";
    rojo.ancho = rojo.alto = 8;
    for (int i = 0; i < 256; ++i) {
        rojo.paleta[size_t(3 * i)] = uint8_t(i);
        rojo.paleta[size_t(3 * i + 1)] = uint8_t(i / 6);
        rojo.paleta[size_t(3 * i + 2)] = uint8_t(i / 6);
    }
    rojo.texels.assign(64, 230);
    m.materiales.push_back(rojo);
    demo::PiezaLDMB pieza;
    pieza.nombre = "Flecha";
    const float abajo = 8.0f, arriba = 12.0f;
    // The shaft: a box from x -12 to 4, y -2 to 2.
    for (uint32_t k = 0; k < 8; ++k)
        pieza.vertices.push_back({(k & 1) ? 4.0f : -12.0f, (k & 2) ? 2.0f : -2.0f, (k & 4) ? arriba : abajo});
    // Wound as the faces of the demo's other models.
    const uint32_t caras[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& c : caras)
        pieza.poligonos.push_back({0, {{c[0], 0, 0}, {c[1], 4096, 0}, {c[2], 4096, 4096}, {c[3], 0, 4096}}});
    // The head: a triangle from y -6 to 6 at x 4 to its tip at x 14, as a prism.
    const uint32_t base = uint32_t(pieza.vertices.size());
    for (float z : {abajo, arriba}) {
        pieza.vertices.push_back({4.0f, -6.0f, z});
        pieza.vertices.push_back({14.0f, 0.0f, z});
        pieza.vertices.push_back({4.0f, 6.0f, z});
    }
    pieza.poligonos.push_back({0, {{base + 0, 0, 0}, {base + 1, 4096, 0}, {base + 2, 4096, 4096}}});
    pieza.poligonos.push_back({0, {{base + 3, 0, 0}, {base + 5, 4096, 0}, {base + 4, 4096, 4096}}});
    const uint32_t lados[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto& l : lados)
        pieza.poligonos.push_back(
            {0,
             {{base + l[0], 0, 0}, {base + 3 + l[0], 4096, 0}, {base + 3 + l[1], 4096, 4096}, {base + l[1], 0, 4096}}});
    pieza.rangos.push_back({0, uint32_t(pieza.vertices.size())});
    m.piezas.push_back(pieza);
    demo::NodoLDMB nodo;
    nodo.nombre = "Flecha";
    m.nodos.push_back(nodo);
    m.animaciones.push_back({"BASE", 1, 0, {0, 0, 0}, {}});
    return m;
}

// The arrow's file, loaded back before it is kept.
bool EscribeFlecha(const fs::path& instalacion)
{
    const std::vector<uint8_t> bytes = demo::EscribeLDMB(ModeloFlecha(), 1060);
    FlujoFicheroMemoria flujo(bytes);
    GEDatosAnimacion3d datos;
    const int32_t codigo = datos.CargaDeFichero(&flujo, false);
    if (codigo != 0) {
        std::fprintf(stderr, "FLECHA.ABI: does not load back (code %d)\n", codigo);
        return false;
    }
    std::string error;
    if (!demo::GuardaBytes(instalacion / "DATA" / "ANIMS" / "ABI" / "FLECHA.ABI", bytes, &error)) {
        std::fprintf(stderr, "FLECHA.ABI: %s\n", error.c_str());
        return false;
    }
    return true;
}

int EscribeManual(const fs::path& instalacion)
{
    if (!EscribeFlecha(instalacion)) return 1;
    const fs::path interfaz = instalacion / "DATA" / "INTERFAZ";
    if (!Escribe(interfaz / "COLECCIONARIO.GRL", ImagenesColeccionario(), "COLECCIONARIO") ||
        !Escribe(interfaz / "COLECCION_DEMO.GRL",
                 {Medallon("PIEZA_A", ROJO), Medallon("PIEZA_B", AZUL), Medallon("PIEZA_C", VERDE)}, "PIEZAS"))
        return 1;
    if (!Escribe(interfaz / "MANUAL.GRL", ImagenesLibro(), "MANUAL")) return 1;
    for (int32_t angulo : {0, 90, 180, 270}) {
        char fichero[64];
        std::snprintf(fichero, sizeof fichero, "Manual_libreta_%03d_DEMO.GRL", angulo);
        if (!Escribe(interfaz / fichero, {MapaTurnado(angulo)}, "LIBRETA")) return 1;
    }
    const fs::path mision = instalacion / "DATA" / "MISIONES" / "DEMO";
    std::string error;
    if (!demo::GuardaBytes(interfaz / "MANUAL.TXT", PaginasManual(), &error) ||
        !demo::GuardaBytes(mision / "DEMO_Objetivos.txt", kPaginasMision, &error)) {
        std::fprintf(stderr, "DemoManual: %s\n", error.c_str());
        return 1;
    }
    return AnadeAMision(mision / "DEMO.MIS", std::string(kClavesLibro) + kColeccionario);
}

// After the mission's writer (125), before the night mission copies it (1200) and the packs.
const demo::RegistroEscritorDemo
    registro("MANUAL.GRL, MANUAL.TXT, COLECCIONARIO.GRL, FLECHA.ABI, the books' keys of DEMO.MIS", 127, &EscribeManual);

}  // namespace
