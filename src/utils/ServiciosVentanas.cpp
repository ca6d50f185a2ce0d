#include "utils/ServiciosVentanas.h"

ServiciosVentanas* g_ServiciosVentanas = nullptr;

namespace servicios_ventanas {

bool GetPosicionRaton(int32_t& x, int32_t& y)
{
    return g_ServiciosVentanas && g_ServiciosVentanas->GetPosicionRaton(x, y);
}

void CapturaRaton()
{
    if (g_ServiciosVentanas) g_ServiciosVentanas->CapturaRaton();
}

void LiberaCapturaRaton()
{
    if (g_ServiciosVentanas) g_ServiciosVentanas->LiberaCapturaRaton();
}

void SetCursorVisible(bool visible)
{
    if (g_ServiciosVentanas) g_ServiciosVentanas->SetCursorVisible(visible);
}

}  // namespace servicios_ventanas
