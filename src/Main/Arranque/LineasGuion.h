// The line reader of the developer runs' script files (the weapon handler's, the test fences'):
// each line loses its comment ("#" to the end) and splits into words; a blank line is skipped. The
// caller's `porLinea(clave, resto)` takes a line's first word and the rest, and answers nullptr
// when it takes the line or why it refuses it; the first refusal ends the reading with
// "line N: why" in `error`. On success `error` is cleared.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

template <typename PorLinea>
bool LeeLineasGuion(const std::string& texto, std::string& error, PorLinea&& porLinea)
{
    std::istringstream lineas(texto);
    std::string linea;
    for (int32_t numero = 1; std::getline(lineas, linea); ++numero) {
        if (const size_t almohadilla = linea.find('#'); almohadilla != std::string::npos) linea.resize(almohadilla);
        std::istringstream palabras(linea);
        std::string clave;
        if (!(palabras >> clave)) continue;
        std::vector<std::string> resto;
        for (std::string p; palabras >> p;) resto.push_back(p);
        if (const char* porque = porLinea(clave, resto); porque != nullptr) {
            error = "line " + std::to_string(numero) + ": " + porque;
            return false;
        }
    }
    error.clear();
    return true;
}
