// Data paths of the game ("DATA\\STR\\GLOBAL.STR") on a case-sensitive file system.
#pragma once

#include <string>

namespace plataforma {

// Whether a name matches a Win32-style pattern: '*' any run of characters, '?' one character,
// letters without regard to case. As on Windows, a pattern ending in ".*" also matches the name
// without an extension ("*.*" matches everything).
bool CoincidePatron(const std::string& nombre, const std::string& patron);

// Names compared as Windows compares them: ASCII letters without regard to case.
bool MismoNombreFichero(const std::string& a, const std::string& b);

}  // namespace plataforma
