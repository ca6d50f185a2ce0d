// The spatial index of one scene: square cells of 64 units laid over the scene bounds, each
// listing the polygons whose outline may reach into it, so that the polygon under a point is
// looked for in one cell's list. A second layer of the same size lists the scenario's rub lines.
//
// A grid is either read ready-made from the sector file (cells sorted by polygon centre height,
// highest first) or computed from the polygons after loading (upper polygons first, then the
// main ones, each in array order). Lookups take the first match in cell order, so the order is
// part of their result.
#pragma once

#include <cstdint>
#include <memory>

#include "EngineGrafico/Animacion/GECuaternion.h"  // TruncaEntero
#include "base/CArrayDin.h"
#include "base/Vectores.h"

class LineaRoce;
class PoligonoMapa;

// A cell count that means "holds nothing".
constexpr uint16_t CELDA_SIN_NADA = 0xffff;

template <class T>
struct CeldaRejilla {
    // Neither "holds nothing" nor a capacity without its array.
    bool IsValida() const { return cuenta != CELDA_SIN_NADA && !(capacidad != 0 && elementos == nullptr); }

    T** elementos = nullptr;
    uint16_t cuenta = 0;
    uint16_t capacidad = 0;
};

// A predicate on polygons for the filtered lookup; `datos` is handed through.
using FiltroPoligono = bool (*)(const PoligonoMapa* poligono, const void* datos);

class RejillaPoligonos {
public:
    static constexpr int32_t TAM_CELDA = 64;
    static constexpr int32_t DESPLAZAMIENTO = 6;
    // The largest grid a scene may have (columns times rows): 512 x 512 cells, a square of 32768
    // units.
    static constexpr int64_t MAX_CELDAS = int64_t{1} << 18;
    // The most cell tests that entering a scene's polygons may take, per cell of the grid: an
    // average of 256 polygons reaching each cell, far beyond any map, so that a file whose boxes
    // all span the map is refused instead of keeping the load busy.
    static constexpr int64_t MAX_PRUEBAS_POR_CELDA = 256;

    RejillaPoligonos() = default;
    ~RejillaPoligonos() { Libera(); }
    RejillaPoligonos(const RejillaPoligonos&) = delete;
    RejillaPoligonos& operator=(const RejillaPoligonos&) = delete;

    // The grid size over the bounds: ((int)(max + 1 - min) >> 6) + 1 each way. False when the
    // bounds are not finite or give more than MAX_CELDAS cells.
    static bool CalculaTamano(float minX, float minY, float maxX, float maxY, int32_t& columnas, int32_t& filas);

    // A grid over the bounds with both layers empty and valid (each cell's array made on its
    // first entry, polygon cells growing by 4 and line cells by 1); 0, or 1 when the size is
    // refused or the cells cannot be allocated (the grid is then empty).
    int32_t Construye(float minX, float minY, float maxX, float maxY);
    // Sets the bounds and computed size and allocates both layers for the sector reader, which
    // fills the polygon cells itself: every polygon cell holds nothing, every line cell is empty
    // and valid. `bloqueLeido` (may be null) is the shared block the polygon cells point into; with a
    // block the cells do not own their arrays. 0, or 1 as Construye.
    int32_t PreparaDesdeFichero(float minX, float minY, float maxX, float maxY,
                                std::unique_ptr<PoligonoMapa*[]> bloqueLeido);
    // A polygon cell to be filled by the sector reader; null outside the grid.
    CeldaRejilla<PoligonoMapa>* GetCeldaPoligonos(int32_t columna, int32_t fila);

    void AnadePoligonos(PoligonoMapa* poligonos, uint32_t cuenta);
    // How many cells entering the polygon would test (its box's range clamped into the grid).
    int64_t GetCeldasAlcanzadas(const PoligonoMapa& poligono) const;
    // Enters the polygon into every cell of its box's range whose square it overlaps; a polygon
    // whose box lies wholly outside the grid is left out.
    void AnadePoligono(PoligonoMapa* poligono);
    // Enters a rub line, from a to b, into the line cells it reaches.
    void AnadeLinea(LineaRoce* linea, Punto2D a, Punto2D b);

    bool IsConstruida() const { return celdas != nullptr; }
    // The cell of a point, not clamped.
    void GetCelda(float x, float y, int32_t& columna, int32_t& fila) const;
    // The cell of the point clamped into the bounds.
    void GetCeldaAcotada(float x, float y, int32_t& columna, int32_t& fila) const;
    float GetXCelda(int32_t columna) const { return float(columna * TAM_CELDA) + minX; }
    float GetYCelda(int32_t fila) const { return float(fila * TAM_CELDA) + minY; }
    static constexpr float GetTamCelda() { return float(TAM_CELDA); }
    // A cell's polygons and their count; null and 0 for an invalid cell or one outside the grid.
    PoligonoMapa** GetPoligonosCelda(int32_t columna, int32_t fila, int32_t& cuenta) const;
    LineaRoce** GetLineasCelda(int32_t columna, int32_t fila, int32_t& cuenta) const;

    // Point lookups: the point is clamped into the bounds first, then its cell is searched in order.
    // The first polygon that contains (x, y).
    PoligonoMapa* GetPoligonoEnPunto(float x, float y) const;
    PoligonoMapa* GetPoligonoEnPuntoFiltro(float x, float y, FiltroPoligono filtro, const void* datos) const;
    // The first containing polygon that is not an upper one.
    PoligonoMapa* GetPoligonoSueloEnPunto(float x, float y) const;
    // The floor under (x, y, z): the containing polygon whose surface is the highest one not more
    // than 0.1 above z; the search stops once a surface within 0.1 of z is found.
    PoligonoMapa* GetPoligonoBajoPunto(float x, float y, float z) const;
    // The containing polygon whose surface is the lowest one strictly above z.
    PoligonoMapa* GetPoligonoEncima(float x, float y, float z) const;

    // Appends once each the polygons of every cell that the square [x - h, x + h] x [y - h, y + h]
    // (clamped into the bounds) touches. It advances the polygon stamp of the given polygon's
    // scene first and stamps what it appends; the list grows by 4.
    void BuscaPoligonosEnCuadrado(float x, float y, float h, PoligonoMapa* poligono,
                                  CArrayDin<PoligonoMapa*>& lista) const;
    // Appends the rub lines of the line cells the same square touches, repeats included.
    void BuscaLineasEnCuadrado(float x, float y, float h, CArrayDin<LineaRoce*>& lista) const;

    // Sorts every valid polygon cell by polygon centre height, highest first; equal heights keep
    // their order.
    void OrdenaCeldas();
    void Libera();

    // Polygon layer: its size as allocated or as stored in the sector file.
    int32_t columnas = 0;
    int32_t filas = 0;
    uint8_t leida = 0;
    uint8_t celdasPropias = 1;
    int32_t columnasLineas = 0;
    int32_t filasLineas = 0;
    uint8_t lineasLeidas = 0;
    uint8_t lineasPropias = 1;
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    // Size computed from the bounds.
    int32_t numColumnas = 0;
    int32_t numFilas = 0;

private:
    int32_t PreparaCapas(float minX, float minY, float maxX, float maxY);
    // The cells of the polygon's box range clamped into the grid; false when it lies outside.
    bool RangoPoligono(const PoligonoMapa& poligono, int32_t& c0, int32_t& f0, int32_t& c1, int32_t& f1) const;
    // Clamps the point into the bounds and gives its cell when that is valid.
    const CeldaRejilla<PoligonoMapa>* CeldaDePunto(float& x, float& y) const;

    std::unique_ptr<CeldaRejilla<PoligonoMapa>[]> celdas;
    std::unique_ptr<CeldaRejilla<LineaRoce>[]> celdasLineas;
    std::unique_ptr<PoligonoMapa*[]> bloque;
};

// Sorts a polygon list by centre height, highest first (stable).
void OrdenaPoligonosPorAltura(PoligonoMapa** lista, int32_t cuenta);
// Moves the upper polygons of a list to its front, keeping the order otherwise.
void OrdenaSuperpuestosPrimero(PoligonoMapa** lista, int32_t cuenta);
