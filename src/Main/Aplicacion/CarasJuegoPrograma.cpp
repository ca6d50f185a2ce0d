#include "Main/Aplicacion/CarasJuegoPrograma.h"

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/RedPrograma.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Pantallas/PantallaMision.h"

void AplicacionBichosPrograma::PideCambioPantallaTexto(const char* ruta)
{
    if (g_GestorAplicacion != nullptr) g_GestorAplicacion->PideCambioPantallaTexto(ruta);
}

bool AplicacionBichosPrograma::IsRatonOcupado()
{
    if (g_GestorRaton == nullptr) return false;
    const int32_t modo = g_GestorRaton->GetModo();
    return modo == GestorRaton::MODO_REPRODUCCION || modo == GestorRaton::MODO_GRABACION;
}

void AplicacionBichosPrograma::PideMenu()
{
    if (g_GestorAplicacion != nullptr) g_GestorAplicacion->PideCambioPantallaMenu();
}

bool AplicacionBichosPrograma::IsPantallaMisionInterrumpida()
{
    if (g_GestorAplicacion == nullptr) return false;
    for (int32_t tipo : {PANTALLA_MISION, PANTALLA_MISION_RED})
        if (const auto* pantalla = dynamic_cast<const PantallaMision*>(g_GestorAplicacion->GetPantalla(tipo)))
            if (pantalla->IsInterrumpida()) return true;
    return false;
}

int32_t AudioPrograma::GetTipoPantalla()
{
    return g_GestorAplicacion != nullptr ? g_GestorAplicacion->GetTipoActual() : 0;
}

bool AudioPrograma::IsCargando() { return GetRedPrograma() != nullptr && GetRedPrograma()->GetPartida().IsCargando(); }

bool AudioPrograma::IsRatonLibre()
{
    return g_GestorRaton != nullptr && g_GestorRaton->GetModo() != GestorRaton::MODO_REPRODUCCION;
}
