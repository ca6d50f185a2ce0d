#include "EscritorLDMB.h"

#include "EscritorBytes.h"

#include <cmath>
#include <iterator>
#include <cstring>

namespace demo {

namespace {

class Bytes {
public:
    explicit Bytes(std::vector<uint8_t>& v) : salida(v) {}
    void U8(uint32_t v) { AnadeU8(salida, v); }
    void U16(uint32_t v) { AnadeU16(salida, v); }
    void U32(uint32_t v) { AnadeU32(salida, v); }
    void F32(float f)
    {
        uint32_t b;
        std::memcpy(&b, &f, 4);
        U32(b);
    }
    void Nombre(const std::string& n)
    {
        char b[32] = {};
        std::strncpy(b, n.c_str(), 31);
        salida.insert(salida.end(), b, b + 32);
    }
    void Crudo(const void* p, size_t n)
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        salida.insert(salida.end(), b, b + n);
    }

private:
    std::vector<uint8_t>& salida;
};

// A raw value that the loader's truncation turns back into the stored integer.
float Crudo(int32_t entero, float escala)
{
    const float medio = entero > 0 ? 0.5f : (entero < 0 ? -0.5f : 0.0f);
    return (static_cast<float>(entero) + medio) / escala;
}

}  // namespace

std::vector<uint8_t> EscribeLDMB(const ModeloLDMB& m, uint32_t version)
{
    const bool nombresMateriales = version >= 1030, nombresPiezas = version >= 1030, nombresNodos = version >= 1020;
    const bool flagsNodos = version >= 1040, compacto = version >= 1050, soloTriangulos = version >= 1060;
    std::vector<uint8_t> v;
    Bytes b(v);
    b.Crudo("LDMB", 4);
    const std::string digitos = std::to_string(version);
    b.Crudo(digitos.c_str(), 4);
    b.U32(static_cast<uint32_t>(m.pistas.size()));
    b.U32(static_cast<uint32_t>(m.animaciones.size()));

    b.U32(static_cast<uint32_t>(m.materiales.size()));
    for (const MaterialLDMB& mat : m.materiales) {
        b.U32(mat.palabrasOmitidas);
        if (mat.palabrasOmitidas != 0) {
            for (uint32_t i = 0; i < mat.palabrasOmitidas; ++i) b.U32(0xDEADBEEF);
            continue;
        }
        b.U32(mat.ancho);
        b.U32(mat.alto);
        if (nombresMateriales) b.Nombre(mat.nombre);
        b.Crudo(mat.paleta.data(), 768);
        b.Crudo(mat.texels.data(), mat.texels.size());
    }

    if (soloTriangulos) {
        bool triangulos = true;
        for (const PiezaLDMB& p : m.piezas)
            for (const PoligonoLDMB& pol : p.poligonos) triangulos = triangulos && pol.esquinas.size() == 3;
        b.U8(triangulos ? 1 : 0);
    }
    b.U32(static_cast<uint32_t>(m.piezas.size()));
    b.U32(static_cast<uint32_t>(m.nodos.size()));
    for (const PiezaLDMB& p : m.piezas) {
        b.U32(static_cast<uint32_t>(p.vertices.size()));
        b.U32(static_cast<uint32_t>(p.poligonos.size()));
        if (nombresPiezas) b.Nombre(p.nombre);
        for (const auto& vert : p.vertices)
            for (float c : vert) b.F32(c);
        for (const PoligonoLDMB& pol : p.poligonos) {
            if (compacto) {
                b.U8(static_cast<uint32_t>(pol.esquinas.size()));
                b.U8(pol.material);
            } else {
                b.U32(static_cast<uint32_t>(pol.esquinas.size()));
                b.U32(pol.material);
            }
            for (const EsquinaLDMB& e : pol.esquinas) {
                if (compacto) {
                    b.U16(e.vertice);
                    b.U16(static_cast<uint16_t>(e.s));
                    b.U16(static_cast<uint16_t>(e.t));
                } else {
                    b.U32(e.vertice);
                    b.F32(static_cast<float>(e.s) / 4096.0f);
                    b.F32(static_cast<float>(e.t) / 4096.0f);
                }
            }
        }
        for (const auto& r : p.rangos) {
            b.U32(r[0]);
            b.U32(r[1]);
        }
    }
    for (const NodoLDMB& n : m.nodos) {
        b.U32(static_cast<uint32_t>(n.padre));
        for (float c : n.posicion) b.F32(c);
        if (nombresNodos) b.Nombre(n.nombre);
        if (flagsNodos) b.U32(n.flags);
    }

    for (const PistaLDMB& p : m.pistas) {
        if (compacto) {
            b.U32(static_cast<uint32_t>(p.claves.size()) + p.sumaCuentas);
            for (const ClaveLDMB& c : p.claves) {
                b.U8(c.tiempo);
                for (int16_t x : c.posicion) b.U16(static_cast<uint16_t>(x));
            }
            b.U32(static_cast<uint32_t>(p.claves.size()) + p.sumaCuentas);
            for (const ClaveLDMB& c : p.claves) {
                b.U8(c.tiempo);
                for (int16_t x : c.rotacion) b.U16(static_cast<uint16_t>(x));
            }
            continue;
        }
        b.U32(static_cast<uint32_t>(p.claves.size()));
        for (const ClaveLDMB& c : p.claves) {
            b.F32(static_cast<float>(c.tiempo) + 0.25f);
            b.U32(c.extras != 0 ? 6 : (c.tiempo % 2 == 0 ? 0 : 2));  // 0 counts as 2
            for (int16_t x : c.posicion) b.F32(Crudo(x, 256.0f));
            for (int16_t x : c.rotacion) b.F32(Crudo(x, 32767.0f));
            if (c.extras != 0) {
                b.U32(c.extras);
                for (uint32_t i = 0; i < c.extras * 3; ++i) b.U32(0);
            }
        }
    }

    const uint32_t suma = version == 1050 ? 0 : 1;
    for (const AnimacionLDMB& a : m.animaciones) {
        b.Nombre(a.nombre);
        b.U32(a.numFrames - suma);
        b.U32(0);
        b.U32(0);
        b.U32(a.flags);
        for (float f : a.vector) b.F32(f);
        b.U32(static_cast<uint32_t>(a.pistas.size()));
        for (const auto& [nodo, pista] : a.pistas) {
            b.U32(nodo);
            b.U32(static_cast<uint32_t>(pista));
        }
    }
    return v;
}

}  // namespace demo

namespace demo {

namespace {

// A texture of two colours in squares of 4 texels, with a grey ramp palette tinted by (r, g, b).
MaterialLDMB Damero(const char* nombre, uint32_t ancho, uint32_t alto, int r, int g, int b)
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
        for (uint32_t x = 0; x < ancho; ++x) m.texels.push_back(((x / 4 + y / 4) % 2) != 0 ? 255 : 128);
    return m;
}

// Four vertices around a point in the x-z plane and two triangles over them.
void AnadeCuadro(PiezaLDMB& pieza, const std::array<float, 3>& centro, float ancho, float alto)
{
    const uint32_t base = static_cast<uint32_t>(pieza.vertices.size());
    const float x = centro[0], y = centro[1], z = centro[2];
    pieza.vertices.push_back({x - ancho, y, z - alto});
    pieza.vertices.push_back({x + ancho, y, z - alto});
    pieza.vertices.push_back({x + ancho, y, z + alto});
    pieza.vertices.push_back({x - ancho, y, z + alto});
    pieza.poligonos.push_back({0, {{base, 0, 0}, {base + 1, 4096, 0}, {base + 2, 4096, 4096}}});
    pieza.poligonos.push_back({0, {{base, 0, 0}, {base + 2, 4096, 4096}, {base + 3, 0, 4096}}});
}

// A rotation about one axis in stored units.
std::array<int16_t, 4> Giro(int eje, float radianes)
{
    std::array<int16_t, 4> q{0, 0, 0, 0};
    q[eje] = static_cast<int16_t>(std::trunc(std::sin(radianes / 2.0f) * 32767.0f));
    q[3] = static_cast<int16_t>(std::trunc(std::cos(radianes / 2.0f) * 32767.0f));
    return q;
}

// One node swinging about an axis: rest, +angle, rest, -angle, rest over `frames`.
PistaLDMB Balanceo(int eje, float angulo, uint8_t frames)
{
    PistaLDMB p;
    const float pasos[5] = {0.0f, angulo, 0.0f, -angulo, 0.0f};
    for (int i = 0; i < 5; ++i) {
        ClaveLDMB c;
        c.tiempo = static_cast<uint8_t>(frames * i / 4);
        c.rotacion = Giro(eje, pasos[i]);
        p.claves.push_back(c);
    }
    return p;
}

}  // namespace

ModeloLDMB ModeloFigura()
{
    struct Definicion {
        const char* nombre;
        int32_t padre;
        std::array<float, 3> posicion;
    };
    static const Definicion kNodos[] = {
        {"Bip01 Pelvis", -1, {0, 0, 10}},     {"Bip01 Spine", 0, {0, 0, 12}},    {"Bip01 Spine1", 1, {0, 0, 14}},
        {"Bip01 Neck", 2, {0, 0, 17}},        {"Bip01 Head", 3, {0, 0, 18}},     {"Bip01 L Thigh", 0, {-1, 0, 10}},
        {"Bip01 L Calf", 5, {-1, 0, 5}},      {"Bip01 L Foot", 6, {-1, 0, 0}},   {"Bip01 R Thigh", 0, {1, 0, 10}},
        {"Bip01 R Calf", 8, {1, 0, 5}},       {"Bip01 R Foot", 9, {1, 0, 0}},    {"Bip01 L UpperArm", 2, {-2, 0, 16}},
        {"Bip01 L Forearm", 11, {-4, 0, 16}}, {"Bip01 L Hand", 12, {-6, 0, 16}}, {"Bip01 R UpperArm", 2, {2, 0, 16}},
        {"Bip01 R Forearm", 14, {4, 0, 16}},  {"Bip01 R Hand", 15, {6, 0, 16}},  {"bazooka", 16, {7, 0, 16}},
        {"Lanzallamas", 16, {7, 0, 15}},      {"Soplete", 13, {-7, 0, 16}},
    };
    ModeloLDMB m;
    m.materiales.push_back(Damero("SOLDADO", 16, 16, 200, 180, 120));
    PiezaLDMB cuerpo;
    cuerpo.nombre = "Cuerpo";
    for (const Definicion& d : kNodos) {
        NodoLDMB n;
        n.nombre = d.nombre;
        n.padre = d.padre;
        n.posicion = d.posicion;
        m.nodos.push_back(n);
        const uint32_t primero = static_cast<uint32_t>(cuerpo.vertices.size());
        AnadeCuadro(cuerpo, d.posicion, 0.5f, 0.5f);
        cuerpo.rangos.push_back({primero, primero + 4});
    }
    m.piezas.push_back(cuerpo);

    // Tracks: the thighs and upper arms swing about x while walking.
    m.pistas.push_back(Balanceo(0, 0.6f, 20));  // 0: left thigh
    m.pistas.push_back(Balanceo(0, -0.6f, 20));  // 1: right thigh
    m.pistas.push_back(Balanceo(0, -0.4f, 20));  // 2: left arm
    m.pistas.push_back(Balanceo(0, 0.4f, 20));  // 3: right arm
    PistaLDMB quieto;  // 4: the pelvis breathing up and down
    for (uint8_t t : {0, 5, 10}) {
        ClaveLDMB c;
        c.tiempo = t;
        c.posicion = {0, 0, static_cast<int16_t>(t == 5 ? 64 : 0)};
        quieto.claves.push_back(c);
    }
    m.pistas.push_back(quieto);

    m.animaciones.push_back({"QUIETO", 11, 0, {0, 0, 0}, {{0, 4}}});
    m.animaciones.push_back({"ANDAR", 21, 0, {0, 1.5f, 0}, {{5, 0}, {8, 1}, {11, 2}, {14, 3}}});
    m.animaciones.push_back({"SALUDO", 21, 2, {0, 0, 0}, {{14, 3}}});
    return m;
}

ModeloLDMB ModeloSoldado()
{
    // Per node: the box it carries, in the rest pose (x across, y forward, z up). Arms hang down
    // from the shoulders, so the arm swing (about x) moves them forward and back.
    struct Bloque {
        std::array<float, 3> minimo, maximo;
    };
    static const Bloque kBloques[] = {
        {{-1.6f, -0.8f, 9.0f}, {1.6f, 0.8f, 11.0f}},  // pelvis: hips
        {{-1.7f, -0.9f, 11.0f}, {1.7f, 0.9f, 13.5f}},  // spine: belly
        {{-2.1f, -1.0f, 13.5f}, {2.1f, 1.0f, 16.5f}},  // spine1: chest
        {{-0.5f, -0.5f, 16.5f}, {0.5f, 0.5f, 17.2f}},  // neck
        {{-1.0f, -1.0f, 17.2f}, {1.0f, 1.1f, 19.4f}},  // head
        {{-1.7f, -0.7f, 5.0f}, {-0.2f, 0.7f, 9.2f}},  // left thigh
        {{-1.6f, -0.6f, 0.6f}, {-0.3f, 0.6f, 5.0f}},  // left calf
        {{-1.6f, -0.7f, 0.0f}, {-0.3f, 1.6f, 0.6f}},  // left foot
        {{0.2f, -0.7f, 5.0f}, {1.7f, 0.7f, 9.2f}},  // right thigh
        {{0.3f, -0.6f, 0.6f}, {1.6f, 0.6f, 5.0f}},  // right calf
        {{0.3f, -0.7f, 0.0f}, {1.6f, 1.6f, 0.6f}},  // right foot
        {{-2.9f, -0.6f, 12.5f}, {-2.1f, 0.6f, 16.3f}},  // left upper arm
        {{-2.8f, -0.5f, 9.8f}, {-2.1f, 0.5f, 12.5f}},  // left forearm
        {{-2.8f, -0.5f, 8.8f}, {-2.1f, 0.5f, 9.8f}},  // left hand
        {{2.1f, -0.6f, 12.5f}, {2.9f, 0.6f, 16.3f}},  // right upper arm
        {{2.1f, -0.5f, 9.8f}, {2.8f, 0.5f, 12.5f}},  // right forearm
        {{2.1f, -0.5f, 8.8f}, {2.8f, 0.5f, 9.8f}},  // right hand
        // The carried tools' nodes get a small box inside the hand that holds them.
        {{2.2f, -0.4f, 8.9f}, {2.7f, 0.4f, 9.7f}},  // bazooka
        {{2.2f, -0.4f, 8.9f}, {2.7f, 0.4f, 9.7f}},  // flame thrower
        {{-2.7f, -0.4f, 8.9f}, {-2.2f, 0.4f, 9.7f}},  // blowtorch
    };
    // Faces of a box of corners k (x from bit 0, y from bit 1, z from bit 2), each seen from outside.
    static const uint32_t kCaras[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                          {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    ModeloLDMB m = ModeloFigura();
    PiezaLDMB& cuerpo = m.piezas[0];
    cuerpo.vertices.clear();
    cuerpo.poligonos.clear();
    cuerpo.rangos.clear();
    for (size_t n = 0; n < m.nodos.size() && n < std::size(kBloques); ++n) {
        const Bloque& b = kBloques[n];
        const uint32_t base = static_cast<uint32_t>(cuerpo.vertices.size());
        for (uint32_t k = 0; k < 8; ++k)
            cuerpo.vertices.push_back({(k & 1) ? b.maximo[0] : b.minimo[0], (k & 2) ? b.maximo[1] : b.minimo[1],
                                       (k & 4) ? b.maximo[2] : b.minimo[2]});
        for (const auto& c : kCaras) {
            cuerpo.poligonos.push_back({0, {{base + c[0], 0, 0}, {base + c[1], 4096, 0}, {base + c[2], 4096, 4096}}});
            cuerpo.poligonos.push_back({0, {{base + c[0], 0, 0}, {base + c[2], 4096, 4096}, {base + c[3], 0, 4096}}});
        }
        cuerpo.rangos.push_back({base, base + 8});
    }
    return m;
}

ModeloLDMB ModeloVehiculo()
{
    ModeloLDMB m;
    m.materiales.push_back(Damero("WILLIS", 32, 16, 90, 120, 60));
    m.materiales.push_back(Damero("RUEDA", 8, 8, 40, 40, 40));
    static const std::pair<const char*, std::array<float, 3>> kNodos[] = {
        {"CARROCERIA", {0, 0, 3}}, {"RuedaBL", {-3, -2, 1}}, {"RuedaBR", {-3, 2, 1}},
        {"RuedaFR", {3, 2, 1}},    {"RuedaFL", {3, -2, 1}},
    };
    PiezaLDMB coche, sombra;
    coche.nombre = "Willis";
    sombra.nombre = "Sombra";
    for (size_t i = 0; i < std::size(kNodos); ++i) {
        NodoLDMB n;
        n.nombre = kNodos[i].first;
        n.padre = i == 0 ? -1 : 0;
        n.posicion = kNodos[i].second;
        m.nodos.push_back(n);
        const uint32_t primero = static_cast<uint32_t>(coche.vertices.size());
        if (i == 0) {
            // The body: a box of 8 vertices and 6 four-cornered faces.
            for (int k = 0; k < 8; ++k)
                coche.vertices.push_back({(k & 1) ? 4.0f : -4.0f, (k & 2) ? 2.0f : -2.0f, (k & 4) ? 4.5f : 1.5f});
            const uint32_t caras[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                          {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
            for (const auto& c : caras) {
                coche.poligonos.push_back({0, {{c[0], 0, 0}, {c[1], 4096, 0}, {c[2], 4096, 4096}, {c[3], 0, 4096}}});
            }
        } else {
            const size_t antes = coche.poligonos.size();
            AnadeCuadro(coche, kNodos[i].second, 1.0f, 1.0f);
            for (size_t p = antes; p < coche.poligonos.size(); ++p) coche.poligonos[p].material = 1;
        }
        coche.rangos.push_back({primero, static_cast<uint32_t>(coche.vertices.size())});
        sombra.rangos.push_back({i == 0 ? 0u : 4u, i == 0 ? 4u : 4u});
    }
    sombra.vertices = {{-4, -2, 0}, {4, -2, 0}, {4, 2, 0}, {-4, 2, 0}};
    // Facing up, as the body's top: a shadow is seen from above.
    sombra.poligonos.push_back({0, {{0, 0, 0}, {3, 0, 4096}, {2, 4096, 4096}, {1, 4096, 0}}});
    m.piezas.push_back(coche);
    m.piezas.push_back(sombra);

    // The wheels turn about their axles (y) through a full turn in 8 frames.
    PistaLDMB rueda;
    for (int i = 0; i <= 4; ++i) {
        ClaveLDMB c;
        c.tiempo = static_cast<uint8_t>(2 * i);
        c.rotacion = Giro(1, static_cast<float>(i) * 1.5707964f);
        rueda.claves.push_back(c);
    }
    m.pistas.push_back(rueda);
    m.animaciones.push_back({"QUIETO", 1, 0, {0, 0, 0}, {}});
    m.animaciones.push_back({"RODAR", 9, 0, {3, 0, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}});
    return m;
}

}  // namespace demo
