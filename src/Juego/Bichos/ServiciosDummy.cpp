#include "Juego/Bichos/ServiciosDummy.h"

#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Mampara.h"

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

int32_t ServiciosDummy::SetMampara(FormaVolumen* zona, const Vector3D& a, const Vector3D& b, float altura,
                                   bool dosCaras)
{
    if (zona == nullptr || zona->GetTipo() != FORMA_MAMPARA) return 1;
    const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
    return static_cast<Mampara*>(zona)->SetMampara(pa, pb, altura, dosCaras);
}
