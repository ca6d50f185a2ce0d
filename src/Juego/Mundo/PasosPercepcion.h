// The world's steps of the crowd types, the shared vision and the witness marker: the readers
// that set them up with a mission and the tick passes that run them.
#pragma once

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"

// The crowd types from the root of the crowd file; its answer never stops the load.
class LectorChusma : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* raiz) override;
};
// The shared vision set up for the mission.
class LectorVistaCompartida : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
// Before the creatures run: the reports of the last tick are weighed.
class ActorVistaCompartida : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
// After the creatures ran: targets passed to the members that saw nothing.
class ActorGruposVista : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
// The witness rotation; the witness shown becomes the cone target.
class ActorTestigo : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
