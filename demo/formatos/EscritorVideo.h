// Writes short video files made by code: MPEG-4 part 2 pictures and an MPEG audio layer II
// sound track in an AVI container, encoded with FFmpeg's libraries (which Debian's FFmpeg both
// encodes and decodes with nothing else installed). Encoding is bit-exact, so the same
// description gives the same bytes on every machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace demo {

struct DescripcionVideo {
    int32_t ancho = 320;  // even
    int32_t alto = 240;  // even
    int32_t fotogramasPorSegundo = 25;
    int32_t fotogramas = 75;
    int32_t calidad = 3;  // the encoder's fixed quantiser, 1 (best) to 31
    int32_t intervaloClave = 12;  // frames between key frames
    // Paints frame n as RGB24 rows of ancho x 3 bytes (the buffer comes sized and cleared).
    std::function<void(int32_t n, std::vector<uint8_t>& rgb)> pinta;
    // Mono sound at 22050, 32000, 44100 or 48000 Hz, from a function of the time in seconds
    // returning -1..1; no sound track when the function is empty.
    uint32_t frecuenciaAudio = 44100;
    std::function<double(double)> sonido;
};

// The file's bytes; empty (and the reason in `error`) when encoding fails.
std::vector<uint8_t> ConstruyeVideo(const DescripcionVideo& video, std::string* error = nullptr);
bool EscribeVideo(const std::filesystem::path& ruta, const DescripcionVideo& video, std::string* error = nullptr);

}  // namespace demo
