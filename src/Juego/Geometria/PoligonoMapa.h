// The floor of a scene is a mesh of polygons (`PoligonoMapa`) on planes, joined along shared
// edges (`TramoPoligono`). A polygon's ring is `numTramos` consecutive edges of its scene's edge
// array, each running from its start vertex to its end vertex (the start of the next one), with
// the polygon's interior on the left. Vertices are shared: two edges that meet at a corner point
// to the same entry of the scene's vertex array.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PasoValla.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Geometria/TramoPared.h"
#include "base/CArrayDin.h"
#include "base/Vectores.h"

class Bicho;
class GeometriaEscenario;
class Poligono2D;
class PoligonoMapa;

// Heights and distances that mean "none".
constexpr float ALTURA_NINGUNA = 1e8f;
constexpr float ALTURA_MINIMA_NINGUNA = -10000.0f;
// Step between twins that have no twin.
constexpr float SALTO_SIN_GEMELO = 1e8f;
// The parameter of a line crossing that does not exist.
constexpr float CRUCE_NINGUNO = -1e4f;

// A stretch of an edge of a polygon divided into convex pieces: the part that borders one piece.
struct SubtramoPieza {
    Punto2D inicio;
    Punto2D fin;
    int32_t pieza = -1;
};

class TramoPoligono {
public:
    // Length of the edge in the plane.
    float GetLongitud() const;

    // Crossings of the line p + t d with the edge; CRUCE_NINGUNO when there is none. `CruceRayo`
    // answers where the line leaves the polygon through this edge: p must lie on the inner side
    // (or on the edge with the line pointing outwards, which gives 0). `CruceRayoB` is the same
    // seen from the outer side. `CruceLinea` (and `CruceLineaB`) cross the infinite line with the
    // edge segment whatever side p lies on; a parallel line gives none.
    float CruceRayo(Punto2D p, Punto2D d) const;
    float CruceRayoB(Punto2D p, Punto2D d) const;
    float CruceLinea(Punto2D p, Punto2D d) const;
    float CruceLineaB(Punto2D p, Punto2D d) const { return CruceLinea(p, d); }

    // The hook mark (TRAMO_GANCHO_USADO). `OcupaGancho` sets it for a hook bicho that carries its
    // behaviour's data; false for none, for a bicho without that data, or when already set.
    // `LiberaGancho` clears it; false when it was clear.
    bool OcupaGancho(const Bicho* gancho);
    bool LiberaGancho();

    // ---- Crossings, ladders and hooks (TramoPaso.cpp) ----
    // The points between which a crossing from `inicio` (on the own side) is played: the near
    // point inside the own polygon and the far one in the neighbour, each pulled back inside its
    // polygon when it falls outside; `trabajo` gets the near point before any pull-back.
    // `GetPuntosPaso` uses 12 inside and 18.2 beyond; `GetPuntosPasoBajada` 5 and 19.7757 on a
    // drop edge, else 12 and 10.
    void GetPuntosPaso(Punto2D inicio, Vector3D* cerca, Vector3D* trabajo, Vector3D* lejos) const;
    void GetPuntosPasoBajada(Punto2D inicio, Vector3D* cerca, Vector3D* trabajo, Vector3D* lejos) const;
    // The land point (written to both land outputs) and the water point of a crossing between
    // land (own side) and water (neighbour); nothing without both polygons and all outputs.
    void GetPuntosPasoAgua(Punto2D inicio, Vector3D* tierra, Vector3D* tierra2, Vector3D* agua) const;
    // Whether an unfolding ladder may be let down here (with `comprueba`, also whether there is
    // walkable floor where it lands); `IsPasoValidoAltura` whether a hook may be hung (the two
    // floors at most 314 apart), `IsPasoValidoSinAltura` the same without that limit.
    bool IsPasoValido(Punto2D punto, bool comprueba) const;
    bool IsPasoValidoAltura(Punto2D punto, bool comprueba) const;
    bool IsPasoValidoSinAltura(Punto2D punto, bool comprueba) const;
    // The twin carries a let-down ladder.
    bool TieneEscalaDesplegada() const;
    // Marks this edge and the ladder's other edge with the ladder (TRAMO_ESCALA and `escala`);
    // false, changing nothing, when either already has one or the ladder names no other edge.
    bool ColocaEscala(Bicho* bicho);
    // Removes the ladder marks of this edge and, when its ladder's other edge is marked too, of
    // that one. Always true.
    bool QuitaEscala();

    Punto2D* origen = nullptr;
    Punto2D* destino = nullptr;
    // Heights of the own polygon's plane at the two corners.
    float zOrigen = 0.0f;
    float zDestino = 0.0f;
    // `destino` minus `origen`.
    float dx = 0.0f;
    float dy = 0.0f;
    PoligonoMapa* poligono = nullptr;
    // The polygon across the edge; null on a border.
    PoligonoMapa* vecino = nullptr;
    // The edge of `vecino` between the same two vertices in the other direction; null if none.
    TramoPoligono* gemelo = nullptr;
    // The ladder bicho standing on the edge (TRAMO_ESCALA), or null.
    Bicho* escala = nullptr;
    // Height step to the twin; SALTO_SIN_GEMELO without one.
    float salto = 0.0f;
    uint32_t flags = 0;
    int32_t marcaVisita = 0;
    // Wall-chain number, SIN_CADENA when none.
    uint16_t cadena = SIN_CADENA;
    std::unique_ptr<CArrayDin<int32_t>> listaAuxiliar;
    // In a polygon divided into convex pieces, the stretches of the edge by the piece each
    // borders, from `origen` to `destino` (the twin's run the other way).
    std::vector<SubtramoPieza> subtramos;
    // The free stretches the wall-section builder left on the edge: none when no solid touched
    // it, an empty list when it is wholly covered.
    std::unique_ptr<std::vector<TramoPared>> tramosPared;
};

// A directed line; the inside of a convex piece is on the left of each of its half-planes.
struct SemiplanoPieza {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

// A convex piece of a polygon, as the route graph sees it.
struct PiezaConvexa {
    int32_t id = 0;
    int32_t numSemiplanos = 0;
    std::unique_ptr<SemiplanoPieza[]> semiplanos;
    int32_t marcaVisita = 0;
};

class PoligonoMapa {
public:
    PoligonoMapa();
    ~PoligonoMapa();
    PoligonoMapa(const PoligonoMapa&) = delete;
    PoligonoMapa& operator=(const PoligonoMapa&) = delete;

    // Sets the edge count, the owning geometry and the index; clears the door, the ring, the
    // pieces, the occupants, the auxiliary entries, the zone set, both stamps, the current and
    // the spare fields. Plane, flags and box are left to the caller. Always answers 1.
    int32_t Inicializa(uint16_t tramos, GeometriaEscenario* duena, int32_t numero);
    // Frees what the polygon owns: the auxiliary lists of its edges, its pieces and its
    // occupant references.
    void Libera();
    // Frees the auxiliary entries, then `Libera`.
    void Destruye();

    bool IsPlano() const { return (flags & POLIGONO_PLANO) != 0; }
    bool IsTransitable() const { return (flags & POLIGONO_TRANSITABLE) != 0; }
    bool IsSuperior() const { return (flags & POLIGONO_SUPERIOR) != 0; }
    // Height of the plane at (x, y): `c` when flat.
    float GetAlturaEn(float x, float y) const { return IsPlano() ? c : a * x + b * y + c; }
    // Lowest and highest start height of the ring's edges (1e8 and -10000 for an empty ring).
    void GetRangoAltura(float& minimo, float& maximo) const;

    // Whether the point lies inside: box test with its bounds included, then whether the ring
    // sweeps all four quadrants around the point. A point on a corner is inside; of the sides
    // of an axis-aligned square, those at the top and right are inside, those at the bottom and
    // left outside. An empty ring contains nothing.
    bool ContienePunto(float x, float y) const;
    bool ContienePunto(Punto2D p) const { return ContienePunto(p.x, p.y); }

    // Id of the first convex piece that contains the point strictly inside all its half-planes
    // (a piece without half-planes contains every point); -1 when none.
    int32_t GetPiezaEnPunto(float x, float y) const;
    // Stamps the first piece with the id with the scene's polygon stamp.
    void MarcaPieza(int32_t id);
    // Whether the first piece with the id carries the scene's current polygon stamp.
    bool IsPiezaMarcada(int32_t id) const;
    // Moves a point toward the centre: 0.2 units, or half its squared distance when that is
    // below 0.2 (never past the centre). Only x and y change.
    void AcercaAlCentro(float& x, float& y) const;
    // The first occupant whose volume holds the point, when the polygon is flagged as holding
    // solids to avoid; only solids of the polygon's own scenario count.
    ReferenciaSolido* BuscaOcupanteEnPunto(const Vector3D& punto);

    // Where the line p + t d leaves the polygon: the first edge of the ring (in order) that
    // `TramoPoligono::CruceRayo` accepts, with its parameter; a negative value and a null edge
    // when it leaves nowhere. `CruceRectaB` uses `CruceRayoB`.
    float CruceRecta(Punto2D p, Punto2D d, TramoPoligono** tramo) const;
    float CruceRectaB(Punto2D p, Punto2D d, TramoPoligono** tramo) const;
    // Where the infinite line enters and leaves the outline (the last such changes of side in
    // ring order). Both parameters -10000 and both edges null unless both exist.
    void CortesRecta(Punto2D p, Punto2D d, float& tEntrada, TramoPoligono*& entrada, float& tSalida,
                     TramoPoligono*& salida) const;
    // The first edge of the ring through which the line leaves the outline; null when none.
    TramoPoligono* PrimerTramoCortado(Punto2D p, Punto2D d) const;

    // First edge of the ring across which lies the polygon; null if none.
    TramoPoligono* BuscaTramoVecino(const PoligonoMapa* otro) const;
    // The next edge of the ring when the vertex is the edge's end, else the previous one.
    TramoPoligono* GetTramoContiguo(const TramoPoligono* tramo, const Punto2D* vertice) const;
    bool IsVecino(const PoligonoMapa* otro) const { return BuscaTramoVecino(otro) != nullptr; }
    // Whether the two outlines overlap. A shared corner makes contained corners not count, so
    // polygons that only touch are apart; but a first corner of the other found inside this one
    // settles the answer before any shared corner is looked for.
    bool IsSolapado(const PoligonoMapa* otro) const;
    // Whether a corner of one has exactly the coordinates of a corner of the other.
    bool TieneVerticeComun(const PoligonoMapa* otro) const;
    // For an upper polygon: the polygons it covers, appended to the array (which grows by 4): the
    // ground polygon under its centre, the ground polygons reached from it through neighbours
    // that it overlaps, and the upper polygons lower than it that it overlaps. Polygons that only
    // touch its edges or corners are left out.
    void BuscaPoligonosCubiertos(CArrayDin<PoligonoMapa*>& resultado);
    // Sets the zone's bit when the polygon's outline overlaps the shape.
    void MarcaZonaSiSolapa(int32_t zona, const Poligono2D& forma);

    // The water current as a vector: direction (corriente & 63) x 5.625 degrees, length its
    // strength (corriente >> 6).
    Punto2D GetCorriente() const;
    // Packs a strength 0..3 and a heading (binary angle).
    void SetCorriente(int32_t fuerza, int32_t angulo);
    // Makes the polygon horizontal at the height: plane, edge heights and steps to the twins.
    void SetAlturaPlana(float altura);
    // Clears its stamp and the stamps of its pieces, auxiliary entries and edges.
    void BorraMarcas();

    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Occupant records of the solids standing here; meaningful only with
    // POLIGONO_HAY_BICHOS_ESQUIVAR. Kept by the wall-section builder.
    CArrayDin<std::unique_ptr<ReferenciaSolido>> ocupantes;
    // One per region of the polygon, built with the occupants.
    std::vector<ContornoPoligono> contornos;
    std::unique_ptr<PiezaConvexa[]> piezas;
    int32_t numPiezas = 0;
    CArrayDin<PasoValla> auxiliares;
    // Mean of the ring's corners and of the plane's heights at them.
    Vector3D centro;
    TramoPoligono* tramos = nullptr;
    uint32_t zonas[4] = {};
    // Box of the polygon, bounds included.
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    // The door bicho registered on the polygon, or null.
    Bicho* puerta = nullptr;
    int32_t marcaVisita = 0;
    int32_t marcaVisita2 = 0;
    uint32_t flags = 0;
    // Index in the scene's numbering: main polygons first, then the upper ones.
    int32_t indice = 0;
    GeometriaEscenario* geometria = nullptr;
    uint16_t numTramos = 0;
    uint16_t reservado = 0;
    // Low 6 bits direction in steps of 5.625 degrees, high 2 bits strength; 0 = none.
    uint8_t corriente = 0;
    uint8_t tipoTerreno = TERRENO_TIERRA;
    uint8_t terrenoGrafico = TERRENOGRAFICO_TIERRA;
    uint8_t reservado2 = 0;
    // Bichos counted as standing on the polygon (`Bicho::IncOcupacionSuelo`).
    uint16_t ocupacionSuelo = 0;
};

// The point of the edge's segment nearest to the point.
Punto2D ProyectaPuntoEnTramo(Punto2D punto, const TramoPoligono& tramo);

// The point of the segment a-b nearest to the point, and its parameter (0..1) on the segment.
float ProyectaPuntoEnSegmento(Punto2D punto, Punto2D a, Punto2D b, Punto2D& salida);
// The point `distancia` from `punto` along the edge's inward normal; when that point is not in
// the edge's own polygon, the point halfway from `punto` to where that line leaves the polygon.
Punto2D GetPuntoFrenteTramo(const TramoPoligono& tramo, Punto2D punto, float distancia);

// True at the first of the zone numbers whose bit the polygon's zone set holds (a scenario's
// alternative shadow zones); false for a null polygon.
bool IsPoligonoEnZonaSombraAlternativa(const PoligonoMapa* poligono, const int32_t* zonas, int32_t numZonas);
