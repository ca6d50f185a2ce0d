#include "Juego/Mundo/PasosExplosiones.h"

#include <new>

#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Mundo/Mundo.h"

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
