#pragma once
// The running mission's answers to the scenario shortcut window: the keys held come from the
// application's input, the window hangs from the root of the mission's windows, where the in-game
// interface's windows are, and a chosen scenario is shown in the active viewer. Without a loaded
// mission no key is held, there is nothing to hang from and nothing is shown.
#include "Juego/Vistas/AtajosEscenarios.h"

class EntornoAtajosMision : public CaraEntornoAtajos {
public:
    bool IsTeclaPulsada(int32_t tecla) override;
    V_Ventana* GetContenedor() override;
    void MuestraEscenario(int32_t escenario) override;
};
