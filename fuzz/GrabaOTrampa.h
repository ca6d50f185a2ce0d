// The bytes a save routine writes, for the targets that load a record and save it again: the
// routine is called as `graba(GRABA, &flujo)`, and a save that fails after a load that succeeded
// is a finding, so it stops the run.
#pragma once

#include <cstdint>
#include <vector>

#include "data/FlujoEscrituraMemoria.h"
#include "data/GrabaCarga.h"

template <class Rutina>
std::vector<uint8_t> GrabaOTrampa(Rutina&& graba)
{
    FlujoEscrituraMemoria escritura(256, 256);
    if (graba(GRABA, &escritura) != 0) __builtin_trap();
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return datos != nullptr ? std::vector<uint8_t>(datos, datos + n) : std::vector<uint8_t>();
}
