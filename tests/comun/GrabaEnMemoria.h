// Saving an object into memory and loading it back, for the tests of one-routine saves: the
// routine is called as `graba(GRABA, &flujo)` to save and `graba(CARGA, &flujo)` to load.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

// The bytes the save writes; a save that fails is a test failure. The stream grows in steps of
// 64 KB: a whole world's save (some 300 KB of the demo's) is copied a few times as it grows, where
// small steps would copy it thousands of times on every checksum of a tick.
template <class Rutina>
std::vector<uint8_t> GrabaEnMemoria(Rutina&& graba)
{
    FlujoEscrituraMemoria escritura(4096, 65536);
    EXPECT_EQ(graba(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

// Loads the bytes: the routine's answer, and whether every byte was read.
template <class Rutina>
int32_t CargaDeMemoria(Rutina&& carga, const std::vector<uint8_t>& bytes, bool* todoLeido = nullptr)
{
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const int32_t r = carga(CARGA, &lectura);
    if (todoLeido != nullptr) {
        *todoLeido = lectura.GetRestantes() == 0;
    }
    return r;
}

// A memory stream whose writes fail once `limite` bytes were taken: a save that runs out of room
// part-way.
class FlujoQueFalla : public FlujoEscrituraMemoria {
public:
    explicit FlujoQueFalla(uint32_t limite) : FlujoEscrituraMemoria(256, 256), resto(limite) {}
    uint32_t Escribe(const void* origen, uint32_t n) override
    {
        if (n > resto) {
            resto = 0;
            return 0;
        }
        resto -= n;
        return FlujoEscrituraMemoria::Escribe(origen, n);
    }

private:
    uint32_t resto;
};
