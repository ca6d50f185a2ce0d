// Two steps of the world section whose parts are the map's walls: the walls that can be struck
// ("PAREDES_GOLPEABLES") and the parts of the map that lie out of play ("FUERA_DE_JUEGO").
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"

// `Mundo::LeeParedesGolpeables`: for each entry a hittable wall record is read and appended to the
// world's list, and a "ParedGolpeable" wall object is made on it (named after it) and appended to
// the world's walls. A missing section reads nothing; a missing entry, a refused entry or a list
// that cannot take it fails (1) and ends the reading. A wall object that cannot be built on its
// record is dropped, the record kept.
class LectorParedesGolpeables : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

// "FUERA_DE_JUEGO": each entry names a scenario ("ESC", at most 39 characters), a zone of its
// scene ("ZONA_SECTORES") and facade identifiers ("FACHADAS"). Every polygon of the scene in that
// zone gets the out-of-map flag through the world's record of polygon flag changes (nothing when
// the world has none, or when the scenario or the zone is not found), and the first facade
// description of each identifier loses its "read" bit. Always 0.
class LectorFueraDeJuego : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
