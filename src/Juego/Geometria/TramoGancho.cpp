#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"

bool TramoPoligono::OcupaGancho(const Bicho* gancho)
{
    if (!gancho || !GetDatosTipoBicho(gancho) || (flags & TRAMO_GANCHO_USADO)) return false;
    flags |= TRAMO_GANCHO_USADO;
    return true;
}

bool TramoPoligono::LiberaGancho()
{
    if (!(flags & TRAMO_GANCHO_USADO)) return false;
    flags &= ~TRAMO_GANCHO_USADO;
    return true;
}
