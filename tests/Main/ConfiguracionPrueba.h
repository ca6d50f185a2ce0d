// Builds the program's options table (`g_Configuracion`) for the tests of the services over it.
#pragma once

#include <cstdint>

namespace configuracion_prueba {

// A table with the defaults in `g_Configuracion`, replacing any; `Borra` deletes it.
void Crea();
void Borra();
void PonEspecial(bool especial);
void PonModoVideo(int32_t modo);
void PonRollingInicial(int32_t indice);
void AnadeRolling(const char* fichero, bool sinTerminal, bool cursor);
int32_t GetTipoCpu();
int32_t GetNivel();
bool IsCambiada();

}  // namespace configuracion_prueba
