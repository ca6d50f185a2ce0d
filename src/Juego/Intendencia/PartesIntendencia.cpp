#include "Juego/Intendencia/PartesIntendencia.h"

namespace {

PartesIntendencia s_partesVacias;
PartesIntendencia* s_partes = nullptr;

}  // namespace

void PonPartesIntendencia(PartesIntendencia* partes) { s_partes = partes; }

PartesIntendencia& GetPartesIntendencia() { return s_partes ? *s_partes : s_partesVacias; }
