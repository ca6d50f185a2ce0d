#include "Juego/Mundo/PasosTickMundo.h"

namespace {

ActorTickMundo* g_actores[NUM_PASOS_TICK] = {};
OperacionesImpacto* g_operacionesImpacto = nullptr;

bool EnRango(PasoTick paso) { return paso >= 0 && paso < NUM_PASOS_TICK; }

}  // namespace

void PonActorTickMundo(PasoTick paso, ActorTickMundo* actor)
{
    if (EnRango(paso)) g_actores[paso] = actor;
}

ActorTickMundo* GetActorTickMundo(PasoTick paso) { return EnRango(paso) ? g_actores[paso] : nullptr; }

void PonOperacionesImpacto(OperacionesImpacto* operaciones) { g_operacionesImpacto = operaciones; }

OperacionesImpacto* GetOperacionesImpacto() { return g_operacionesImpacto; }
