// The world section's steps and the tick's steps of noise events and lights: the noise manager
// made with its radii from the global parameters, the ambient light mode read from
// "DATOS_LUZAMBIENTE", the noise manager's update and the lights' update. The game's installer
// hands them to the world.
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"

// A new initialised noise manager in the world (the previous one released), then every radius of
// the global parameters' "SONIDOS_LOGICOS" / "INFO_RADIO" given to the noise table (codes the
// table lacks are ignored). 0, or 1 when the manager cannot be made.
class LectorRuidos : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

// `Mundo::LeeLuzAmbiente` when the mission has the section; 0 without it.
class LectorLuzAmbiente : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

class ActorTickRuidos : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

// Every light of `luces`, and every street lamp's light, takes its step.
class ActorTickLuces : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

// The global parameters' noise radii applied to the noise table.
void AplicaRadiosRuidos();
