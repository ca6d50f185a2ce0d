// The layout of the in-game interface, "DATA\INTERFAZ\INTERFAZ.MSB", with its picture libraries:
// the button frames "FONDOITEMS.GRL" and the backpack items "ITEMSMOCHILA.GRL" (written here), the
// main terminal's pictures and the faces (added to "TERMINAL.GRL" and "CARASSELECC.GRL", which
// DemoMision.cpp writes).
//
// The layout is drawn for a 640 x 480 screen and anchored: the backgrounds sit on the bottom edge,
// the mode buttons in the bottom-right corner, the path and collection buttons in the top-right
// one. The face row is not anchored: its container places the faces at its own coordinates as they
// are, after the elements have been anchored, so the row and its background stand where a 640 x 480
// screen has its bottom edge (a negative row would put its faces above the top of the screen); the
// background is 80 high, as tall as a face of the row with the 3D faces (77) and a little more. Owner 0 (the main terminal) holds the faces in their scroller, the selected
// face, the backgrounds, the mode, path, collection and notebook buttons, the notebook map, a
// countdown and a key-only trigger; owner 1 (each character's backpack panel, terminals 1 to 12)
// the life bar, the three-bar gauge, a pop-up group of weapons, posture, first-aid and examine buttons, the
// order queue buttons, a detonator and the five backpack buttons the interface registers for every
// panel ("MOCHILA", "MOCHILAARMAS", "MOCHILAACTUAR", "MOCHILASOLTAR", "MOCHILAACCION"); owners 2 and 3 (the multiple-selection and crowd panels)
// their own buttons and portraits. Every one of the eleven element kinds appears. The item sets
// take their pictures from "ITEMSMOCHILA.GRL"; the set "ACTIVADOR" is violet (MORADO). The panels'
// command buttons with a key name the characters that have them (BRANDOLAR, every one): the key
// configuration window shows those buttons in its rows.
#include "DemoInterfaz.h"

#include "EscritorDemo.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

demo::ImagenGRL Imagen(const std::string& nombre, int32_t ancho, int32_t alto)
{
    demo::ImagenGRL imagen;
    imagen.nombre = nombre;
    imagen.ancho = ancho;
    imagen.alto = alto;
    imagen.indices.assign(size_t(ancho * alto), 0);
    return imagen;
}

// A filled box with a border and, when `marca` is set, a centred mark of that colour.
demo::ImagenGRL Caja(const std::string& nombre, int32_t ancho, int32_t alto, uint8_t fondo, uint8_t borde,
                     uint8_t marca = 0)
{
    demo::ImagenGRL im = Imagen(nombre, ancho, alto);
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) {
            const bool enBorde = x == 0 || y == 0 || x == ancho - 1 || y == alto - 1;
            const bool enMarca =
                marca != 0 && x >= ancho / 3 && x < ancho - ancho / 3 && y >= alto / 3 && y < alto - alto / 3;
            im.indices[size_t(y * ancho + x)] = enBorde ? borde : enMarca ? marca : fondo;
        }
    return im;
}

// The four pictures of a button's state: normal, lit, pressed and disabled.
void Boton(std::vector<demo::ImagenGRL>& imagenes, const std::string& nombre, int32_t lado, uint8_t marca)
{
    imagenes.push_back(Caja(nombre + "_N", lado, lado, 7, 6, marca));
    imagenes.push_back(Caja(nombre + "_I", lado, lado, 1, 6, marca));
    imagenes.push_back(Caja(nombre + "_P", lado, lado, 6, 1, marca));
    imagenes.push_back(Caja(nombre + "_D", lado, lado, 7, 7, 6));
}

struct SetBotones {
    const char* nombre;
    const char* libreria;  // empty: the mission's own libraries
    bool morado;
};

// The main terminal's sets (pictures in "TERMINAL.GRL"), then the panels' (in "ITEMSMOCHILA.GRL").
const SetBotones kSetsTerminal[] = {
    {"OJO", "", false},        {"CAMARA", "", false},        {"MAPA", "", false},       {"INTERROGACION", "", false},
    {"CAMINO", "", false},     {"COLECCIONARIO", "", false}, {"SCROLLIZDA", "", false}, {"SCROLLDCHA", "", false},
    {"PLAYGLOBAL", "", false}, {"MOCHILA", "", false},
};
const SetBotones kSetsMochila[] = {
    {"PISTOLA", "ITEMSMOCHILA.GRL", false},    {"CUCHILLO", "ITEMSMOCHILA.GRL", false},
    {"METRALLETA", "ITEMSMOCHILA.GRL", false}, {"AGACHARSE", "ITEMSMOCHILA.GRL", false},
    {"LEVANTARSE", "ITEMSMOCHILA.GRL", false}, {"BOTIQUIN", "ITEMSMOCHILA.GRL", false},
    {"GRANADA", "ITEMSMOCHILA.GRL", false},    {"RECBATCH", "ITEMSMOCHILA.GRL", false},
    {"PLAYBATCH", "ITEMSMOCHILA.GRL", false},  {"STOPBATCH", "ITEMSMOCHILA.GRL", false},
    {"ACTIVADOR", "ITEMSMOCHILA.GRL", true},   {"SELECCIONAR", "ITEMSMOCHILA.GRL", false},
    {"EXAMINAR", "ITEMSMOCHILA.GRL", false},
};

// The ten characters' faces: element, picture set and selection command.
struct Cara {
    const char* elemento;
    const char* set;
    const char* comando;
};
const Cara kCaras[] = {
    {"CARACOMANDO", "CARA_COMANDO", "SELECCIONAR_ALIADO_1"},
    {"CARAFRANCOTIRADOR", "CARA_FRANCOTIRADOR", "SELECCIONAR_ALIADO_2"},
    {"CARACONDUCTOR", "CARA_CONDUCTOR", "SELECCIONAR_ALIADO_3"},
    {"CARAARTIFICIERO", "CARA_ARTIFICIERO", "SELECCIONAR_ALIADO_4"},
    {"CARAESPIA", "CARA_ESPIA", "SELECCIONAR_ALIADO_5"},
    {"CARALANCHERO", "CARA_LANCHERO", "SELECCIONAR_ALIADO_6"},
    {"CARAMIRELDA", "CARA_MIRELDA", "SELECCIONAR_ALIADO_7"},
    {"CARARATERO", "CARA_RATERO", "SELECCIONAR_ALIADO_8"},
    {"CARABRUNDO", "CARA_BRUNDO", "SELECCIONAR_ALIADO_9"},
    {"CARATARBEK", "CARA_TARBEK", ""},
};

std::string SetTexto(const SetBotones& s)
{
    std::string n = s.nombre;
    std::string t = "    [ .INFOBOTON ( " + n + " ( ( " + n + "_N " + n + "_I " + n + "_P " + n + "_D ) ) )";
    if (s.libreria[0] != '\0') t += std::string(" .LIBRERIA \"") + s.libreria + "\" .USARLIBRERIA 1";
    if (s.morado) t += " .MORADO 1";
    return t + " ]\n";
}

std::string Layout()
{
    std::string t = "[\n";
    t += R"(  .LAYOUT [
    .BOTONMOCHILA [ .PESO 30 .AREARECTANGULAR 1 .TAM BOTON32 .COORDS ( -40 -40 ) ]
    .POPUPARMAS [ .PESO 40 .AREARECTANGULAR 1 .TAM BOTON28 .COORDS ( 488 -36 ) ]
  ]
  .POSELEM [
    .ORIGEN [ .COORDS ( 0 0 ) ]
    .ARMA1 [ .COORDS ( 488 -68 ) ]
    .ARMA2 [ .COORDS ( 488 -100 ) ]
    .ARMA3 [ .COORDS ( 488 -132 ) ]
  ]
  .TAMELEM [
    .BOTON32 [ .SIZE ( 32 32 ) ]
    .BOTON28 [ .SIZE ( 28 28 ) ]
    .FLECHA [ .SIZE ( 12 40 ) ]
    .CARA [ .SIZE ( 40 48 ) ]
  ]
  .POSLETRA [
    .ESQUINA ( 2 1 )
  ]
)";
    t += "  .BOTONES (\n";
    for (const SetBotones& s : kSetsTerminal) t += SetTexto(s);
    for (const SetBotones& s : kSetsMochila) t += SetTexto(s);
    for (const Cara& c : kCaras)
        t += std::string("    [ .INFOBOTON ( ") + c.set + " ( ( " + c.set + " ) ) ) .LIBRERIA \"CARASSELECC.GRL\" ]\n";
    t += "  )\n";

    t += "  .DUENOS (\n";
    // Owner 0: the main terminal.
    t += R"(    (
      ( STATIC [ .ELEM FONDO_CARAS .GRUPO GRUPO_CARAS .EMPIEZADISPONIBLE 1 .LIBRERIA "TERMINAL.GRL" .BMP FONDOCARAS .COORDS ( 0 400 ) ] )
      ( GESTORCARAS [ .ELEM GESTORCARAS .GRUPO GRUPO_CARAS .EMPIEZADISPONIBLE 1 .COORDS ( 8 402 ) ] )
      ( BOTON [ .ELEM SCROLLCARASIZDA .CONTENIDOEN GESTORCARAS .GRUPO GRUPO_CARAS .BMPS SCROLLIZDA .PESO 10 .TAM FLECHA .POS ORIGEN .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM SCROLLCARASDCHA .CONTENIDOEN GESTORCARAS .GRUPO GRUPO_CARAS .BMPS SCROLLDCHA .PESO 10 .TAM FLECHA .POS ORIGEN .AREARECTANGULAR 1 ] )
)";
    for (const Cara& c : kCaras) {
        t += std::string("      ( CARA [ .ELEM ") + c.elemento + " .CONTENIDOEN GESTORCARAS .GRUPO GRUPO_CARAS .BMPS " +
             c.set + " .MUERTO CARA_MUERTO .PESO 10 .TAM CARA .POS ORIGEN .MINICARA 1";
        if (c.comando[0] != '\0') t += std::string(" .JVKEY ") + c.comando;
        t += " ] )\n";
    }
    // The selected character's face stands clear of the backpack panel's buttons on a 640 x 480
    // screen as well: over them it would cover them, under them it could not be pressed.
    t +=
        R"(      ( CARASELECCIONADA [ .ELEM CARASELECCIONADA .GRUPO GRUPO_PRINCIPAL .COORDS ( -232 -160 ) .SIZE ( 64 80 ) .PESO 20 ] )
      ( STATIC [ .ELEM FONDO_OJO .GRUPO GRUPO_PRINCIPAL .EMPIEZADISPONIBLE 1 .LIBRERIA "TERMINAL.GRL" .BMP FONDOOJO .COORDS ( -160 -64 ) ] )
      ( BOTON [ .ELEM OJO .GRUPO GRUPO_PRINCIPAL .EMPIEZADISPONIBLE 1 .BMPS OJO .JVKEY OJO .HTIP HOJO .PESO 10 .TAM BOTON32 .COORDS ( -152 -56 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM CAMARA .GRUPO GRUPO_PRINCIPAL .EMPIEZADISPONIBLE 1 .BMPS CAMARA .JVKEY CAMARA .HTIP HCAM .PESO 10 .TAM BOTON32 .COORDS ( -116 -56 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM MAPA .GRUPO GRUPO_PRINCIPAL .EMPIEZADISPONIBLE 1 .BMPS MAPA .JVKEY MAPA .HTIP HMAP .PESO 10 .TAM BOTON32 .COORDS ( -80 -56 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM INTERROGACION .GRUPO GRUPO_PRINCIPAL .EMPIEZADISPONIBLE 1 .BMPS INTERROGACION .JVKEY INTERROGACION .PESO 10 .TAM BOTON32 .COORDS ( -44 -56 ) .AREARECTANGULAR 1 ] )
      ( STATIC [ .ELEM FONDO_BARRA .GRUPO GRUPO_BARRA .EMPIEZADISPONIBLE 1 .LIBRERIA "TERMINAL.GRL" .BMP FONDOBARRA .COORDS ( 320 -64 ) ] )
      ( STATIC [ .ELEM FONDO_CAMINO .GRUPO GRUPO_PRINCIPAL .EMPIEZADISPONIBLE 1 .LIBRERIA "TERMINAL.GRL" .BMP FONDOCAMINO .COORDS ( -160 0 ) ] )
      ( BOTON [ .ELEM CAMINO .GRUPO GRUPO_PRINCIPAL .BMPS CAMINO .PESO 10 .TAM BOTON32 .COORDS ( -136 4 ) .AREARECTANGULAR 1 ] )
      ( STATIC [ .ELEM FONDO_COLECCIONARIO .GRUPO GRUPO_PRINCIPAL .EMPIEZADISPONIBLE 1 .LIBRERIA "TERMINAL.GRL" .BMP FONDOCOLECCIONARIO .COORDS ( -80 0 ) ] )
      ( BOTON [ .ELEM COLECCIONARIO .GRUPO GRUPO_PRINCIPAL .BMPS COLECCIONARIO .PESO 10 .TAM BOTON32 .COORDS ( -56 4 ) .AREARECTANGULAR 1 ] )
      ( STATIC [ .ELEM CUADERNO .GRUPO GRUPO_PRINCIPAL .EMPIEZADISPONIBLE 1 .LIBRERIA "TERMINAL.GRL" .BMP CUADERNO .COORDS ( 0 0 ) ] )
      ( LIBRETA [ .ELEM LIBRETA .GRUPO GRUPO_PRINCIPAL .PESO 50 .COORDS ( 128 48 ) ] )
      ( BOTON [ .ELEM PLAYBATCHGLOBAL .GRUPO GRUPO_GLOBAL .BMPS PLAYGLOBAL .TLE ESQUINA .PESO 10 .TAM BOTON32 .COORDS ( -200 -56 ) .AREARECTANGULAR 1 ] )
      ( TECLA [ .ELEM STOPBATCHGLOBAL .GRUPO GRUPO_GLOBAL .EMPIEZADISPONIBLE 1 .JVKEY DESELECCIONAR_INTERFACES ] )
      ( CONTADOR [ .ELEM CONTADOR .GRUPO GRUPO_ELEMS_ADICIONALES .COORDS ( -120 8 ) .SIZE ( 116 24 ) .PESO 10 ] )
      ( BOTON [ .ELEM RADIO_TELK .GRUPO GRUPO_ELEMS_ADICIONALES .BMPS PLAYGLOBAL .PESO 10 .TAM BOTON32 .COORDS ( -96 40 ) .AREARECTANGULAR 1 ] )
    )
)";
    // Owner 1: a character's backpack panel.
    t += R"(    (
      ( BARRA [ .ELEM BARRA_VIDA .GRUPO GRUPO_BARRA .LIBRERIA "ITEMSMOCHILA.GRL" .NOMBRECHAPA CHAPAVIDA .NOMBREBARRA BARRAVIDA .OFFSET ( 2 2 ) .PESO 10 .COORDS ( 328 -56 ) ] )
      ( TRIBARRA [ .ELEM TRIBARRAS .GRUPO GRUPO_BARRA .LIBRERIA "ITEMSMOCHILA.GRL" .NOMBRECHAPA CHAPATRI .NOMBREBARRAOXIGENO BARRAOXIGENO .NOMBREBARRAESFUERZO BARRAESFUERZO .NOMBREBARRARESISTENCIA BARRARESISTENCIA .OFFSET ( 2 2 ) .PESO 10 .COORDS ( 352 -56 ) ] )
      ( MULTI [ .ELEM ARMAS .GRUPO GRUPO_MOCHILA .LAYOUT POPUPARMAS .HTIP HARM ] )
      ( BOTON [ .ELEM PISTOLA .CONTENIDOEN ARMAS .GRUPO GRUPO_MOCHILA .BMPS PISTOLA .JVKEY BOTON_PISTOLA .BRANDOLAR ( TODOS ) .PESO 41 .TAM BOTON28 .POS ARMA1 .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM CUCHILLO .CONTENIDOEN ARMAS .GRUPO GRUPO_MOCHILA .BMPS CUCHILLO .JVKEY BOTON_CUCHILLO .BRANDOLAR ( TODOS ) .PESO 41 .TAM BOTON28 .POS ARMA2 .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM METRALLETA .CONTENIDOEN ARMAS .GRUPO GRUPO_MOCHILA .BMPS METRALLETA .JVKEY BOTON_METRALLETA .BRANDOLAR ( TODOS ) .PESO 41 .TAM BOTON28 .POS ARMA3 .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM AGACHARSE .GRUPO GRUPO_MOCHILA .BMPS AGACHARSE .JVKEY BOTON_AGACHARSE .BRANDOLAR ( TODOS ) .PESO 30 .TAM BOTON28 .COORDS ( 420 -36 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM LEVANTARSE_NORMAL .GRUPO GRUPO_MOCHILA .BMPS LEVANTARSE .JVKEY BOTON_LEVANTARSE_NORMAL .BRANDOLAR ( TODOS ) .PESO 30 .TAM BOTON28 .COORDS ( 452 -36 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM BOTIQUIN .GRUPO GRUPO_MOCHILA .BMPS BOTIQUIN .JVKEY BOTON_BOTIQUIN .BRANDOLAR ( TODOS ) .PESO 30 .TAM BOTON28 .COORDS ( 420 -68 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM GRANADA .GRUPO GRUPO_MOCHILA .BMPS GRANADA .JVKEY BOTON_GRANADA .BRANDOLAR ( TODOS ) .PESO 30 .TAM BOTON28 .COORDS ( 452 -68 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM EXAMINAR .GRUPO GRUPO_MOCHILA .BMPS EXAMINAR .JVKEY BOTON_EXAMINAR .BRANDOLAR ( TODOS ) .PESO 30 .TAM BOTON28 .COORDS ( 392 -36 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM RECBATCH .GRUPO GRUPO_GLOBAL .BMPS RECBATCH .PESO 30 .TAM BOTON28 .COORDS ( 520 -36 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM PLAYBATCH .GRUPO GRUPO_GLOBAL .BMPS PLAYBATCH .PESO 30 .TAM BOTON28 .COORDS ( 520 -68 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM STOPBATCH .GRUPO GRUPO_GLOBAL .BMPS STOPBATCH .PESO 30 .TAM BOTON28 .COORDS ( 552 -68 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM ACTIVADOR_1 .GRUPO GRUPO_ACTIVADORES .BMPS ACTIVADOR .JVKEY BOTON_ACTIVADOR .BRANDOLAR ( TODOS ) .PESO 30 .TAM BOTON28 .COORDS ( 552 -36 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM MOCHILA .GRUPO GRUPO_MOCHILA .BMPS MOCHILA .LAYOUT BOTONMOCHILA ] )
      ( BOTON [ .ELEM MOCHILAARMAS .GRUPO GRUPO_MOCHILA .BMPS MOCHILA .PESO 30 .TAM BOTON28 .COORDS ( -40 -72 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM MOCHILAACTUAR .GRUPO GRUPO_MOCHILA .BMPS MOCHILA .PESO 30 .TAM BOTON28 .COORDS ( -40 -104 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM MOCHILASOLTAR .GRUPO GRUPO_MOCHILA .BMPS MOCHILA .PESO 30 .TAM BOTON28 .COORDS ( -40 -136 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM MOCHILAACCION .GRUPO GRUPO_MOCHILA .BMPS MOCHILA .PESO 30 .TAM BOTON28 .COORDS ( -40 -168 ) .AREARECTANGULAR 1 ] )
    )
)";
    // Owner 2: the multiple-selection panel.
    t += R"(    (
      ( STATIC [ .ELEM CARAMULTIPLE .GRUPO GRUPO_MOCHILA .EMPIEZADISPONIBLE 1 .LIBRERIA "TERMINAL.GRL" .BMP CARAMULTIPLE .COORDS ( 328 -60 ) ] )
      ( BOTON [ .ELEM AGACHARSEM .GRUPO GRUPO_MOCHILA .BMPS AGACHARSE .JVKEY BOTON_AGACHARSEM .BRANDOLAR ( TODOS ) .PESO 30 .TAM BOTON28 .COORDS ( 420 -36 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM LEVANTARSEM .GRUPO GRUPO_MOCHILA .BMPS LEVANTARSE .JVKEY BOTON_LEVANTARSEM .BRANDOLAR ( TODOS ) .PESO 30 .TAM BOTON28 .COORDS ( 452 -36 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM MOCHILA .GRUPO GRUPO_MOCHILA .BMPS MOCHILA .LAYOUT BOTONMOCHILA ] )
    )
)";
    // Owner 3: the crowd panel.
    t += R"(    (
      ( STATIC [ .ELEM CARASINDEFINIR .GRUPO GRUPO_MOCHILA .EMPIEZADISPONIBLE 1 .LIBRERIA "TERMINAL.GRL" .BMP CARASINDEFINIR .COORDS ( 328 -60 ) ] )
      ( BOTON [ .ELEM SELECCIONAR .GRUPO GRUPO_MOCHILA .BMPS SELECCIONAR .PESO 30 .TAM BOTON28 .COORDS ( 420 -36 ) .AREARECTANGULAR 1 ] )
      ( BOTON [ .ELEM MOCHILA_CHUSMA .GRUPO GRUPO_MOCHILA .BMPS MOCHILA .LAYOUT BOTONMOCHILA ] )
    )
  )
]
)";
    return t;
}

// Every definition names a known element and kind, and every picture set it names exists.
bool Comprueba(const std::string& texto)
{
    FicheroDatosTexto leido;
    if (leido.LeeTexto(texto.c_str(), nullptr) != 0 || leido.GetRaiz() == nullptr) return false;
    const NodoDatos* raiz = leido.GetRaiz();
    const NodoDatos* duenos = raiz->GetHijo("DUENOS");
    const NodoDatos* botones = raiz->GetHijo("BOTONES");
    if (duenos == nullptr || duenos->GetNumHijos() != 4 || botones == nullptr) return false;
    bool tipos[NUM_TIPOS_ELEMENTO_INTERFAZ] = {};
    for (int32_t d = 0; d < duenos->GetNumHijos(); ++d) {
        const NodoDatos* lista = duenos->GetHijoIndice(d);
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            DefinicionElemento def;
            if (!LayoutInterfaz::LeeDefinicion(lista->GetHijoIndice(i), def) || def.id == 0 ||
                def.tipo == ELEMENTO_DESCONOCIDO) {
                std::fprintf(stderr, "DemoInterfaz: owner %d, definition %d is not understood\n", int(d), int(i));
                return false;
            }
            tipos[def.tipo] = true;
            const char* set = def.bloque->GetHijo("BMPS") ? def.bloque->GetHijo("BMPS")->ValorTexto() : nullptr;
            bool hallado = set == nullptr;
            for (int32_t b = 0; !hallado && b < botones->GetNumHijos(); ++b) {
                const NodoDatos* info = botones->GetHijoIndice(b)->GetHijo("INFOBOTON");
                const char* nombre = info ? info->GetHijoIndice(0)->ValorTexto() : nullptr;
                hallado = nombre != nullptr && std::string(nombre) == set;
            }
            if (!hallado) {
                std::fprintf(stderr, "DemoInterfaz: the picture set %s is missing\n", set);
                return false;
            }
        }
    }
    for (bool t : tipos)
        if (!t) return false;
    return true;
}

std::vector<demo::ImagenGRL> ImagenesMochila()
{
    std::vector<demo::ImagenGRL> imagenes;
    uint8_t marca = 2;
    for (const SetBotones& s : kSetsMochila) {
        Boton(imagenes, s.nombre, 28, marca);
        marca = uint8_t(marca % 5 + 2);
    }
    imagenes.push_back(Caja("CHAPAVIDA", 20, 52, 6, 7));
    imagenes.push_back(Caja("BARRAVIDA", 16, 48, 5, 5));
    imagenes.push_back(Caja("CHAPATRI", 60, 52, 6, 7));
    imagenes.push_back(Caja("BARRAOXIGENO", 16, 48, 4, 4));
    imagenes.push_back(Caja("BARRAESFUERZO", 16, 48, 2, 2));
    imagenes.push_back(Caja("BARRARESISTENCIA", 16, 48, 3, 3));
    imagenes.push_back(Caja("CRISTAL", 60, 52, 0, 1));
    return imagenes;
}

// The frames drawn under the buttons.
std::vector<demo::ImagenGRL> ImagenesFondos()
{
    return {Caja("BotonPrincipalNormal", 32, 32, 0, 7), Caja("BotonPrincipalPresionado", 32, 32, 0, 6),
            Caja("BotonMultiDisponible", 28, 28, 0, 7), Caja("BotonMultiIluminado", 28, 28, 0, 1),
            Caja("BotonActivadorNormal", 28, 28, 0, 3)};
}

int EscribeInterfaz(const fs::path& instalacion)
{
    const fs::path carpeta = instalacion / "DATA" / "INTERFAZ";
    const std::string texto = Layout();
    if (!Comprueba(texto)) {
        std::fprintf(stderr, "DemoInterfaz: INTERFAZ.MSB does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(carpeta / "INTERFAZ.MSB", texto, &error) ||
        !demo::EscribeGRL(carpeta / "ITEMSMOCHILA.GRL", ImagenesMochila(), {demo::PaletaInterfaz("ITEMS")}, &error) ||
        !demo::EscribeGRL(carpeta / "FONDOITEMS.GRL", ImagenesFondos(), {demo::PaletaInterfaz("FONDOS")}, &error)) {
        std::fprintf(stderr, "DemoInterfaz: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo registro("INTERFAZ.MSB, ITEMSMOCHILA.GRL, FONDOITEMS.GRL", 126, &EscribeInterfaz);

}  // namespace

namespace demo {

PaletaGRL PaletaInterfaz(const char* nombre)
{
    PaletaGRL paleta{nombre, std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0},     {255, 255, 255}, {250, 210, 40}, {220, 40, 30},
                                  {40, 80, 200}, {50, 170, 60},   {10, 10, 10},   {128, 128, 128}};
    for (size_t i = 0; i < std::size(colores); ++i)
        for (size_t c = 0; c < 3; ++c) paleta.rgb[i * 3 + c] = colores[i][c];
    return paleta;
}

std::vector<ImagenGRL> ImagenesTerminalInterfaz()
{
    std::vector<ImagenGRL> imagenes;
    uint8_t marca = 2;
    for (const SetBotones& s : kSetsTerminal) {
        Boton(imagenes, s.nombre,
              s.nombre == std::string("SCROLLIZDA") || s.nombre == std::string("SCROLLDCHA") ? 12 : 32, marca);
        marca = uint8_t(marca % 5 + 2);
    }
    imagenes.push_back(Caja("FONDOCARAS", 320, 80, 7, 6));
    imagenes.push_back(Caja("FONDOOJO", 160, 64, 7, 6));
    imagenes.push_back(Caja("FONDOBARRA", 160, 64, 7, 6));
    imagenes.push_back(Caja("FONDOCAMINO", 80, 40, 7, 6));
    imagenes.push_back(Caja("FONDOCOLECCIONARIO", 80, 40, 7, 6));
    imagenes.push_back(Caja("CUADERNO", 64, 40, 1, 6, 4));
    imagenes.push_back(Caja("CARAMULTIPLE", 80, 56, 7, 6, 5));
    imagenes.push_back(Caja("CARASINDEFINIR", 80, 56, 7, 6, 3));
    return imagenes;
}

std::vector<ImagenGRL> ImagenesCarasInterfaz()
{
    std::vector<ImagenGRL> imagenes;
    uint8_t marca = 2;
    for (const Cara& c : kCaras) {
        if (std::string(c.set) != "CARA_COMANDO") imagenes.push_back(Caja(c.set, 32, 40, 7, 1, marca));
        marca = uint8_t(marca % 5 + 2);
    }
    imagenes.push_back(Caja("CARA_MUERTO", 32, 40, 6, 7, 3));
    return imagenes;
}

}  // namespace demo
