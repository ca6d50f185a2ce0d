#pragma once
// For a test: a row of a class registry (one whose class a later part of the game builds, say)
// filled with a class of the test's own for as long as the object lives.
#include <gtest/gtest.h>

#include "Juego/Registros/RegistroClases.h"

namespace prueba_bichos {

// A row of a class registry filled with another class for as long as this lives; the row keeps
// its name.
template <class Base>
class FilaSustituta {
public:
    FilaSustituta(EntradaRegistro<Base>* f, EntradaRegistro<Base> nueva) : fila(f)
    {
        EXPECT_NE(fila, nullptr);
        if (fila == nullptr) return;
        antes = *fila;
        nueva.nombre = fila->nombre;
        *fila = nueva;
    }
    ~FilaSustituta()
    {
        if (fila != nullptr) *fila = antes;
    }
    FilaSustituta(const FilaSustituta&) = delete;
    FilaSustituta& operator=(const FilaSustituta&) = delete;

private:
    EntradaRegistro<Base>* fila;
    EntradaRegistro<Base> antes{};
};

}  // namespace prueba_bichos
