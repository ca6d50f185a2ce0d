// The flag object whose presence in the world turns on the enemies' sightings pass of the tick.
// A mission's world section reader makes it with the sightings; a saved game makes it again on
// load, since it is not stored.
#pragma once

#include <cstdint>

class PasoAvistamientos {
public:
    void Inicializa() { activo = 1; }

    uint8_t activo = 0;
};
