// The world's steps for its script lists: the section steps that make them when a map is loaded
// and the tick steps that run them. The game's installer hands them over.
//
//   GRUPOS_SCRIPT            the script groups ("GRUPOS_SCRIPT" or "FILE_GRUPOS_SCRIPT")  (tick: groups)
//   EJECUCIONES              the script executions manager, empty                         (tick: executions)
//   EVENTOS_DESTRUCCION      the event scripts, when "SCRIPTS_EVENTOS_DESTRUCCION" is there (tick: events)
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"

// The groups and their member scripts, each compiled once, are the world's list (its `Listado`
// shows the compiled programs). Groups that fail to read leave the list empty and failed, and the
// map loads without them.
class LectorGruposScript : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
class ActorGruposScript : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class LectorEjecuciones : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
class ActorEjecuciones : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class LectorEventosDestruccion : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
class ActorEventosDestruccion : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class FlujoGrabaCarga;
class Mundo;
class NodoDatos;

// The world's saved forms of its script lists, each behind a presence word. A load rebuilds the
// groups from the mission data (`seccion`, the world section, with the file its
// "FILE_GRUPOS_SCRIPT" names in the mission folder) before their state is read into them, and the
// event scripts from their section (the shake table is not saved). 0 or 1.
int32_t GrabaCargaGruposScript(Mundo& mundo, int32_t direccion, const NodoDatos* seccion, FlujoGrabaCarga* flujo);
int32_t GrabaCargaEventosDestruccion(Mundo& mundo, int32_t direccion, const NodoDatos* seccion, FlujoGrabaCarga* flujo);
int32_t GrabaCargaEjecuciones(Mundo& mundo, int32_t direccion, FlujoGrabaCarga* flujo);
