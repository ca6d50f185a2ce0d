// The three difficulty levels of the game: their key names and texts, and the current level, which
// is kept with the player profiles (`Perfiles`) so that it lasts from one run to the next. Every
// part of the game that depends on the level reads it through these functions (the data layer
// through the source its start-up hands it, `PonFuncionDificultad`).
#pragma once

#include <cstdint>

enum Dificultad : int32_t { DIFICULTAD_FACIL = 0, DIFICULTAD_NORMAL = 1, DIFICULTAD_DIFICIL = 2 };
inline constexpr int32_t NUM_DIFICULTADES = 3;

// The first level whose key name ("FACIL", "NORMAL", "DIFICIL") equals the text, letter case
// ignored; 0 when none does (null included).
int32_t GetIndiceDificultad(const char* nombre);
// The key name; "DESCONOCIDO" outside 0..2.
const char* GetNombreDificultad(int32_t indice);
// The string-table text of the level ("DIFF", "DIFN", "DIFD"); "DESCONOCIDO" outside 0..2, and
// the table's own answer for a text it lacks.
const char* GetTextoDificultad(int32_t indice);
// The same text; null outside 0..2.
const char* GetTextoDificultadONulo(int32_t indice);
// The four-character text id of the level; 0 outside 0..2.
uint32_t GetIdTextoDificultad(int32_t indice);

// The current level: the profiles' own (`Perfiles::GetDificultad`); normal while no profiles exist.
int32_t GetDificultadActual();
// Through `Perfiles::SetDificultad`: kept and written to the profiles file only when it is 0..2 and
// differs from the current one.
void SetDificultadActual(int32_t indice);
// Makes the active profile's own level current (the player session's active profile); nothing
// without an active profile.
void AplicaDificultadDelPerfil();
