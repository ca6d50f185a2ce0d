// The collision grid of one scene: the scene's bounds cut into square cells of 64 units, each
// listing the things that stand there. Every scene geometry holds two: the contact grid, which
// the movement engines empty and refill with the bichos of the world's "CHOC" list and which also
// keeps the scene's static solids and loose objects across ticks; and the presence grid, which
// the world empties and refills every tick with the bichos of its "VISI" list and the shown
// objects of its draw set.
//
// Entering and emptying allocate nothing once the grid has warmed up: list nodes come from a
// reserve that emptying rewinds, and only the cells used since the last emptying are visited.
// A point whose cell lies outside the grid is not entered. A static solid or a loose object is
// taken out of the cells it was entered into, wherever it stands when it is taken out.
#pragma once

#include <cstdint>
#include <memory>

#include "base/CArrayDin.h"
#include "base/Vectores.h"
#include "data/GEReservaLineal.h"
#include "Juego/Geometria/RejillasColisionEscena.h"

class CuerpoBicho;
class Dummy;

constexpr int32_t DESPLAZAMIENTO_CELDA_COLISION = 6;  // cells of 64 units

// A node of a cell's list of bichos or objects; a list is circular through its head.
template <class T>
struct NodoCeldaColision {
    NodoCeldaColision* siguiente = nullptr;
    T* elemento = nullptr;
};

struct CeldaColision {
    CeldaColision()
    {
        bichos.siguiente = &bichos;
        objetos.siguiente = &objetos;
    }
    CeldaColision(const CeldaColision&) = delete;
    CeldaColision& operator=(const CeldaColision&) = delete;

    bool IsVacia() const { return bichos.siguiente == &bichos && objetos.siguiente == &objetos; }

    uint8_t aliado = 0;  // a bicho of the player's side was entered since the last emptying
    NodoCeldaColision<CuerpoBicho> bichos;  // newest first
    NodoCeldaColision<Dummy> objetos;
    std::unique_ptr<CArrayDin<CuerpoBicho*>> solidos;  // static solids; made on the first entry
    std::unique_ptr<CArrayDin<CuerpoBicho*>> sueltos;  // loose objects
};

struct CoordCelda {
    int32_t columna = 0;
    int32_t fila = 0;
    bool operator==(const CoordCelda&) const = default;
};

class RejillaColision {
public:
    RejillaColision();
    ~RejillaColision() { Libera(); }
    RejillaColision(const RejillaColision&) = delete;
    RejillaColision& operator=(const RejillaColision&) = delete;

    // (Re)builds the grid over the bounds; cells are always 64 units whatever `tamCelda` says.
    // 0, or 1 when the used-cell list cannot be had or the bounds are not finite or would give
    // an unreasonable number of cells (the grid then has no cells).
    int32_t Inicializa(float minimoX, float minimoY, float maximoX, float maximoY, float tamCelda = 64.0f);
    // Frees the cells, their arrays and the used-cell list.
    void Libera();
    // Back to the empty state: no cells, counters 0, empty bounds.
    void Reinicia();
    // Empties the bicho and object lists and the ally marks of the used cells and rewinds the
    // node reserve; static solids and loose objects stay. 0, or 1 when the grid has no cells.
    int32_t Vacia();

    // The cell of a point, not clamped: outside the bounds it lies outside the grid.
    CoordCelda GetCelda(float x, float y) const;
    // The cell of the point clamped to the bounds: a cell of the grid whenever there are cells.
    CoordCelda GetCeldaAcotada(float x, float y) const;
    // The cell at (column, row); null outside the grid.
    CeldaColision* GetCeldaEn(int32_t columna, int32_t fila);
    const CeldaColision* GetCeldaEn(int32_t columna, int32_t fila) const;
    bool IsDentro(CoordCelda c) const
    {
        return c.columna >= 0 && c.columna < columnas && c.fila >= 0 && c.fila < filas;
    }
    // Whether the cell at (column, row) lists bichos this tick; false outside the grid. It reads
    // one byte a cell, not the cell, for the walks over many cells.
    bool HayBichosEn(int32_t columna, int32_t fila) const
    {
        return conBichos && IsDentro({columna, fila}) && conBichos[IndiceConBichos(columna, fila)] != 0;
    }
    // The first row from `fila` to `ultima` (both inside the grid) whose cell of the column lists
    // bichos; `ultima` + 1 when none does. The bytes of a column lie together.
    int32_t SiguienteFilaConBichos(int32_t columna, int32_t fila, int32_t ultima) const
    {
        if (!conBichos || columna < 0 || columna >= columnas) return ultima + 1;
        const uint8_t* c = &conBichos[IndiceConBichos(columna, 0)];
        while (fila <= ultima && c[fila] == 0) ++fila;
        return fila;
    }

    // Enter a bicho or an object into the list of the cell of its position; the new count of
    // entries of that kind (unchanged when the point lies outside the grid or no node was left).
    int32_t AnadeBicho(CuerpoBicho* bicho);
    int32_t AnadeObjeto(Dummy* objeto, const Vector3D& posicion);
    // A static solid is entered into every cell its collision volume's bounding square covers;
    // nothing for a bicho without a volume.
    void AnadeSolido(CuerpoBicho* bicho);
    void QuitaSolido(CuerpoBicho* bicho);
    // A loose object is entered into the cell of its position; nothing without a volume.
    void AnadeSuelto(CuerpoBicho* bicho);
    void QuitaSuelto(CuerpoBicho* bicho);

    float GetMinimoX() const { return minimoX; }
    float GetMinimoY() const { return minimoY; }
    float GetMaximoX() const { return maximoX; }
    float GetMaximoY() const { return maximoY; }
    int32_t GetNumColumnas() const { return columnas; }
    int32_t GetNumFilas() const { return filas; }
    bool HayCeldas() const { return celdas != nullptr; }
    bool IsAliadoPresente() const { return aliadoPresente != 0; }
    int32_t GetNumBichos() const { return numBichos; }
    int32_t GetNumObjetos() const { return numObjetos; }
    int32_t GetNumSolidos() const { return numSolidos; }
    int32_t GetNumSueltos() const { return numSueltos; }
    int32_t GetNumCeldasUsadas() const { return numUsadas; }
    CoordCelda GetCeldaUsada(int32_t i) const { return usadas[i]; }

private:
    // Where a static solid or a loose object was entered: the range of cells, both ends included.
    struct Entrada {
        CuerpoBicho* bicho = nullptr;
        CoordCelda desde;
        CoordCelda hasta;
        uint8_t suelto = 0;
    };

    int32_t IndiceCelda(float coordenada, float minimo) const;
    size_t IndiceConBichos(int32_t columna, int32_t fila) const
    {
        return static_cast<size_t>(columna) * static_cast<size_t>(filas) + static_cast<size_t>(fila);
    }
    bool AnotaCeldaUsada(CoordCelda c);
    static bool AnadeAArray(std::unique_ptr<CArrayDin<CuerpoBicho*>>& array, CuerpoBicho* bicho);
    static int32_t QuitaDeArray(CArrayDin<CuerpoBicho*>* array, CuerpoBicho* bicho);
    // The entries of the bicho of one sort taken out of the registry and out of their cells;
    // answers how many occurrences left the cells.
    int32_t QuitaEntradas(CuerpoBicho* bicho, bool suelto);

    std::unique_ptr<CeldaColision[]> celdas;  // row after row
    std::unique_ptr<uint8_t[]> conBichos;  // per cell, column after column: 1 while it lists bichos
    float minimoX, minimoY, maximoX, maximoY;
    int32_t columnas = 0;
    int32_t filas = 0;
    uint8_t aliadoPresente = 0;
    GEReservaLineal reservaNodos;
    std::unique_ptr<CoordCelda[]> usadas;
    int32_t numUsadas = 0;
    int32_t capacidadUsadas = 0;
    int32_t numBichos = 0;
    int32_t numObjetos = 0;
    int32_t numSolidos = 0;
    int32_t numSueltos = 0;
    CArrayDin<Entrada> entradas;
};
