// The demo mission's grenadier inside the building, on the hard difficulty only
// (DemoGranadero.cpp): the world section (DemoMundo.cpp) puts him at the end of its "BICHOS".
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConGranadero adds to the mission's "BICHOS".
constexpr int32_t kNumBichosGranadero = 1;

// The mission's text with the grenadier after the last entry of its "BICHOS" (before the line that
// names its script groups' file); empty when that line is missing.
std::string ConGranadero(const std::string& mision);

}  // namespace demo
