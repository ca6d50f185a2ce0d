// The demo's opening videos, "DATA\QUASK\DATAKA.POP", "DATAMU.POP" and "DATATI00.POP": moving
// shapes with a tone, encoded at build time (see formatos/VideoDemo.h). The first runs three
// seconds, the other two two seconds each, so that a player who skips nothing reaches the menu
// soon.
#include "EscritorDemo.h"

#include "formatos/VideoDemo.h"

#include <cstdio>

namespace {

constexpr int32_t kFotogramasVideosCortos = 50;

bool EscribeUno(const std::filesystem::path& instalacion, const char* nombre, int32_t fotogramas)
{
    std::string error;
    const demo::DescripcionVideo video = demo::VideoDemo(demo::kAnchoVideoDemo, demo::kAltoVideoDemo, fotogramas);
    if (!demo::EscribeVideo(instalacion / "DATA" / "QUASK" / nombre, video, &error)) {
        std::fprintf(stderr, "%s: %s\n", nombre, error.c_str());
        return false;
    }
    return true;
}

int EscribeVideosDemo(const std::filesystem::path& instalacion)
{
    const bool ok = EscribeUno(instalacion, "DATAKA.POP", demo::kFotogramasVideoDemo) &&
                    EscribeUno(instalacion, "DATAMU.POP", kFotogramasVideosCortos) &&
                    EscribeUno(instalacion, "DATATI00.POP", kFotogramasVideosCortos);
    return ok ? 0 : 1;
}

const demo::RegistroEscritorDemo kRegistroVideo("DATAKA.POP", 150, &EscribeVideosDemo);

}  // namespace
