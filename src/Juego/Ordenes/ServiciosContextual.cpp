#include "Juego/Ordenes/ServiciosContextual.h"

#include "Juego/Bichos/DatosEscondite.h"

namespace {
ServiciosContextual s_Ninguno;
ServiciosContextual* s_Servicios = &s_Ninguno;
}  // namespace

ServiciosContextual& GetServiciosContextual() { return *s_Servicios; }

void PonServiciosContextual(ServiciosContextual* servicios) { s_Servicios = servicios ? servicios : &s_Ninguno; }

bool GetDatosObjetoCursor(const Bicho* bicho, DatosObjetoCursor& datos)
{
    if (const DatosEscondite* escondite = GetDatosEscondite(bicho)) {
        datos.capacidad = escondite->capacidad;
        datos.ocupantes = escondite->ocupantes;
        datos.soloCanijos = escondite->soloCanijos;
        return true;
    }
    return GetServiciosContextual().GetDatosObjeto(bicho, datos);
}
