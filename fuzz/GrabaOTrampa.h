// Both ends of a round trip through a save routine, for the targets that load a record and save
// it again. The routine is called as `rutina(CARGA, &flujo)` to load and `rutina(GRABA, &flujo)` to
// save; a save that fails after a load that succeeded is a finding, so it stops the run.
#pragma once

#include <cstdint>
#include <vector>

#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

// The routine's answer to loading the bytes; `todo`, when given, tells whether it read them all.
template <class Rutina>
int32_t CargaDeBytes(Rutina&& carga, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, tamano);
    const int32_t r = carga(CARGA, &lectura);
    if (todo != nullptr) *todo = lectura.GetRestantes() == 0;
    return r;
}

template <class Rutina>
std::vector<uint8_t> GrabaOTrampa(Rutina&& graba)
{
    FlujoEscrituraMemoria escritura(256, 256);
    if (graba(GRABA, &escritura) != 0) __builtin_trap();
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return datos != nullptr ? std::vector<uint8_t>(datos, datos + n) : std::vector<uint8_t>();
}
