// Line reading and number parsing for the text files of input recording: recordings, rolling
// state files. Lines end in LF or CR LF; a line longer than the limit is cut and the rest of it
// skipped, so an over-long line never turns into extra lines.
#pragma once

#include <cstdint>
#include <string>

class Fichero;

class LectorLineas {
public:
    static constexpr size_t LIMITE = 511;  // characters kept of a line

    explicit LectorLineas(Fichero* fichero = nullptr) : fichero(fichero) {}
    void SetFichero(Fichero* f);
    Fichero* GetFichero() const { return fichero; }

    // The next line; false at the end of the file (nothing left to read).
    bool Lee(std::string& linea);
    // Makes the next `Lee` give this line again.
    void Devuelve(const std::string& linea);

private:
    bool LeeByte(char& c);

    Fichero* fichero = nullptr;
    char bloque[4096] = {};
    int32_t inicio = 0, fin = 0;
    bool hayDevuelta = false;
    std::string devuelta;
};

// Reads up to `maximo` integers separated by blanks from the text; the count read. Values beyond
// 32 bits are clamped.
int32_t LeeEnteros(const char* texto, int32_t* valores, int32_t maximo);

// The data path "OUTPUT\" + name for a name that came from a file (the options, a rolling state
// file): false when the name is empty, absolute, names a drive or climbs out with "..", so that
// such a name can never reach a file outside the output folder.
bool RutaEnSalida(const char* nombre, std::string& ruta);
// Closes and frees a stream opened for recording or playing, and empties the pointer. The stream
// is closed here, not through the file system, so that one still open at shutdown is released
// even after the file system has gone.
void CierraFlujo(Fichero*& fichero);
// The part of a path after its last backslash or slash.
std::string NombreDesnudo(const char* ruta);
