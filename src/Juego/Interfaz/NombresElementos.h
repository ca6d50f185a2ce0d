// The numbering of the in-game interface's controls. Every control has an element number, 1 to
// 165, by which the layout file, the control terminals, the panels, the countdown elements and
// the saved game name it; 0 is no element (and the empty name). The layout's element groups,
// which the interface shows and hides together, have numbers 1 to 7; 0 is no group.
//
// Names are compared without regard to case, as every name read from the layout and the mission
// files is.
#pragma once

#include <cstdint>

// Element numbers 0 to 165 (0 none), and group numbers 0 to 7 (0 none).
constexpr int32_t NUM_NOMBRES_ELEMENTO = 166;
constexpr int32_t NUM_NOMBRES_GRUPO = 8;

// The name an element number outside 1 to 165 reads as.
constexpr const char* NOMBRE_ELEMENTO_DESCONOCIDO = "Desconocido";

// The element of a name: the first of the entries 0 to 165 equal to it; 0 when none is (the
// empty name and a null name give 0 too).
int32_t GetIndiceElementoInterfaz(const char* nombre);
// The group of a name, over the entries 0 to 7 in the same way; 0 when none is equal.
int32_t GetIndiceGrupoInterfaz(const char* nombre);
// The name of the elements 1 to 165; "Desconocido" for any other number.
const char* GetNombreElementoInterfaz(int32_t indice);
// The name of the groups 1 to 7; "" for any other number.
const char* GetNombreGrupoInterfaz(int32_t indice);
