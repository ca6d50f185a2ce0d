// Planning and following a facade route. The facade follower that walks a route is not built yet:
// until it is, every request is refused and reads failed, and a tick changes nothing.
#include "Juego/Motores/PeticionCamino.h"

int32_t PeticionCamino::Calcula(const Vector3D* /*posicion*/, DescripcionFachada* /*fachada*/, float /*velocidad*/,
                                int32_t /*opciones*/)
{
    Detiene();
    estado = 3;
    return 1;
}

int32_t PeticionCamino::CalculaEnFachada(const Vector3D* /*posicion*/, DescripcionFachada* /*fachada*/,
                                         float /*velocidad*/)
{
    Detiene();
    estado = 3;
    return 1;
}

void PeticionCamino::Actualiza() {}
