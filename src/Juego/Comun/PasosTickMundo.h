// The steps of the world's tick and drawing passes whose members belong to parts of the game built
// elsewhere (masks and noises per scenario, sound, scripts, cables, lights, shared vision,
// explosions, destruction, the enemy's view and the rest). The tick reaches each of them only
// through a `ActorTickMundo` that the owning part hands over (`PonActorTickMundo`). While a step
// has no actor, or the member it steps is absent, the tick skips it.
//
// The steps are listed in the order the tick runs them; the tick itself interleaves them with its
// own steps (the collision grids, the bichos, entes and graphic effects, the impacts, the deferred
// list changes and the highlights).
#pragma once

#include <cstdint>

class Mundo;
class ImpactoBase;
class Bicho;
class PoligonoMapa;
class FlujoGrabaCarga;

enum PasoTick : int32_t {
    TICK_MASCARAS,  // `mascarasEscenario` from `listaVisi`
    TICK_ZONAS_ALARMA,  // `zonasAlarma`
    TICK_AVISOS_ZONA,  // `avisosZona`
    TICK_RUIDOS,  // `gestorRuidos`: ageing of noise events
    TICK_RUIDOS_ESCENARIO,  // `ruidosPorEscenario` from the active noise events
    TICK_SONIDO_FISICO,  // `gestorSndFis`: its table
    TICK_EJECUCIONES,  // `gestorEjecuciones`
    TICK_CABLES,  // every cable of `cables`
    TICK_LUCES,  // every light of `luces`
    TICK_VISTA_COMPARTIDA,  // the shared vision, when its groups are set up
    TICK_GRUPOS_VISTA,  // the shared vision's groups, when set up
    TICK_RESERVAS,  // `tablaReservas`
    TICK_EFECTOS_ANIMADOS,  // every effect of `efectosAnimados`; finished ones deleted
    TICK_GRUPOS_SCRIPT,  // `gruposScript`
    TICK_PARTICULAS,  // `particulas`
    TICK_SONIDOS_AMBIENTE,  // `fuentesSonido` follow the viewed scenario
    TICK_PAREDES_ROMPIBLES,  // `lineasParedesRompibles`
    TICK_EVENTOS_DESTRUCCION,  // `scriptsEventosDestruccion`
    TICK_ATROPELLO,  // `controlAtropello`: the run-over control, its grids and sector changes
    TICK_EXPLOSIONES,  // the explosions pass
    TICK_RELACIONES,  // the world's character-target pairings
    TICK_VISTA_ENEMIGO,  // with `vistaEnemigo`: the witness window and the markers (the world steps the cone display itself)
    TICK_TEMPORIZADORES,  // the timed graphic items of every scenario view
    TICK_DETECTORES_EXPLOSION,  // every explosion detector; spent ones released
    TICK_MAPA_INVASION,  // `mapaInvasion`
    TICK_OBJETOS_EFECTO,  // every effect object; finished ones deleted
    TICK_TRAMOS_PARED,  // `creadorTramosPared`
    TICK_RECOGE_AVISTAMIENTOS,  // with `pasoAvistamientos`: the enemies' sightings
    TICK_AVISTAMIENTOS,  // `avistamientos`
    // Drawing passes.
    PINTADO_PAREDES_ROMPIBLES,  // `lineasParedesRompibles` prepares its drawing
    NUM_PASOS_TICK
};

class ActorTickMundo {
public:
    virtual ~ActorTickMundo() = default;
    // Runs the step on the world's members.
    virtual void Actualiza(Mundo& mundo) = 0;
};

// Hands over the actor of a step (null takes it back). It must outlive every tick.
void PonActorTickMundo(PasoTick paso, ActorTickMundo* actor);
ActorTickMundo* GetActorTickMundo(PasoTick paso);

// What the impacts pass and the world's save ask of an impact. Handed over by the part that builds
// impacts (`PonOperacionesImpacto`); while none is given the pass leaves `impactos` alone and the
// save keeps the list empty.
class OperacionesImpacto {
public:
    virtual ~OperacionesImpacto() = default;
    // Whether the impact is active, in state 1 and not stopped: it can hit this tick.
    virtual bool IsGolpeando(const ImpactoBase* impacto) = 0;
    // One tick of the impact; then whether it is finished.
    virtual void Avanza(ImpactoBase* impacto) = 0;
    virtual bool IsTerminado(const ImpactoBase* impacto) = 0;
    virtual void GetPosicion(const ImpactoBase* impacto, float posicion[3]) = 0;
    virtual PoligonoMapa* GetPoligono(const ImpactoBase* impacto) = 0;
    virtual float GetAltura(const ImpactoBase* impacto) = 0;
    virtual float GetRadio(const ImpactoBase* impacto) = 0;
    // The impact's acceptance test, and its hit on a bicho.
    virtual bool Acepta(ImpactoBase* impacto, Bicho* bicho) = 0;
    virtual void Golpea(ImpactoBase* impacto, Bicho* bicho) = 0;
    // The saved form: the class number written before each impact, a new impact of a class
    // number (null for none), the impact's own block (0, or 1 on error), and how the world's list
    // deletes what it holds.
    virtual int32_t GetTipo(const ImpactoBase* impacto) = 0;
    virtual ImpactoBase* CreaPorTipo(int32_t tipo) = 0;
    virtual int32_t Serializa(ImpactoBase* impacto, int32_t direccion, FlujoGrabaCarga* flujo) = 0;
    using Liberador = void (*)(ImpactoBase*);
    virtual Liberador GetLiberador() = 0;
};

void PonOperacionesImpacto(OperacionesImpacto* operaciones);
OperacionesImpacto* GetOperacionesImpacto();
