// The program's options (`g_Configuracion`) as plain values, for code that cannot include the
// options' header: the options and the application object both name a rolling-list entry
// `EntradaRolling`, so no source file can see both. Every function is harmless while the options
// do not exist: queries answer false, 0 or the design mode, changes do nothing.
#pragma once

#include <cstdint>

namespace valores_configuracion {

bool Existen();

int32_t GetTipoCpu();
void SetTipoCpu(int32_t tipo);
void SetNivelCalidad(int32_t nivel);
void Graba();

bool IsEspecial();
bool IsFrameadoAdaptativo();
bool IsMensajeMomentaneo();
bool IsRollingEnVentana();
bool IsInfoVueltaEnRolling();

// The rolling-demo list: its length and each entry's file, terminal flag and cursor flag.
int32_t GetNumRolling();
const char* GetFicheroRolling(int32_t indice);  // "" outside the list
bool IsSinTerminalRolling(int32_t indice);
bool IsCursorRolling(int32_t indice);
int32_t GetRollingActual();  // -1 when the list is empty

void GetModoPantalla(int32_t& ancho, int32_t& alto);

}  // namespace valores_configuracion
