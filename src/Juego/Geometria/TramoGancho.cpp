#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"

bool TramoPoligono::OcupaGancho(const Bicho* gancho)
{
    if (!gancho || !gancho->GetDatosTipo() || (flags & TRAMO_GANCHO_USADO)) return false;
    flags |= TRAMO_GANCHO_USADO;
    return true;
}

bool TramoPoligono::LiberaGancho()
{
    if (!(flags & TRAMO_GANCHO_USADO)) return false;
    flags &= ~TRAMO_GANCHO_USADO;
    return true;
}
