#include "Juego/Percepcion/AreaConoVista.h"

namespace {

ServiciosConoVista s_neutros;
ServiciosConoVista* s_servicios = &s_neutros;

}  // namespace

void PonServiciosConoVista(ServiciosConoVista* servicios) { s_servicios = servicios ? servicios : &s_neutros; }

ServiciosConoVista& GetServiciosConoVista() { return *s_servicios; }
