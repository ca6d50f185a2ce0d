#include "Juego/Bichos/ServiciosBicho.h"

#include "Juego/Registros/Registros.h"

namespace {

ServiciosBicho s_sinPartes;
ServiciosBicho* s_servicios = &s_sinPartes;

}  // namespace

ServiciosBicho& GetServiciosBicho() { return *s_servicios; }

void PonServiciosBicho(ServiciosBicho* servicios) { s_servicios = servicios != nullptr ? servicios : &s_sinPartes; }

Compor* ServiciosBicho::CreaCompor(const char* clase) { return RegistroCompor::CreaPorNombre(clase); }

VolumenColision* ServiciosBicho::CreaVolumenColision(const char* clase)
{
    return RegistroVolumenesColision::CreaPorNombre(clase);
}

FormaVolumen* ServiciosBicho::CreaFormaVolumen(const char* clase)
{
    return RegistroFormasVolumen::CreaPorNombre(clase);
}

Vista* ServiciosBicho::CreaVista(const char* clase) { return RegistroVista::CreaPorNombre(clase); }

Oido* ServiciosBicho::CreaOido(const char* clase) { return RegistroOido::CreaPorNombre(clase); }

Olfato* ServiciosBicho::CreaOlfato(const char* clase) { return RegistroOlfato::CreaPorNombre(clase); }
