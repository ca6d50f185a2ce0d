// The demo's video, "DATA\QUASK\DATAKA.POP": the first of the opening videos, three seconds of
// moving shapes with a tone, encoded at build time (see formatos/VideoDemo.h).
#include "EscritorDemo.h"

#include "formatos/VideoDemo.h"

#include <cstdio>

namespace {

int EscribeVideoDemo(const std::filesystem::path& instalacion)
{
    std::string error;
    if (!demo::EscribeVideo(instalacion / "DATA" / "QUASK" / "DATAKA.POP", demo::VideoDemo(), &error)) {
        std::fprintf(stderr, "DATAKA.POP: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroVideo("DATAKA.POP", 150, &EscribeVideoDemo);

}  // namespace
