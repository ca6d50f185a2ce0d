#include "Juego/Mision/ServiciosAccionesCursorMision.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Personajes/ServiciosPersonajes.h"

bool ServiciosAccionesCursorMision::IsParteLlena(const char* dueno) const
{
    // Nothing of the vehicles or of the scenery behaviours' own data is answered here yet.
    return std::strcmp(dueno, "vehicles") != 0 && std::strcmp(dueno, "scenery behaviours' logic") != 0;
}

bool ServiciosAccionesCursorMision::IsInvulnerable()
{
    return g_Mision != nullptr && (g_Mision->IsInvulnerable() || g_Mision->IsInvulnerableProtas());
}

bool ServiciosAccionesCursorMision::PuedeAbrirInventario(const Bicho* bicho)
{
    return GetServiciosPersonajes().PuedeAbrirInventario(const_cast<Bicho*>(bicho));
}

bool ServiciosAccionesCursorMision::GetEstadoTrampaCable(const Bicho* trampa, Bicho*& explosivo, Bicho*& cargador)
{
    explosivo = cargador = nullptr;
    if (trampa == nullptr || trampa->GetTipoCompor() != TIPO_COMPOR_TRAMPA_CABLE || trampa->GetDatosTipo() == nullptr)
        return false;
    const DatosTrampaCable* d = static_cast<const DatosTrampaCable*>(trampa->GetDatosTipo());
    explosivo = d->explosivo;
    cargador = d->cargador;
    return true;
}

ServiciosAccionesCursorMision& GetServiciosAccionesCursorMision()
{
    static ServiciosAccionesCursorMision servicios;
    return servicios;
}
