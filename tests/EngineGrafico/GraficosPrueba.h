// Fixtures of the tests of fonts, libraries and pictures: a 16-bit surface with a canvas over it,
// a file system over a fresh folder, and the demo data set's writers.
#pragma once

#include "comun/CarpetaDeLaPrueba.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorFuentes.h"
#include "formatos/EscritorGRL.h"
#include "formatos/EscritorImagenes.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace prueba {

// A file system set as g_SistemaFicheros for a scope; the previous one comes back however the
// scope ends (a failed ASSERT returns early, and a file system left installed after its test
// would be read, freed, by the tests that follow).
class SistemaInstalado {
public:
    explicit SistemaInstalado(SistemaFicheros& sistema) : anterior(g_SistemaFicheros) { g_SistemaFicheros = &sistema; }
    ~SistemaInstalado() { Restaura(); }
    SistemaInstalado(const SistemaInstalado&) = delete;
    SistemaInstalado& operator=(const SistemaInstalado&) = delete;
    // Puts the previous file system back now.
    void Restaura() { g_SistemaFicheros = anterior; }

private:
    SistemaFicheros* anterior;
};

// A cleared RGB565 surface and a canvas over the whole of it. The surface stays locked, as the
// frame loop keeps the back buffer, so that the test can read its pixels.
struct LienzoPrueba {
    GESuperficieMemoria superficie;
    GELienzo lienzo;
    GEVistaSuperficie* vista = nullptr;
    LienzoPrueba(int32_t ancho, int32_t alto)
    {
        superficie.CreaOffscreen(ancho, alto, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
        Llena(0);
    }
    ~LienzoPrueba() { superficie.Desbloquea(vista); }
    LienzoPrueba(const LienzoPrueba&) = delete;
    LienzoPrueba& operator=(const LienzoPrueba&) = delete;
    uint16_t& Pixel(int32_t x, int32_t y)
    {
        return *reinterpret_cast<uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2);
    }
    void Llena(uint16_t c)
    {
        for (int32_t y = 0; y < superficie.GetAlto(); ++y)
            for (int32_t x = 0; x < superficie.GetAncho(); ++x) Pixel(x, y) = c;
    }
    // Pixels of a colour, counted.
    int32_t Cuenta(uint16_t c)
    {
        int32_t n = 0;
        for (int32_t y = 0; y < superficie.GetAlto(); ++y)
            for (int32_t x = 0; x < superficie.GetAncho(); ++x) n += Pixel(x, y) == c;
        return n;
    }
};

// A fresh folder with a file system over it, set as g_SistemaFicheros for the test.
class ConFicheros : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta = CarpetaUnicaDeLaPrueba("brdl_graficos_");
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
        base = carpeta.string() + "/";
        sistema.Inicializa(base.c_str());
        anterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
    }
    void TearDown() override
    {
        g_SistemaFicheros = anterior;
        sistema.Libera();
        std::filesystem::remove_all(carpeta);
    }
    // Writes bytes under the folder at a data name ("DATA\\FX\\FX.GRL").
    void Escribe(const std::string& nombre, const std::vector<uint8_t>& bytes)
    {
        std::string ruta = nombre;
        for (char& c : ruta)
            if (c == '\\') c = '/';
        const std::filesystem::path p = carpeta / ruta;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream salida(p, std::ios::binary | std::ios::trunc);
        salida.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::string Ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }

    std::filesystem::path carpeta;
    std::string base;
    SistemaFicheros sistema;
    SistemaFicheros* anterior = nullptr;
};

}  // namespace prueba
