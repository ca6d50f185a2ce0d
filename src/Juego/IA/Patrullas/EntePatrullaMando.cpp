// A developer's commands to a patrol. Each leaves the patrol's state and hands over to the chain
// that ends a route which stops: 78 walks the sergeant with the rows following and forms the
// columns on arrival, 79 waits for every member, then stops the squad and marks the end of the
// walk, 80 stands taking stimuli only.
#include "Juego/IA/Patrullas/EntePatrullaMando.h"

#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/Patrullas/OrdenSoldado.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr int32_t ESTADO_MARCHA = 78;
constexpr int32_t ESTADO_FORMANDO = 79;

bool IsMandable(const EntePatrulla& patrulla)
{
    return patrulla.GetEstado() != PATRULLA_INICIO && patrulla.GetIndiceSargentoOrdenes() >= 0;
}

}  // namespace

EntePatrulla* GetEntePatrulla(Ente* ente) { return dynamic_cast<EntePatrulla*>(ente); }

bool GetPosSargentoPatrulla(const EntePatrulla& patrulla, PosMundo& salida) { return patrulla.GetPosSargento(salida); }

bool MarchaPatrulla(EntePatrulla& patrulla, const PosMundo& destino, bool corre)
{
    if (!IsMandable(patrulla)) return false;
    // Facing the way he goes; where he already stands, as he faces.
    PosMundo sargento;
    uint32_t rumbo = patrulla.GetAnguloSargento();
    if (patrulla.GetPosSargento(sargento)) {
        const float dx = destino.x - sargento.x, dy = destino.y - sargento.y;
        if (dx != 0.0f || dy != 0.0f) rumbo = uint32_t(AnguloDeVector(dx, dy));
    }
    patrulla.TerminaEstado();
    // Whatever the squad was walking to is dropped: a new walk only starts once a running one is
    // over, and the soldiers must not go on to places the command no longer wants.
    patrulla.EnviaOrdenATodos(OrdenSoldado(ORDEN_PARAR));
    patrulla.EnviaOrdenSargento(
        OrdenSoldado(ORDEN_IR_Y_ENCARAR, destino, rumbo, OrdenSoldado::VELOCIDAD_PROPIA, corre ? 1 : 0, 0));
    patrulla.CambiaEstado(ESTADO_MARCHA);
    return true;
}

bool RodeaPatrulla(EntePatrulla& patrulla, const PosMundo& punto, bool corre)
{
    if (!IsMandable(patrulla)) return false;
    patrulla.TerminaEstado();
    patrulla.EnviaOrdenATodos(OrdenSoldado(ORDEN_PARAR));
    const OrdenSoldado orden(ORDEN_IR, punto, OrdenSoldado::VELOCIDAD_PROPIA, corre ? 1 : 0, 0);
    patrulla.EnviaOrdenSargento(orden);
    patrulla.Rodea(orden);
    patrulla.CambiaEstado(ESTADO_FORMANDO);
    return true;
}
