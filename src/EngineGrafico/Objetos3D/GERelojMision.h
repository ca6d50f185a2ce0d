// What the graphics engine needs of the running mission: its tick counter (ticks since the
// mission started), with which the mesh parts stamp the pictures of their caches. The mission
// registers itself while it runs; with none registered the tick is 0.
#pragma once

#include <cstdint>

class GERelojMision {
public:
    virtual ~GERelojMision() = default;
    virtual uint32_t GetTicks() const = 0;
};

void PonRelojMision(const GERelojMision* reloj);
const GERelojMision* GetRelojMision();
// The running mission's tick, or 0 outside a mission.
uint32_t TickMision();
