// A writer of 3D animation files ("LDMB", every version "1010" to "1060") from a model described
// in code, for the demo data set, test fixtures and fuzzing seeds. Pure bytes: it writes exactly
// what the description holds, so a fixture may describe a malformed model on purpose.
//
// The description is in the stored precision (texture coordinates x 4096, positions in 8.8,
// rotations x 32767, byte key times, frame counts as loaded), so that every version of the same
// description loads to the same model when the raw key reduction is off.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct MaterialLDMB {
    uint32_t palabrasOmitidas = 0;  // non-zero: an entry of that many words that the loader skips
    uint32_t ancho = 0, alto = 0;
    std::string nombre;  // written from version "1030" on
    std::array<uint8_t, 768> paleta{};
    std::vector<uint8_t> texels;  // alto rows of ancho bytes
};

struct EsquinaLDMB {
    uint32_t vertice = 0;
    int16_t s = 0, t = 0;  // texture coordinate x 4096
};

struct PoligonoLDMB {
    uint32_t material = 0;
    std::vector<EsquinaLDMB> esquinas;  // in file order (the loader stores them last to first)
};

struct PiezaLDMB {
    std::string nombre;
    std::vector<std::array<float, 3>> vertices;
    std::vector<PoligonoLDMB> poligonos;
    std::vector<std::array<uint32_t, 2>> rangos;  // per node: first vertex, end vertex
};

struct NodoLDMB {
    int32_t padre = -1;
    std::array<float, 3> posicion{};
    std::string nombre;
    uint32_t flags = 0;
};

struct ClaveLDMB {
    uint8_t tiempo = 0;
    std::array<int16_t, 3> posicion{};  // x 256
    std::array<int16_t, 4> rotacion{0, 0, 0, 32767};  // x 32767
    uint32_t extras = 0;  // raw versions: entries of 12 bytes after the key
};

struct PistaLDMB {
    std::vector<ClaveLDMB> claves;
    uint32_t sumaCuentas = 0;  // compact versions: added to both written key counts
};

struct AnimacionLDMB {
    std::string nombre;
    uint32_t numFrames = 0;  // as loaded (the writer takes off what the version adds)
    uint32_t flags = 0;
    std::array<float, 3> vector{};
    std::vector<std::pair<uint32_t, int32_t>> pistas;  // node, track (-1 none)
};

struct ModeloLDMB {
    std::vector<MaterialLDMB> materiales;
    std::vector<PiezaLDMB> piezas;
    std::vector<NodoLDMB> nodos;
    std::vector<PistaLDMB> pistas;
    std::vector<AnimacionLDMB> animaciones;
};

// The file of a model in a version (1010, 1020, 1030, 1040, 1050 or 1060).
std::vector<uint8_t> EscribeLDMB(const ModeloLDMB& modelo, uint32_t version);

// Small models made by code: an articulated figure with the soldier's node names and a jeep.
ModeloLDMB ModeloFigura();
// The same figure (nodes, tracks, animations) made solid: a closed box on every node.
ModeloLDMB ModeloSoldado();
ModeloLDMB ModeloVehiculo();

}  // namespace demo
