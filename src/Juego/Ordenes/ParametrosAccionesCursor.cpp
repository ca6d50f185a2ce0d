#include "Juego/Ordenes/ParametrosAccionesCursor.h"

#include "data/ParGlobal.h"

const char* GetParametroAccionesQueFalta()
{
    if (!g_ParGlobal) return nullptr;
    for (const char* nombre : {PARAMETRO_MAX_DISTANCIA_ORDENAR})
        if (g_ParGlobal->BuscaDato(nombre) < 0) return nombre;
    return nullptr;
}

float GetMaxDistanciaOrdenar2()
{
    return g_ParGlobal ? g_ParGlobal->GetDatoFloat(g_ParGlobal->BuscaDato(PARAMETRO_MAX_DISTANCIA_ORDENAR), 0.0f)
                       : 0.0f;
}
