#include "Juego/Ordenes/ReglasObjetivoCursor.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

bool IsVivoCursor(const Bicho* bicho)
{
    return bicho != nullptr && (GetEstadoVida(bicho) & VIDA_MUERTO_O_DESTRUIDO) == 0;
}

bool IsSoldadoCursor(const Bicho* bicho)
{
    const int32_t tipo = bicho != nullptr ? bicho->GetTipoCompor() : 0;
    return tipo == TIPO_SOLDADO_PATRULLA || tipo == TIPO_SOLDADO_SCRIPT;
}

bool IsSoldadoOAliadoEnemigo(const Bicho* bicho)
{
    if (IsSoldadoCursor(bicho)) return true;
    return bicho != nullptr && bicho->GetTipoCompor() == TIPO_ALIADO_SCRIPT && bicho->GetBandoActual() == BANDO_ALEMAN;
}
