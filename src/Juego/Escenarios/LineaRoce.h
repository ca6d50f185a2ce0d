// A rubbing line of a scenario ("LINEAS_DE_ROCE"): a straight segment that characters rub along
// (a handrail, a narrow ledge) and the turn it permits. The scenario reader makes one per entry,
// stores its two end points, lets it work out its segment geometry and enters it in the polygon
// grid of the scenario's scene.
//
// Saved as a presence byte and, when present, one 108-byte block in the order of the fields
// below (the presence byte is followed by three zero bytes inside the block).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class FlujoGrabaCarga;

class LineaRoce {
public:
    enum : int32_t { GIRO_AMBOS = 0, GIRO_HORARIO = 1, GIRO_ANTIHORARIO = 2 };
    static constexpr uint32_t TAM_BLOQUE = 108;
    static constexpr uint32_t TAM_TEXTO_GIRO = 20;  // "GIRO_PERMITIDO": 19 characters at most

    LineaRoce() = default;
    // A line between the two points, worked out for the scenario and the turn.
    LineaRoce(const Vector3D& p0, const Vector3D& p1, int32_t giro, int32_t escenario);
    virtual ~LineaRoce() = default;
    LineaRoce(const LineaRoce&) = default;
    LineaRoce& operator=(const LineaRoce&) = default;

    // Saves (1) or loads (0) the line: a presence byte, then, when it is not 0, the block. A load
    // sets the scenario to -1 before anything is read. 0, or 1 when the stream falls short.
    virtual int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // With `pos0` and `pos1` stored: the scenario to -1, then the difference, the ground copies,
    // the normal (-dy, dx), the ground difference, the box, the turn and at last the scenario.
    void Precalcula(int32_t escenario, int32_t giro);

    // The turn of a "GIRO_PERMITIDO" text: "CLOCK" 1, "ANTICLOCK" 2 (letter case counts), any
    // other text 0.
    static int32_t GetGiroDeTexto(const char* texto);

    uint8_t presente = 1;
    int32_t giroPermitido = GIRO_AMBOS;
    Vector3D pos0, pos1;
    // Left to the movement code; the precomputation does not touch it.
    Vector3D auxiliar;
    Vector3D delta;
    Punto2D a, b;
    Punto2D normal;
    Punto2D deltaSuelo;
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    int32_t escenario = -1;
};
