// A polygon flag change waiting for the next pass that applies them (a sector door that closes
// queues its change with its own data).
#pragma once

#include <cstdint>

class PoligonoMapa;

struct CambioSectorPendiente {
    PoligonoMapa* poligono = nullptr;
    void* datos = nullptr;
    uint32_t flagsPon = 0;
    uint32_t flagsQuita = 0;
};
