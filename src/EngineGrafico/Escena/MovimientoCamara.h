// The glide of a viewer's camera toward the rotation, tilt, zoom and centre that the automatic
// camera zone around the followed character prescribes. Each viewer owns one; every frame in
// which it follows a character it hands over the character's place and the view's current values
// and applies the eased values that come back.
#pragma once

#include <cstdint>

#include "EngineGrafico/Escena/SuavizadoCamara.h"

struct GETransformacion;
class FlujoGrabaCarga;
class PoligonoMapa;

// One automatic camera zone of a scenario: kind 1 keeps chasing the character.
struct ZonaCamaraMovimiento {
    int32_t zona = -1;
    int32_t tipo = 0;
    float giro = 0.0f;  // degrees
    float inclinacion = 0.0f;  // degrees
    float zoom = 1.0f;
    float posicion[3] = {};
};

// What the glide reads of the world; the world fills it.
class MundoMovimientoCamara {
public:
    virtual ~MundoMovimientoCamara() = default;
    // The index of the polygon's scene geometry in the world's array of geometries (-1 unknown).
    virtual int32_t GetIndiceGeometria(const PoligonoMapa* poligono) const = 0;
    virtual int32_t GetNumGeometrias() const = 0;
    virtual int32_t GetNumEscenarios() const = 0;
    // The first of the scenario's automatic camera zones that contains the polygon.
    virtual bool BuscaZona(int32_t escenario, const PoligonoMapa* poligono, ZonaCamaraMovimiento* zona) const = 0;
};

class MovimientoCamara {
public:
    MovimientoCamara() = default;

    void Inicializa();
    // Retargets from the zone of the followed character at (x, y, z) on `poligono`, then advances
    // one step from the view's current angles (degrees), zoom and centre.
    void SigueObjetivo(const MundoMovimientoCamara* mundo, float x, float y, float z, PoligonoMapa* poligono,
                       float giro, float inclinacion, float zoom, const float centro[2],
                       const GETransformacion& transformacion);
    // One step without retargeting; the glide ends when the three values are finished.
    void Actualiza(float giro, float inclinacion, float zoom, const float centro[2],
                   const GETransformacion& transformacion);
    // The field routine of the floor polygon reference, which the game owns (polygons are saved
    // by their indices in the world); 0 on success, as every field routine.
    using GrabaCargaPoligonoCamara = int32_t (*)(int32_t direccion, PoligonoMapa** campo, FlujoGrabaCarga* flujo);
    // The saved form: 12 bytes (two flags, two bytes of padding, the scenario and the zone), the
    // floor polygon reference (through `poligono`), the three eased values and the eased centre.
    // Non-zero on failure; a failed load changes nothing.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, GrabaCargaPoligonoCamara poligono);

    uint8_t Inicializado = 0;
    uint8_t Activo = 0;
    int32_t NumEscenario = 0;
    int32_t Zona = -1;
    PoligonoMapa* Objetivo = nullptr;
    ValorSuavizado Giro;
    ValorSuavizado Inclinacion;
    ValorSuavizado Zoom;
    PosicionSuavizada Posicion;

private:
    void Paso(float giro, float inclinacion, float zoom, const float centro[2], const GETransformacion& t);
};
