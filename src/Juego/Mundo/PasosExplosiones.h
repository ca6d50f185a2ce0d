// The world's steps that this part of the game fills in: the section readers of the explosion
// detectors, the street lamps, the effect objects ("CHUMINADAS") and the grenade queue, and the
// tick steps of the grenade queue, the explosions and the effect objects. The game's installer
// hands them to the world.
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"

class LectorDetectoresExplosion : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

class LectorFarolas : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

class LectorChuminadas : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

// Creates the world's grenade queue (`avisosZona`), initialised; 1 when it cannot be made.
class LectorColaGranadas : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

class ActorColaGranadas : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class ActorExplosiones : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class ActorObjetosEfecto : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
