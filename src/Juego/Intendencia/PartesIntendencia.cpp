#include "Juego/Intendencia/PartesIntendencia.h"

namespace {

PartesIntendencia g_partesVacias;
PartesIntendencia* g_partes = nullptr;

}  // namespace

void PonPartesIntendencia(PartesIntendencia* partes) { g_partes = partes; }

PartesIntendencia& GetPartesIntendencia() { return g_partes ? *g_partes : g_partesVacias; }
