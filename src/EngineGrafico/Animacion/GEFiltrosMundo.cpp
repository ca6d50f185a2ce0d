#include "EngineGrafico/Animacion/GEFiltrosMundo.h"

#include "base/RegistroCaras.h"

namespace {
const GEFiltrosMundo* g_filtros = nullptr;
bool Lleno() { return g_filtros != nullptr; }
const AltaGrupoCara alta{"GEFiltrosMundo", "the palette colour filters of the scenarios", "the world", &Lleno};
}  // namespace

void PonFiltrosMundo(const GEFiltrosMundo* filtros) { g_filtros = filtros; }
const GEFiltrosMundo* GetFiltrosMundo() { return g_filtros; }
