// Fuzz target: video files as the video player opens them, from memory (the player's reader
// over a memory stream stands in for the file). A file that opens is played: frames taken at
// rising times and converted to both sample formats, the sound track read and dropped, a seek
// back, and frames again, so that whatever the opener accepted is safe to play.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/FlujoFicheroMemoria.h"
#include "sound/FlujoVideo.h"

namespace {

constexpr int32_t kPasos = 24;

void Reproduce(FlujoVideo& flujo, std::vector<uint8_t>& muestra, int32_t pitch16, int32_t pitch32)
{
    std::string error;
    std::vector<int16_t> audio(2 * 1000);
    for (int32_t i = 0; i < kPasos; ++i) {
        const int32_t r = flujo.Avanza(int64_t(i) * 40000, error);
        if (r != FlujoVideo::OK) return;
        if (flujo.IsFotogramaNuevo()) {
            flujo.ConvierteFotograma(muestra.data(), pitch16, FlujoVideo::RGB565);
            flujo.ConvierteFotograma(muestra.data(), pitch32, FlujoVideo::XRGB32);
        }
        flujo.LeeAudio(audio.data(), 1000);
        flujo.DescartaAudio(300);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FlujoVideo flujo;
    std::string error;
    if (flujo.Abre(new FlujoFicheroMemoria(std::vector<uint8_t>(datos, datos + tamano)), 22050, error) !=
        FlujoVideo::OK) {
        if (error.empty()) __builtin_trap();  // a failure always says why
        return 0;
    }
    const int32_t ancho = flujo.GetAncho(), alto = flujo.GetAlto();
    if (ancho <= 0 || alto <= 0 || ancho > FlujoVideo::LADO_MAXIMO || alto > FlujoVideo::LADO_MAXIMO) __builtin_trap();
    // The player's sample: rows of 64-byte multiples and one spare row.
    const int32_t pitch16 = (ancho * 2 + 63) / 64 * 64, pitch32 = (ancho * 4 + 63) / 64 * 64;
    std::vector<uint8_t> muestra(size_t(pitch32) * size_t(alto + 1));
    Reproduce(flujo, muestra, pitch16, pitch32);
    if (flujo.Busca(40000, error) == FlujoVideo::OK) Reproduce(flujo, muestra, pitch16, pitch32);
    return 0;
}
