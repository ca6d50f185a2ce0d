#include "Juego/Mision/ServiciosAccionesCursorMision.h"

#include "Juego/Mision/Mision.h"

bool ServiciosAccionesCursorMision::IsInvulnerable()
{
    return g_Mision != nullptr && (g_Mision->IsInvulnerable() || g_Mision->IsInvulnerableProtas());
}

ServiciosAccionesCursorMision& GetServiciosAccionesCursorMision()
{
    static ServiciosAccionesCursorMision servicios;
    return servicios;
}
