#include "Juego/Motores/Peaton/SoportesPeaton.h"

#include "base/RegistroCaras.h"

namespace {

ServiciosSoportePeaton s_sinSoportes;
ServiciosSoportePeaton* s_servicios = nullptr;

// The ladders answer once the game installs its supports; a grappling hook's rope record and its
// climbers' counts once those supports answer the hooks too.
const AltaGrupoCara ALTA_GANCHO{"ServiciosSoportePeaton", "a grappling hook's rope record and its climbers' counts",
                                "scenery behaviours' logic",
                                [] { return s_servicios != nullptr && s_servicios->IsConGanchos(); }};

}  // namespace

ServiciosSoportePeaton& GetServiciosSoportePeaton() { return s_servicios != nullptr ? *s_servicios : s_sinSoportes; }

void SetServiciosSoportePeaton(ServiciosSoportePeaton* servicios) { s_servicios = servicios; }
