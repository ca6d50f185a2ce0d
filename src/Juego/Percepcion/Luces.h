// Lights of the world: lamps, lanterns and searchlights that a behaviour creates through the world
// (`Mundo::CreaLuz`), points and switches. Each casts on the ground an elliptic footprint derived
// from its position, its aim point and its radius, with a 40-unit soft rim around it; at night a
// character is seen from afar only inside such a footprint. A light keeps the characters and
// dummies it lit in the current tick, and gives the direction and length of their shadows. While
// it is on in a scenario and was made with a 3D light, it shows that light in the scenario's
// graphics.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class Dummy;
class FlujoGrabaCarga;
class GEEscenario3D;
class GELuz;
class ReferenciaObjetivo;

// The width of the soft rim around a lit footprint.
constexpr float BORDE_CONO_LUZ = 40.0f;
// The largest shadow elongation; also the light's own one for a point level with it or above.
constexpr float ELONGACION_SOMBRA_MAXIMA = 2.0f;
// Points of an outline of a footprint (every 18 degrees).
constexpr int32_t PUNTOS_CONTORNO_LUZ = 20;

// An elliptic footprint on the ground whose major axis points along the light's heading.
struct ConoLuz {
    float a = 0.0f;  // semi-major axis
    float b = 0.0f;  // semi-minor axis
    float c = 0.0f;  // half the distance between the foci
    float centroX = 0.0f;
    float centroY = 0.0f;

    // The footprint of a light of radius `radio` tilted by `factor` (0 aimed straight down, 4
    // aimed level) along `rumbo`: it starts `radio` before the aim point.
    void Calcula(float radio, float factor, uint32_t rumbo, const Vector3D& mira);
    // The ellipse with the same centre and foci as `interior`, its major semi-axis `extra` longer.
    void Amplia(const ConoLuz& interior, float extra);
    // The sum of the distances from a point to the two foci (x and y only).
    float SumaFocal(const Vector3D& punto, uint32_t rumbo) const;
    // The same for a point already given relative to the centre.
    float SumaFocalRelativa(float dx, float dy, uint32_t rumbo) const;
    bool ContienePunto(const Vector3D& punto, uint32_t rumbo) const;
};

class Luz {
public:
    Luz();
    ~Luz();
    Luz(const Luz&) = delete;
    Luz& operator=(const Luz&) = delete;

    // Releases a 3D light it still has, clears every field and keeps the name (at most 31
    // characters) and whether it shows a 3D light. Without a name it stays not initialised.
    void Inicializa(bool conLuz3D, const char* nombre);
    // Places the light in a scenario. In another scenario than its own its 3D light is deleted
    // and, while the light is on, made again in the new one.
    void SetPosicion(int32_t escenario, const Vector3D& posicion, const Vector3D& mira, float radio);
    void SetPos(const Vector3D& posicion);
    void SetDireccion(const Vector3D& mira);
    void SetRadio(float radio);
    // Switches it; a light made with a 3D light gets it now when it has none yet, on or off.
    void Enciende(bool encendida);
    // Deletes its 3D light from its scenario's graphics.
    void LiberaLuz3D();

    // Whether the light, switched on, lights the point: not above the light, and inside the lit
    // footprint.
    bool IsPuntoIluminado(const Vector3D& punto);
    // Whether the point lies inside the footprint and its rim (the light switched on, the point
    // not above it): the lights the world asks for a shadow.
    bool IsPuntoAlcanzado(const Vector3D& punto);
    // 0 or less inside the lit footprint, 0 to 1 across the rim, above 1 outside.
    float FraccionBorde(const Vector3D& punto);
    // The shadow the light gives a point: direction (degrees) and elongation. With `mezcla` (the
    // point is not lit by this light) it blends into the scenario's own shadow across the rim.
    void CalculaSombra(const Vector3D& punto, float& anguloGrados, float& elongacion, bool mezcla);

    bool IsBichoIluminado(const Bicho* bicho);
    bool IsDummyIluminado(const Dummy* dummy);
    // For a character, whether it is lit; for an object point, whether its dummy is; false for
    // an empty reference.
    bool IsObjetivoIluminado(const ReferenciaObjetivo& objetivo);
    // False when the list refuses it (an iterator is attached).
    bool AnadeIluminado(Bicho* bicho);
    bool AnadeIluminado(Dummy* dummy);
    // Empties both lists; the world does it for every light at the start of each tick.
    void VaciaListas();

    // The outlines of the lit footprint and of the footprint with its rim, at the height of the
    // aim point, in world coordinates.
    void GetContornoInterior(Vector3D (&puntos)[PUNTOS_CONTORNO_LUZ]);
    void GetContornoExterior(Vector3D (&puntos)[PUNTOS_CONTORNO_LUZ]);

    // Its block of a saved game, field by field (0, or 1 on a failure). Loading goes into a light
    // made for the purpose.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // Whether it had a 3D light: on loading, one that had it and is on and made with one gets it
    // again. 1 when the stream fails.
    int32_t SerializaLuz3D(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsInicializada() const { return inicializada; }
    bool IsEncendida() const { return encendida; }
    int32_t GetEscenario() const { return numEscenario; }
    const char* GetNombre() const { return nombre; }
    bool IsConLuz3D() const { return tieneLuz3D; }
    bool IsLuz3DHecha() const { return luz3D != nullptr; }
    float GetRadio() const { return radio; }
    const Vector3D& GetPosicion() const { return posicion; }
    const Vector3D& GetPuntoMira() const { return puntoMira; }
    uint32_t GetRumbo();
    const ConoLuz& GetConoInterior();
    const ConoLuz& GetConoExterior();
    float GetDesplazamientoCentro();
    CLista<Bicho*>& GetBichosIluminados() { return bichosIluminados; }
    CLista<Dummy*>& GetDummiesIluminados() { return dummiesIluminados; }

private:
    // Recomputes the heading and both footprints when a change made them stale.
    void ActualizaGeometria();
    // Makes the 3D light in its scenario's graphics at position and aim; false when it cannot.
    bool CreaLuz3D();
    void Contorno(const ConoLuz& cono, Vector3D (&puntos)[PUNTOS_CONTORNO_LUZ]);

    bool inicializada = false;
    bool encendida = false;
    bool geometriaValida = false;
    int32_t numEscenario = -1;
    bool tieneLuz3D = false;
    float radio = 0.0f;
    float desplazamientoCentro = 0.0f;
    Vector3D posicion;
    Vector3D puntoMira;
    uint32_t rumbo = 0;
    ConoLuz conoInterior;
    ConoLuz conoExterior;
    char nombre[32] = {};
    GELuz* luz3D = nullptr;
    GEEscenario3D* graficoLuz3D = nullptr;  // the scenario graphics the 3D light was made in
    CLista<Bicho*> bichosIluminados;
    CLista<Dummy*> dummiesIluminados;
};
