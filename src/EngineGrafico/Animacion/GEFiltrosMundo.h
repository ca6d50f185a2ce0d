// What a model's palettes need of the running mission's world: its three palette colour
// filters (first, second and third shade of the scenarios). The world registers itself while a
// mission runs; with none registered, palettes get no filtered levels.
#pragma once

#include <cstdint>

class GEFiltrosMundo {
public:
    virtual ~GEFiltrosMundo() = default;
    // Changes an RGB triple in place through filter 0, 1 or 2 at the given intensity.
    virtual void Aplica(int32_t filtro, int32_t& r, int32_t& g, int32_t& b, float intensidad) const = 0;
};

void PonFiltrosMundo(const GEFiltrosMundo* filtros);
const GEFiltrosMundo* GetFiltrosMundo();
