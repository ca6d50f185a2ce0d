// The viewer manager's camera commands read through the key mapping, so that every one of them
// can be rebound: the manager's environment asks the mapper whether a command is held. The rest
// of the environment (screen, window container, mission switches) is the caller's to add by
// deriving from this.
#pragma once

#include "Juego/Vistas/GestorVisores.h"
#include "Main/Input/MapeadorInput.h"

class TeclasCamaraVisores : public CaraEntornoGestorVisores {
public:
    explicit TeclasCamaraVisores(const MapeadorInput* mapeador) : mapeador(mapeador) {}
    bool IsComandoActivo(int32_t comando) override { return mapeador && mapeador->IsComandoActivo(comando); }

private:
    const MapeadorInput* mapeador;
};
