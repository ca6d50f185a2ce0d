#include "Juego/Armas/PasosExplosiones.h"

#include <new>

#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Mundo/Mundo.h"

namespace {

LectorDetectoresExplosion g_lectorDetectores;
LectorFarolas g_lectorFarolas;
LectorChuminadas g_lectorChuminadas;
LectorColaGranadas g_lectorColaGranadas;
ActorColaGranadas g_actorColaGranadas;
ActorExplosiones g_actorExplosiones;
ActorObjetosEfecto g_actorObjetosEfecto;

}  // namespace

int32_t LectorDetectoresExplosion::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    return !mundo.LeeDetectoresExplosion(seccion);
}

int32_t LectorFarolas::Lee(Mundo& mundo, const NodoDatos* seccion) { return !mundo.LeeFarolas(seccion); }

int32_t LectorChuminadas::Lee(Mundo& mundo, const NodoDatos* seccion) { return !mundo.LeeChuminadas(seccion); }

int32_t LectorColaGranadas::Lee(Mundo& mundo, const NodoDatos*)
{
    auto* cola = new (std::nothrow) ColaGranadas;
    if (!cola) return 1;
    cola->Inicializa();
    PonPropio(mundo.Gestores().GetAvisosZona(), cola);
    return 0;
}

void ActorColaGranadas::Actualiza(Mundo& mundo)
{
    if (mundo.Gestores().GetAvisosZona()) mundo.Gestores().GetAvisosZona()->Actualiza();
}

void ActorExplosiones::Actualiza(Mundo& mundo) { mundo.ActualizaExplosiones(); }

void ActorObjetosEfecto::Actualiza(Mundo& mundo) { mundo.ActualizaObjetosEfecto(); }

void InstalaPasosExplosiones()
{
    PonLectorSeccionMundo(PASO_DETECTORES_EXPLOSION, &g_lectorDetectores);
    PonLectorSeccionMundo(PASO_FAROLAS, &g_lectorFarolas);
    PonLectorSeccionMundo(PASO_CHUMINADAS, &g_lectorChuminadas);
    PonLectorSeccionMundo(PASO_AVISOS_ZONA, &g_lectorColaGranadas);
    PonActorTickMundo(TICK_AVISOS_ZONA, &g_actorColaGranadas);
    PonActorTickMundo(TICK_EXPLOSIONES, &g_actorExplosiones);
    PonActorTickMundo(TICK_OBJETOS_EFECTO, &g_actorObjetosEfecto);
}

void RetiraPasosExplosiones()
{
    for (PasoMundo paso : {PASO_DETECTORES_EXPLOSION, PASO_FAROLAS, PASO_CHUMINADAS, PASO_AVISOS_ZONA})
        PonLectorSeccionMundo(paso, nullptr);
    for (PasoTick paso : {TICK_AVISOS_ZONA, TICK_EXPLOSIONES, TICK_OBJETOS_EFECTO}) PonActorTickMundo(paso, nullptr);
}
