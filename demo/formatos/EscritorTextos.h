// Writes string tables: one entry a line, the four-character identifier, a blank and the text
// (bytes in the data's code page, Windows-1252), lines ending with CR LF.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct TextoTabla {
    std::string identificador;  // exactly four ASCII characters
    std::string texto;  // at most 255 bytes, without '#', CR or LF
};

// False when an identifier or a text cannot be written as it is.
bool ConstruyeTablaTextos(const std::vector<TextoTabla>& textos, std::string& contenido, std::string* error = nullptr);
bool EscribeTablaTextos(const std::filesystem::path& ruta, const std::vector<TextoTabla>& textos,
                        std::string* error = nullptr);

}  // namespace demo
