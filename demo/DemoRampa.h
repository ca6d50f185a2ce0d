// The demo mission's hinged ramp south of the river (DemoRampa.cpp): the world section
// (DemoMundo.cpp) puts it at the end of its "BICHOS".
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConRampa adds to the mission's "BICHOS".
constexpr int32_t kNumBichosRampa = 1;

// The mission's text with the ramp after the last entry of its "BICHOS"; empty when that place is
// missing.
std::string ConRampa(const std::string& mision);

}  // namespace demo
