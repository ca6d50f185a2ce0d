// The world's steps for its mission-level lists and its senses: the section steps that make them
// when a map is loaded, the tick steps that run them, and the face through which the hearing
// and the smell read the running world. The game's installer hands them over.
//
//   PARTICULAS       the particle hoses, read from the section       (tick: particles)
//   TABLA_RESERVAS   the attention register, empty                   (tick: reservations)
//   ZONAS_ALARMA     the alarm zones, "TICKS_DURACION_ZONA_ALARMA"     (tick: alarm zones)
//   POR_ESCENARIO    the masks and the hearing gate, one entry per scenario, and the scent
//                    sources                                         (ticks: masks, noises)
//   AVISTAMIENTOS    the sightings and the flag that gathers them     (ticks: gathering, update)
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Percepcion/SentidosMundo.h"

class LectorParticulas : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
class ActorParticulas : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class LectorRegistroEstimulos : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
class ActorRegistroEstimulos : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class LectorZonasAlarma : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
class ActorZonasAlarma : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

// 1 when the world has no scenarios or memory runs out.
class LectorPorEscenario : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
// Every bicho of the visible list adds its words to its scenario (and to its visible dummy's).
class ActorMascaras : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
// The hearing gate from the noise manager's active events.
class ActorRuidosEscenario : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

class LectorAvistamientos : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};
// Every enemy soldier with an active vision whose scenario is on screen reports what it sees.
class ActorRecogeAvistamientos : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
class ActorAvistamientos : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

// The senses' face over the running world (`g_Mundo`).
class CaraMundoSentidosJuego : public CaraMundoSentidos {
public:
    bool HayRuidosParaOido(Bicho* bicho, Bicho*& oreja) override;
    void RecorreRuidos(VisitaRuido visita, void* datos) override;
    int32_t GetEscenarioDePoligono(const PoligonoMapa* poligono) override;
    ListaOlores* GetOlores() override;
    void OlvidaOlor(const FuenteOlor* fuente) override;
};
