// Writes pack archives, the read-only bundles in which the game finds its data files. Packs are
// only read by the game; the writer serves the demo data set and test fixtures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct FicheroEnPack {
    std::string nombre;  // data name with backslashes, "DATA\\STR\\GLOBAL.STR"; stored in upper case
    std::vector<uint8_t> datos;
};

// The bytes of a pack holding the files. Every name must start with the same first folder
// (the root) and have components of at most 35 characters; false (and `error`) otherwise.
bool ConstruyePack(const std::vector<FicheroEnPack>& ficheros, std::vector<uint8_t>& pack,
                   std::string* error = nullptr);
bool EscribePack(const std::filesystem::path& ruta, const std::vector<FicheroEnPack>& ficheros,
                 std::string* error = nullptr);

// The files under carpetaInstalacion/<raiz>/<subcarpeta...> as pack entries named "RAIZ\\...",
// sorted by name. `subcarpetas` limits them to those folders of the root (empty: all).
std::vector<FicheroEnPack> LeeArbol(const std::filesystem::path& carpetaInstalacion, const std::string& raiz,
                                    const std::vector<std::string>& subcarpetas = {});

}  // namespace demo
