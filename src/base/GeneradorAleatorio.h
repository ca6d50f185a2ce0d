// The small deterministic random generator. Every component that needs random numbers owns
// one, seeded from a name, so that all machines of a network game draw the same numbers.
#pragma once

#include <cstdint>

class GeneradorAleatorio {
public:
    static constexpr int32_t MAXIMO = 0x7FFF;

    GeneradorAleatorio() = default;
    ~GeneradorAleatorio() { Libera(); }

    // Seeds from a text (null or empty keeps the start value). Returns 0.
    int Siembra(const char* nombre);
    // The next number, 0 to 32767.
    int32_t Siguiente();
    int32_t GetMaximo() const { return MAXIMO; }
    void Libera() { sembrado = false; }
    void Vacio() {}

    bool IsSembrado() const { return sembrado; }
    uint32_t GetEstado() const { return estado; }
    // Takes back a state that `GetEstado` gave (a saved game): seeded from then on.
    void Restaura(uint32_t nuevoEstado)
    {
        estado = nuevoEstado;
        sembrado = true;
    }

private:
    bool sembrado = false;
    uint32_t estado = 0;
};
