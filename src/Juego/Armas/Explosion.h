// An explosion: a sphere that grows tick by tick from an initial to a maximum radius and lives a
// fixed number of ticks. The world creates one from a kind of the kind table (`GetDatosExplosion`),
// keeps it in its explosion list, grows it once per tick and applies it to what stands in its
// scenario; each creature is struck once per explosion (the hit list), but its motor is given the
// sphere as a contact every tick the sphere reaches it.
//
// Life: constructed unconfigured -> `Inicia` (configured, 0 ticks) -> `Actualiza` every tick ->
// deleted by the world on the tick its count reaches its duration.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class PoligonoMapa;

// One row of the kind table.
struct DatosExplosion {
    int32_t tipo;  // equal to the row
    float radioInicial;
    float radioMaximo;
    float semialtura;  // vertical reach
    float crecimiento;  // radius added per tick
    int32_t duracion;  // ticks
    int32_t potencia;  // 0 minor, 1 medium, 2 major
};

constexpr int32_t NUM_TIPOS_EXPLOSION = 9;
constexpr int32_t EXPLOSION_GRANADA = 4;

// The row of a kind; the caller keeps the kind within 0 to 8 (any other kind reads row 8, the
// all-zero one).
const DatosExplosion& GetDatosExplosion(int32_t tipo);

// The sphere block that the world hands to creatures, motors, detectors and wall lines.
struct ParteExplosion {
    float radio = 0.0f;
    float semialtura = 0.0f;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    PoligonoMapa* poligono = nullptr;  // under the centre; its scenario is the explosion's
    Bicho* autor = nullptr;  // who caused it, may be null
    int32_t tipo = 0;
};

class Explosion {
public:
    // Empty and unconfigured, with room for 8 struck creatures.
    Explosion();
    virtual ~Explosion() = default;
    Explosion(const Explosion&) = delete;
    Explosion& operator=(const Explosion&) = delete;

    // Stores everything, ticks 0, configured; 0.
    int32_t Inicia(const float centro[3], PoligonoMapa* poligono, float radio, float radioMaximo, float semialtura,
                   float crecimiento, int32_t duracion, int32_t tipo, Bicho* autor);
    // One tick: while the count is below the duration, the count rises by 1 and the radius grows
    // by the growth up to the maximum; otherwise nothing changes.
    void Actualiza();
    bool IsTerminada() const { return ticks == duracion; }

    // Saves (non-zero) or loads (0) the explosion: the configured byte, then the sphere, the
    // growth fields and the hit list. 0, or 1 on failure: a truncated block, a polygon or creature
    // that cannot be resolved, a kind outside the table, or a count the bytes left cannot hold. A failed load leaves the
    // explosion unconfigured with an empty hit list.
    virtual int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    // The hit list.
    bool IsGolpeado(const Bicho* bicho) const;
    void AnadeGolpeado(Bicho* bicho);
    const std::vector<Bicho*>& GetGolpeados() const { return golpeados; }
    // A bicho the world deletes leaves the hit list, and stops being the author, so that no
    // pointer to it outlives it (a save would read its name, a new bicho at the same address
    // would count as struck).
    void OlvidaBicho(const Bicho* bicho);

    bool IsConfigurada() const { return configurada != 0; }
    const ParteExplosion& GetParte() const { return parte; }
    float GetRadioMaximo() const { return radioMaximo; }
    float GetCrecimiento() const { return crecimiento; }
    int32_t GetDuracion() const { return duracion; }
    int32_t GetTicks() const { return ticks; }

private:
    int32_t Carga(FlujoGrabaCarga* flujo);

    std::vector<Bicho*> golpeados;
    uint8_t configurada = 0;
    ParteExplosion parte;
    float radioMaximo = 0.0f;
    float crecimiento = 0.0f;
    int32_t duracion = 0;
    int32_t ticks = 0;
};

// ---- The graphics of a blast ----
// What a blast shows depends on a graphics kind chosen by whoever caused it (grenades 3, detectors
// 2) and on the floor under it: flash and debris on solid ground, a splash on water, a scorch mark,
// smoke and, for incendiary kinds, a ring of fires. Only pictures and effect objects are made; the
// damage is the explosion's.

// One row of the graphics table.
struct DatosEfectoExplosion {
    int32_t tipo;  // equal to the row
    int32_t restos;  // debris pieces thrown on solid ground
    int32_t bocanadas;  // smoke puffs, 0 for none
    uint8_t quemadura;  // a scorch mark on the ground
    uint8_t fuegos;  // the ring of fires
};

constexpr int32_t NUM_TIPOS_EFECTO_EXPLOSION = 11;
constexpr int32_t EFECTO_EXPLOSION_DETECTOR = 2;
constexpr int32_t EFECTO_EXPLOSION_GRANADA = 3;

// The row of a graphics kind; a kind outside 0 to 10 reads row 0.
const DatosEfectoExplosion& GetDatosEfectoExplosion(int32_t tipo);

// One fire of the ring: its offset from the centre, the ticks it feeds its flames, and the flame
// parameter of its "FUEGO" object.
struct FuegoExplosion {
    float dx, dy;
    int32_t duracion;
    int32_t parametro;
};
constexpr int32_t NUM_FUEGOS_EXPLOSION = 11;
extern const FuegoExplosion FUEGOS_EXPLOSION[NUM_FUEGOS_EXPLOSION];

// A one-shot picture of a blast: an impact (a flash sequence of 25 frames with debris pieces
// thrown around) or a plain sequence, raised some units over the centre.
struct PiezaEfectoExplosion {
    bool impacto = false;
    const char* nombre = nullptr;  // the flash sequence of an impact, or the sequence
    int32_t restos = 0;  // impact: pieces of the debris family `RESTOS_EXPLOSION`
    uint8_t aditivo = 0;  // impact: the flash is added to the picture
    float radio = 0.0f;  // sequence: its depth-sorting radius
    uint32_t modo = 0;  // sequence: its drawing mode
    float alzado = 0.0f;
};

// What a blast of a graphics kind shows on a floor of a terrain kind and graphic terrain kind.
struct PlanEfectoExplosion {
    PiezaEfectoExplosion piezas[2];
    int32_t numPiezas = 0;
    bool quemadura = false;
    int32_t bocanadas = 0;
    bool fuegos = false;
};

constexpr const char* RESTOS_EXPLOSION = "CscAsfalto";
constexpr int32_t FRAMES_FOGONAZO_EXPLOSION = 25;
constexpr const char* MARCA_EXPLOSION = "GrndDark72";
constexpr int32_t VIDA_MARCA_EXPLOSION = 500;

// Empty for a kind outside the table.
PlanEfectoExplosion PlanificaEfectoExplosion(int32_t tipo, uint8_t terreno, uint8_t terrenoGrafico);

// The graphics of a blast at a point of the running world, by the polygon's terrain: its pictures
// go to the world's one-shot graphic effects, the mark to the ground marks of the scenario's view,
// the smoke and fires to the world's effect objects. A picture that cannot be made is left out; a
// kind outside the table, or no polygon, shows nothing.
void CreaEfectoExplosion(const Vector3D& centro, PoligonoMapa* poligono, int32_t tipo);
