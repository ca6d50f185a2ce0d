// The pictures of the in-game interface's layout that live in the mission's own interface
// libraries: the main terminal's buttons, backgrounds and bars (added to "TERMINAL.GRL") and the
// characters' faces (added to "CARASSELECC.GRL"). DemoMision.cpp writes those two libraries.
#pragma once

#include <vector>

#include "formatos/EscritorGRL.h"

namespace demo {

// Colour indices of the mission's interface palette: 1 white, 2 yellow, 3 red, 4 blue, 5 green,
// 6 black, 7 grey.
// The palette of the mission's interface libraries: colour 0 transparent, then the colours above.
PaletaGRL PaletaInterfaz(const char* nombre);
std::vector<ImagenGRL> ImagenesTerminalInterfaz();
std::vector<ImagenGRL> ImagenesCarasInterfaz();

}  // namespace demo
