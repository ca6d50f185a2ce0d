// The demo mission's garage door (DemoGaraje.cpp): the world section (DemoMundo.cpp) puts it at
// the end of its "BICHOS".
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConGaraje adds to the mission's "BICHOS".
constexpr int32_t kNumBichosGaraje = 1;

// The mission's text with the garage door after the last entry of its "BICHOS" (before the line
// that names its script groups' file); empty when that line is missing.
std::string ConGaraje(const std::string& mision);

}  // namespace demo
