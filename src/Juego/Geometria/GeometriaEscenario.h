// The floor geometry of one scenario: its polygons (the main ones, then the upper ones over them:
// bridges, upper floors), their edges and corners, its named zones, its bounds, the polygon grid
// and two collision grids. Built once by the sector reader and used for the whole mission.
// Polygons are numbered across both arrays: index < numPoligonos is the main array, else the
// upper array at index - numPoligonos.
//
// The collision grids belong to the map-geometry part of the game, which hands the geometry the
// functions that make and free them (`PonFuncionesRejillaColision`). Until it does, geometries
// are built without collision grids.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RejillaPoligonos.h"
#include "Juego/Geometria/ZonaNombrada.h"
#include "Juego/Mundo/MiembroPropio.h"

class ListaGeometriasEscenario;
class Poligono2D;
class RejillaColision;

constexpr int32_t TAM_NOMBRE_ESCENA = 32;
constexpr int32_t TAM_FICHERO_ESCENA = 256;
// Zones a polygon's zone set can hold.
constexpr int32_t MAX_ZONAS_POLIGONO = 128;

// How the collision grids are made (over the scene bounds; null when that fails) and freed.
struct FuncionesRejillaColision {
    RejillaColision* (*crea)(float minX, float minY, float maxX, float maxY) = nullptr;
    void (*libera)(RejillaColision* rejilla) = nullptr;
};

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

// The limit on the angle between two wall edges of one chain (binary angle, 30 degrees).
extern uint32_t g_AnguloLimitePared;

class GeometriaEscenario {
public:
    GeometriaEscenario();
    ~GeometriaEscenario();
    GeometriaEscenario(const GeometriaEscenario&) = delete;
    GeometriaEscenario& operator=(const GeometriaEscenario&) = delete;

    static void PonFuncionesRejillaColision(const FuncionesRejillaColision& funciones);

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
    ZonaNombrada* BuscaZona(const char* nombre) const;
    int32_t BuscaIndiceZona(const char* nombre) const;
    // Enlarges the zone table by n free slots, keeping the names; 0, or 1 when it cannot.
    int32_t AmpliaZonas(uint32_t n);
    // Names the next free slot; 0, or 1 when there is none.
    int32_t AnadeZona(const char* nombre);
    // Sets the zone's bit on every polygon that the shape overlaps; 1 when the zone is not found
    // or lies beyond what a zone set holds.
    int32_t AnadeZonaEnForma(const char* nombre, const Poligono2D& forma);
    // Sets the zone's bit on every polygon; 1 as above.
    int32_t AnadeZonaEnTodo(const char* nombre);

    // The floor lookups through the polygon grid; null for a point outside the bounds (lower
    // bounds included, upper excluded).
    PoligonoMapa* GetPoligonoEnPunto(float x, float y) const;
    PoligonoMapa* GetPoligonoSueloEnPunto(float x, float y) const;
    PoligonoMapa* GetPoligonoBajoPunto(float x, float y, float z) const;
    PoligonoMapa* GetPoligonoEncima(float x, float y, float z) const;
    PoligonoMapa* GetPoligonoEnPuntoFiltro(float x, float y, FiltroPoligono filtro, const void* datos) const;
    bool IsDentroLimites(float x, float y) const { return minX <= x && x < maxX && minY <= y && y < maxY; }

    // Marks the wall feet of both arrays: edges of walkable dry polygons whose dry neighbour rises
    // more than 50 at both corners, and border edges when `bordes` asks for them; `golpeables`
    // makes the walls hittable.
    void MarcaTramosPared(bool bordes, bool golpeables);
    void MarcaTramosParedArray(PoligonoMapa* array, uint32_t cuenta, bool bordes, bool golpeables);
    // Numbers the wall chains: runs of wall feet that turn by less than the wall angle limit.
    void NumeraCadenasPared();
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
    MiembroPropio<RejillaColision> rejillaColision;
    MiembroPropio<RejillaColision> rejillaColision2;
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
    // Extends a wall chain from edge `tramo` backwards or forwards.
    void SigueCadenaPared(TramoPoligono* tramo, uint16_t cadena, bool adelante);

    std::unique_ptr<Punto2D[]> bloqueVertices_;
    std::unique_ptr<PoligonoMapa[]> bloquePoligonos_;
    std::unique_ptr<ZonaNombrada[]> bloqueZonas_;
    std::unique_ptr<TramoPoligono[]> bloqueTramos_;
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
