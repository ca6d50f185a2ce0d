// Small helpers of the map-geometry tests: data nodes from text, and saving an object into
// memory and loading it back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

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
    FlujoEscrituraMemoria escritura(64, 64);
    EXPECT_EQ(objeto.GrabaCarga(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

// Loads the bytes into the object: its answer, and whether every byte was read.
template <class T>
int32_t Carga(T& objeto, const std::vector<uint8_t>& bytes, bool* todoLeido = nullptr)
{
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const int32_t r = objeto.GrabaCarga(CARGA, &lectura);
    if (todoLeido != nullptr) *todoLeido = lectura.GetRestantes() == 0;
    return r;
}

}  // namespace prueba_mapa
