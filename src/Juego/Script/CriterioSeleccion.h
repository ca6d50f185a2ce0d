// The selection criterion of script-group members as far as the default criterion needs it: its
// kind, test bits and count, and the one operation every criterion kind may replace. The default
// criterion serves a group's "LANZAR_SCRIPT" order when neither the order nor the launched script
// names one.
#pragma once

#include <cstdint>

class CriterioSeleccion {
public:
    // Kind 0 "CUALQUIERA": any member of the group's member list, in list order.
    static constexpr int32_t TIPO_SIN_FIJAR = -1, TIPO_CUALQUIERA = 0;
    // Skips members that are dead or out of action.
    static constexpr int32_t FLAG_SALTA_INACTIVOS = 4;
    static constexpr int32_t CANTIDAD_TODOS = -1;

    virtual ~CriterioSeleccion() = default;
    // Re-resolves the names the criterion holds; the base holds none: 0, nothing changes.
    virtual int32_t Resuelve() { return 0; }

    int32_t Tipo = TIPO_SIN_FIJAR;
    int32_t Flags = FLAG_SALTA_INACTIVOS;
    int32_t Cantidad = 1;
};

// The default criterion: kind -1 until the first script group is built, then 0; one member at
// most, skipping the dead and those out of action. It lives for the whole run.
extern CriterioSeleccion CriterioSeleccionDefecto;

// What every script group's constructor does to the default: an unset kind becomes "CUALQUIERA".
void AjustaCriterioDefectoAlCrearGrupo();

// The criterion a "LANZAR_SCRIPT" order launches with: the order's own, else the launched
// script's own, else the default.
CriterioSeleccion* CriterioLanzarScript(CriterioSeleccion* deOrden, CriterioSeleccion* deScript);
// The criterion of the second launch: only when the order had its own criterion, nobody was
// launched and its option "USAR_CRISELBI_SCRIPT_SINO" is on; then the script's own, else the
// default. Null when there is no second launch.
CriterioSeleccion* CriterioRelanzarScript(const CriterioSeleccion* deOrden, CriterioSeleccion* deScript,
                                          bool alguienLanzado, bool usarCriterioScriptSiNo);
