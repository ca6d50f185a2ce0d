// Temporary folders that no other process uses: two checkouts running their tests (or fuzz
// targets) at the same time never share one. The name ends in a random part and the folder is
// created exclusively: a name that already exists is drawn again, as mkdtemp does.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

// A new empty folder under the system's temporary folder, its name the prefix and a random part.
// The caller removes it.
inline std::filesystem::path CreaCarpetaUnica(const std::string& prefijo)
{
    std::random_device azar;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int32_t intento = 0; intento < 100; ++intento) {
        char sufijo[24];
        std::snprintf(sufijo, sizeof sufijo, "%08x%08x", unsigned(azar()), unsigned(azar()));
        const std::filesystem::path ruta = base / (prefijo + sufijo);
        std::error_code error;
        if (std::filesystem::create_directory(ruta, error)) return ruta;
    }
    throw std::runtime_error("no temporary folder of its own could be made under " + base.string());
}
