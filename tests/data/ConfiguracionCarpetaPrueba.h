// A throw-away installation folder for the tests of the options, the global parameters and the
// typed variables: the file system (and, when asked, the data-file manager) point at it while
// the fixture lives.
#pragma once

#include "comun/CarpetaDeLaPrueba.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class ConfiguracionCarpetaPrueba {
public:
    ConfiguracionCarpetaPrueba()
    {
        carpeta = CarpetaUnicaDeLaPrueba("brdl_opciones_");
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta / "DATA");
        sistema.Inicializa((carpeta.string() + "/").c_str());
        anterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
    }
    ~ConfiguracionCarpetaPrueba()
    {
        g_SistemaFicheros = anterior;
        sistema.Libera();
        std::error_code error;
        std::filesystem::permissions(carpeta / "DATA", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(carpeta, error);
    }

    // Writes a file under the folder (a relative name with '/' separators).
    void Escribe(const std::string& nombre, const std::string& contenido) const
    {
        const auto ruta = carpeta / nombre;
        std::filesystem::create_directories(ruta.parent_path());
        std::ofstream(ruta, std::ios::binary) << contenido;
    }
    std::string Lee(const std::string& nombre) const
    {
        std::ifstream fichero(carpeta / nombre, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(fichero), {});
    }
    bool Existe(const std::string& nombre) const { return std::filesystem::exists(carpeta / nombre); }

    std::filesystem::path carpeta;
    SistemaFicheros sistema;

private:
    SistemaFicheros* anterior = nullptr;
};
