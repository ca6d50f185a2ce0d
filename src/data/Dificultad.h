// The current difficulty level (0 easy, 1 normal, 2 hard), which chooses among the alternatives
// of a data file. It is kept with the player profiles, above this library: the game gives its
// source here at start-up. Until then every difficulty alternative reads as normal.
#pragma once

#include <cstdint>

using FuncionDificultad = int32_t (*)();

void PonFuncionDificultad(FuncionDificultad funcion);
// The level the source gives (the game passes its GetDificultadActual), kept within 0 to 2; 1 while there is no source.
int32_t GetDificultadDatos();
// The level as the source gives it, not clamped (callers that treat a value outside 0 to 2 on
// their own); 1 while there is no source.
int32_t GetDificultadFuente();
