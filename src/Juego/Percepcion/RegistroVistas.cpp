// The vision class registry, in table order (the index is the row number).
#include "Juego/Percepcion/VistaTriangular.h"
#include "Juego/Registros/Registros.h"

namespace {

EntradaRegistro<Vista> s_vistas[] = {Entrada<VistaTriangular, Vista>("VistaTriangular")};

}  // namespace

RegistroClases<Vista>& RegistroVista::Registro()
{
    static RegistroClases<Vista> registro(s_vistas);
    return registro;
}
