#include "Juego/Bichos/ListasVista.h"

#include "base/RegistroCaras.h"

namespace {

ServiciosListasVista s_sinServicios;
ServiciosListasVista* s_servicios = &s_sinServicios;

const AltaGrupoCara ALTA_LISTAS_VISTA{"ServiciosListasVista",
                                      "the watch post's vision: its categories, switch and seen lists", "perception",
                                      [] { return s_servicios != &s_sinServicios; }};

}  // namespace

void PonServiciosListasVista(ServiciosListasVista* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_sinServicios;
}

ServiciosListasVista& GetServiciosListasVista() { return *s_servicios; }
