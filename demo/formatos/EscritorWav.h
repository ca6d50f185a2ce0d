// Writes WAV files: a RIFF "WAVE" with its "fmt " chunk of PCM, any extra chunks before the data,
// the "data" chunk and, when loops are given, a "smpl" sampler chunk after the data. Chunks of odd
// size get their pad byte. The files are only read by the game; the writer serves the demo data
// set and test fixtures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace demo {

struct BucleWav {
    uint32_t inicio = 0;  // first frame of the loop
    uint32_t fin = 0;  // last frame of the loop (inclusive)
};

struct SonidoWav {
    uint32_t frecuencia = 22050;
    uint16_t bits = 16;
    uint16_t canales = 1;
    std::vector<uint8_t> pcm;  // little-endian samples, frames interleaved
    std::vector<BucleWav> bucles;  // the "smpl" chunk's loops (none: no chunk)
    // Chunks written between "fmt " and "data": {four-character id, bytes}.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> trozosPrevios;
};

std::vector<uint8_t> ConstruyeWav(const SonidoWav& sonido);
bool EscribeWav(const std::filesystem::path& ruta, const SonidoWav& sonido, std::string* error = nullptr);

// Appends a 16-bit sample (clamped) or an 8-bit one (from a -1..1 value) to a PCM block.
void AnadeMuestra16(std::vector<uint8_t>& pcm, double valor);
void AnadeMuestra8(std::vector<uint8_t>& pcm, double valor);

}  // namespace demo
