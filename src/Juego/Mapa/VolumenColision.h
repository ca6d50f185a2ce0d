// The physical body of a thing of the world: a vertical prism standing on the thing's position,
// whose footprint is a circle (`Cilindro`), a polygon (`Poligono`) or a single point (`Punto`),
// with a height. A volume holds no position: every test is given the position (x, y, z of the
// base) and the heading (a binary angle) of each volume it handles. Only the polygon footprint
// turns with the heading.
//
// Volumes are made by class name ("Cilindro", "Punto", "Poligono") through
// `RegistroVolumenesColision`, unconfigured, and configured by `Lee` or a setter. What a volume
// is, for its tests and its save block, is its kind; the class only decides the kind its reader
// gives. A polygon footprint is stored with negative signed area (clockwise with y up); the
// outline placed at a position and heading is a cache rebuilt only when they change.
#pragma once

#include <cstdint>
#include <memory>

#include "base/ArrayPuntos.h"
#include "base/Poligono2D.h"
#include "base/Vectores.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

class FlujoGrabaCarga;
class NodoDatos;

enum TipoVolumen : int32_t {
    VOLUMEN_NINGUNO = 0,  // the plain base: answers false to every test
    VOLUMEN_CILINDRO = 1,
    VOLUMEN_POLIGONO = 2,
    VOLUMEN_PUNTO = 3,
};

// Vertex flags of a polygon footprint.
constexpr int32_t VERTICE_SIN_DESLIZAR_HORARIO = 1;  // no sliding past the vertex clockwise
constexpr int32_t VERTICE_SIN_DESLIZAR_ANTIHORARIO = 2;  // nor anticlockwise

// Cached radii not computed yet, and a cached position that matches no real one.
constexpr float RADIO_NO_CALCULADO = -1.0f;
constexpr float POSICION_CACHE_VACIA = 1e8f;

class VolumenColision {
public:
    VolumenColision() = default;
    virtual ~VolumenColision() = default;
    VolumenColision(const VolumenColision&) = delete;
    VolumenColision& operator=(const VolumenColision&) = delete;

    // Releases, then reads the node: "ALTURA" (required) and the kind's own keys. 0, or 1 with the
    // volume left unconfigured.
    virtual int32_t Lee(const NodoDatos* nodo);
    // Clears the configured flag and drops the vertex flags; the outline stays.
    virtual void Libera();
    // The bounding radius: the circle's radius, the polygon's farthest outline point (computed
    // once, then cached), 0 for the other kinds.
    virtual float GetRadio();
    virtual float GetRadioCuadrado();
    // One routine for both directions (1 saves, 0 loads); 0 on success. A load that fails leaves
    // the volume unconfigured.
    virtual int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo);

    // ---- Setters: each releases the volume first and leaves it configured ----------------------
    int32_t SetCilindro(float nuevaAltura, float nuevoRadio);
    // Copies the points as they are (their order is not changed); non-zero, and unconfigured,
    // when the outline cannot be allocated (or n is 0).
    int32_t SetPoligono(float nuevaAltura, uint32_t n, const Punto2D* puntos);
    // The same from an array; 1 without change when it is empty.
    int32_t SetPoligonoDesdeArray(float nuevaAltura, const ArrayPuntos& puntos);
    int32_t SetPunto(float nuevaAltura);
    int32_t Configura(int32_t nuevoTipo, float nuevaAltura);
    // Reads "ALTURA" and sets the given kind; 1 when the key is missing.
    int32_t LeeConTipo(const NodoDatos* nodo, int32_t nuevoTipo);
    // Replaces outline point i and recomputes the cached radii; 1 for an index past the outline.
    int32_t SetVertice(uint32_t i, Punto2D punto);

    // Whether a mover may slide past vertex i of the outline clockwise (anticlockwise): i below
    // the vertex count and the vertex not flagged. Without vertex flags every vertex allows it.
    bool IsDeslizableHorario(uint32_t i) const;
    bool IsDeslizableAntihorario(uint32_t i) const;

    // The outline placed at the position and heading, with its edge equations; rebuilt only when
    // the position, the heading or the outline changed. Valid until the next call with another
    // position or heading.
    const Poligono2D& GetPoligonoMundo(const Vector3D& posicion, int32_t angulo);
    // Rebuilds the placed outline at the cached position and heading (after a load).
    void RecalculaPoligonoMundo();

    bool IsConfigurado() const { return configurado != 0; }
    int32_t GetTipo() const { return tipo; }
    float GetAltura() const { return altura; }
    const ArrayPuntos& GetContornoLocal() const { return contorno; }
    const int32_t* GetFlagsVertices() const { return flagsVertices.get(); }

    // ---- Fields -----------------------------------------------------------------------------
    uint8_t configurado = 0;
    int32_t tipo = VOLUMEN_NINGUNO;
    float altura = 0.0f;
    float radio = 0.0f;  // circular footprint
    // Polygon footprint: the outline relative to the position at heading 0, the flags of its
    // vertices (null when none), the placed outline and the key it was placed for.
    ArrayPuntos contorno;
    std::unique_ptr<int32_t[]> flagsVertices;
    Poligono2D poligonoMundo;
    Vector3D posicionCache{POSICION_CACHE_VACIA, POSICION_CACHE_VACIA, POSICION_CACHE_VACIA};
    int32_t anguloCache = 0;
    int32_t obsoleto = 1;  // non-zero forces a rebuild of the placed outline
    float radioEnvolvente = RADIO_NO_CALCULADO;
    float radioEnvolventeCuadrado = RADIO_NO_CALCULADO;

protected:
    int32_t LeeCilindro(const NodoDatos* nodo);
    int32_t LeePoligono(const NodoDatos* nodo);

private:
    void CalculaRadios();
    int32_t GrabaCargaPoligono(int32_t guardando, FlujoGrabaCarga* flujo);
};

class Cilindro : public VolumenColision {
public:
    int32_t Lee(const NodoDatos* nodo) override { return LeeCilindro(nodo); }
};

class Punto : public VolumenColision {
public:
    int32_t Lee(const NodoDatos* nodo) override { return LeeConTipo(nodo, VOLUMEN_PUNTO); }
};

class Poligono : public VolumenColision {
public:
    int32_t Lee(const NodoDatos* nodo) override { return LeePoligono(nodo); }
};

// Count and points as 32-bit values, the form of the saved outlines; unlike the shared routine it
// also moves an empty outline (a count of 0). On load the array must be empty, and the count must
// fit in what the stream still holds before it is allocated. 0 on success.
int32_t GrabaCargaContorno(int32_t guardando, ArrayPuntos* contorno, FlujoGrabaCarga* flujo);
