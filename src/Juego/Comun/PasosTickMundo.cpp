#include "Juego/Comun/PasosTickMundo.h"

#include "base/RegistroCaras.h"

namespace {

ActorTickMundo* g_actores[NUM_PASOS_TICK] = {};
OperacionesImpacto* g_operacionesImpacto = nullptr;

bool EnRango(PasoTick paso) { return paso >= 0 && paso < NUM_PASOS_TICK; }

// Each step of the tick and the drawing passes, with the part of the game that hands its actor over.
template <PasoTick P>
bool HayActor()
{
    return g_actores[P] != nullptr;
}
template <PasoTick P>
AltaGrupoCara AltaPaso(const char* paso, const char* dueno)
{
    return AltaGrupoCara("ActorTickMundo", paso, dueno, &HayActor<P>);
}
const AltaGrupoCara ALTAS[] = {
    AltaPaso<TICK_MASCARAS>("masks of the scenarios", "scripting"),
    AltaPaso<TICK_ZONAS_ALARMA>("alarm zones", "scripting"),
    AltaPaso<TICK_AVISOS_ZONA>("zone notices", "the grenade queue"),
    AltaPaso<TICK_RUIDOS>("noise events", "the world's noises"),
    AltaPaso<TICK_RUIDOS_ESCENARIO>("noises of the scenarios", "scripting"),
    AltaPaso<TICK_SONIDO_FISICO>("physical sounds", "the physical sound manager"),
    AltaPaso<TICK_EJECUCIONES>("script executions", "scripting"),
    AltaPaso<TICK_CABLES>("cables", "the map's cables"),
    AltaPaso<TICK_LUCES>("lights", "the world's lights"),
    AltaPaso<TICK_VISTA_COMPARTIDA>("shared vision", "perception"),
    AltaPaso<TICK_GRUPOS_VISTA>("shared vision groups", "perception"),
    AltaPaso<TICK_RESERVAS>("reservations", "scripting"),
    AltaPaso<TICK_EFECTOS_ANIMADOS>("animated effects", "pedestrian motor"),
    AltaPaso<TICK_GRUPOS_SCRIPT>("script groups", "scripting"),
    AltaPaso<TICK_PARTICULAS>("particles", "scripting"),
    AltaPaso<TICK_SONIDOS_AMBIENTE>("ambient sound sources", "the ambient sound sources"),
    AltaPaso<TICK_PAREDES_ROMPIBLES>("breakable wall lines", "weapons' impacts"),
    AltaPaso<TICK_EVENTOS_DESTRUCCION>("destruction event scripts", "scripting"),
    AltaPaso<TICK_ATROPELLO>("run-over control", "motors"),
    AltaPaso<TICK_EXPLOSIONES>("explosions", "the world's explosions"),
    AltaPaso<TICK_RELACIONES>("character-target pairings", "scripting"),
    AltaPaso<TICK_VISTA_ENEMIGO>("witness window and markers", "interface"),
    AltaPaso<TICK_TEMPORIZADORES>("timed graphic items", "the scenario views"),
    AltaPaso<TICK_DETECTORES_EXPLOSION>("explosion detectors", "weapons' impacts"),
    AltaPaso<TICK_MAPA_INVASION>("invasion map", "navigation"),
    AltaPaso<TICK_OBJETOS_EFECTO>("scenery effect objects", "the scenery effect objects"),
    AltaPaso<TICK_TRAMOS_PARED>("wall sections", "the wall-section builder"),
    AltaPaso<TICK_RECOGE_AVISTAMIENTOS>("enemies' sightings", "perception"),
    AltaPaso<TICK_AVISTAMIENTOS>("sightings", "perception"),
    AltaPaso<PINTADO_PAREDES_ROMPIBLES>("drawing of breakable wall lines", "weapons' impacts"),
};

bool HayImpactos() { return g_operacionesImpacto != nullptr; }
const AltaGrupoCara ALTA_IMPACTOS{"OperacionesImpacto", "impacts of the world", "weapons' impacts", &HayImpactos};

}  // namespace

void PonActorTickMundo(PasoTick paso, ActorTickMundo* actor)
{
    if (EnRango(paso)) g_actores[paso] = actor;
}

ActorTickMundo* GetActorTickMundo(PasoTick paso) { return EnRango(paso) ? g_actores[paso] : nullptr; }

void PonOperacionesImpacto(OperacionesImpacto* operaciones) { g_operacionesImpacto = operaciones; }

OperacionesImpacto* GetOperacionesImpacto() { return g_operacionesImpacto; }
