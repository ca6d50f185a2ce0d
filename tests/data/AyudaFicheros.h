// Fixtures of the data tests: a fresh install folder per test, files written into it, and a
// file system over it reachable through the program's global.
#pragma once

#include "comun/CarpetaDeLaPrueba.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace prueba {

inline std::filesystem::path CarpetaDeLaPrueba() { return CarpetaUnicaDeLaPrueba("brdl_data_"); }

inline void EscribeBytes(const std::filesystem::path& ruta, const std::string& bytes)
{
    std::filesystem::create_directories(ruta.parent_path());
    std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
    salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void EscribeBytes(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes)
{
    EscribeBytes(ruta, std::string(bytes.begin(), bytes.end()));
}

// The installation folders for the removable pack: the install folder, and a disc folder.
class CarpetasPrueba : public FuenteCarpetas {
public:
    std::string instalacion, disco;
    bool IsInicializada() const override { return true; }
    const char* GetCarpetaInstalacion() const override { return instalacion.c_str(); }
    const char* GetCarpetaDisco() const override { return disco.c_str(); }
};

// A new install folder with a file system over it, set as g_SistemaFicheros for the test.
class ConSistemaFicheros : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta = CarpetaDeLaPrueba();
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
        base = carpeta.string() + "/";
        sistema.Inicializa(base.c_str());
        carpetas.instalacion = base;
        carpetas.disco = base + "CD/";
        sistema.PonFuenteCarpetas(&carpetas);
        g_SistemaFicheros = &sistema;
    }
    void TearDown() override
    {
        g_SistemaFicheros = nullptr;
        sistema.Libera();
        std::filesystem::remove_all(carpeta);
    }

    // The whole content of a stream from the file system, or "<absent>".
    std::string Contenido(const char* nombre)
    {
        Fichero* fichero = sistema.Abre(nombre, MODO_LECTURA);
        if (fichero == nullptr) return "<absent>";
        std::string texto;
        char trozo[7];
        for (int32_t n; (n = fichero->Lee(trozo, sizeof trozo)) > 0;) texto.append(trozo, static_cast<size_t>(n));
        sistema.CierraFichero(fichero);
        return texto;
    }

    std::filesystem::path carpeta;
    std::string base;
    SistemaFicheros sistema;
    CarpetasPrueba carpetas;
};

// A 48-byte pack record written by hand, for packs the writer would refuse to make.
inline std::string Registro(const std::string& nombre, uint32_t tipo, uint32_t tamano, uint32_t offset)
{
    std::string r(48, '\0');
    r.replace(0, std::min<size_t>(nombre.size(), 36), nombre.substr(0, 36));
    for (int i = 0; i < 4; ++i) {
        r[static_cast<size_t>(36 + i)] = static_cast<char>(tipo >> (8 * i));
        r[static_cast<size_t>(40 + i)] = static_cast<char>(tamano >> (8 * i));
        r[static_cast<size_t>(44 + i)] = static_cast<char>(offset >> (8 * i));
    }
    return r;
}

}  // namespace prueba
