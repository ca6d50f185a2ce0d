// Scenario data files ("FDES") for the demo data set, test fixtures and fuzzing seeds: the view
// blocks with their embedded graphic library and the scene variants. The writer writes exactly
// what the description holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct BloqueFDES {
    uint32_t imagen = 0;  // index in the embedded library
    uint32_t valores[3] = {0, 0, 0};
    int32_t x = 0, y = 0;
};

struct EntradaFDES {
    std::string nombre;  // at most 32 characters
    // Per view: elements out, elements in, mask pieces off, mask pieces on.
    std::vector<std::array<std::vector<uint32_t>, 4>> vistas;
};

struct FicheroFDES {
    std::string version = "0100";
    uint32_t numVistas = 0;
    std::vector<uint8_t> libreria;  // a graphic library (ConstruyeGRL)
    std::vector<BloqueFDES> bloques;
    std::vector<std::vector<uint32_t>> listas;  // per view, the elements shown
    std::vector<EntradaFDES> entradas;
    std::vector<uint32_t> activas;
    std::vector<std::vector<uint32_t>> apagadas;  // per view, pieces off by default
};

std::vector<uint8_t> EscribeFDES(const FicheroFDES& fichero);

}  // namespace demo
