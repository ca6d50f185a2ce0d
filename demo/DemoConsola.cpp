// What the game needs to be played with a pad (the console-style interface):
// - "DATA\PARGLOBALCONSOLA.DAT": the global parameters with "INTERFAZ_CONSOLAS" on and the stick's
//   thresholds in pad units ("MINIMO_RADIO_MOVERSE" 30, "MINIMO_RADIO_CORRER" 100, of a deflection
//   that reaches about 180); the game reads "PARGLOBAL.DAT", so a run that plays with a pad puts
//   this file in its place;
// - "DATA\INTERFAZ\TERMINALCONSOLA.GRL", the interface library the mission loads in console mode
//   in place of "TERMINAL.GRL": every picture of "TERMINAL.GRL", the faces of "CARASSELECC.GRL"
//   with their hot spot at their centre (the face panel registers the faces' pictures from the
//   interface libraries and draws each round its cell's centre) and the selector panels' own,
//   drawn by code: the face cell "FONDOCARA" (78 x 74, a blue card), the item and action cell
//   "FONDOITEMS" (78 x 78, a grey card) and the two frames of the cursor over the chosen cell,
//   "CURSORCARAS1" (a yellow frame) and "CURSORCARAS2" (a white one), all with their hot spot at
//   their centre; and the viewers' buttons "CamaraV" (40 x 20, a camera), "CloseV" and "GoV"
//   (20 x 20, a cross and an arrow), grey badges whose rounded corners are transparent, with a
//   palette of their own (a viewer button sets its palette's shade levels);
// - "DATA\INTERFAZ\CURSORESCONSOLA.GRL", the cursor library of console mode: the same pictures as
//   "CURSORES.GRL" (the context menu shows the actions by their cursor pictures).
// Written after the files they copy (the mission's libraries, the cursors, the global parameters),
// and read back with the game's own loaders.
#include "DatosMontados.h"
#include "DemoInterfaz.h"
#include "EscritorDemo.h"

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t kUmbralMoverse = 30, kUmbralCorrer = 100;

bool Lee(const fs::path& ruta, std::vector<uint8_t>& bytes)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return false;
    bytes.assign(std::istreambuf_iterator<char>(f), {});
    return true;
}

uint32_t U32(const std::vector<uint8_t>& b, size_t i)
{
    return uint32_t(b[i]) | uint32_t(b[i + 1]) << 8 | uint32_t(b[i + 2]) << 16 | uint32_t(b[i + 3]) << 24;
}

void PonU32(std::vector<uint8_t>& b, size_t i, uint32_t v)
{
    for (size_t k = 0; k < 4; ++k) b[i + k] = uint8_t(v >> (8 * k));
}

// The parts of a graphic library as the demo writes it: a header of 24 bytes (mark, version,
// image count, palette count, data size, 0), an entry of 64 bytes per image (name 32, data offset,
// 0, palette, flags, width, height, hot spot), one of 44 per palette (name 32, data offset, 0,
// colour count), then the data block.
struct PartesGRL {
    uint32_t imagenes = 0, paletas = 0, datos = 0;
    size_t inicioPaletas = 0, inicioDatos = 0;
};

bool Partes(const std::vector<uint8_t>& b, PartesGRL& p)
{
    if (b.size() < 24) return false;
    p.imagenes = U32(b, 8);
    p.paletas = U32(b, 12);
    p.datos = U32(b, 16);
    p.inicioPaletas = 24 + size_t(p.imagenes) * 64;
    p.inicioDatos = p.inicioPaletas + size_t(p.paletas) * 44;
    return p.imagenes < 100000 && p.paletas < 100000 && b.size() == p.inicioDatos + p.datos;
}

// One library holding the images and palettes of both, in that order: the second's data offsets
// move past the first's data and its images' palettes past the first's palettes.
bool Fusiona(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, std::vector<uint8_t>& salida)
{
    PartesGRL pa, pb;
    if (!Partes(a, pa) || !Partes(b, pb)) return false;
    salida.assign(a.begin(), a.begin() + 24);
    PonU32(salida, 8, pa.imagenes + pb.imagenes);
    PonU32(salida, 12, pa.paletas + pb.paletas);
    PonU32(salida, 16, pa.datos + pb.datos);
    salida.insert(salida.end(), a.begin() + 24, a.begin() + std::ptrdiff_t(pa.inicioPaletas));
    for (uint32_t i = 0; i < pb.imagenes; ++i) {
        const size_t e = salida.size(), origen = 24 + size_t(i) * 64;
        salida.insert(salida.end(), b.begin() + std::ptrdiff_t(origen), b.begin() + std::ptrdiff_t(origen + 64));
        PonU32(salida, e + 32, U32(salida, e + 32) + pa.datos);
        if ((U32(salida, e + 44) & 0x10u) == 0) PonU32(salida, e + 40, U32(salida, e + 40) + pa.paletas);
    }
    salida.insert(salida.end(), a.begin() + std::ptrdiff_t(pa.inicioPaletas),
                  a.begin() + std::ptrdiff_t(pa.inicioDatos));
    for (uint32_t i = 0; i < pb.paletas; ++i) {
        const size_t e = salida.size(), origen = pb.inicioPaletas + size_t(i) * 44;
        salida.insert(salida.end(), b.begin() + std::ptrdiff_t(origen), b.begin() + std::ptrdiff_t(origen + 44));
        PonU32(salida, e + 32, U32(salida, e + 32) + pa.datos);
    }
    salida.insert(salida.end(), a.begin() + std::ptrdiff_t(pa.inicioDatos), a.end());
    salida.insert(salida.end(), b.begin() + std::ptrdiff_t(pb.inicioDatos), b.end());
    return true;
}

// Every image's hot spot at its centre: the panels draw a cell's picture round the cell's centre.
void CentraImagenes(std::vector<uint8_t>& b)
{
    PartesGRL p;
    if (!Partes(b, p)) return;
    for (uint32_t i = 0; i < p.imagenes; ++i) {
        const size_t e = 24 + size_t(i) * 64;
        PonU32(b, e + 56, U32(b, e + 48) / 2);
        PonU32(b, e + 60, U32(b, e + 52) / 2);
    }
}

// Colours of the interface palette: 1 white, 2 yellow, 4 blue, 6 black, 7 grey.
demo::ImagenGRL Celda(const char* nombre, int32_t ancho, int32_t alto, uint8_t fondo)
{
    demo::ImagenGRL i = demo::ImagenLisa(nombre, ancho, alto, fondo);
    demo::PintaRect(i, 0, 0, ancho, 2, 6);
    demo::PintaRect(i, 0, alto - 2, ancho, alto, 6);
    demo::PintaRect(i, 0, 0, 2, alto, 6);
    demo::PintaRect(i, ancho - 2, 0, ancho, alto, 6);
    i.hotX = ancho / 2;
    i.hotY = alto / 2;
    return i;
}

// A frame of `grosor` pixels round a transparent middle.
demo::ImagenGRL Marco(const char* nombre, int32_t lado, int32_t grosor, uint8_t color)
{
    demo::ImagenGRL i = demo::ImagenLisa(nombre, lado, lado, color);
    demo::PintaRect(i, grosor, grosor, lado - grosor, lado - grosor, 0);
    i.hotX = lado / 2;
    i.hotY = lado / 2;
    return i;
}

// A viewer button: a grey badge with a black rim and rounded (transparent) corners, and a white
// mark drawn by `marca`.
template <class Marca>
demo::ImagenGRL BotonVisor(const char* nombre, int32_t ancho, int32_t alto, Marca marca)
{
    demo::ImagenGRL i = demo::ImagenLisa(nombre, ancho, alto, 7);
    i.paleta = 1;  // their own palette: a button gives its palette its shade levels
    demo::PintaRect(i, 0, 0, ancho, 1, 6);
    demo::PintaRect(i, 0, alto - 1, ancho, alto, 6);
    demo::PintaRect(i, 0, 0, 1, alto, 6);
    demo::PintaRect(i, ancho - 1, 0, ancho, alto, 6);
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x)
            if (marca(x, y)) i.indices[size_t(y * ancho + x)] = 1;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x)
            if (std::min(x, ancho - 1 - x) + std::min(y, alto - 1 - y) < 2) i.indices[size_t(y * ancho + x)] = 0;
    return i;
}

std::vector<demo::ImagenGRL> ImagenesPaneles()
{
    return {Celda("FONDOCARA", 78, 74, 4), Celda("FONDOITEMS", 78, 78, 7), Marco("CURSORCARAS1", 78, 5, 2),
            Marco("CURSORCARAS2", 78, 3, 1),
            // A camera body and its lens; a cross; an arrow to the right.
            BotonVisor("CamaraV", 40, 20,
                       [](int32_t x, int32_t y) {
                           const int32_t dx = x - 20, dy = y - 10;
                           return (x >= 10 && x < 30 && y >= 5 && y < 15) && !(dx * dx + dy * dy <= 9);
                       }),
            BotonVisor("CloseV", 20, 20,
                       [](int32_t x, int32_t y) { return x >= 5 && x < 15 && (x - y == 0 || x + y == 19); }),
            BotonVisor("GoV", 20, 20, [](int32_t x, int32_t y) {
                return (y >= 9 && y < 11 && x >= 4 && x < 14) || (x >= 10 && x < 16 && std::abs(y - 10) <= 15 - x);
            })};
}

// The global parameters with the console switch on and the stick thresholds in pad units: the
// written text with those three values changed, each found exactly once.
bool CambiaUna(std::string& texto, const std::string& antes, const std::string& despues)
{
    const size_t i = texto.find(antes);
    if (i == std::string::npos || texto.find(antes, i + 1) != std::string::npos) return false;
    texto.replace(i, antes.size(), despues);
    return true;
}

int EscribeParametrosConsola(const fs::path& instalacion)
{
    std::vector<uint8_t> bytes;
    if (!Lee(instalacion / "DATA" / "PARGLOBAL.DAT", bytes)) {
        std::fprintf(stderr, "DemoConsola: PARGLOBAL.DAT cannot be read\n");
        return 1;
    }
    std::string texto(bytes.begin(), bytes.end());
    const auto dato = [](const char* nombre, const std::string& valor) {
        return std::string(nombre) + "\r\n      FLOAT\r\n      " + valor + "\r\n";
    };
    const bool bien = CambiaUna(texto, ".INTERFAZ_CONSOLAS 0\r\n", ".INTERFAZ_CONSOLAS 1\r\n") &&
                      CambiaUna(texto, dato("MINIMO_RADIO_MOVERSE", "0.2"),
                                dato("MINIMO_RADIO_MOVERSE", std::to_string(kUmbralMoverse))) &&
                      CambiaUna(texto, dato("MINIMO_RADIO_CORRER", "0.7"),
                                dato("MINIMO_RADIO_CORRER", std::to_string(kUmbralCorrer)));
    if (!bien) {
        std::fprintf(stderr, "DemoConsola: PARGLOBAL.DAT does not hold the values the console variant changes\n");
        return 1;
    }
    FicheroDatosTexto leido;
    const NodoDatos* raiz = leido.LeeTexto(texto.c_str(), nullptr) == 0 ? leido.GetRaiz() : nullptr;
    const NodoDatos* aplicacion = raiz != nullptr ? raiz->GetHijo("GESTOR_APLICACION") : nullptr;
    if (aplicacion == nullptr || !aplicacion->GetBool("INTERFAZ_CONSOLAS", false)) {
        std::fprintf(stderr, "DemoConsola: PARGLOBALCONSOLA.DAT does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(instalacion / "DATA" / "PARGLOBALCONSOLA.DAT", texto, &error)) {
        std::fprintf(stderr, "DemoConsola: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int EscribeLibrerias(const fs::path& instalacion)
{
    const fs::path interfaz = instalacion / "DATA" / "INTERFAZ";
    std::vector<uint8_t> terminal, caras, paneles, conCaras, fusion, cursores;
    std::string error;
    bool bien = Lee(interfaz / "TERMINAL.GRL", terminal) && Lee(interfaz / "CARASSELECC.GRL", caras) &&
                demo::ConstruyeGRL(ImagenesPaneles(),
                                   {demo::PaletaInterfaz("TERMINALCONSOLA"), demo::PaletaInterfaz("BOTONESVISOR")},
                                   paneles, &error);
    if (bien) {
        CentraImagenes(caras);
        bien = Fusiona(terminal, caras, conCaras) && Fusiona(conCaras, paneles, fusion) &&
               demo::GuardaBytes(interfaz / "TERMINALCONSOLA.GRL", fusion, &error) &&
               Lee(interfaz / "CURSORES.GRL", cursores) &&
               demo::GuardaBytes(interfaz / "CURSORESCONSOLA.GRL", cursores, &error);
    }
    if (!bien) {
        std::fprintf(stderr, "DemoConsola: the console libraries cannot be written %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Read back with the game's graphic library: every picture of both libraries is there.
int Comprueba()
{
    GELibreriaGrafica consola, terminal, caras, cursores;
    if (consola.Carga("DATA\\INTERFAZ\\TERMINALCONSOLA.GRL") != 0 ||
        terminal.Carga("DATA\\INTERFAZ\\TERMINAL.GRL") != 0 || caras.Carga("DATA\\INTERFAZ\\CARASSELECC.GRL") != 0 ||
        cursores.Carga("DATA\\INTERFAZ\\CURSORESCONSOLA.GRL") != 0) {
        std::fprintf(stderr, "DemoConsola: the console libraries do not read back\n");
        return 1;
    }
    for (const demo::ImagenGRL& i : ImagenesPaneles())
        if (consola.BuscaImagen(i.nombre.c_str()) == nullptr) {
            std::fprintf(stderr, "DemoConsola: TERMINALCONSOLA.GRL lacks %s\n", i.nombre.c_str());
            return 1;
        }
    if (consola.GetNumImagenes() != terminal.GetNumImagenes() + caras.GetNumImagenes() + ImagenesPaneles().size()) {
        std::fprintf(
            stderr,
            "DemoConsola: TERMINALCONSOLA.GRL does not hold every picture of TERMINAL.GRL and CARASSELECC.GRL\n");
        return 1;
    }
    return 0;
}

int EscribeConsola(const fs::path& instalacion)
{
    if (EscribeParametrosConsola(instalacion) != 0 || EscribeLibrerias(instalacion) != 0) return 1;
    return demo::ConDatosMontados(instalacion, [] { return Comprueba(); });
}

const demo::RegistroEscritorDemo kRegistroConsola("PARGLOBALCONSOLA.DAT, TERMINALCONSOLA.GRL, CURSORESCONSOLA.GRL", 134,
                                                  &EscribeConsola);

}  // namespace
