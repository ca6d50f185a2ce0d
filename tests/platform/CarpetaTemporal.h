// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "comun/CarpetaUnica.h"

class CarpetaTemporal {
public:
    CarpetaTemporal() { ruta = CreaCarpetaUnica("brdl_plat_"); }
    ~CarpetaTemporal()
    {
        std::error_code error;
        std::filesystem::remove_all(ruta, error);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    // The folder's path with '/' separators, ending with '/'.
    std::string Base() const { return ruta.generic_string() + "/"; }

    void Fichero(const std::string& relativa, const std::string& contenido = "x") const
    {
        const auto destino = ruta / relativa;
        std::filesystem::create_directories(destino.parent_path());
        std::ofstream(destino, std::ios::binary) << contenido;
    }
    void Carpeta(const std::string& relativa) const { std::filesystem::create_directories(ruta / relativa); }

private:
    std::filesystem::path ruta;
};
