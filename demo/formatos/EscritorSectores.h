// Writer of sector files (the floor geometry of one scene) and a small mesh builder to describe
// one by code.
//
// A file holds: the grid flag (1 when a grid section follows), the version 1, the zone names
// (32 bytes each), the scene name (32 bytes), the vertex, edge, polygon and upper polygon counts,
// the vertices (x, y floats), one 20-byte edge record per ring edge (start vertex, two unused
// words, neighbour polygon or -1, edge flags), then per polygon a 72-byte record (edge count,
// terrain and surface kind, flags, plane a, b, c, centre x and y, zone set, box with the z range
// in its unused words) followed by its ring's edge indices, and optionally the grid section
// ("HASH" or "HAS2", the entry total with "HAS2", a reserved word, columns, rows, and per cell a
// count and the polygon indices).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace demo {

enum class RejillaSector { Ninguna, Hash, Has2 };

// A neighbour left for the mesh builder to find.
constexpr int32_t VECINO_AUTOMATICO = -2;

struct PoligonoSector {
    // The ring: indices into the sector's vertices, with the interior on the left (counter-clockwise
    // with y up). Empty for an empty polygon record.
    std::vector<int32_t> vertices;
    // Per edge: the polygon across it in the scene's numbering, -1 for a border,
    // VECINO_AUTOMATICO for the mesh builder to fill. Missing entries are borders.
    std::vector<int32_t> vecinos;
    // Per edge: the edge flags; missing entries are 0.
    std::vector<uint32_t> flagsTramos;
    uint32_t flags = 0;
    uint8_t terreno = 0;
    uint8_t grafico = 0;
    // Plane z = a x + b y + c.
    float a = 0.0f, b = 0.0f, c = 0.0f;
    uint32_t zonas[4] = {};
};

struct SectorDescrito {
    std::string nombre;
    std::vector<std::string> zonas;
    std::vector<std::array<float, 2>> vertices;
    // The main polygons, then the `numSuperiores` upper ones.
    std::vector<PoligonoSector> poligonos;
    int32_t numSuperiores = 0;
    RejillaSector rejilla = RejillaSector::Ninguna;
    // With a grid: its size and, row by row, each cell's polygon indices.
    int32_t columnas = 0;
    int32_t filas = 0;
    std::vector<std::vector<int32_t>> celdas;
};

std::vector<uint8_t> EscribeSector(const SectorDescrito& sector);

// Builds a sector from rings of points: corners with the same coordinates become one vertex, and
// every neighbour left automatic is the polygon with the same edge in the other direction (for a
// main polygon among the main ones; for an upper one among the upper ones, then the main ones).
class MallaSector {
public:
    using Punto = std::array<float, 2>;

    // The index of the vertex at the point (made on first use).
    int32_t Vertice(Punto p);
    // Appends a polygon with that ring; all its neighbours automatic. The reference is valid until
    // the next call.
    PoligonoSector& Anade(const std::vector<Punto>& anillo, bool superior = false);
    // An empty polygon record (no ring) among the main polygons.
    void AnadeVacio();
    // Number of polygons so far, and one by its place in its array.
    PoligonoSector& Principal(size_t i) { return principales[i]; }
    PoligonoSector& Superior(size_t i) { return superiores[i]; }
    size_t GetNumPrincipales() const { return principales.size(); }
    size_t GetNumSuperiores() const { return superiores.size(); }

    // The sector: main polygons, then upper ones, neighbours resolved.
    SectorDescrito Termina(const std::string& nombre, const std::vector<std::string>& zonas) const;

private:
    std::vector<Punto> vertices;
    std::map<std::pair<float, float>, int32_t> indices;
    std::vector<PoligonoSector> principales;
    std::vector<PoligonoSector> superiores;
};

// Plane helpers: a flat plane at a height (with the flat flag), and the plane through three points (x, y, z).
void PonPlano(PoligonoSector& p, float altura);
void PonPlanoPorPuntos(PoligonoSector& p, std::array<float, 3> p0, std::array<float, 3> p1, std::array<float, 3> p2);

}  // namespace demo
