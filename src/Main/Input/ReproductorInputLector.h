// Line reading and number parsing for the text files of input recording: recordings, rolling
// state files. Lines are read as the file streams read them (`Fichero::LeeLinea`): they end at LF,
// CR LF or a lone CR, and a line longer than the limit comes in pieces, the rest of it being the
// next line.
#pragma once

#include <cstdint>
#include <string>

class Fichero;

class LectorLineas {
public:
    static constexpr int32_t LIMITE = 511;  // characters of a line read at once

    explicit LectorLineas(Fichero* fichero = nullptr) : fichero(fichero) {}
    void SetFichero(Fichero* f);
    Fichero* GetFichero() const { return fichero; }

    // The next line, or the next piece of a long one; false at the end of the file (nothing left
    // to read).
    bool Lee(std::string& linea);
    // Makes the next `Lee` give this line again.
    void Devuelve(const std::string& linea);

private:
    Fichero* fichero = nullptr;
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
