#include "Juego/Mundo/PasosExplosiones.h"

#include <new>

#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Armas/DetectorExplosion.h"
#include "Juego/Armas/LineasParedesRompibles.h"
#include "Juego/Mundo/GestorDestrozosLogicos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/GestorDestrozosGraficos.h"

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

void ActorDetectoresExplosion::Actualiza(Mundo& mundo)
{
    CListaPropia<DetectorExplosion>& lista = mundo.Efectos().GetDetectoresExplosion();
    if (lista.GetIteradores() != 0) return;
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza();) {
        NodoAnillo* siguiente = n->siguiente;
        DetectorExplosion* d = CLista<DetectorExplosion*>::Valor(n);
        if (d) d->Avanza();
        if (!d || d->GetEstado() == DETECTOR_GASTADO) lista.BorraNodo(n);
        n = siguiente;
    }
}

void ActorObjetosEfecto::Actualiza(Mundo& mundo) { mundo.ActualizaObjetosEfecto(); }

int32_t LectorParedesRompibles::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    if (!seccion) return 0;
    auto* paredes = new (std::nothrow) LineasParedesRompibles;
    if (!paredes) return 1;
    PonPropio(mundo.Gestores().GetLineasParedesRompibles(), paredes);
    return paredes->Lee(seccion);
}

void ActorParedesRompibles::Actualiza(Mundo& mundo)
{
    if (LineasParedesRompibles* p = mundo.Gestores().GetLineasParedesRompibles().get()) p->Actualiza();
}

void ActorPintadoParedesRompibles::Actualiza(Mundo& mundo)
{
    if (LineasParedesRompibles* p = mundo.Gestores().GetLineasParedesRompibles().get()) p->ActualizaVisibles();
}

int32_t LectorDestrozosGraficos::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    if (!seccion) return 0;
    auto* gestor = new (std::nothrow) GestorDestrozosGraficos;
    if (!gestor) return 1;
    PonPropio(mundo.Gestores().GetDestrozosGraficos(), gestor);
    return gestor->Lee(seccion, mundo.Gestores().GetEscenarios().get());
}

int32_t LectorDestrozosLogicos::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    if (!seccion) return 0;
    auto* gestor = new (std::nothrow) GestorDestrozosLogicos;
    if (!gestor) return 1;
    PonPropio(mundo.Gestores().GetDestrozosLogicos(), gestor);
    return gestor->Lee(seccion, mundo);
}
