// The world's lists of bichos as its save blocks hold them.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "data/FlujoGrabaCarga.h"

class Bicho;

// A list of bichos: the count, then one bicho reference per member. On load each reference is
// appended; a name that no bicho bears loads as nothing.
int32_t GrabaCargaListaBichosMundo(int32_t direccion, CLista<Bicho*>& lista, FlujoGrabaCarga* flujo);
