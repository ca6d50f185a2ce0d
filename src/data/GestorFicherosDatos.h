// Loads data files by name through the file system, in the tagged text form or, when the file
// begins with "BSMB", the binary form; and keeps track of the loaded files so that a binary
// node can find the file it belongs to. Every file from `Carga` or `CargaDeTexto` is given back
// with `LiberaFichero`.
#pragma once

#include "data/FicheroDatos.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LexicoDatos;
class TablaMacros;
struct ErrorDatos;
struct LimitesLectura;

// Why the last load failed: the file was missing (or could not be read whole), its binary form was
// malformed, or its text did not parse (the parser's message and the line and column, from 1,
// where it stopped).
struct ErrorCargaDatos {
    enum Motivo : int32_t { NINGUNO = 0, FALTA = 1, BINARIO = 2, TEXTO = 3 };
    Motivo motivo = NINGUNO;
    std::string fichero;  // the name given to `Carga`; empty for a text or bytes held in memory
    std::string mensaje;
    int32_t linea = 0, columna = 0;

    // "NAME:LINE:COLUMN: message", as the log shows it.
    std::string Describe() const;
};

class GestorFicherosDatos {
public:
    void Inicializa();
    // Marks the manager uninitialised; loaded files are not deleted.
    void Termina();

    // The loaded file, or null when it is missing or does not parse; `GetUltimoError` then says
    // why, and a file that exists but is refused is also reported on the log.
    FicheroDatos* Carga(const char* nombre, TablaMacros* macros);
    // A text held in memory, always the tagged text form.
    FicheroDatos* CargaDeTexto(const char* texto, TablaMacros* macros);
    // The bytes of a file held in memory, in either form (the caller keeps the bytes).
    FicheroDatos* CargaDeBytes(const char* bytes, size_t tamano, TablaMacros* macros);
    void LiberaFichero(FicheroDatos* fichero);
    // The loaded file whose binary node table holds the node, or null.
    FicheroDatos* BuscaFicheroDeNodo(const NodoDatos* nodo);

    bool IsInicializado() const { return inicializado; }
    // Why the last load failed (NINGUNO after one that succeeded).
    const ErrorCargaDatos& GetUltimoError() const { return ultimoError; }
    size_t GetNumFicheros() const { return ficheros.size(); }

    // The parser: one value at the lexer's position (a block, a list, a word or string, or a
    // macro call); null when none results. The caller checks the error record too.
    static std::unique_ptr<NodoDatos> LeeValor(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros);
    // Parses a whole text as one value within the limits of an enclosing parse (difficulty
    // lists of macro arguments); null on failure.
    static std::unique_ptr<NodoDatos> LeeTextoConLimites(const char* texto, TablaMacros* macros,
                                                         LimitesLectura& limites);

private:
    static std::unique_ptr<NodoDatos> ExpandeMacro(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros);
    FicheroDatos* Registra(std::unique_ptr<FicheroDatos> fichero);

    bool inicializado = false;
    // Every loaded file in load order, however many: a binary node always finds its file.
    std::vector<std::unique_ptr<FicheroDatos>> ficheros;
    FicheroDatos* ultimo = nullptr;  // the last file found for a node
    ErrorCargaDatos ultimoError;
};

// The one manager, created early in start-up.
extern GestorFicherosDatos* g_GestorFicherosDatos;

// The whole file through the file system, with a NUL after its last byte; null when it is
// missing or cannot be read whole. `tamano` receives the byte count (without the NUL).
std::unique_ptr<char[]> LeeFicheroEntero(const char* nombre, size_t* tamano = nullptr);
