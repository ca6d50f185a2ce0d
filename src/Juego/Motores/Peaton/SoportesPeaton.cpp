#include "Juego/Motores/Peaton/SoportesPeaton.h"

namespace {

ServiciosSoportePeaton s_sinSoportes;
ServiciosSoportePeaton* s_servicios = nullptr;

}  // namespace

ServiciosSoportePeaton& GetServiciosSoportePeaton() { return s_servicios != nullptr ? *s_servicios : s_sinSoportes; }

void SetServiciosSoportePeaton(ServiciosSoportePeaton* servicios) { s_servicios = servicios; }
