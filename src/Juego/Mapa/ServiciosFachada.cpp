#include "Juego/Mapa/ServiciosFachada.h"

#include "Juego/Geometria/AccesosBicho.h"
#include "base/RegistroCaras.h"

namespace {

ServiciosFachada s_vacios;
ServiciosFachada* s_servicios = &s_vacios;

// The facades' word to the window and fence behaviours: the world's facade reader passes it on to
// both (LectorFachadas).
bool Respondidas() { return true; }
const AltaGrupoCara ALTAS[] = {
    {"ServiciosFachada", "telling windows and fences their facade", "scenery behaviours' logic", &Respondidas},
};

}  // namespace

int32_t ServiciosFachada::GetTipoCompor(const Bicho* b) { return b != nullptr ? GetTipoComporBicho(b) : -1; }

bool ServiciosFachada::TieneAnimacion(Bicho* bicho, const char* nombre)
{
    return bicho != nullptr && nombre != nullptr && TieneAnimacionBicho(bicho, nombre);
}

ServiciosFachada& GetServiciosFachada() { return *s_servicios; }

void SetServiciosFachada(ServiciosFachada* servicios) { s_servicios = servicios != nullptr ? servicios : &s_vacios; }
