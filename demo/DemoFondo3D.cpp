// The background model of the 3D scenario INTERIOR, "DATA\MISIONES\DEMO\INTERIOR.M3D" (compact
// form, in DATA2.PCK): the building of two floors (x 1750 to 1920, y 1650 to 1770, walls 300 high)
// seen from inside. Nodes: SUELO (the ground floor, tiles), PAREDES (the four walls facing inward,
// so that the near ones are culled and the far ones show; a door in the south wall at x 1820 to
// 1850, 200 high), ESCALERA (the stairs along the north wall, a ramp from x 1760 at 0 to x 1850
// at 100), PLANTA_ALTA (the upper floor at 100, x 1850 to 1910) and TEJADO (the roof at 300,
// facing up, which the scenario switches off). Four materials drawn by code: tiles, bricks,
// wood and roof tiles. The file is read back with the game's reader.
#include "EscritorDemo.h"

#include "EngineGrafico/Escena/GEFondo3D.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorM3D.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;
using Punto = std::array<float, 3>;

constexpr float kX0 = 1750, kX1 = 1920, kY0 = 1650, kY1 = 1770, kAltoPared = 300;
enum : uint32_t { MAT_BALDOSA = 0, MAT_LADRILLO = 1, MAT_MADERA = 2, MAT_TEJA = 3 };

// Palette shared by the materials: four ramps of 64 colours (browns, reds, greys, woods).
std::vector<uint8_t> Paleta()
{
    const uint8_t base[4][3] = {{150, 120, 90}, {170, 60, 40}, {150, 150, 145}, {190, 140, 80}};
    std::vector<uint8_t> p;
    for (const auto& b : base)
        for (int32_t i = 0; i < 64; ++i)
            for (int k = 0; k < 3; ++k) p.push_back(uint8_t(b[k] * (32 + i) / 96));
    return p;
}

demo::MaterialM3D Material(uint32_t lado, uint8_t (*texel)(uint32_t x, uint32_t y))
{
    demo::MaterialM3D m;
    m.ancho = m.alto = lado;
    m.paleta = Paleta();
    for (uint32_t y = 0; y < lado; ++y)
        for (uint32_t x = 0; x < lado; ++x) m.texels.push_back(texel(x, y));
    return m;
}

uint8_t Baldosa(uint32_t x, uint32_t y)
{
    if (x % 32 == 0 || y % 32 == 0) return 128 + 20;  // grout
    return uint8_t((((x / 32) + (y / 32)) % 2 ? 40 : 52) + (x * 3 + y * 5) % 7);
}

uint8_t Ladrillo(uint32_t x, uint32_t y)
{
    const uint32_t fila = y / 8, desplazado = (x + (fila % 2) * 8) % 16;
    if (y % 8 == 0 || desplazado == 0) return 128 + 45;  // mortar
    return uint8_t(64 + 30 + (x * 7 + fila * 13) % 12);
}

uint8_t Madera(uint32_t x, uint32_t y) { return uint8_t(192 + 30 + ((y % 8) * 3 + (x / 4) % 3) % 20); }

uint8_t Teja(uint32_t x, uint32_t y)
{
    const uint32_t f = y % 8;
    return uint8_t(64 + 20 + f * 4 + ((x + (y / 8) * 4) % 8 == 0 ? 0 : 6));
}

struct Constructor {
    demo::ModeloM3D modelo;

    uint32_t Vertice(const Punto& p)
    {
        modelo.vertices.push_back(p);
        return uint32_t(modelo.vertices.size() - 1);
    }

    // A flat quad a b c d (counter-clockwise seen from its front), texture in world units / escala
    // along the two edges from a.
    void Quad(const Punto& a, const Punto& b, const Punto& c, const Punto& d, uint32_t material, float escala)
    {
        demo::CaraM3D cara;
        cara.material = material;
        const Punto q[4] = {a, b, c, d};
        auto lado = [](const Punto& p, const Punto& r) {
            float s = 0;
            for (int k = 0; k < 3; ++k) s += (r[k] - p[k]) * (r[k] - p[k]);
            return std::sqrt(s);
        };
        const float uMax = lado(a, b) / escala, vMax = lado(a, d) / escala;
        const std::array<float, 2> uv[4] = {{0, 0}, {uMax, 0}, {uMax, vMax}, {0, vMax}};
        for (int k = 0; k < 4; ++k) {
            cara.vertices.push_back(Vertice(q[k]));
            cara.uv.push_back(uv[k]);
        }
        modelo.caras.push_back(cara);
    }

    void Nodo(const char* nombre, uint32_t primera, const Punto& posicion)
    {
        demo::NodoM3D n;
        n.nombre = nombre;
        for (int k = 0; k < 3; ++k) n.posicion[k] = posicion[k];
        n.primeraCara = primera;
        n.finCara = uint32_t(modelo.caras.size());
        modelo.nodos.push_back(n);
    }

    uint32_t NumCaras() const { return uint32_t(modelo.caras.size()); }
};

// A wall piece from (x0, y0) to (x1, y1) between two heights, its front to the left of the way
// from the first point to the second seen from above.
void Pared(Constructor& c, float x0, float y0, float x1, float y1, float z0, float z1)
{
    c.Quad({x1, y1, z0}, {x0, y0, z0}, {x0, y0, z1}, {x1, y1, z1}, MAT_LADRILLO, 64);
}

demo::ModeloM3D ModeloInterior()
{
    Constructor c;
    uint32_t i = c.NumCaras();
    c.Quad({kX0, kY0, 0}, {kX1, kY0, 0}, {kX1, kY1, 0}, {kX0, kY1, 0}, MAT_BALDOSA, 64);
    c.Nodo("SUELO", i, {(kX0 + kX1) / 2, (kY0 + kY1) / 2, 0});
    i = c.NumCaras();
    // Walls facing inward: walked counter-clockwise seen from above (x right, y up), the inside
    // is on the left of each piece.
    Pared(c, kX0, kY1, kX0, kY0, 0, kAltoPared);
    Pared(c, kX0, kY0, kX1, kY0, 0, kAltoPared);
    Pared(c, kX1, kY0, kX1, kY1, 0, kAltoPared);
    Pared(c, kX1, kY1, 1850, kY1, 0, kAltoPared);
    Pared(c, 1850, kY1, 1820, kY1, 200, kAltoPared);
    Pared(c, 1820, kY1, kX0, kY1, 0, kAltoPared);
    c.Nodo("PAREDES", i, {(kX0 + kX1) / 2, (kY0 + kY1) / 2, kAltoPared / 2});
    i = c.NumCaras();
    c.Quad({1760, 1660, 0}, {1850, 1660, 100}, {1850, 1690, 100}, {1760, 1690, 0}, MAT_MADERA, 32);
    c.Nodo("ESCALERA", i, {1805, 1675, 50});
    i = c.NumCaras();
    c.Quad({1850, 1660, 100}, {1910, 1660, 100}, {1910, 1760, 100}, {1850, 1760, 100}, MAT_MADERA, 32);
    c.Nodo("PLANTA_ALTA", i, {1880, 1710, 100});
    i = c.NumCaras();
    c.Quad({kX0, kY0, kAltoPared}, {kX1, kY0, kAltoPared}, {kX1, kY1, kAltoPared}, {kX0, kY1, kAltoPared}, MAT_TEJA,
           32);
    c.Nodo("TEJADO", i, {(kX0 + kX1) / 2, (kY0 + kY1) / 2, kAltoPared});
    c.modelo.materiales = {Material(64, Baldosa), Material(64, Ladrillo), Material(32, Madera), Material(32, Teja)};
    return c.modelo;
}

int EscribeFondo3D(const fs::path& carpeta)
{
    const std::vector<uint8_t> bytes = demo::EscribeM3D(ModeloInterior(), true);
    FlujoFicheroMemoria flujo(bytes);
    GEFondo3D leido;
    if (leido.Lee(flujo, nullptr, 1.0f) != 0 || leido.GetNumNodos() != 5 || leido.BuscaNodo("TEJADO") != 4) {
        std::fprintf(stderr, "DemoFondo3D: INTERIOR.M3D does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(carpeta / "DATA" / "MISIONES" / "DEMO" / "INTERIOR.M3D", bytes, &error)) {
        std::fprintf(stderr, "DemoFondo3D: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroFondo3D("INTERIOR.M3D", 310, &EscribeFondo3D);

}  // namespace
