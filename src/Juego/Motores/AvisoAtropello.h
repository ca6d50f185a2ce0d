// The run-over warning zones of a vehicle's motor: one quadrilateral ahead of the vehicle and one
// behind it, in the vehicle's own frame, each with two escape edges given by vertex indices. While
// the vehicle moves, the world's contact pass places the zone on the side it moves towards and
// sends every bicho standing inside it a point on the nearest escape edge to run to. The motor
// makes it in its `Configura` and owns it.
#pragma once

#include <cstdint>

#include "base/ArrayPuntos.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;

// Two vertex indices (0 to 3) of a zone.
struct AristaEscape {
    int32_t a = 0;
    int32_t b = 0;
};

class AvisoAtropello {
public:
    static constexpr uint32_t NUM_ESQUINAS = 4;
    static constexpr uint32_t NUM_ARISTAS = 2;

    AvisoAtropello() = default;
    virtual ~AvisoAtropello();
    AvisoAtropello(const AvisoAtropello&) = delete;
    AvisoAtropello& operator=(const AvisoAtropello&) = delete;

    // Reads both zones and both pairs of escape edges from a motor's definition: 0 when all four
    // keys are present and well formed (four corners, two edges of indices 0 to 3), else 1 with
    // nothing kept.
    int32_t Lee(const NodoDatos* definicion);
    // Places the front or rear zone at a world position and heading (the local y axis is
    // mirrored); answers the number of corners placed.
    int32_t SituaZonaDelante(const Punto2D* posicion, uint32_t rumbo);
    int32_t SituaZonaDetras(const Punto2D* posicion, uint32_t rumbo);
    // The point a bicho in the placed front or rear zone runs to: on the nearer escape edge, never
    // in its first or last tenth; its height from the floor when the straight way there is free.
    void PuntoEscapeDelante(const Bicho* amenazado, Vector3D* salida) const;
    void PuntoEscapeDetras(const Bicho* amenazado, Vector3D* salida) const;
    // Frees the four zones; no longer configured.
    void Libera();
    // 0, or 1 (everything freed) when a field fails or the loaded zones are not four corners each.
    virtual int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    const ArrayPuntos& GetZonaDelante() const { return zonaDelante; }
    const ArrayPuntos& GetZonaDetras() const { return zonaDetras; }
    const ArrayPuntos& GetZonaDelanteMundo() const { return zonaDelanteMundo; }
    const ArrayPuntos& GetZonaDetrasMundo() const { return zonaDetrasMundo; }
    const AristaEscape* GetAristasEscapeDelante() const { return aristasEscapeDelante; }
    const AristaEscape* GetAristasEscapeDetras() const { return aristasEscapeDetras; }

private:
    ArrayPuntos zonaDelante;
    ArrayPuntos zonaDetras;
    ArrayPuntos zonaDelanteMundo;
    ArrayPuntos zonaDetrasMundo;
    AristaEscape aristasEscapeDelante[NUM_ARISTAS];
    AristaEscape aristasEscapeDetras[NUM_ARISTAS];
    uint8_t configurado = 0;
};

// The escape point on the nearer of two edges of a placed zone (see `PuntoEscapeDelante`).
void CalculaPuntoEscape(const ArrayPuntos& zona, const AristaEscape* aristas, const Bicho* amenazado, Vector3D* salida);
