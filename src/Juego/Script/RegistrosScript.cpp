#include "Juego/Registros/Registros.h"
#include "Juego/Script/Condiciones.h"
#include "Juego/Script/Operaciones.h"

// The operations and conditions of mission rules, in table order.
namespace {

EntradaRegistro<Oper> s_operaciones[] = {
    Entrada<OperCambiaFlagIntendencia, Oper>("OperCambiaFlagIntendencia"),
    Entrada<OperMataBicho, Oper>("OperMataBicho"),
    Entrada<OperLanzaEvento, Oper>("OperLanzaEvento"),
    Entrada<OperActivaAlarma, Oper>("OperActivaAlarma"),
    Entrada<OperInfoJug, Oper>("OperInfoJug"),
    Entrada<OperScriptDestrucciones, Oper>("OperScriptDestrucciones"),
    Entrada<OperNotificaBriefing, Oper>("OperNotificaBriefing"),
    Entrada<OperInsEnInventario, Oper>("OperInsEnInventario"),
    Entrada<OperSustituyeBicho, Oper>("OperSustituyeBicho"),
    Entrada<OperLanzaSonido, Oper>("OperLanzaSonido"),
    Entrada<OperHazNoPintablesBichosEnZona, Oper>("OperHazNoPintablesBichosEnZona"),
    Entrada<OperTeletransporta, Oper>("OperTeletransporta"),
};

EntradaRegistro<Cond> s_condiciones[] = {
    Entrada<CondBichoMuerto, Cond>("CondBichoMuerto"),
    Entrada<CondBichosMuertos, Cond>("CondBichosMuertos"),
    Entrada<CondFlagIntendencia, Cond>("CondFlagIntendencia"),
    Entrada<CondZonaConSoldados, Cond>("CondZonaConSoldados"),
    Entrada<CondBichoEnZona, Cond>("CondBichoEnZona"),
    Entrada<CondBichosEnZona, Cond>("CondBichosEnZona"),
    Entrada<CondEvento, Cond>("CondEvento"),
    Entrada<CondListaEventos, Cond>("CondListaEventos"),
    Entrada<CondInfoJug, Cond>("CondInfoJug"),
    Entrada<CondBichosEnBichos, Cond>("CondBichosEnBichos"),
    Entrada<CondTipoBichoEnBichos, Cond>("CondTipoBichoEnBichos"),
    Entrada<CondMisionNoAbortada, Cond>("CondMisionNoAbortada"),
    Entrada<CondBichosVivosGS, Cond>("CondBichosVivosGS"),
    Entrada<CondBichoVacio, Cond>("CondBichoVacio"),
    Entrada<CondLineaVisibilidad, Cond>("CondLineaVisibilidad"),
};

}  // namespace

RegistroClases<Oper>& RegistroOper::Registro()
{
    static RegistroClases<Oper> registro(s_operaciones);
    return registro;
}

RegistroClases<Cond>& RegistroCond::Registro()
{
    static RegistroClases<Cond> registro(s_condiciones);
    return registro;
}
