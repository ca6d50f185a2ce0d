// What the vision-cone display asks of the visible floor area of a vision and of the vision
// itself. The area (a computation over the floor polygons around the eye) is made by the part of
// the game that computes it and handed over through `ServiciosConoVista::CreaArea`; while no such
// part is installed no area can be made, and the display then has none and draws nothing.
#pragma once

#include <cstdint>

class GeometriaEscenario;
class PoligonoMapa;
struct Vista;

// A piece holds at most this many vertices; the display copies them through a buffer of this size.
constexpr int32_t MAX_VERTICES_PIEZA_CONO = 64;

// Range bands of a piece.
constexpr int32_t BANDA_CONO_LEJOS = 0;
constexpr int32_t BANDA_CONO_MEDIA = 1;
constexpr int32_t BANDA_CONO_CERCA = 2;

// One flat piece of the visible area, lying on a floor polygon, as the display reads it.
struct PiezaConoVista {
    const float (*vertices)[3] = nullptr;  // x, y, z of each vertex
    int32_t numVertices = 0;
    int32_t banda = BANDA_CONO_LEJOS;
    const PoligonoMapa* poligono = nullptr;  // the floor polygon the piece lies on
};

// The visible area of one vision.
class AreaConoVista {
public:
    virtual ~AreaConoVista() = default;
    // Stops, then starts on the vision: 0, or 1 (and inactive) without a configured vision.
    virtual int32_t Inicia(Vista* vista) = 0;
    // Stops when active; the pieces are forgotten.
    virtual void Detiene() = 0;
    virtual bool IsActiva() const = 0;
    // Recomputes the pieces when the vision changed; whether they may be drawn this tick.
    virtual bool Calcula() = 0;
    // The scene record of the eye's floor polygon; null when there is none.
    virtual const GeometriaEscenario* GetEscenaOjo() const = 0;
    virtual int32_t GetNumPiezas() const = 0;
    // Piece i; an empty piece outside 0 .. GetNumPiezas() - 1.
    virtual PiezaConoVista GetPieza(int32_t i) const = 0;
};

// What the display needs of the vision part of the game. Every operation has a neutral default.
class ServiciosConoVista {
public:
    virtual ~ServiciosConoVista() = default;
    // A new area object, deleted by its taker; null when none can be made.
    virtual AreaConoVista* CreaArea() { return nullptr; }
    // Sets the vision's recompute byte, so that the next area computed on it starts afresh.
    virtual void MarcaRecalculo(Vista* vista) { (void)vista; }
};

// Installs the services (null: the neutral set).
void PonServiciosConoVista(ServiciosConoVista* servicios);
ServiciosConoVista& GetServiciosConoVista();
