// The world's sound steps: the readers of the world section that create the physical sound
// manager (initialised on "DATA\SONIDOS\"; a failure stops the load) and read the ambient sound
// sources of "SONIDOSAMBIENTE" (reading again replaces them), and the tick steps that update the
// manager's table and let the ambient sources follow the viewed scenario. The game's installer
// hands them to the world.
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"

class LectorSonidoFisico : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

class LectorSonidosAmbiente : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

class ActorSonidoFisico : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class ActorSonidosAmbiente : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
