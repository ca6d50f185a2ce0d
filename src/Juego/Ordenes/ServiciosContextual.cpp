#include "Juego/Ordenes/ServiciosContextual.h"

namespace {
ServiciosContextual s_Ninguno;
ServiciosContextual* s_Servicios = &s_Ninguno;
}  // namespace

ServiciosContextual& GetServiciosContextual() { return *s_Servicios; }

void PonServiciosContextual(ServiciosContextual* servicios) { s_Servicios = servicios ? servicios : &s_Ninguno; }
