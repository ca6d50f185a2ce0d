// Macros of the tagged data format: a text template in "DATA\\MACROS\\<name>.MAC" whose header
// declares parameters (with optional default texts) and whose body, after the first "---", is
// copied with "$name" replaced by the arguments of a call and "$$name ... $$" sections kept
// or dropped by whether the call gives that argument ("$$!name" the other way round).
#pragma once

#include "data/BufferTexto.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Names of macros and parameters are compared without regard to ASCII case.
bool IgualSinCasoAscii(const std::string& a, const std::string& b);

class LexicoDatos;
class TablaMacros;
struct ErrorDatos;

// One call written in a data file: MACRO name, arguments (name and text), ENDMACRO.
class LlamadaMacro {
public:
    struct Argumento {
        std::string nombre;
        BufferTexto texto;
    };

    // Reads the call at the lexer's position; failures go to the error record.
    int32_t Lee(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros);

    const std::string& GetNombre() const { return nombre; }
    // The argument of that name (without regard to case), or null.
    const Argumento* BuscaArgumento(const std::string& nombreArgumento) const;
    const std::vector<Argumento>& GetArgumentos() const { return argumentos; }

private:
    // An argument's name is a value token; its text is taken straight from the characters.
    bool LeeArgumento(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros);

    std::string nombre;
    std::vector<Argumento> argumentos;
    bool leida = false;
};

class Macro {
public:
    struct Parametro {
        std::string nombre;
        std::optional<std::string> porDefecto;
    };

    // Loads "DATA\\MACROS\\<nombre>.MAC"; 0 on success, 1 when the file is missing, has no
    // "---", or the name is not one plain file name.
    int32_t Carga(const char* nombre);
    // Reads a macro from a text held in memory (the file's contents).
    int32_t CargaDeTexto(const char* nombre, const char* texto);
    // Writes the body with the call's arguments into the output; 0 on success, 1 when the
    // body uses an undeclared parameter or one with neither argument nor default.
    int32_t Expande(const LlamadaMacro& llamada, BufferTexto& salida, size_t limite = SIZE_MAX) const;

    const std::string& GetNombre() const { return nombre; }
    const std::vector<Parametro>& GetParametros() const { return parametros; }
    bool IsCargada() const { return cargada; }

private:
    const Parametro* BuscaParametro(const std::string& nombreParametro) const;

    std::string cuerpo;
    std::string nombre;
    std::vector<Parametro> parametros;
    bool cargada = false;
};
