// The world's steps that this part of the game fills in: the section readers of the explosion
// detectors, the street lamps, the effect objects ("CHUMINADAS"), the grenade queue and the
// destruction managers, and the tick steps of the grenade queue, the explosions and the effect
// objects. The game's installer hands them to the world.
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

// "DESTROZOS_GRAFICOS": a missing section makes no table (0); otherwise the world's table of
// graphic destructions is made and read (1 when it cannot be made).
// "DESTROZOS_LOGICOS": the same for the table of logical destructions.
class LectorDestrozosLogicos : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

// "LINEAS_PAREDES_ROMPIBLES": the same for the breakable wall lines.
class LectorParedesRompibles : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

// The breaches' graphics: every world tick, and before a frame is drawn for the shown scenarios.
class ActorParedesRompibles : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
class ActorPintadoParedesRompibles : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class LectorDestrozosGraficos : public LectorSeccionMundo {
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

// Every explosion detector's tick; the spent ones are deleted in the same pass.
class ActorDetectoresExplosion : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class ActorObjetosEfecto : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
