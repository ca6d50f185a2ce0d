// The game's screens by kind: the factory the application object makes its nineteen screens with
// at start-up, unless it was given another one.
#pragma once

#include <cstdint>
#include <memory>

#include "Main/Pantallas/Pantalla.h"

class GestorAplicacion;

// The initialised screen of that kind; null for a kind outside 1 to 19 or a screen that failed
// to initialise.
std::unique_ptr<Pantalla> CreaPantallaJuego(int32_t tipo, GestorAplicacion& app);
