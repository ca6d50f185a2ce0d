// The settings file that stands in for the registry key: "nombre=valor" lines, names compared
// without regard to case.
#pragma once

#include <string>
#include <vector>

#include "platform/Plataforma.h"

namespace plataforma {

// Where the settings file is looked for (see `LeeAjustes`).
std::string RutaAjustes();
// Parses the text of a settings file. Blank lines, lines starting with '#' or ';' and lines
// without '=' are skipped; blanks around names and values are dropped; a name given twice keeps
// its last value.
std::vector<Ajuste> AnalizaAjustes(const std::string& texto);
// Forgets the values given with `SobrescribeAjuste`.
void OlvidaSobrescrituras();

}  // namespace plataforma
