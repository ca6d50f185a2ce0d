#include "EngineGrafico/Animacion/GEFiltrosMundo.h"

namespace {
const GEFiltrosMundo* g_filtros = nullptr;
}

void PonFiltrosMundo(const GEFiltrosMundo* filtros) { g_filtros = filtros; }
const GEFiltrosMundo* GetFiltrosMundo() { return g_filtros; }
