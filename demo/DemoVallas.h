// The demo mission's electric fence, the quay's springboard and post (DemoVallas.cpp): the world
// section (DemoMundo.cpp) puts them at the end of its "BICHOS" and names the fence among the
// mission's live fences.
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConVallas adds to the mission's "BICHOS".
constexpr int32_t kNumBichosVallas = 3;

// The mission's text with the electric fence after the last entry of its "BICHOS" and its name in
// "VALLAS_ELECTRIFICADAS" of "MODIF_DAT_POST_INIT"; empty when either place is missing.
std::string ConVallas(const std::string& mision);

}  // namespace demo
