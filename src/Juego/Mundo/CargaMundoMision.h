// Reads the world of a mission from its files: the mission file of the mission folder, the base
// file it names ("BAS", in the same folder) when it names one, and `Mundo::Carga` over the two
// "MUNDO" sections. The mission object calls it on a freshly constructed world.
#pragma once

#include <cstdint>

class Mundo;

constexpr int32_t TAM_NOMBRE_FICHERO_MISION = 260;

// `carpeta` is the mission folder with its closing backslash ("DATA\MISIONES\DEMO\"). 0, or 1
// with the world empty: a name that leaves the data folder, a missing or unreadable file (each
// named on the diagnostic output), a file without "MUNDO", or a failed load.
int32_t CargaMundoMision(Mundo& mundo, const char* carpeta, const char* fichero);
