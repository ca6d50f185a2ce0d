// The geometry and skeleton of one 3D model: pieces of vertices and textured polygons, nodes with
// a rest position, a parent and a name, and for every piece and node the range of the piece's
// vertices that the node moves; optionally one normal per vertex.
//
// `Carga` reads the geometry section of a model file. Every count, index and range it reads is
// checked against the file and the model: a malformed section leaves an empty skeleton and a code.
#pragma once

#include "EngineGrafico/Animacion/GEAlmacenEsquinas.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class GELectorBinario;
class GestorMateriales;

struct GENodoEsqueleto {
    float posicion[3] = {0.0f, 0.0f, 0.0f};  // rest position, model coordinates
    uint32_t flags = 0;  // bit 0: turns only about the screen's x axis; bit 1: faces the screen
    int32_t padre = -1;  // parents come before their children; -1 for a root
    char nombre[32] = {};
};

struct GERangoNodo {
    uint32_t primero = 0, fin = 0;  // vertices [primero, fin) of a piece
};

struct GEPiezaEsqueleto {
    uint32_t numVertices = 0;
    uint32_t numPoligonos = 0;
    std::vector<float> vertices;  // three per vertex
    std::vector<float> normales;  // three per vertex, empty without normals
    std::vector<GEPoligonoMalla> poligonos;
    std::vector<GERangoNodo> rangos;  // one per node
    char nombre[32] = {};
};

// Arguments of `GEEsqueleto::Carga` besides the reader.
struct GEContextoEsqueleto {
    uint32_t version = 0;  // 1010 .. 1060; 0 is refused
    const int32_t* remap = nullptr;  // file material number -> manager slot
    uint32_t numRemap = 0;
    const GestorMateriales* materiales = nullptr;
    bool conNormales = false;
    float escala = 1.0f;  // load scale of positions
};

class GEEsqueleto {
public:
    // Codes of `Carga`.
    enum : int32_t {
        ERR_SIN_FICHERO = 1,
        ERR_CUENTAS = 5,  // a short or impossible count, or a short piece name
        ERR_MEMORIA = 6,
        ERR_VERTICES = 7,
        ERR_POLIGONO = 8,
        ERR_NODO = 9,  // short node, or a parent that does not come before its child
        ERR_RANGO = 10,  // short range, or a range outside the piece's vertices
    };
    // Node sets of the mesh are two 32-bit words.
    static constexpr uint32_t kMaxNodos = 64;

    GEEsqueleto() = default;
    GEEsqueleto(const GEEsqueleto&) = delete;
    GEEsqueleto& operator=(const GEEsqueleto&) = delete;

    int32_t Carga(GELectorBinario* lector, const GEContextoEsqueleto& contexto);
    void Libera();

    // Index of the first node (piece) with that name, ignoring case; -1 when none. An empty name
    // never matches: a file without names leaves every name empty.
    int32_t BuscaNodo(const char* nombre) const;
    int32_t BuscaPieza(const char* nombre) const;

    void CalculaNormales();
    // Environment map: every corner of the piece takes the texture point of its vertex's normal
    // (three floats per vertex, already turned to the view).
    void MapeaEntorno(uint32_t pieza, const float* normales);

    uint32_t GetNumPiezas() const { return static_cast<uint32_t>(piezas.size()); }
    uint32_t GetNumNodos() const { return static_cast<uint32_t>(nodos.size()); }
    const GENodoEsqueleto& GetNodo(uint32_t i) const { return nodos[i]; }
    GENodoEsqueleto& GetNodo(uint32_t i) { return nodos[i]; }
    const GEPiezaEsqueleto& GetPieza(uint32_t i) const { return piezas[i]; }
    bool IsSoloTriangulos() const { return soloTriangulos != 0; }
    bool IsConNormales() const { return conNormales != 0; }
    bool IsCargado() const { return !piezas.empty() || !nodos.empty(); }

private:
    int32_t LeePieza(GELectorBinario& lector, const GEContextoEsqueleto& contexto, GEPiezaEsqueleto& pieza);
    int32_t LeeNodo(GELectorBinario& lector, const GEContextoEsqueleto& contexto, uint32_t indice);

    std::vector<GENodoEsqueleto> nodos;
    uint8_t soloTriangulos = 0;
    uint8_t conNormales = 0;
    std::vector<GEPiezaEsqueleto> piezas;
    GEAlmacenEsquinas almacen;
};
