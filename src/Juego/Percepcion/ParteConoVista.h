// The polygon part of a drawn vision-cone piece: a flat filled polygon lying on the floor in the
// colour of the piece's range band. Its point buffers go with it, as its base's do.
#pragma once

#include "EngineGrafico/Efectos/GEPartesPlanas.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"

class ParteConoVista : public GEPartePoligono {
public:
    // What the renderer is told to draw the piece as.
    static constexpr uint32_t MODO = 5;
};
