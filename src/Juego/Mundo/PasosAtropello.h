// The world's steps of the contact pass: the reader of the world section that creates the world's
// `ControlAtropello` and configures it (a failure stops the load), and the tick step that runs it
// on the world. The game's installer hands them to the world.
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"

class LectorControlAtropello : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

class ActorControlAtropello : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
