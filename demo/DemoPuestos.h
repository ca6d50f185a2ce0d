// The demo mission's soldiers at their posts and on their script's orders (DemoPuestos.cpp): the
// world section (DemoMundo.cpp) takes them into its text where its marker lines stand.
#pragma once

#include <cstdint>
#include <string>

namespace demo {

// The number of bichos ConPuestos adds to the mission's "BICHOS".
constexpr int32_t kNumBichosPuestos = 5;

// The mission's text with the posts' soldiers and the wire fence of their invaders after its line "# puestos: bichos", their invasion
// route's nodes after "# puestos: nodos", its edges after "# puestos: aristas" and the wire's waiting
// positions after "# puestos: posiciones"; empty when one of the four lines is missing.
std::string ConPuestos(const char* mision);

}  // namespace demo
