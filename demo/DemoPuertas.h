// The demo mission's pair of doors on the building's west wall (DemoPuertas.cpp): the world
// section (DemoMundo.cpp) puts them at the end of its "BICHOS", and its base links the two.
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConPuertas adds to the mission's "BICHOS".
constexpr int32_t kNumBichosPuertas = 2;

// The mission's text with the two doors after the last entry of its "BICHOS"; empty when the
// line that ends that list is missing.
std::string ConPuertas(const std::string& mision);

}  // namespace demo
