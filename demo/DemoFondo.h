// The demo map's ground as the streamed background draws it (3072 x 2048 picture pixels): where
// the river, the pond, the roads, the bridge, the footbridge and the houses are. Other parts of the demo data set
// (the camera views, the scene geometry) take their places from here so that they all agree.
//
// World coordinates of the demo map: x = picture column, y = 2048 - picture row (north up), the
// ground at z = 0; one world unit is one picture pixel.
#pragma once

#include "formatos/EscritorFCDE.h"

#include <cstdint>
#include <vector>

namespace demo {

constexpr int32_t kAnchoFondoDemo = 3072, kAltoFondoDemo = 2048;

// A house seen from above, in picture pixels (its roof covers the rectangle).
struct CasaDemo {
    int32_t x, y, ancho, alto;
};
std::vector<CasaDemo> CasasDemo();
// The picture row of the river's middle at a column; the river is 70 pixels either side of it.
float CentroRioDemo(int32_t x);
bool IsRioDemo(int32_t x, int32_t y);
bool IsEstanqueDemo(int32_t x, int32_t y);
// The bridge: the north-south road where it crosses water.
bool IsPuenteDemo(int32_t x, int32_t y);
// The footbridge west of the quay: from x 850 to 1000, over the water and both sandy banks, whose
// decks the scene geometry makes walkable.
constexpr int32_t kPasarelaX0 = 850, kPasarelaX1 = 1000;
bool IsPasarelaDemo(int32_t x, int32_t y);
// The full-size picture, drawn once.
const ImagenRGB& FondoDemo();

}  // namespace demo
