#include "formatos/ModelosVehiculos.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace demo {

namespace {

struct NodoCaja {
    std::string nombre;
    int32_t padre;
    std::array<float, 3> posicion;
};

// A box moved by a node, in model space at rest.
struct Caja {
    int32_t nodo;
    float x0, x1, y0, y1, z0, z1;
    uint32_t material;
};

// A texture with a ramp palette tinted by (r, g, b): squares of 4 texels, or bands across v.
MaterialLDMB Textura(const char* nombre, uint32_t ancho, uint32_t alto, int r, int g, int b, bool bandas)
{
    MaterialLDMB m;
    m.nombre = nombre;
    m.ancho = ancho;
    m.alto = alto;
    for (int i = 0; i < 256; ++i) {
        m.paleta[3 * i] = static_cast<uint8_t>(i * r / 255);
        m.paleta[3 * i + 1] = static_cast<uint8_t>(i * g / 255);
        m.paleta[3 * i + 2] = static_cast<uint8_t>(i * b / 255);
    }
    for (uint32_t y = 0; y < alto; ++y)
        for (uint32_t x = 0; x < ancho; ++x) {
            const bool claro = bandas ? (y / 2) % 2 != 0 : (x / 4 + y / 4) % 2 != 0;
            m.texels.push_back(claro ? 255 : 110);
        }
    return m;
}

// Eight corners (bit 0 x, bit 1 y, bit 2 z) and six four-cornered faces, each wound outward and
// starting where its texture's v runs along x, so that a belt's texture runs along the track.
void AnadeCaja(PiezaLDMB& pieza, const Caja& c)
{
    const uint32_t base = static_cast<uint32_t>(pieza.vertices.size());
    for (uint32_t k = 0; k < 8; ++k)
        pieza.vertices.push_back({(k & 1) ? c.x1 : c.x0, (k & 2) ? c.y1 : c.y0, (k & 4) ? c.z1 : c.z0});
    static const uint32_t kCaras[6][4] = {{1, 3, 2, 0}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                          {3, 7, 6, 2}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : kCaras)
        pieza.poligonos.push_back(
            {c.material,
             {{base + f[0], 0, 0}, {base + f[1], 4096, 0}, {base + f[2], 4096, 4096}, {base + f[3], 0, 4096}}});
}

// One piece: the boxes of each node in node order, as the node's vertex range.
ModeloLDMB Construye(const char* pieza, const std::vector<NodoCaja>& nodos, const std::vector<Caja>& cajas,
                     std::vector<MaterialLDMB> materiales)
{
    ModeloLDMB m;
    m.materiales = std::move(materiales);
    PiezaLDMB p;
    p.nombre = pieza;
    for (size_t i = 0; i < nodos.size(); ++i) {
        NodoLDMB n;
        n.nombre = nodos[i].nombre;
        n.padre = nodos[i].padre;
        n.posicion = nodos[i].posicion;
        m.nodos.push_back(n);
        const uint32_t primero = static_cast<uint32_t>(p.vertices.size());
        for (const Caja& c : cajas)
            if (c.nodo == static_cast<int32_t>(i)) AnadeCaja(p, c);
        p.rangos.push_back({primero, static_cast<uint32_t>(p.vertices.size())});
    }
    m.piezas.push_back(p);
    m.animaciones.push_back({"QUIETO", 1, 0, {0, 0, 0}, {}});
    return m;
}

std::string Numerado(const char* base, int32_t i)
{
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "%s%02d", base, i);
    return nombre;
}

}  // namespace

ModeloLDMB ModeloTanque()
{
    // 0 root, 1 hull, 2 turret, 3 gun base, 4 barrel, 5 and 6 hatches, 7..10 drive wheels, then
    // the road wheels left 01..06 and right 01..06. x forward, y to the left, z up.
    std::vector<NodoCaja> nodos = {
        {"Dummy01", -1, {0, 0, 0}},
        {"carroceria", 0, {0, 0, 2}},
        {"torreta", 1, {0, 0, 3.5f}},
        {"cannon_base", 2, {2.0f, 0, 4.2f}},
        {"cannon_tubo", 3, {2.6f, 0, 4.2f}},
        {"trampilla_izd", 2, {-0.5f, 1.5f, 5.0f}},
        {"trampilla_drh", 2, {-0.5f, -1.5f, 5.0f}},
        {"tractora_izq01", 1, {4.6f, 3.4f, 1.0f}},
        {"tractora_drh01", 1, {4.6f, -3.4f, 1.0f}},
        {"tractora_izq02", 1, {-4.6f, 3.4f, 1.0f}},
        {"tractora_drh02", 1, {-4.6f, -3.4f, 1.0f}},
    };
    for (int32_t lado = 0; lado < 2; ++lado)
        for (int32_t i = 1; i <= 6; ++i)
            nodos.push_back({Numerado(lado == 0 ? "rueda_izq" : "rueda_drh", i),
                             0,
                             {-3.5f + 1.4f * float(i - 1), lado == 0 ? 3.4f : -3.4f, 0.8f}});
    std::vector<Caja> cajas = {
        {1, -5.0f, 5.0f, -2.5f, 2.5f, 1.5f, 3.5f, 0},  // hull
        {2, -2.0f, 2.0f, -1.8f, 1.8f, 3.5f, 5.0f, 0},  // turret
        {3, 2.0f, 2.6f, -0.4f, 0.4f, 3.9f, 4.5f, 3},  // gun base
        {4, 2.6f, 7.0f, -0.2f, 0.2f, 4.0f, 4.4f, 3},  // barrel
        {5, -1.0f, 0.0f, 0.3f, 1.5f, 5.0f, 5.2f, 3},  // hatches
        {6, -1.0f, 0.0f, -1.5f, -0.3f, 5.0f, 5.2f, 3},
        {0, -5.2f, 5.2f, 2.5f, 3.3f, 0.0f, 1.8f, uint32_t(MATERIAL_ORUGA_IZQ)},  // belts
        {0, -5.2f, 5.2f, -3.3f, -2.5f, 0.0f, 1.8f, uint32_t(MATERIAL_ORUGA_DER)},
    };
    for (int32_t i = 7; i <= 10; ++i) {
        const auto& p = nodos[size_t(i)].posicion;
        cajas.push_back({i, p[0] - 0.5f, p[0] + 0.5f, p[1] - 0.1f, p[1] + 0.1f, p[2] - 0.5f, p[2] + 0.5f, 3});
    }
    for (int32_t i = 11; i < 23; ++i) {
        const auto& p = nodos[size_t(i)].posicion;
        cajas.push_back({i, p[0] - 0.4f, p[0] + 0.4f, p[1] - 0.1f, p[1] + 0.1f, p[2] - 0.4f, p[2] + 0.4f, 3});
    }
    return Construye("Panzer", nodos, cajas,
                     {Textura("PANZER3", 16, 16, 150, 150, 110, false), Textura("ORUGA_IZQ", 8, 32, 90, 80, 70, true),
                      Textura("ORUGA_DER", 8, 32, 90, 80, 70, true), Textura("HIERRO", 8, 8, 70, 70, 70, false)});
}

ModeloLDMB ModeloPatrullera()
{
    const std::vector<NodoCaja> nodos = {
        {"Casco", -1, {0, 0, 0}},
        {"Torreta", 0, {3.0f, 0, 2.0f}},
        {"Fogonazo1", 1, {6.2f, 0, 2.4f}},
        {"Fogonazo2", 0, {-5.0f, 0, 2.5f}},
    };
    const std::vector<Caja> cajas = {
        {0, -6.0f, 5.0f, -2.0f, 2.0f, 0.0f, 2.0f, 0},  // hull
        {0, 5.0f, 7.0f, -1.2f, 1.2f, 0.6f, 2.0f, 0},  // bow
        {0, -3.0f, 0.0f, -1.2f, 1.2f, 2.0f, 3.5f, 1},  // wheelhouse
        {1, 2.2f, 3.8f, -0.7f, 0.7f, 2.0f, 2.8f, 1},  // turret
        {1, 3.8f, 6.0f, -0.15f, 0.15f, 2.3f, 2.5f, 1},  // gun
    };
    return Construye("Patrullera", nodos, cajas,
                     {Textura("CASCO", 16, 16, 120, 130, 150, false), Textura("CUBIERTA", 8, 8, 170, 160, 120, false)});
}

ModeloLDMB ModeloMorsa()
{
    const std::vector<NodoCaja> nodos = {
        {"M Centro", -1, {0, 0, 1.0f}},   {"M Pecho", 0, {1.5f, 0, 1.0f}},  {"M Cuello", 1, {3.0f, 0, 1.2f}},
        {"M Cola1", 0, {-1.5f, 0, 1.0f}}, {"M Cola2", 3, {-3.0f, 0, 0.9f}}, {"M Cola3", 4, {-4.3f, 0, 0.8f}},
        {"M Cola4", 5, {-5.4f, 0, 0.7f}},
    };
    const std::vector<Caja> cajas = {
        {0, -1.5f, 1.5f, -1.4f, 1.4f, 0.0f, 2.2f, 0},  {1, 1.5f, 3.0f, -1.2f, 1.2f, 0.1f, 2.0f, 0},
        {2, 3.0f, 4.2f, -0.7f, 0.7f, 0.6f, 1.8f, 1},   {3, -3.0f, -1.5f, -1.1f, 1.1f, 0.1f, 1.8f, 0},
        {4, -4.3f, -3.0f, -0.8f, 0.8f, 0.1f, 1.5f, 0}, {5, -5.4f, -4.3f, -0.5f, 0.5f, 0.1f, 1.2f, 0},
        {6, -6.4f, -5.4f, -0.9f, 0.9f, 0.1f, 0.4f, 1},
    };
    return Construye("Morsa", nodos, cajas,
                     {Textura("MORSA", 16, 16, 150, 110, 80, false), Textura("HOCICO", 8, 8, 200, 180, 150, false)});
}

ModeloLDMB ModeloCocodrilo()
{
    // A long low body: the pelvis at the centre, spine and neck forward, four tail bones behind,
    // the head a flat snout on the neck.
    const std::vector<NodoCaja> nodos = {
        {"Bip03 PELVIS", -1, {0, 0, 0.6f}},   {"Bip03 Spine1", 0, {1.5f, 0, 0.6f}},
        {"Bip03 Neck", 1, {3.2f, 0, 0.6f}},   {"Bip03 Tail", 0, {-1.5f, 0, 0.6f}},
        {"Bip03 Tail1", 3, {-3.0f, 0, 0.5f}}, {"Bip03 Tail2", 4, {-4.5f, 0, 0.4f}},
        {"Bip03 Tail3", 5, {-6.0f, 0, 0.3f}},
    };
    const std::vector<Caja> cajas = {
        {0, -1.5f, 1.5f, -1.1f, 1.1f, 0.0f, 1.0f, 0},    {1, 1.5f, 3.2f, -1.0f, 1.0f, 0.0f, 0.9f, 0},
        {2, 3.2f, 5.6f, -0.6f, 0.6f, 0.1f, 0.7f, 1},     {3, -3.0f, -1.5f, -0.8f, 0.8f, 0.1f, 0.8f, 0},
        {4, -4.5f, -3.0f, -0.6f, 0.6f, 0.1f, 0.7f, 0},   {5, -6.0f, -4.5f, -0.4f, 0.4f, 0.1f, 0.6f, 0},
        {6, -7.5f, -6.0f, -0.25f, 0.25f, 0.1f, 0.5f, 0},
    };
    return Construye("Cocodrilo", nodos, cajas,
                     {Textura("COCODRILO", 16, 16, 90, 130, 60, false), Textura("DIENTES", 8, 8, 220, 220, 190, true)});
}

ModeloLDMB ModeloFarola()
{
    // A street lamp as tall as the lamps' 120 units beside the soldier's figure: a square iron
    // post, an arm out along x at its top and the glass box of the lantern hanging from it.
    const std::vector<NodoCaja> nodos = {{"Farola", -1, {0, 0, 0}}};
    const std::vector<Caja> cajas = {
        {0, -0.8f, 0.8f, -0.8f, 0.8f, 0.0f, 1.2f, 0},  // foot
        {0, -0.4f, 0.4f, -0.4f, 0.4f, 1.2f, 25.0f, 0},  // post
        {0, -0.4f, 3.0f, -0.3f, 0.3f, 25.0f, 25.6f, 0},  // arm
        {0, 2.0f, 4.0f, -1.0f, 1.0f, 23.0f, 25.0f, 1},  // lantern
    };
    return Construye("Farola", nodos, cajas,
                     {Textura("HIERRO", 8, 8, 60, 60, 65, false), Textura("FAROL", 8, 8, 255, 230, 140, false)});
}

ModeloLDMB ModeloFarolaPoste()
{
    // The lamp's post broken off above its foot, with the arm and the lantern: it pivots about the
    // break (the node's origin) and falls along its own +x, a quarter turn about y.
    const std::vector<NodoCaja> nodos = {{"Poste", -1, {0, 0, 0}}};
    const std::vector<Caja> cajas = {
        {0, -0.4f, 0.4f, -0.4f, 0.4f, 0.0f, 23.8f, 0},  // post
        {0, -0.4f, 3.0f, -0.3f, 0.3f, 23.8f, 24.4f, 0},  // arm
        {0, 2.0f, 4.0f, -1.0f, 1.0f, 21.8f, 23.8f, 1},  // lantern
    };
    ModeloLDMB m = Construye("Poste", nodos, cajas,
                             {Textura("HIERRO", 8, 8, 60, 60, 65, false), Textura("FAROL", 8, 8, 90, 80, 60, false)});
    const auto giro = [](float radianes) {
        return std::array<int16_t, 4>{0, static_cast<int16_t>(std::trunc(std::sin(radianes / 2.0f) * 32767.0f)), 0,
                                      static_cast<int16_t>(std::trunc(std::cos(radianes / 2.0f) * 32767.0f))};
    };
    // Track 0: the fall, slow at first and quicker as it tips (the angle grows with the square of
    // the time) over 8 frames. Track 1: lying on the ground.
    PistaLDMB caida, tendida;
    for (int i = 0; i <= 8; ++i) {
        ClaveLDMB c;
        c.tiempo = static_cast<uint8_t>(i);
        c.rotacion = giro(1.5707964f * static_cast<float>(i * i) / 64.0f);
        caida.claves.push_back(c);
    }
    ClaveLDMB suelo;
    suelo.rotacion = giro(1.5707964f);
    tendida.claves.push_back(suelo);
    m.pistas = {caida, tendida};
    // 0 the fall, played once; 1 and 2 the post lying where it fell (2 is the one it stays in
    // while it waits to go).
    m.animaciones = {{"CAIDA", 9, 0, {0, 0, 0}, {{0, 0}}},
                     {"TENDIDA", 1, 0, {0, 0, 0}, {{0, 1}}},
                     {"TENDIDA_FIN", 1, 0, {0, 0, 0}, {{0, 1}}}};
    return m;
}

ModeloLDMB ModeloParedRota()
{
    // Drawn at the representation's scale of 5: the gap is 80 units wide and 70 high, the heap
    // spreads over the 100 units of a breach's width.
    const std::vector<NodoCaja> nodos = {{"ParedRota", -1, {0, 0, 0}}};
    const std::vector<Caja> cajas = {
        {0, -8.0f, 8.0f, -0.6f, 0.6f, 0.0f, 14.0f, 0},  // the gap, blackened
        {0, -10.0f, -4.0f, -3.0f, 2.0f, 0.0f, 2.0f, 1},  // the heap of stones, west
        {0, -5.0f, 1.0f, -2.0f, 3.0f, 0.0f, 3.0f, 1},  // middle
        {0, 2.0f, 9.0f, -3.0f, 1.0f, 0.0f, 2.5f, 1},  // east
        {0, 6.0f, 10.0f, -1.0f, 3.0f, 0.0f, 1.5f, 1},  // east, behind
        {0, -2.0f, 3.0f, -4.0f, -1.0f, 0.0f, 1.8f, 1},  // in front
    };
    return Construye("ParedRota", nodos, cajas,
                     {Textura("HOLLIN", 8, 8, 45, 38, 32, false), Textura("CASCOTES", 8, 8, 170, 160, 140, false)});
}

}  // namespace demo
