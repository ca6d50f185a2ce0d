// The demo mission's climbing gear on the ground (DemoEscalas.cpp): the world section
// (DemoMundo.cpp) puts it at the end of its "BICHOS".
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConEscalas adds to the mission's "BICHOS".
constexpr int32_t kNumBichosEscalas = 3;

// The mission's text with the grappling hook, the portable ladder and the rope ladder after the
// last entry of its "BICHOS"; empty when that place is missing.
std::string ConEscalas(const std::string& mision);

}  // namespace demo
