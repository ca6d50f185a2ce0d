#include "Juego/Mision/ServiciosAccionesCursorMision.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/Mision/Mision.h"

bool ServiciosAccionesCursorMision::IsInvulnerable()
{
    return g_Mision != nullptr && (g_Mision->IsInvulnerable() || g_Mision->IsInvulnerableProtas());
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
