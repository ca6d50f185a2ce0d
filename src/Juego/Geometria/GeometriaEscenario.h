// The floor geometry of one scenario: its polygons (the main ones, then the upper ones over them:
// bridges, upper floors), their edges and corners, its named zones, its bounds, the polygon grid
// and two collision grids. Built once by the sector reader and used for the whole mission.
// Polygons are numbered across both arrays: index < numPoligonos is the main array, else the
// upper array at index - numPoligonos.
//
// The two collision grids are made over the scene's bounds when it is built.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RejillaPoligonos.h"
#include "Juego/Geometria/ZonaNombrada.h"
#include "Juego/Comun/Propio.h"

class FlagsMovimiento;
class ListaGeometriasEscenario;
class Poligono2D;
class RecorridoSegmento;
class RejillaColision;
struct GETransformacion;
struct ConsultaLinea;

constexpr int32_t TAM_NOMBRE_ESCENA = 32;
constexpr int32_t TAM_FICHERO_ESCENA = 256;
// Zones a polygon's zone set can hold.
constexpr int32_t MAX_ZONAS_POLIGONO = 128;

// The arrays a geometry is built from and owns. `poligonos` holds the main polygons followed by
// the upper ones.
struct ArraysGeometria {
    uint32_t numVertices = 0;
    uint32_t numPrincipales = 0;
    uint32_t numSuperiores = 0;
    uint32_t numZonas = 0;
    uint32_t numTramos = 0;
    std::unique_ptr<Punto2D[]> vertices;
    std::unique_ptr<PoligonoMapa[]> poligonos;
    std::unique_ptr<ZonaNombrada[]> zonas;
    std::unique_ptr<TramoPoligono[]> tramos;
};

// A ray's direction: the cosine and sine of its heading and of its rise.
struct DireccionRayo {
    float cosH = 1.0f, senH = 0.0f, cosV = 1.0f, senV = 0.0f;
};

// The limit on the angle between two wall edges of one chain (binary angle, 30 degrees).
extern uint32_t g_AnguloLimitePared;

class InterfazGeometriaEscenario;
// The face through which the polygon walks of the lower libraries see the scene geometries (the
// game's installer hands it over as `g_InterfazGeometriaEscenario`).
InterfazGeometriaEscenario& GetCaraGeometriaEscenario();

class GeometriaEscenario {
public:
    GeometriaEscenario();
    ~GeometriaEscenario();
    GeometriaEscenario(const GeometriaEscenario&) = delete;
    GeometriaEscenario& operator=(const GeometriaEscenario&) = delete;

    // Takes the arrays over (making empty zone and edge arrays when they are not given), frees
    // any previous content, clears the occupied-zone sets, computes the bounds, sets the three
    // stamps to 1, creates the collision grids and marks the geometry built. 0, or 1 when the
    // polygon or vertex array is missing, when the bounds are not finite or too wide for a grid,
    // or when a collision grid cannot be made.
    int32_t Construye(ArraysGeometria&& arrays);
    // Frees everything: the arrays, the polygon grid and both collision grids.
    void Libera();
    // Frees only the arrays.
    void LiberaContenido();
    // Hands the arrays back without freeing them; the geometry no longer holds them.
    ArraysGeometria SueltaArrays();

    // Scene bounds from the polygon boxes, and the z range from the edge start heights.
    void CalculaLimites();
    // The polygon grid from the polygons (upper ones first), unless it was read from the file; 0,
    // or 1 when it cannot be allocated or the polygons' boxes would take too many cell tests.
    int32_t ConstruyeRejilla();

    // Main array by index, null out of range.
    PoligonoMapa* GetPoligono(int32_t i) const;
    // Upper array by index, null out of range.
    PoligonoMapa* GetPoligonoSuperior(int32_t i) const;
    // Scene numbering over both arrays; the caller keeps the index below the total.
    PoligonoMapa* GetPoligonoPorIndice(int32_t i) const { return &poligonos[i]; }
    uint32_t GetNumPoligonosTotal() const { return numPoligonos + numPoligonosSuperiores; }
    // Zone slot by index, null beyond the capacity.
    ZonaNombrada* GetZona(int32_t i) const;
    // The index of a zone record of this scene, -1 if it is not one.
    int32_t GetIndiceZona(const ZonaNombrada* zona) const;
    // First zone slot with that name (letter case ignored), null if none; and its index, -1.
    ZonaNombrada* BuscaZona(const char* nombreZona) const;
    int32_t BuscaIndiceZona(const char* nombreZona) const;
    // Enlarges the zone table by n free slots, keeping the names; 0, or 1 when it cannot.
    int32_t AmpliaZonas(uint32_t n);
    // Names the next free slot; 0, or 1 when there is none.
    int32_t AnadeZona(const char* nombreZona);
    // Sets the zone's bit on every polygon that the shape overlaps; 1 when the zone is not found
    // or lies beyond what a zone set holds.
    int32_t AnadeZonaEnForma(const char* nombreZona, const Poligono2D& forma);
    // Sets the zone's bit on every polygon; 1 as above.
    int32_t AnadeZonaEnTodo(const char* nombreZona);

    // The floor lookups through the polygon grid; null for a point outside the bounds (lower
    // bounds included, upper excluded).
    PoligonoMapa* GetPoligonoEnPunto(float x, float y) const;
    PoligonoMapa* GetPoligonoSueloEnPunto(float x, float y) const;
    PoligonoMapa* GetPoligonoBajoPunto(float x, float y, float z) const;
    PoligonoMapa* GetPoligonoEncima(float x, float y, float z) const;
    PoligonoMapa* GetPoligonoEnPuntoFiltro(float x, float y, FiltroPoligono filtro, const void* datos) const;
    bool IsDentroLimites(float x, float y) const { return minX <= x && x < maxX && minY <= y && y < maxY; }

    // ---- The polygon under a moving point ----
    // The polygon holding (x, y) for a point that moved from `poligono`: the same one, else one
    // found through its neighbours (nearest centre first), else the grid lookup; null outside.
    PoligonoMapa* SiguePoligono(PoligonoMapa* poligono, float x, float y);
    // Depth-first search through the neighbours, nearest centre first, each polygon once per
    // stamp (the caller advances the stamp); null when none holds the point.
    PoligonoMapa* BuscaPoligonoVecinoConPunto(PoligonoMapa* poligono, float x, float y);
    // The polygon holding `hasta`, reached from `inicio` (which holds `desde`) by stepping
    // across the neighbours along the segment; null when the steps leave the mesh.
    PoligonoMapa* RecorreSegmento(Punto2D desde, Punto2D hasta, PoligonoMapa* inicio) const;
    PoligonoMapa* GetPoligonoSegmento(const Punto2D& desde, const Punto2D& hasta, PoligonoMapa* inicio) const
    {
        return RecorreSegmento(desde, hasta, inicio);
    }
    PoligonoMapa* GetPoligonoSegmentoB(Punto2D desde, Punto2D hasta, PoligonoMapa* inicio) const
    {
        return RecorreSegmento(desde, hasta, inicio);
    }
    PoligonoMapa* GetPoligonoSegmentoC(Punto2D desde, Punto2D hasta, PoligonoMapa* inicio) const
    {
        return RecorreSegmento(desde, hasta, inicio);
    }
    // The segment's end polygon, else the floor under `hasta` (the 3D form) or the first polygon
    // holding it (the 2D form).
    PoligonoMapa* GetPoligonoDestino(const Vector3D& desde, const Vector3D& hasta, PoligonoMapa* inicio) const;
    PoligonoMapa* GetPoligonoDestino2d(Punto2D desde, Punto2D hasta, PoligonoMapa* inicio) const;
    // The first walkable polygon met going from `inicio` along the direction, and a point just
    // inside it on its surface; null at a border.
    PoligonoMapa* BuscaTransitableEnDireccion(Punto2D desde, Punto2D direccion, PoligonoMapa* inicio,
                                              Vector3D* punto) const;
    // Index within its own array (the upper one for upper polygons); -1 for a polygon of
    // neither array.
    int32_t GetIndicePoligono(const PoligonoMapa* poligono) const;
    // The first polygon outside the world (main array, then upper) holding the point; linear.
    PoligonoMapa* BuscaPoligonoEnPuntoLento(float x, float y) const;

    // ---- Segment walks (GeometriaEscenarioCaminos.cpp) ----
    // Each walks from `inicio` (in `poligono`) towards `fin`, is true when the path is free and
    // fills the outputs that are given. `subida` and `bajada` are the step limits: an edge
    // climbing more than `subida`, or descending (TRAMO_BAJADA) more than `bajada`, is refused.
    bool IsCaminoLibre(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida, float bajada,
                       PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo) const;
    bool IsCaminoLibreSinAltura(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                uint32_t flagsExigidos, uint32_t flagsProhibidos, PoligonoMapa** salida,
                                Vector3D* punto) const;
    bool IsCaminoLibreFiltro(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida,
                             float bajada, PoligonoMapa** salida, Vector3D* punto) const;
    bool MueveHastaFiltro(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida,
                          float bajada, FiltroPoligono filtro, const void* datos, PoligonoMapa** salida,
                          Vector3D* punto, TramoPoligono** tramo) const;
    // Also stops at the solids standing on the polygons it enters (not `ignorado`); a move
    // whose end lies more than 3 off the floor it reaches is refused as a whole.
    bool MueveHasta(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida, float bajada,
                    FiltroPoligono filtro, const void* datos, PoligonoMapa** salida, Vector3D* punto,
                    TramoPoligono** tramo, const ReferenciaSolido* ignorado, ReferenciaSolido* solido) const;
    bool MueveHastaSimple(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida,
                          float bajada, PoligonoMapa** salida, Vector3D* punto, const ReferenciaSolido* ignorado) const;
    bool MueveHastaPuerta(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida,
                          float bajada, FiltroPoligono filtro, const void* datos, PoligonoMapa** salida,
                          Vector3D* punto, TramoPoligono** tramo, const ReferenciaSolido* ignorado) const;
    // Moves of a mobility class (limits and admission from `g_ServiciosMovilidad`); `filtro` is
    // the mover's requirement set of polygon flags (null: the class's own).
    bool MueveHastaConVolumen(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, int32_t clase,
                              PoligonoMapa** salida, Vector3D* punto, const FlagsMovimiento* filtro,
                              const ReferenciaSolido* ignorado) const;
    bool MueveHastaConVolumenB(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, int32_t clase,
                               FiltroPoligono predicado, const void* datos, PoligonoMapa** salida, Vector3D* punto,
                               Vector3D* segundoPunto, const FlagsMovimiento* filtro, TramoPoligono** tramo,
                               const ReferenciaSolido* ignorado, uint32_t filtroExtra, bool permiteCaidas) const;
    bool MueveHastaConVolumenZonas(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, int32_t clase,
                                   int32_t zona, PoligonoMapa** salida, Vector3D* punto, const FlagsMovimiento* filtro,
                                   const ReferenciaSolido* ignorado) const;
    bool MueveHastaConVolumenMapa(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, int32_t fila,
                                  int32_t clase, PoligonoMapa** salida, Vector3D* punto, const FlagsMovimiento* filtro,
                                  const ReferenciaSolido* ignorado) const;
    // Crossing `objetivo` (from either side) ends the walk as reached.
    bool MueveHastaConSolidos(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida,
                              float bajada, const TramoPoligono* objetivo, bool* alcanzado, PoligonoMapa** salida,
                              Vector3D* punto, const ReferenciaSolido* ignorado) const;
    bool AlcanzaTramo(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida, float bajada,
                      const TramoPoligono* objetivo, bool* alcanzado, PoligonoMapa** salida, Vector3D* punto) const;
    bool IsCaminoMovilidad(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, int32_t clase,
                           PoligonoMapa** salida, Vector3D* punto) const;
    // The first edge into a polygon that is not walkable or that the step rule refuses (null if
    // none); the walk does not stop there. `salida`: the end polygon, null after a border.
    TramoPoligono* BuscaTramoNoTransitable(Punto2D inicio, Punto2D fin, PoligonoMapa* poligono, float subida,
                                           float bajada, PoligonoMapa** salida) const;
    // The first crossing into a walkable polygon: true with its edge and parameter (t 1 when
    // none).
    bool BuscaTramoTransitable(Punto2D inicio, Punto2D fin, PoligonoMapa* poligono, TramoPoligono** tramo,
                               float* t) const;
    // False when, just past some crossing, the segment runs under the next polygon's surface,
    // that one is the higher of the two and it lies more than `limite` off the start height.
    bool IsPasoBajoAltura(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float limite) const;
    bool IsLinea3dLibre(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float tolerancia) const
    {
        return IsPasoBajoAltura(inicio, fin, poligono, tolerancia);
    }
    // Whether the 3D segment clears every step it crosses and ends above the floor it reaches.
    bool IsCaminoLibreAltura(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, PoligonoMapa** salida,
                             Vector3D* punto, TramoPoligono** tramo) const;
    bool IsCaminoLibreTransitable(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                  PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo) const;
    // Where a falling or thrown thing lands along the segment: false with the polygon before the
    // steepest step it cannot clear and a point on it.
    bool BuscaPoligonoApoyo(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, PoligonoMapa** salida,
                            Vector3D* punto, bool* bloqueado) const;
    // Whether a straight walk (dropping off upper borders) ends in `objetivo` without entering a
    // polygon up to the ceiling or crossing an edge whose twin does not answer back.
    bool IsPoligonoAlcanzableRecto(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                   const PoligonoMapa* objetivo, Vector3D* punto, RecorridoSegmento* recorrido) const;
    bool GetPoligonoFinSegmento(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo) const;
    bool GetPoligonoFinSegmentoFiltro(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                      FiltroPoligono filtro, const void* datos, PoligonoMapa** salida, Vector3D* punto,
                                      TramoPoligono** tramo) const;
    // The first solid standing on the walk's current polygon (not `ignorado`) that the segment
    // meets between the walk's parameter and the polygon's exit: its parameter (1e8 when none).
    float CompruebaSolidosTramo(const RecorridoSegmento& recorrido, ReferenciaSolido* solido,
                                const ReferenciaSolido* ignorado) const;
    float CompruebaSolido(const RecorridoSegmento& recorrido, const ReferenciaSolido& candidato) const;

    // ---- Lines of sight and fire, rays, screen picking (GeometriaEscenarioLineas.cpp) ----
    // True when no occluder, wall face, surface or border stops the line (the first hit ends
    // the walk); false for a line that never enters the grid.
    bool IsLineaVisionLibre(const Vector3D& desde, const Vector3D& hasta);
    // The nearest hit of the 3D segment (a surface: polygon and point on it; an edge: the edge
    // and the point on the segment); true when nothing is hit.
    bool IntersectaSegmento3d(const Vector3D& desde, const Vector3D& hasta, PoligonoMapa* poligono,
                              PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo);
    bool IsLineaDisparoLibre(const Vector3D& desde, const Vector3D& hasta, PoligonoMapa* poligono,
                             PoligonoMapa** salida, Vector3D* punto) const;
    // The upper polygon (other than `excluido`) nearest along the segment that stops a shot;
    // null when none, with its parameter.
    PoligonoMapa* IsLineaDisparoLibreTramo(const Vector3D& desde, const Vector3D& hasta, const PoligonoMapa* excluido,
                                           float* t) const;
    // Rays from a point in a direction, up to the height maxZ + 100: true when free (also when
    // the ray leaves the mesh, which reports where).
    bool IntersectaRayoDireccion(const Vector3D& desde, float cosH, float senH, float cosV, float senV,
                                 PoligonoMapa* poligono, PoligonoMapa** salida, Vector3D* punto,
                                 TramoPoligono** tramo) const;
    bool IntersectaRayoAngulo(const Vector3D& desde, uint32_t anguloH, uint32_t anguloV, PoligonoMapa* poligono,
                              PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo) const;
    bool IntersectaRayo(const Vector3D& desde, const DireccionRayo& direccion, PoligonoMapa* poligono,
                        PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo) const
    {
        return IntersectaRayoDireccion(desde, direccion.cosH, direccion.senH, direccion.cosV, direccion.senV, poligono,
                                       salida, punto, tramo);
    }
    // The floor point under a screen point seen through the view: 1 when one was found (and for
    // a view straight down), else 0.
    int32_t BuscaPosicionValida(const float pantalla[2], const GETransformacion& vista, PoligonoMapa** salida,
                                Vector3D* punto, TramoPoligono** tramo, float* parametro, float* altura);
    // The pick through the grid along the view ray (from above, or `invertida` from below);
    // false when nothing was found.
    bool BuscaPosicionRejilla(const float pantalla[2], const GETransformacion& vista, PoligonoMapa** salida,
                              Vector3D* punto, TramoPoligono** tramo, float* parametro, float* altura, bool invertida);
    // Where the segment a-b enters the scene's box; false when it misses it.
    bool IntersectaVistaSegmento(const Vector3D& a, const Vector3D& b, Vector3D* punto) const;
    // The world extent of the grid's cells.
    void GetLimitesRejilla(Punto2D& inferior, Punto2D& superior) const;
    // The per-cell line test of one cell's polygon list (see ConsultaLinea).
    void IntersectaCelda(ConsultaLinea& consulta) const;

    // Marks the wall feet of both arrays: edges of walkable dry polygons whose dry neighbour rises
    // more than 50 at both corners, and border edges when `bordes` asks for them; `golpeables`
    // makes the walls hittable.
    void MarcaTramosPared(bool bordes, bool golpeables);
    void MarcaTramosParedArray(PoligonoMapa* array, uint32_t cuenta, bool bordes, bool golpeables);
    // Numbers the wall chains: runs of wall feet that turn by less than the wall angle limit.
    void NumeraCadenasPared();
    // Appends, once each, the wall feet (TRAMO_SOLIDA edges) that come within `radio` of the
    // point: those of the polygons of the grid cells the square around the circle touches, in
    // cell order. Advances the scene's polygon stamp.
    void BuscaTramosParedCerca(Punto2D punto, float radio, CArrayDin<TramoPoligono*>& lista) const;
    // Upper polygons: sets POLIGONO_CUBIERTO on every polygon each of them covers.
    void MarcaPoligonosCubiertos();

    uint8_t construida = 0;
    uint32_t numPoligonos = 0;
    PoligonoMapa* poligonos = nullptr;
    uint32_t numPoligonosSuperiores = 0;
    PoligonoMapa* poligonosSuperiores = nullptr;
    uint32_t numVertices = 0;
    Punto2D* vertices = nullptr;
    uint32_t numTramos = 0;
    TramoPoligono* tramos = nullptr;
    uint32_t capacidadZonas = 0;
    ZonaNombrada* zonas = nullptr;
    uint32_t numZonas = 0;
    uint32_t zonasLibres = 0;
    Propio<RejillaColision> rejillaColision;
    Propio<RejillaColision> rejillaColision2;
    uint32_t zonasOcupadas[4] = {};
    uint32_t zonasOcupadas2[4] = {};
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    float minZ = 0.0f, maxZ = 0.0f;
    int32_t marcaVisitaPoligonos = 1;
    int32_t marcaVisitaPoligonos2 = 1;
    int32_t marcaVisitaTramos = 1;
    // Up to 32 characters, as the sector file's field may be full.
    char nombre[TAM_NOMBRE_ESCENA + 1] = {};
    char fichero[TAM_FICHERO_ESCENA] = {};
    RejillaPoligonos rejilla;
    // The list (the world's) that holds this geometry, or null; the visit stamps of all scenes
    // of one list move together.
    ListaGeometriasEscenario* lista = nullptr;

private:
    int32_t CreaRejillasColision();
    // Walks the grid cells along the query's segment running the cell test; false when the
    // segment never enters the grid.
    bool RecorreCeldas(ConsultaLinea& consulta, bool primerImpacto);
    // Extends a wall chain from edge `tramo` backwards or forwards.
    void SigueCadenaPared(TramoPoligono* tramo, uint16_t cadena, bool adelante);

    std::unique_ptr<Punto2D[]> bloqueVertices;
    std::unique_ptr<PoligonoMapa[]> bloquePoligonos;
    std::unique_ptr<ZonaNombrada[]> bloqueZonas;
    std::unique_ptr<TramoPoligono[]> bloqueTramos;
};

// Visit stamps. A pass that must visit each polygon (or edge) once advances the stamp of the
// scene, copies it into what it reaches and skips what already carries it. Advancing moves the
// stamps of every scene of the geometry's list together; when the geometry's stamp has reached
// -1, every stamp of every scene is cleared instead and the scenes start again at 1.
void IncrementaMarcaVisitaPoligonos(GeometriaEscenario* geometria);
void IncrementaMarcaVisitaPoligonos2(GeometriaEscenario* geometria);
void IncrementaMarcaVisitaTramos(GeometriaEscenario* geometria);

// The index in its world's list of the scene that owns the polygon; -1 when none.
int32_t GetEscenarioDePoligono(const PoligonoMapa* poligono);
