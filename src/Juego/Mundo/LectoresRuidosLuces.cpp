#include "Juego/Mundo/LectoresRuidosLuces.h"

#include <new>

#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "data/ParGlobal.h"

void AplicaRadiosRuidos()
{
    if (!g_ParGlobal) return;
    for (int32_t i = 0; i < g_ParGlobal->GetNumRadios(); ++i) {
        const ParGlobal::RadioSonido& r = g_ParGlobal->GetRadio(i);
        GestorRuidos::SetRadio(r.codigo, float(r.radio));
    }
}

int32_t LectorRuidos::Lee(Mundo& mundo, const NodoDatos*)
{
    auto* gestor = new (std::nothrow) GestorRuidos;
    if (!gestor) return 1;
    PonPropio(mundo.Gestores().GetGestorRuidos(), gestor);
    if (gestor->Inicializa() != 0) return 1;
    AplicaRadiosRuidos();
    return 0;
}

int32_t LectorLuzAmbiente::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    if (seccion) mundo.LeeLuzAmbiente(seccion);
    return 0;
}

void ActorTickRuidos::Actualiza(Mundo& mundo)
{
    if (mundo.Gestores().GetGestorRuidos()) mundo.Gestores().GetGestorRuidos()->Actualiza();
}

void ActorTickLuces::Actualiza(Mundo& mundo)
{
    CaraLuces* cara = GetCaraLuces();
    if (!cara) return;
    CIteradorLista<Luz*> it;
    for (it.Inicia(&mundo.Alumbrado().GetLuces(), true); !it.IsFinal(); it.Avanza())
        if (Luz* l = it.Actual()) cara->Actualiza(l);
    it.Termina();
    ServiciosEfectosMundo& lamparas = GetServiciosEfectosMundo();
    CIteradorLista<Farola*> farolas;
    for (farolas.Inicia(&mundo.Alumbrado().GetFarolas(), true); !farolas.IsFinal(); farolas.Avanza())
        if (Luz* l = farolas.Actual() ? lamparas.GetLuzFarola(farolas.Actual()) : nullptr) cara->Actualiza(l);
}
