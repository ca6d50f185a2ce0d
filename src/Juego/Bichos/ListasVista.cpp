#include "Juego/Bichos/ListasVista.h"

namespace {

ServiciosListasVista s_sinServicios;
ServiciosListasVista* s_servicios = &s_sinServicios;

}  // namespace

void PonServiciosListasVista(ServiciosListasVista* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_sinServicios;
}

ServiciosListasVista& GetServiciosListasVista() { return *s_servicios; }
