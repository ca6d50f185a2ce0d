#include "Main/Aplicacion/ServiciosVentanasPrograma.h"

#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"

bool ServiciosVentanasPrograma::GetPosicionRaton(int32_t& x, int32_t& y)
{
    if (!app.GetCursor().IsRatonEnVentana()) return false;
    x = app.GetCursor().GetRatonX();
    y = app.GetCursor().GetRatonY();
    return true;
}

void ServiciosVentanasPrograma::CapturaRaton() { app.CapturaRaton(); }
void ServiciosVentanasPrograma::LiberaCapturaRaton() { app.LiberaCapturaRaton(); }
void ServiciosVentanasPrograma::SetCursorVisible(bool visible) { app.SetCursorVisible(visible); }

bool ServiciosVentanasPrograma::IsReproduciendo() { return app.GetModoRaton() == RatonAplicacion::REPRODUCCION; }

int32_t ServiciosVentanasPrograma::GetTipoPantalla()
{
    return app.GetPantallaActual() != nullptr ? app.GetTipoActual() : -1;
}

// The global slots are read at each call: the application loads and frees the fonts itself.
const FuenteVentana* ServiciosVentanasPrograma::GetFuenteAyuda()
{
    ayuda.SetFuente(FuenteChat);
    return FuenteChat != nullptr ? &ayuda : nullptr;
}

const FuenteVentana* ServiciosVentanasPrograma::GetFuentePregunta()
{
    pregunta.SetFuente(Fuente12Color);
    return Fuente12Color != nullptr ? &pregunta : nullptr;
}
