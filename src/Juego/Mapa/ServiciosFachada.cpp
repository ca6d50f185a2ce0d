#include "Juego/Mapa/ServiciosFachada.h"

#include "Juego/Bichos/Bicho.h"

namespace {

ServiciosFachada s_vacios;
ServiciosFachada* s_servicios = &s_vacios;

}  // namespace

int32_t ServiciosFachada::GetTipoCompor(const Bicho* b) { return b != nullptr ? b->tipoCompor : -1; }

ServiciosFachada& GetServiciosFachada() { return *s_servicios; }

void SetServiciosFachada(ServiciosFachada* servicios) { s_servicios = servicios != nullptr ? servicios : &s_vacios; }
