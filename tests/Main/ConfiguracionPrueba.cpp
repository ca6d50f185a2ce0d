#include "Main/ConfiguracionPrueba.h"

#include "data/Configuracion.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace configuracion_prueba {

void Crea()
{
    Borra();
    ServiciosGlobales::Publica<Configuracion>(new Configuracion);
}

void Borra()
{
    delete g_Configuracion;
    ServiciosGlobales::Publica<Configuracion>(nullptr);
}

void PonEspecial(bool especial) { g_Configuracion->especial = especial; }
void PonModoVideo(int32_t modo) { g_Configuracion->modoVideo = modo; }
void PonRollingInicial(int32_t indice) { g_Configuracion->numRollingInicialEnDemo = indice; }

void AnadeRolling(const char* fichero, bool sinTerminal, bool cursor)
{
    g_Configuracion->rollingDemo.push_back(EntradaRolling{fichero, sinTerminal, cursor});
}

int32_t GetTipoCpu() { return g_Configuracion->tipoCPU; }
int32_t GetNivel() { return g_Configuracion->nivel; }
bool IsCambiada() { return g_Configuracion->IsCambiada(); }

}  // namespace configuracion_prueba
