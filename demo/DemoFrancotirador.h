// The demo mission's sniper by the building and the rifleman at the bridge, on the hard difficulty
// only (DemoFrancotirador.cpp): the world section (DemoMundo.cpp) puts them at the end of its
// "BICHOS".
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConFrancotirador adds to the mission's "BICHOS".
constexpr int32_t kNumBichosFrancotirador = 2;

// The mission's text with the two soldiers after the last entry of its "BICHOS" (before the line
// that names its script groups' file); empty when that line is missing.
std::string ConFrancotirador(const std::string& mision);

}  // namespace demo
