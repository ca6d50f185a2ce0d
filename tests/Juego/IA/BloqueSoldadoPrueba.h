// A behaviour's saved block in memory, for the soldier suites' save and load cases. With
// BRDL_SEMILLAS_ALES=<dir> the blocks a test names are written there as seeds of the fuzz target.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Juego/Bichos/Compor.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace prueba_ia {

inline void Semilla(const char* nombre, const std::vector<uint8_t>& bytes)
{
    const char* dir = std::getenv("BRDL_SEMILLAS_ALES");
    if (dir == nullptr) return;
    std::ofstream salida(std::string(dir) + "/" + nombre, std::ios::binary);
    salida.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The behaviour's block as it saves it.
inline std::vector<uint8_t> Bloque(Compor& c)
{
    FlujoEscrituraMemoria escritura(1024, 1024);
    EXPECT_EQ(c.Serializa(1, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

// The block loaded into the behaviour; what its load answers.
inline int32_t Carga(Compor& c, const std::vector<uint8_t>& bloque)
{
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
    return c.Serializa(0, &lectura);
}

}  // namespace prueba_ia
