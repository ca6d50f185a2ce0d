#include "Main/Aplicacion/OpcionesConfiguracion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"

#include "data/Configuracion.h"

// Every query is harmless while the options do not exist: it answers false, 0 or the design mode,
// and changes do nothing.

int32_t OpcionesConfiguracion::GetTipoCpu() { return g_Configuracion != nullptr ? g_Configuracion->tipoCPU : 0; }

void OpcionesConfiguracion::SetTipoCpu(int32_t tipo)
{
    if (g_Configuracion != nullptr) g_Configuracion->SetTipoCPU(tipo);
}

void OpcionesConfiguracion::SetNivelCalidad(int32_t nivel)
{
    if (g_Configuracion != nullptr) g_Configuracion->SetNivelCalidad(nivel);
}

void OpcionesConfiguracion::Graba()
{
    if (g_Configuracion != nullptr) g_Configuracion->Graba();
}

bool OpcionesConfiguracion::IsEspecial() { return g_Configuracion != nullptr && g_Configuracion->especial; }

bool OpcionesConfiguracion::IsFrameadoAdaptativo()
{
    return g_Configuracion != nullptr && g_Configuracion->frameadoAdaptativo;
}

bool OpcionesConfiguracion::IsMensajeMomentaneo()
{
    return g_Configuracion != nullptr && g_Configuracion->mensajeMomentaneo;
}

bool OpcionesConfiguracion::IsRollingEnVentana()
{
    return g_Configuracion != nullptr && g_Configuracion->rollingEnVentana;
}

bool OpcionesConfiguracion::IsInfoVueltaEnRolling()
{
    return g_Configuracion != nullptr && g_Configuracion->infoVueltaProgramaEnRolling;
}

int32_t OpcionesConfiguracion::GetRollingActual()
{
    return g_Configuracion != nullptr ? g_Configuracion->GetRollingActual() : -1;
}

void OpcionesConfiguracion::GetModoPantalla(int32_t& ancho, int32_t& alto)
{
    ancho = g_Configuracion != nullptr ? g_Configuracion->GetAnchoPantalla() : Configuracion::GetAnchoBase();
    alto = g_Configuracion != nullptr ? g_Configuracion->GetAltoPantalla() : Configuracion::GetAltoBase();
}

// The options name the terminal flag by what it hides ("NODRAWTERMINAL"); an entry carries it as
// the terminal mode byte, 1 when the terminal is not drawn.
const std::vector<EntradaListaRolling>& OpcionesConfiguracion::GetListaRolling()
{
    lista.clear();
    if (g_Configuracion == nullptr) return lista;
    for (const EntradaRolling& entrada : g_Configuracion->rollingDemo)
        lista.push_back(EntradaListaRolling{entrada.fichero, uint8_t(entrada.noDrawTerminal ? 1 : 0),
                                            uint8_t(entrada.drawCursor ? 1 : 0)});
    return lista;
}
