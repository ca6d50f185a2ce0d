// Loads data files by name through the file system, in the tagged text form or, when the file
// begins with "BSMB", the binary form; and keeps track of the loaded files so that a binary
// node can find the file it belongs to. Every file from `Carga` or `CargaDeTexto` is given back
// with `LiberaFichero`.
#pragma once

#include "data/FicheroDatos.h"

#include <cstdint>
#include <memory>
#include <vector>

class LexicoDatos;
class TablaMacros;
struct ErrorDatos;
struct LimitesLectura;

class GestorFicherosDatos {
public:
    void Inicializa();
    // Marks the manager uninitialised; loaded files are not deleted.
    void Termina();

    // The loaded file, or null when it is missing or does not parse.
    FicheroDatos* Carga(const char* nombre, TablaMacros* macros);
    // A text held in memory, always the tagged text form.
    FicheroDatos* CargaDeTexto(const char* texto, TablaMacros* macros);
    // The bytes of a file held in memory, in either form (the caller keeps the bytes).
    FicheroDatos* CargaDeBytes(const char* bytes, size_t tamano, TablaMacros* macros);
    void LiberaFichero(FicheroDatos* fichero);
    // The loaded file whose binary node table holds the node, or null.
    FicheroDatos* BuscaFicheroDeNodo(const NodoDatos* nodo);

    bool IsInicializado() const { return inicializado; }
    size_t GetNumFicheros() const { return ficheros.size(); }

    // The parser: one value at the lexer's position (a block, a list, a word or string, or a
    // macro call), made in the store of the lexer's limits; null when none results. The caller
    // checks the error record too.
    static NodoDatos* LeeValor(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros);
    // Parses a whole text as one value within the limits of an enclosing parse (difficulty
    // lists of macro arguments), into that parse's store; null on failure.
    static NodoDatos* LeeTextoConLimites(const char* texto, TablaMacros* macros, LimitesLectura& limites);

private:
    static NodoDatos* ExpandeMacro(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros);
    FicheroDatos* Registra(std::unique_ptr<FicheroDatos> fichero);

    bool inicializado = false;
    // Every loaded file in load order. The format's own manager kept only five, so a sixth
    // binary file could not answer; here every file is found.
    std::vector<std::unique_ptr<FicheroDatos>> ficheros;
    FicheroDatos* ultimo = nullptr;  // the last file found for a node
};

// The one manager, created early in start-up.
extern GestorFicherosDatos* g_GestorFicherosDatos;

// The whole file through the file system, with a NUL after its last byte; null when it is
// missing or cannot be read whole. `tamano` receives the byte count (without the NUL).
std::unique_ptr<char[]> LeeFicheroEntero(const char* nombre, size_t* tamano = nullptr);
