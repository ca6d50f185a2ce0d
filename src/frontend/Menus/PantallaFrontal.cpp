#include "frontend/Menus/PantallaFrontal.h"

#include "base/RegistroCaras.h"

namespace {

RedFrontal* s_redFrontal = nullptr;
bool HayRedFrontal() { return s_redFrontal != nullptr; }
const AltaGrupoCara ALTA_RED_FRONTAL{"RedFrontal", "the network game behind the multiplayer profile window", "network",
                                     &HayRedFrontal};

}  // namespace

void PonRedFrontal(RedFrontal* red) { s_redFrontal = red; }

RedFrontal* GetRedFrontal() { return s_redFrontal; }
