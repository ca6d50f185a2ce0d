#include "Juego/Bichos/ServiciosDummy.h"

#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"

namespace {
ServiciosDummy s_sinAnimadores;
ServiciosDummy* s_servicios = nullptr;
}  // namespace

ServiciosDummy& GetServiciosDummy() { return s_servicios != nullptr ? *s_servicios : s_sinAnimadores; }
void PonServiciosDummy(ServiciosDummy* servicios) { s_servicios = servicios; }

int32_t ServiciosDummy::GetEscenarioSector(const PoligonoMapa* sector)
{
    if (sector == nullptr || sector->geometria == nullptr || sector->geometria->lista == nullptr) return -1;
    return sector->geometria->lista->GetIndice(sector->geometria);
}
