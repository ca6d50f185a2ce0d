#include "Juego/Percepcion/AreaConoVista.h"

#include "base/RegistroCaras.h"

namespace {

ServiciosConoVista s_neutros;
ServiciosConoVista* s_servicios = &s_neutros;
bool HayArea() { return s_servicios != &s_neutros; }
const AltaGrupoCara ALTA_AREA{"ServiciosConoVista", "the visible floor area of a vision", "perception", &HayArea};

}  // namespace

void PonServiciosConoVista(ServiciosConoVista* servicios) { s_servicios = servicios ? servicios : &s_neutros; }

ServiciosConoVista& GetServiciosConoVista() { return *s_servicios; }
