#include "Main/ValoresConfiguracion.h"

#include "data/Configuracion.h"

namespace valores_configuracion {

namespace {

const EntradaRolling* Rolling(int32_t indice)
{
    if (g_Configuracion == nullptr || indice < 0 || indice >= GetNumRolling())
        return nullptr;
    return &g_Configuracion->rollingDemo[static_cast<size_t>(indice)];
}

}  // namespace

bool Existen() { return g_Configuracion != nullptr; }

int32_t GetTipoCpu() { return g_Configuracion != nullptr ? g_Configuracion->tipoCPU : 0; }

void SetTipoCpu(int32_t tipo)
{
    if (g_Configuracion == nullptr)
        return;
    g_Configuracion->tipoCPU = tipo;
    g_Configuracion->MarcaCambiada();
}

void SetNivelCalidad(int32_t nivel)
{
    if (g_Configuracion != nullptr)
        g_Configuracion->SetNivelCalidad(nivel);
}

void Graba()
{
    if (g_Configuracion != nullptr)
        g_Configuracion->Graba();
}

bool IsEspecial() { return g_Configuracion != nullptr && g_Configuracion->especial; }
bool IsFrameadoAdaptativo() { return g_Configuracion != nullptr && g_Configuracion->frameadoAdaptativo; }
bool IsMensajeMomentaneo() { return g_Configuracion != nullptr && g_Configuracion->mensajeMomentaneo; }
bool IsRollingEnVentana() { return g_Configuracion != nullptr && g_Configuracion->rollingEnVentana; }
bool IsInfoVueltaEnRolling() { return g_Configuracion != nullptr && g_Configuracion->infoVueltaProgramaEnRolling; }

int32_t GetNumRolling()
{
    return g_Configuracion != nullptr ? static_cast<int32_t>(g_Configuracion->rollingDemo.size()) : 0;
}

const char* GetFicheroRolling(int32_t indice)
{
    const EntradaRolling* entrada = Rolling(indice);
    return entrada != nullptr ? entrada->fichero.c_str() : "";
}

bool IsSinTerminalRolling(int32_t indice)
{
    const EntradaRolling* entrada = Rolling(indice);
    return entrada != nullptr && entrada->noDrawTerminal;
}

bool IsCursorRolling(int32_t indice)
{
    const EntradaRolling* entrada = Rolling(indice);
    return entrada != nullptr && entrada->drawCursor;
}

int32_t GetRollingActual() { return g_Configuracion != nullptr ? g_Configuracion->GetRollingActual() : -1; }

void GetModoPantalla(int32_t& ancho, int32_t& alto)
{
    ancho = g_Configuracion != nullptr ? g_Configuracion->GetAnchoPantalla() : Configuracion::GetAnchoBase();
    alto = g_Configuracion != nullptr ? g_Configuracion->GetAltoPantalla() : Configuracion::GetAltoBase();
}

}  // namespace valores_configuracion
