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

void PantallaFrontal::MuestraVentanaOpciones(int32_t cual)
{
    switch (cual) {
    case OPCIONES: MuestraVentana(VENTANA_OPCIONES); break;
    case OPCIONES_VIDEO: MuestraVentana(VENTANA_OPCIONES_VIDEO); break;
    case OPCIONES_SONIDO: MuestraVentana(VENTANA_OPCIONES_SONIDO); break;
    case OPCIONES_JUEGO: MuestraVentana(VENTANA_OPCIONES_JUEGO); break;
    default: MuestraVentana(VENTANA_MENU); break;
    }
}
