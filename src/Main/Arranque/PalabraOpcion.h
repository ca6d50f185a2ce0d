// The one word a command-line option gives, for the options that name a file or a mission.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class OpcionesLinea;

// True when the option gives exactly one word of at most `maximo` characters, which goes to
// `palabra`. A longer word is refused rather than cut, since a cut name could name another file.
bool PalabraUnica(const OpcionesLinea* opciones, const char* nombre, std::string& palabra, size_t maximo);

// The parts of an option's word separated by commas (a list of names or points), empty ones left
// out.
std::vector<std::string> PartesPorComas(const std::string& palabra);
