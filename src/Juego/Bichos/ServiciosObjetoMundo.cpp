#include "Juego/Bichos/ServiciosObjetoMundo.h"

namespace {
ServiciosObjetoMundo s_sinGraficos;
ServiciosObjetoMundo* s_servicios = nullptr;
}  // namespace

ServiciosObjetoMundo& GetServiciosObjetoMundo() { return s_servicios != nullptr ? *s_servicios : s_sinGraficos; }
void PonServiciosObjetoMundo(ServiciosObjetoMundo* servicios) { s_servicios = servicios; }
