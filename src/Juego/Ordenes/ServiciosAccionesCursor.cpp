#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
ServiciosAccionesCursor s_ninguno;
ServiciosAccionesCursor* s_servicios = &s_ninguno;
}  // namespace

ServiciosAccionesCursor& GetServiciosAccionesCursor() { return *s_servicios; }

void PonServiciosAccionesCursor(ServiciosAccionesCursor* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_ninguno;
}
