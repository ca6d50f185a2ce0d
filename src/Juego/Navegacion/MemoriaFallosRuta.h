// The last 50 route requests that found no route, so that the same hopeless request fails at
// once until something on the map changes (a door, a polygon's flags), which empties it.
#pragma once

#include <cstdint>

#include "Juego/Comun/FlagsMovimiento.h"

class PoligonoMapa;

struct FalloRuta {
    PoligonoMapa* poligonoInicio = nullptr;
    int32_t piezaInicio = -1;
    PoligonoMapa* poligonoDestino = nullptr;
    int32_t piezaDestino = -1;
    int32_t clase = 0;
    uint32_t capacidades = 0;
    FlagsMovimiento flags;
};

class MemoriaFallosRuta {
public:
    static constexpr int32_t MAX_FALLOS = 50;

    // Writes the record over the oldest when full.
    void Anota(const FalloRuta& fallo);
    // Whether a remembered record equals the request: polygons and pieces, class, capabilities and
    // the first three words of the capability record.
    bool Contiene(const FalloRuta& peticion) const;
    void Vacia();
    int32_t GetNumFallos() const { return cuenta; }
    // The n-th most recent record (0 the last one); null when n is not below the count.
    const FalloRuta* GetFallo(int32_t n) const;

private:
    FalloRuta fallos[MAX_FALLOS];
    int32_t escritura = 0;
    int32_t antiguo = 0;
    int32_t cuenta = 0;
};
