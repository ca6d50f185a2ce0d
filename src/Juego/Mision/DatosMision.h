// The small per-mission services the rest of the game asks for while a mission runs: the footstep
// sounds by ground kind, and the animated marker pictures drawn over characters (selection,
// surprise, sleeping, dazed and the numbers 1 to 20). The mission owns one `DatosMision`, made
// with each mission load and saved-game load and released with the mission; the footstep tables
// live for the whole run.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Vectores.h"

class GEConjuntoLibrerias;
class GEImagen;
class PoligonoMapa;

// ---- Footsteps ---------------------------------------------------------------------------------

// One row of a footstep table: the ground kind (a polygon's graphic terrain) and its four sounds.
struct FilaPasos {
    int32_t tipoSuelo;
    uint32_t codigos[4];
};
constexpr int32_t NUM_FILAS_PASOS = 16;

// Table A (selector 0) or B (any other selector); both hold the same rows.
const FilaPasos* GetTablaPasos(int32_t selector);
// Seeds the footstep generator with "SONIDO_PASOS" and preloads every code of both tables.
void PrecargaPasos();
// One footstep at the point: a sound drawn from the generator (its two lowest bits) among the
// four of the polygon's ground kind, in the scenario of the polygon's geometry, with the value
// passed on. Nothing without a polygon, or for a ground kind no row has.
void ReproducePaso(const Vector3D& posicion, const PoligonoMapa* poligono, int32_t selector, float valor);
// The footstep generator's state, which a saved game keeps so that the loaded game's steps draw
// the sounds the saved game's would have drawn; `RestauraAleatorioPasos` takes back what
// `GetEstadoAleatorioPasos` gave.
uint32_t GetEstadoAleatorioPasos();
void RestauraAleatorioPasos(uint32_t estado);

// ---- Markers -----------------------------------------------------------------------------------

struct FilaMarcador {
    std::vector<GEImagen*> imagenes;  // a frame missing from the libraries is null
    int32_t numFrames = 0;
    int32_t ticksPorFrame = 0;
    int32_t contador = 0;
    int32_t frame = 0;
    int32_t modo = 0;  // the drawing mode of the marker
};

class DatosMision {
public:
    static constexpr int32_t NUM_MARCADORES = 27;

    DatosMision() = default;
    ~DatosMision() { Libera(); }
    DatosMision(const DatosMision&) = delete;
    DatosMision& operator=(const DatosMision&) = delete;

    // The 27 rows with their frames looked up by name in the libraries (null: every frame
    // missing), counters at 0; configured afterwards. 0.
    int32_t PreparaMarcadores(const GEConjuntoLibrerias* librerias);
    // Once per frame: every row moves one tick on, and one frame on each time its counter
    // reaches its ticks per frame.
    void Actualiza();
    // The row's current frame (null when missing or for a row outside 0..26) and its mode.
    GEImagen* GetGraficoMarcador(int32_t fila) const;
    int32_t GetModoMarcador(int32_t fila) const;
    // Frees every row when configured; not configured afterwards.
    void Libera();

    bool IsConfigurado() const { return configurado != 0; }
    const FilaMarcador& GetFila(int32_t fila) const { return filas[fila]; }

private:
    uint8_t configurado = 0;
    FilaMarcador filas[NUM_MARCADORES];
};
