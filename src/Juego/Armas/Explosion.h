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
