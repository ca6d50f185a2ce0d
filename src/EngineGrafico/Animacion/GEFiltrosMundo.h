// What a model's palettes need of the running mission's world: its three palette colour
// filters (first, second and third shade of the scenarios). The game registers its face once; it
// answers while a mission's world exists. With none registered, or no world, palettes get no
// filtered levels.
#pragma once

#include <cstdint>

class GEFiltrosMundo {
public:
    virtual ~GEFiltrosMundo() = default;
    // Changes an RGB triple in place through filter 0, 1 or 2 at the given intensity.
    virtual void Aplica(int32_t filtro, int32_t& r, int32_t& g, int32_t& b, float intensidad) const = 0;
    // Whether a mission's world exists now: only then do palettes get the filtered levels.
    virtual bool HayMundo() const { return true; }
};

void PonFiltrosMundo(const GEFiltrosMundo* filtros);
const GEFiltrosMundo* GetFiltrosMundo();
