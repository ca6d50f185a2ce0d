#pragma once

#include <cstdint>

class PoligonoMapa;

// The world's record of polygon flag changes (`CambiosSectores`), which are saved with the game:
// what the world's own readers and the map's parts ask of it. Made with the world's load; while
// a world has none, no change is made.
class CaraCambiosSectores {
public:
    virtual ~CaraCambiosSectores() = default;
    virtual void PonFlagsSector(PoligonoMapa* poligono, uint32_t flags) = 0;
    virtual void QuitaFlagsSector(PoligonoMapa* poligono, uint32_t flags) = 0;
    // A polygon changed other than through its flags.
    virtual void NotificaCambio(PoligonoMapa*) {}
};
