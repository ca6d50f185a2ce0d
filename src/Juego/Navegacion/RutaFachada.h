// A route across climbable facades: the facade where it starts, the start and end points, and one
// step per further facade (the facade to move onto, the side, the crossing point and the point on
// the new facade). The facade route search fills its facades; straightening fills the points.
#pragma once

#include <cstdint>
#include <vector>

class DescripcionFachada;

struct PasoFachada {
    DescripcionFachada* fachada = nullptr;
    uint8_t lado = 0;
    float cruce[3] = {};
    float puntoNueva[3] = {};
};

struct RutaFachada {
    // No facades or steps, no scenario, configured. 0.
    int32_t Reinicia()
    {
        *this = RutaFachada();
        configurada = 1;
        return 0;
    }
    int32_t GetNumPasos() const { return int32_t(pasos.size()); }

    uint8_t configurada = 0;
    int32_t escenario = -1;
    DescripcionFachada* fachadaInicio = nullptr;
    float inicio[3] = {};
    float fin[3] = {};
    std::vector<PasoFachada> pasos;
};
