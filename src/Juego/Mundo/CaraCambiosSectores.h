#pragma once

#include <cstdint>

class PoligonoMapa;

// The world's record of polygon flag changes, which are saved with the game. Handed over by the
// part that builds the record; while none is given no change is made.
class CaraCambiosSectores {
public:
    virtual ~CaraCambiosSectores() = default;
    virtual void PonFlagsSector(PoligonoMapa* poligono, uint32_t flags) = 0;
    virtual void QuitaFlagsSector(PoligonoMapa* poligono, uint32_t flags) = 0;
};
