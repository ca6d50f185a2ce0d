// What the mission-type objects ask of the two aircraft escapes ("HUIDA_HIDROAVION",
// "AVIONETA_HIELO") beyond the effect object's own operations: the flying boat's configuration
// with its two tick counts, and the start mark both wait for. Those kinds implement it beside
// `ObjetoEfecto`; an effect object that does not is never started.
#pragma once

#include <cstdint>

class EfectoHuida {
public:
    // The flying boat: its backing and advancing ticks. 0, or non-zero on failure.
    virtual int32_t Inicia(int32_t ticksRetroceder, int32_t ticksAvanzar) = 0;
    // Sets the start mark: the sequence runs from the next tick.
    virtual void Arranca() = 0;

protected:
    ~EfectoHuida() = default;
};
