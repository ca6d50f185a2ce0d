// The picture of one spark running along an electrified cable: a short burst of the engine's spark
// particles at a point, thrown along a vector, shown through the part of the cable's spark slot.
// It stops throwing sparks once the cable hides it, and has finished when its last spark has died.
#pragma once

#include <cstdint>

#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GEPresetsParticulas.h"
#include "base/Vectores.h"

class ParteChispaCable : public GEParteParticulas {
public:
    // The strength of a cable's spark burst.
    static constexpr int32_t FUERZA_CHISPA = 10;

    ParteChispaCable() = default;
    ~ParteChispaCable() override { GEParteParticulas::Libera(); }
    ParteChispaCable(const ParteChispaCable&) = delete;
    ParteChispaCable& operator=(const ParteChispaCable&) = delete;

    // Makes the burst at the point, moving along the vector, and switches it on; 1 when it cannot
    // be made.
    int32_t CreaChispa(const Vector3D& punto, const Vector3D& vector);
    // One tick: a hidden spark throws no more sparks; those thrown move on and die.
    void Avanza();
    bool IsTerminada() const { return chispas.IsTerminado(); }
    const GEParticulasChispas& GetChispas() const { return chispas; }

private:
    GEParticulasChispas chispas;
};
