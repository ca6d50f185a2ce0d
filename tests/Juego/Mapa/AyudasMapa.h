// Small helpers of the map-geometry tests: data nodes from text, and saving an object into
// memory and loading it back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/FicheroDatos.h"
#include "comun/GrabaEnMemoria.h"

namespace prueba_mapa {

struct Datos {
    FicheroDatosTexto fichero;
    explicit Datos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

// The bytes an object's one-routine save writes.
template <class T>
std::vector<uint8_t> Graba(T& objeto)
{
    return GrabaEnMemoria(
        [&](int32_t direccion, FlujoGrabaCarga* flujo) { return objeto.GrabaCarga(direccion, flujo); });
}

// Loads the bytes into the object: its answer, and whether every byte was read.
template <class T>
int32_t Carga(T& objeto, const std::vector<uint8_t>& bytes, bool* todoLeido = nullptr)
{
    return CargaDeMemoria(
        [&](int32_t direccion, FlujoGrabaCarga* flujo) { return objeto.GrabaCarga(direccion, flujo); }, bytes,
        todoLeido);
}

}  // namespace prueba_mapa
