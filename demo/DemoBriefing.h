// What the demo's briefing writers share.
#pragma once

#include <cstdint>

namespace demo {

// Whether a timeline the demo writes reads back through the briefing player with its count of
// commands; says which does not on the error output.
bool CompruebaLineaTiempo(const char* texto, const char* nombre, int32_t comandos);

}  // namespace demo
