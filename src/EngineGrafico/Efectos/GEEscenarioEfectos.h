// What effects and lights ask of the 3D scenario they are placed in: objects made in one of its
// drawing layers or in its list of light objects, and deleted again. The scenario fills it; until
// a scenario exists an effect or light has none and makes nothing.
#pragma once

#include <cstdint>

class GEObjetoGrafico;

class GEEscenarioEfectos {
public:
    virtual ~GEEscenarioEfectos() = default;

    // A new initialised object in a drawing layer (0 or 1); null when none can be had.
    virtual GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) = 0;
    // Deletes an object made by CreaObjetoEnCapa.
    virtual void BorraObjeto(GEObjetoGrafico* objeto) = 0;
    // A new initialised object in the list of light objects; null when none can be had.
    virtual GEObjetoGrafico* CreaObjetoLuz() = 0;
    // Takes an object out of the light list and deletes it.
    virtual void QuitaDeCapa(GEObjetoGrafico* objeto) = 0;
};
