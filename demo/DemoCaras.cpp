// The portraits' 3D faces of the demo squad, made by code:
// - "DATA\ANIMS\ABI\CARACOMANDO.ABI", "CARAESPIA.ABI" and "CARARATERO.ABI": a small head of
//   boxes (skull, nose and a jaw node that moves) in three materials, "PIEL" (the skin, each head
//   its own tint), "PIELHERIDA" (bruised skin, red) and "OJOS" (dark), with the expressions the
//   interface looks for ("BASE", "QUIETO", "HABLAR", "HERIDO");
// - beside each, in "DATA\ANIMS\", its appearance file ("CARACOMANDO.FAC", ...) with a "Normal"
//   entry and a "Herido" entry that draws the skin as bruised skin;
// - "DATA\ANIMS\SECUENCIAS3D.MSB", the face table naming the three heads;
// - the same heads in "DATA\CARAANIM\" ("CARACOMANDO.ABI", ...), the small face animations of
//   the portraits drawn without 3D faces, whose first animation (the one such a portrait plays) is
//   the slow breath "QUIETO".
// Each head is loaded back before it is kept.
#include "EscritorDemo.h"

#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorLDMB.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

demo::MaterialLDMB Liso(const char* nombre, int r, int g, int b)
{
    demo::MaterialLDMB m;
    m.nombre = nombre;
    m.ancho = m.alto = 8;
    for (int i = 0; i < 256; ++i) {
        m.paleta[3 * i] = static_cast<uint8_t>(i * r / 255);
        m.paleta[3 * i + 1] = static_cast<uint8_t>(i * g / 255);
        m.paleta[3 * i + 2] = static_cast<uint8_t>(i * b / 255);
    }
    for (uint32_t y = 0; y < m.alto; ++y)
        for (uint32_t x = 0; x < m.ancho; ++x) m.texels.push_back(static_cast<uint8_t>(200 + 6 * ((x + y) % 4)));
    return m;
}

// A closed box of material `material` on the piece.
void AnadeCaja(demo::PiezaLDMB& pieza, uint32_t material, const std::array<float, 3>& minimo,
               const std::array<float, 3>& maximo)
{
    static const uint32_t kCaras[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                          {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    const uint32_t base = static_cast<uint32_t>(pieza.vertices.size());
    for (uint32_t k = 0; k < 8; ++k)
        pieza.vertices.push_back(
            {(k & 1) ? maximo[0] : minimo[0], (k & 2) ? maximo[1] : minimo[1], (k & 4) ? maximo[2] : minimo[2]});
    for (const auto& c : kCaras) {
        pieza.poligonos.push_back({material, {{base + c[0], 0, 0}, {base + c[1], 4096, 0}, {base + c[2], 4096, 4096}}});
        pieza.poligonos.push_back({material, {{base + c[0], 0, 0}, {base + c[2], 4096, 4096}, {base + c[3], 0, 4096}}});
    }
}

// The jaw opening and closing about x: `veces` times over `frames`.
demo::PistaLDMB Mandibula(float angulo, uint8_t frames, int veces)
{
    demo::PistaLDMB p;
    for (int i = 0; i <= 2 * veces; ++i) {
        demo::ClaveLDMB c;
        c.tiempo = static_cast<uint8_t>(frames * i / (2 * veces));
        const float a = (i % 2) != 0 ? angulo : 0.0f;
        c.rotacion = {static_cast<int16_t>(std::trunc(std::sin(a / 2.0f) * 32767.0f)), 0, 0,
                      static_cast<int16_t>(std::trunc(std::cos(a / 2.0f) * 32767.0f))};
        p.claves.push_back(c);
    }
    return p;
}

demo::ModeloLDMB Cabeza(int r, int g, int b)
{
    enum : uint32_t { PIEL = 0, PIELHERIDA = 1, OJOS = 2 };
    demo::ModeloLDMB m;
    m.materiales.push_back(Liso("PIEL", r, g, b));
    m.materiales.push_back(Liso("PIELHERIDA", 230, 40, 30));
    m.materiales.push_back(Liso("OJOS", 40, 40, 60));
    m.nodos.push_back({-1, {0, 0, 0}, "Cabeza", 0});
    m.nodos.push_back({0, {0, 0, -2.0f}, "Mandibula", 0});
    demo::PiezaLDMB pieza;
    pieza.nombre = "Cara";
    // The skull, its eyes and nose (node 0); the jaw (node 1).
    AnadeCaja(pieza, PIEL, {-3.0f, -3.0f, -2.0f}, {3.0f, 3.0f, 4.0f});
    AnadeCaja(pieza, OJOS, {-2.2f, 3.0f, 1.0f}, {-0.8f, 3.4f, 2.0f});
    AnadeCaja(pieza, OJOS, {0.8f, 3.0f, 1.0f}, {2.2f, 3.4f, 2.0f});
    AnadeCaja(pieza, PIEL, {-0.5f, 3.0f, -0.5f}, {0.5f, 4.0f, 1.0f});
    const uint32_t finCabeza = static_cast<uint32_t>(pieza.vertices.size());
    AnadeCaja(pieza, PIEL, {-2.5f, -2.5f, -4.0f}, {2.5f, 3.0f, -2.0f});
    pieza.rangos = {{0, finCabeza}, {finCabeza, static_cast<uint32_t>(pieza.vertices.size())}};
    m.piezas.push_back(pieza);
    m.pistas.push_back(Mandibula(0.35f, 8, 2));  // 0: talking
    m.pistas.push_back(Mandibula(0.15f, 12, 1));  // 1: a slow breath
    m.animaciones.push_back({"BASE", 1, 0, {0, 0, 0}, {}});
    m.animaciones.push_back({"QUIETO", 12, 0, {0, 0, 0}, {{1, 1}}});
    m.animaciones.push_back({"HABLAR", 8, 0, {0, 0, 0}, {{1, 0}}});
    m.animaciones.push_back({"HERIDO", 12, 0, {0, 0, 0}, {{1, 1}}});
    return m;
}

struct CaraDemo {
    const char* id;
    int r, g, b;
};
const CaraDemo kCaras[] = {
    {"CARACOMANDO", 220, 170, 130},
    {"CARAESPIA", 200, 160, 140},
    {"CARARATERO", 170, 120, 90},
};

constexpr const char* kApariencias = R"(# The head's appearances: the wounded one draws the skin bruised.
[ .ASPECTOS ( [ .NOMBRE Normal ] [ .NOMBRE Herido .TRADUCCIONES ( ( PIEL PIELHERIDA ) ) ] ) ]
)";

int EscribeCaras(const fs::path& instalacion)
{
    const fs::path anims = instalacion / "DATA" / "ANIMS";
    std::string tabla = "# The portraits' faces: the 3D head of each squad member.\n[ .SECUENCIAS (\n";
    for (const CaraDemo& c : kCaras) {
        const std::vector<uint8_t> bytes = demo::EscribeLDMB(Cabeza(c.r, c.g, c.b), 1060);
        FlujoFicheroMemoria flujo(bytes);
        GEDatosAnimacion3d datos;
        const int32_t codigo = datos.CargaDeFichero(&flujo, false);
        if (codigo != 0 || datos.GetNumAnimaciones() != 4) {
            std::fprintf(stderr, "%s.ABI: does not load back (code %d)\n", c.id, codigo);
            return 1;
        }
        demo::ModeloLDMB sinBase = Cabeza(c.r, c.g, c.b);
        sinBase.animaciones.erase(sinBase.animaciones.begin());
        const std::vector<uint8_t> animada = demo::EscribeLDMB(sinBase, 1060);
        std::string error;
        if (!demo::GuardaBytes(anims / "ABI" / (std::string(c.id) + ".ABI"), bytes, &error) ||
            !demo::GuardaBytes(instalacion / "DATA" / "CARAANIM" / (std::string(c.id) + ".ABI"), animada, &error) ||
            !demo::GuardaBytes(anims / (std::string(c.id) + ".FAC"), std::string_view(kApariencias), &error)) {
            std::fprintf(stderr, "%s: %s\n", c.id, error.c_str());
            return 1;
        }
        tabla += std::string("  [ .ID \"") + c.id + "\" .ABI \"" + c.id + "\" .DESPLAZAMIENTO ( 0 0 ) ]\n";
    }
    tabla += ") ]\n";
    std::string error;
    if (!demo::GuardaBytes(anims / "SECUENCIAS3D.MSB", std::string_view(tabla), &error)) {
        std::fprintf(stderr, "SECUENCIAS3D.MSB: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroCaras("CARA*.ABI, CARA*.FAC, SECUENCIAS3D.MSB, CARAANIM", 201, &EscribeCaras);

}  // namespace
