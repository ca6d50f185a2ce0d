// The demo mission's sliding gate (DemoPuertasCorredizas.cpp): the world section (DemoMundo.cpp)
// puts it at the end of its "BICHOS".
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConPuertasCorredizas adds to the mission's "BICHOS".
constexpr int32_t kNumBichosPuertasCorredizas = 1;

// The mission's text with the sliding gate after the last entry of its "BICHOS" (before the line
// that names its script groups' file); empty when that line is missing.
std::string ConPuertasCorredizas(const std::string& mision);

}  // namespace demo
