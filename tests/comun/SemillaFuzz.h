// Writes a seed of a fuzz target from a test: when the environment variable `variable` names a
// folder, `bytes` are written there as `nombre`, after the byte `prefijo` when the target reads
// one to pick what the rest is (pass a negative prefix for none).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

inline void EscribeSemillaFuzz(const char* variable, const char* nombre, int32_t prefijo,
                               const std::vector<uint8_t>& bytes)
{
    const char* dir = std::getenv(variable);
    if (dir == nullptr || *dir == '\0') return;
    std::filesystem::create_directories(dir);
    std::ofstream f(std::filesystem::path(dir) / nombre, std::ios::binary | std::ios::trunc);
    if (prefijo >= 0) {
        const char c = char(prefijo);
        f.write(&c, 1);
    }
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
