#include "Juego/Script/CriterioSeleccion.h"

CriterioSeleccion CriterioSeleccionDefecto;

void AjustaCriterioDefectoAlCrearGrupo()
{
    if (CriterioSeleccionDefecto.Tipo == CriterioSeleccion::TIPO_SIN_FIJAR)
        CriterioSeleccionDefecto.Tipo = CriterioSeleccion::TIPO_CUALQUIERA;
}

CriterioSeleccion* CriterioLanzarScript(CriterioSeleccion* deOrden, CriterioSeleccion* deScript)
{
    if (deOrden != nullptr) return deOrden;
    return deScript != nullptr ? deScript : &CriterioSeleccionDefecto;
}

CriterioSeleccion* CriterioRelanzarScript(const CriterioSeleccion* deOrden, CriterioSeleccion* deScript,
                                          bool alguienLanzado, bool usarCriterioScriptSiNo)
{
    if (deOrden == nullptr || alguienLanzado || !usarCriterioScriptSiNo) return nullptr;
    return deScript != nullptr ? deScript : &CriterioSeleccionDefecto;
}
