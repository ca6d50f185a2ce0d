#include "Juego/Mision/EntornoAtajosMision.h"

#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "utils/GestorVentanas.h"

bool EntornoAtajosMision::IsTeclaPulsada(int32_t tecla)
{
    return g_Mision != nullptr && g_Mision->App().IsTeclaPulsada(tecla);
}

V_Ventana* EntornoAtajosMision::GetContenedor()
{
    GestorVentanas* ventanas = g_Mision != nullptr ? g_Mision->GetVentanas() : nullptr;
    return ventanas != nullptr ? ventanas->GetRaiz() : nullptr;
}

void EntornoAtajosMision::MuestraEscenario(int32_t escenario)
{
    GestorVisores* visores = g_Mision != nullptr ? g_Mision->GetVisores() : nullptr;
    if (V_Visor* visor = visores != nullptr ? visores->GetVisorActivo() : nullptr) visor->SetEscenarioNumero(escenario);
}
