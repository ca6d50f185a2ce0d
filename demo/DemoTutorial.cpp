// The tutorial of the demo data set:
// - "DATA\MISIONES\DEMO\DEMO_TUTORIAL.MIS", the demo mission's file with the order file
//   "DEMO_TUTORIAL.ORD" as its tutorial ("TUTORIAL"), once every writer of "DEMO.MIS" has run;
// - "DATA\BRIEFING\DEMO_TUTORIAL.ORD", its orders: the main viewer made the active one; after five ticks a red cross on the meadow west
//   of the squad's start (1280, 900) and the text "TUT1"; the player gets the control until the spy
//   (ESPIA) stands less than 50 units from the cross, then loses it; the cross and the text go, the
//   text "TUTORIAL_HECHO" is sent to the screen, and ten ticks later the list ends (the mission
//   screen follows). "DATA\BRIEFING\DEMO_TUTORIAL_LINEA", the timeline that plays with it: the
//   mission drawn and running under it until that text arrives, then five ticks;
// - "DATA\TUTORIAL\MANOTUTO.ABI", the desk's hand: a grey glove holding the sheet (the material
//   "HOJA.BMP", 256 x 256) that sweeps up across the desk in 24 frames;
// - "DATA\TUTORIAL\tutorial_1.GRL" to "tutorial_16.GRL", the lessons' desks ("ESCRITORIO"): a
//   wooden desk with the lesson's number as a row of marks;
// - "DATA\MENUS\TUTORIALLISTA.GRL", the lesson list's picture ("TUTORIAL", the panel with the
//   list's box) and its start button ("start");
// - "OUTPUT\RY01.ROL" to "OUTPUT\RY16.ROL", the sixteen lessons' recordings on the demo mission
//   (640 x 480): the first still for 20 frames, the second with the view scrolled west (held key
//   bit 8) for 10 of them; the others each scroll the view one way (the arrow keys' bits, alone or
//   two together) for 6 to 19 frames between 5 still frames at either end.
// The order file and the timeline are read back with the game's own readers, the hand with the
// model reader, before they are kept.
#include "DemoMenus.h"
#include "EscritorDemo.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GestorMateriales.h"
#include "data/FicheroDatos.h"
#include "data/FlujoFicheroMemoria.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"
#include "formatos/EscritorLDMB.h"
#include "frontend/Briefing/OrdenesBriefing.h"
#include "frontend/Briefing/ReproductorBriefing.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kOrdenesTutorial = "DEMO_TUTORIAL.ORD";

const char* const kTextoOrdenesTutorial = R"([
  .BRIEFING DEMO_TUTORIAL_LINEA
  .ORDENES (
    $ SELECCIONAR_VISOR
    $ ESPERAR_TIEMPO 5
    $ PON_MARCA_GRAFICA PRADO ( 1280 900 0 EXTERIOR )
    $ PON_TEXTO AVISO TUT1
    $ SI_CONTROLA
    $ ESPERAR_BICHO_CERCA_POS ESPIA ( 1280 900 0 EXTERIOR )
    $ NO_CONTROLA
    $ QUITA_TEXTO AVISO
    $ QUITA_MARCA_GRAFICA PRADO
    $ NOTIFICA_BRIEFING TUTORIAL_HECHO
    $ ESPERAR_TIEMPO 10
  )
]
)";

const char* const kLineaTutorial = R"([
  .LINEAS (
    ( DRAWJUEGO_ON )
    ( RUNJUEGO_ON )
    ( WAITMENSAJETEXTO [ .MENSAJE TUTORIAL_HECHO ] )
    ( WAIT [ .TIMER 5 ] )
  )
]
)";

// ---- The hand ----

demo::MaterialLDMB MaterialMano(const char* nombre, uint32_t lado, uint8_t gris)
{
    demo::MaterialLDMB m;
    m.nombre = nombre;
    m.ancho = m.alto = lado;
    for (int i = 0; i < 256; ++i) m.paleta[3 * i] = m.paleta[3 * i + 1] = m.paleta[3 * i + 2] = uint8_t(i);
    m.texels.assign(size_t(lado) * lado, gris);
    return m;
}

// A flat quad facing the camera, seen from either side: y across and z up.
void AnadeLaminaMano(demo::PiezaLDMB& pieza, uint32_t material, float y0, float z0, float y1, float z1, float x)
{
    const uint32_t base = uint32_t(pieza.vertices.size());
    pieza.vertices.push_back({x, y0, z0});
    pieza.vertices.push_back({x, y1, z0});
    pieza.vertices.push_back({x, y1, z1});
    pieza.vertices.push_back({x, y0, z1});
    pieza.poligonos.push_back({material, {{base, 0, 4096}, {base + 1, 4096, 4096}, {base + 2, 4096, 0}}});
    pieza.poligonos.push_back({material, {{base, 0, 4096}, {base + 2, 4096, 0}, {base + 3, 0, 0}}});
    pieza.poligonos.push_back({material, {{base, 0, 4096}, {base + 2, 4096, 0}, {base + 1, 4096, 4096}}});
    pieza.poligonos.push_back({material, {{base, 0, 4096}, {base + 3, 0, 0}, {base + 2, 4096, 0}}});
}

demo::ModeloLDMB ModeloMano()
{
    enum : uint32_t { HOJA = 0, GUANTE = 1 };
    demo::ModeloLDMB m;
    m.materiales.push_back(MaterialMano("HOJA.BMP", 256, 128));
    m.materiales.push_back(MaterialMano("GUANTE", 8, 170));
    m.nodos.push_back({-1, {0, 0, 0}, "Mano", 0});
    demo::PiezaLDMB pieza;
    pieza.nombre = "Mano";
    // The sheet, and the glove's thumb over its lower left corner, high above the model's origin:
    // the desk puts the picture's origin below the screen's bottom.
    AnadeLaminaMano(pieza, HOJA, 0.0f, 10.0f, 8.0f, 16.0f, 0.0f);
    AnadeLaminaMano(pieza, GUANTE, -1.0f, 9.0f, 1.5f, 11.5f, 0.5f);
    pieza.rangos = {{0, uint32_t(pieza.vertices.size())}};
    m.piezas.push_back(pieza);
    // Up across the desk: from below the screen's bottom to its middle.
    demo::PistaLDMB subida;
    for (uint8_t t : {uint8_t(0), uint8_t(23)}) {
        demo::ClaveLDMB c;
        c.tiempo = t;
        c.posicion = {0, 0, int16_t(t == 0 ? 0 : 10 * 256)};
        subida.claves.push_back(c);
    }
    m.pistas.push_back(subida);
    m.animaciones.push_back({"SUBE", 24, 0, {0, 0, 0}, {{0, 0}}});
    return m;
}

// ---- The pictures ----

demo::ImagenGRL EscritorioLeccion(int32_t leccion)
{
    enum : uint8_t { MADERA = 1, VETA = 2, MARCA = 3 };
    demo::ImagenGRL i = demo::ImagenLisa("ESCRITORIO", demo::kAnchoMenus, demo::kAltoMenus, MADERA);
    for (int32_t y = 30; y < demo::kAltoMenus; y += 60) demo::PintaRect(i, 0, y, demo::kAnchoMenus, y + 4, VETA);
    for (int32_t k = 0; k <= leccion; ++k) demo::PintaRect(i, 40 + 30 * k, 20, 60 + 30 * k, 40, MARCA);
    return i;
}

bool CompruebaTutorial()
{
    FicheroDatosTexto ordenes, linea;
    ReproductorBriefing reproductor;
    const NodoDatos* tokens =
        ordenes.LeeTexto(kTextoOrdenesTutorial, nullptr) == 0 ? ordenes.GetRaiz()->GetHijo("ORDENES") : nullptr;
    if (!tokens || linea.LeeTexto(kLineaTutorial, nullptr) != 0 ||
        reproductor.CargaRaiz(linea.GetRaiz(), "DEMO_TUTORIAL_LINEA") != 0 || reproductor.GetNumComandos() != 4) {
        std::fprintf(stderr, "DemoTutorial: the order file or its timeline does not read back\n");
        return false;
    }
    // The positions need the world: without one, only the keywords are checked.
    for (int32_t i = 0; i + 1 < tokens->GetNumHijos(); ++i) {
        const char* token = tokens->GetHijoIndice(i)->ValorTexto();
        const char* palabra = tokens->GetHijoIndice(i + 1)->ValorTexto();
        if (token && std::string(token) == "$" && OrdenesBriefing::BuscaPalabra(palabra) < 0) {
            std::fprintf(stderr, "DemoTutorial: unknown order %s\n", palabra ? palabra : "");
            return false;
        }
    }
    const std::vector<uint8_t> mano = demo::EscribeLDMB(ModeloMano(), 1060);
    FlujoFicheroMemoria flujo(mano);
    GEDatosAnimacion3d datos;
    const int32_t codigo = datos.CargaDeFichero(&flujo, false);
    if (codigo != 0 || datos.GetNumAnimaciones() != 1 ||
        datos.GetMalla()->GetMateriales()->BuscaMaterial("HOJA.BMP") < 0) {
        std::fprintf(stderr, "DemoTutorial: MANOTUTO.ABI does not load back (code %d)\n", codigo);
        return false;
    }
    return true;
}

int EscribeTutorial(const fs::path& carpeta)
{
    if (!CompruebaTutorial()) return 1;
    std::string error;
    const fs::path tutorial = carpeta / "DATA" / "TUTORIAL";
    const demo::PaletaGRL paleta =
        demo::PaletaMenus("TUTORIAL", {{0, 0, 0}, {150, 100, 60}, {120, 80, 45}, {240, 230, 200}});
    bool bien =
        demo::GuardaBytes(carpeta / "DATA" / "BRIEFING" / kOrdenesTutorial, std::string(kTextoOrdenesTutorial),
                          &error) &&
        demo::GuardaBytes(carpeta / "DATA" / "BRIEFING" / "DEMO_TUTORIAL_LINEA", std::string(kLineaTutorial), &error) &&
        demo::GuardaBytes(tutorial / "MANOTUTO.ABI", demo::EscribeLDMB(ModeloMano(), 1060), &error);
    const std::string cabecera = "DEMO\r\nDEMO\r\n640 480\r\n0 0 0 1 0\r\n1 0\r\n";
    bien =
        bien && demo::GuardaBytes(carpeta / "OUTPUT" / "RY01.ROL", cabecera + "WAIT 20 0\r\n", &error) &&
        demo::GuardaBytes(carpeta / "OUTPUT" / "RY02.ROL", cabecera + "WAIT 5 0\r\nWAIT 10 8\r\nWAIT 5 0\r\n", &error);
    // Up 2, down 4, left 8, right 16, then the four diagonals, in turn.
    constexpr int32_t kDirecciones[] = {2, 4, 8, 16, 10, 18, 12, 20};
    for (int32_t i = 2; bien && i < 16; ++i) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "RY%02d.ROL", i + 1);
        const std::string lineas = "WAIT 5 0\r\nWAIT " + std::to_string(4 + i) + " " +
                                   std::to_string(kDirecciones[(i - 2) % 8]) + "\r\nWAIT 5 0\r\n";
        bien = demo::GuardaBytes(carpeta / "OUTPUT" / nombre, cabecera + lineas, &error);
    }
    for (int32_t i = 0; bien && i < 16; ++i)
        bien = demo::EscribeGRL(tutorial / ("tutorial_" + std::to_string(i + 1) + ".GRL"), {EscritorioLeccion(i)},
                                {paleta}, &error);
    if (!bien) {
        std::fprintf(stderr, "DemoTutorial: %s\n", error.c_str());
        return 1;
    }
    demo::ImagenGRL boton = demo::ImagenLisa("start", 172, 28, 3);
    return demo::EscribeLibreriasMenus(
        carpeta, {{"TUTORIALLISTA.GRL", {demo::PanelMenus("TUTORIAL", {1, 2, 0}, 150, 90, 150, 110), boton}}}, paleta);
}

const demo::RegistroEscritorDemo kRegistroTutorial("the tutorial's orders, hand and desks", 126, &EscribeTutorial);

// "DEMO_TUTORIAL.MIS": the demo mission's file with the tutorial's order file.
int EscribeMisionTutorial(const fs::path& carpeta)
{
    const fs::path mision = carpeta / "DATA" / "MISIONES" / "DEMO";
    std::ifstream f(mision / "DEMO.MIS", std::ios::binary);
    std::stringstream leido;
    leido << f.rdbuf();
    const std::string demo = leido.str();
    const size_t donde = demo.find(".BRIEFING [");
    if (donde == std::string::npos) {
        std::fprintf(stderr, "DemoTutorial: DEMO.MIS has no briefing record\n");
        return 1;
    }
    const std::string texto = demo.substr(0, donde) + ".TUTORIAL " + kOrdenesTutorial + "\n  " + demo.substr(donde);
    FicheroDatosTexto fichero;
    const NodoDatos* raiz = fichero.LeeTexto(texto.c_str(), nullptr) == 0 ? fichero.GetRaiz() : nullptr;
    const NodoDatos* clave = raiz ? raiz->GetHijo("TUTORIAL") : nullptr;
    if (!clave || !clave->ValorTexto() || std::string(clave->ValorTexto()) != kOrdenesTutorial ||
        !raiz->GetHijo("MUNDO")) {
        std::fprintf(stderr, "DemoTutorial: DEMO_TUTORIAL.MIS does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(mision / "DEMO_TUTORIAL.MIS", texto, &error)) {
        std::fprintf(stderr, "DemoTutorial: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// After every writer of "DEMO.MIS", before the packs.
const demo::RegistroEscritorDemo kRegistroMisionTutorial("DEMO_TUTORIAL.MIS", 1251, &EscribeMisionTutorial);

}  // namespace
