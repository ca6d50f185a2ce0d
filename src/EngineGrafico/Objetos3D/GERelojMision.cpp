#include "EngineGrafico/Objetos3D/GERelojMision.h"

namespace {
const GERelojMision* g_RelojMision = nullptr;
}  // namespace

void PonRelojMision(const GERelojMision* reloj) { g_RelojMision = reloj; }
const GERelojMision* GetRelojMision() { return g_RelojMision; }
uint32_t TickMision() { return g_RelojMision != nullptr ? g_RelojMision->GetTicks() : 0; }
