#include "Juego/Bichos/GarajesMundoEnCurso.h"

#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Mundo/Mundo.h"

GELibreriaGrafica* GetLibreriaGraficaMundo(const char* nombre)
{
    return g_Mundo != nullptr ? GetServiciosAnimador().GetLibreriaGrafica(nombre) : nullptr;
}

bool IsPaletaAlternativaEscenarioMundo(int32_t escenario)
{
    const Escenario* e = g_Mundo != nullptr ? GetEscenarioGrafico(escenario) : nullptr;
    return e != nullptr && e->modoLuz != Escenario::LUZ_NORMAL;
}
