// The demo mission's bush that characters hide behind (DemoEscondites.cpp): the world section
// (DemoMundo.cpp) puts it at the end of its "BICHOS".
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConEscondites adds to the mission's "BICHOS".
constexpr int32_t kNumBichosEscondites = 1;

// The mission's text with the bush after the last entry of its "BICHOS" (before the line that
// names its script groups' file); empty when that line is missing.
std::string ConEscondites(const std::string& mision);

}  // namespace demo
