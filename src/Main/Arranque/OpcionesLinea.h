// The command line split into named options: each a dash, a name and a value ("-Warp M01 -NoDraw").
// Look-ups by name, ignoring case, answer the first occurrence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/CLista.h"

struct OpcionLinea {
    std::string nombre;  // upper case
    std::string valor;  // without leading and trailing blanks; may be empty
};

// A buffer that takes one word of an option's value.
struct BufferPalabra {
    char* buffer;
    size_t tamano;
};

class OpcionesLinea {
public:
    OpcionesLinea() = default;
    ~OpcionesLinea() { Libera(); }
    OpcionesLinea(const OpcionesLinea&) = delete;
    OpcionesLinea& operator=(const OpcionesLinea&) = delete;

    // Parses a command line (without the program's name), replacing what was held. Text before
    // the first dash is ignored; a value runs up to the next dash. Returns 0.
    int Lee(const char* lineaComandos);
    void Libera();

    // The first option of that name, ignoring case; null when absent.
    const OpcionLinea* Busca(const char* nombre) const;

    // Splits the option's value into blank-separated words, one per buffer in order: each taken
    // word is cut to the buffer's size - 1 and terminated; a null (or empty) buffer takes no word;
    // buffers left without a word are not touched. `cuenta` gets the number of words copied.
    // Returns 1 (cuenta 0) when the option is absent, else 0.
    int GetOpcion(const char* nombre, int32_t& cuenta, std::initializer_list<BufferPalabra> buffers) const;

    // How many options of that name, ignoring case.
    int32_t Cuenta(const char* nombre) const;
    int32_t GetNumOpciones() const { return opciones.GetCuenta(); }

private:
    void Anade(const std::string& nombre, const std::string& valor);

    mutable CLista<OpcionLinea*> opciones;
};

// Created early in start-up, kept to shutdown.
extern OpcionesLinea* g_OpcionesLinea;

// The process's own command line (the program's path first), as the entry point received it.
void FijaLineaComandosProceso(const char* linea);
// The program's own path: the process's command line up to the end of its first word (a quoted
// first word keeps its blanks). The result is cut to the buffer and terminated.
void GetRutaPrograma(char* buffer, size_t tamano);
