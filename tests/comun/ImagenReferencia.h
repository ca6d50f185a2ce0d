// Comparing a drawn 16-bit picture with a reference picture stored beside the test, as a BMP.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference instead of comparing: look at the new picture
// before committing it. BRDL_DIR_REFERENCIAS names another folder of references. References live
// in tests/<carpeta>/referencias, found through the source folder the build hands the tests, so
// the result does not depend on the folder the test runs in.
#pragma once

#include "EngineGrafico/Grafico2D/EscribeBMP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace referencia {

// A picture of RGB565 pixels as a 16-bit BMP (little-endian whatever the machine's order).
inline std::vector<uint8_t> BMPDe(const uint16_t* pixeles, int32_t ancho, int32_t alto)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(ancho) * size_t(alto) * 2);
    for (size_t i = 0; i < size_t(ancho) * size_t(alto); ++i) {
        bytes.push_back(uint8_t(pixeles[i] & 0xFF));
        bytes.push_back(uint8_t(pixeles[i] >> 8));
    }
    std::vector<uint8_t> bmp;
    ConstruyeBMP(bmp, bytes.data(), nullptr, ancho, alto, 16, 0);
    return bmp;
}

// The folder of references of the tests under tests/<carpeta>.
inline std::filesystem::path Carpeta(const std::string& carpeta)
{
    if (const char* dir = std::getenv("BRDL_DIR_REFERENCIAS"); dir != nullptr && *dir != 0) return dir;
    return std::filesystem::path(BRDL_DIR_FUENTES_PRUEBAS) / carpeta / "referencias";
}

inline bool Regenera()
{
    const char* v = std::getenv("BRDL_REGENERA_REFERENCIAS");
    return v != nullptr && std::string(v) == "1";
}

inline std::vector<uint8_t> LeeFichero(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The first pixel at which two 24-bit BMPs of one size differ, as text; empty when equal.
inline std::string PrimeraDiferencia(const std::vector<uint8_t>& obtenido, const std::vector<uint8_t>& esperado,
                                     int32_t ancho, int32_t alto)
{
    constexpr size_t kCabecera = 54;
    const size_t fila = (size_t(ancho) * 3 + 3) & ~size_t(3);
    if (obtenido.size() != esperado.size())
        return "the reference has " + std::to_string(esperado.size()) + " bytes, the picture " +
               std::to_string(obtenido.size());
    const auto par = std::mismatch(obtenido.begin(), obtenido.end(), esperado.begin());
    if (par.first == obtenido.end()) return "";
    const size_t o = size_t(par.first - obtenido.begin());
    if (o < kCabecera) return "the headers differ at byte " + std::to_string(o);
    // Rows are stored bottom-up, three bytes a pixel (blue, green, red).
    const size_t y = (o - kCabecera) / fila, x = ((o - kCabecera) % fila) / 3;
    const size_t p = kCabecera + y * fila + x * 3;
    auto rgb = [&](const std::vector<uint8_t>& b) {
        return "(" + std::to_string(b[p + 2]) + ", " + std::to_string(b[p + 1]) + ", " + std::to_string(b[p]) + ")";
    };
    size_t distintos = 0;
    for (size_t r = 0; r < size_t(alto); ++r)
        for (size_t c = 0; c < size_t(ancho); ++c) {
            const size_t q = kCabecera + r * fila + c * 3;
            distintos += std::equal(obtenido.begin() + q, obtenido.begin() + q + 3, esperado.begin() + q) ? 0 : 1;
        }
    return "first differing pixel at x " + std::to_string(x) + ", y " + std::to_string(size_t(alto) - 1 - y) +
           ": picture RGB " + rgb(obtenido) + ", reference RGB " + rgb(esperado) + "; " + std::to_string(distintos) +
           " pixels differ";
}

// Compares the text (positions per tick, say) with tests/<carpeta>/referencias/<nombre>, or rewrites
// the reference when asked to.
inline ::testing::AssertionResult ComparaTexto(const std::string& texto, const std::string& carpeta,
                                               const std::string& nombre)
{
    const std::filesystem::path ruta = Carpeta(carpeta) / nombre;
    if (Regenera()) {
        std::filesystem::create_directories(ruta.parent_path());
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f << texto;
        if (!f.good()) return ::testing::AssertionFailure() << "cannot write " << ruta;
        return ::testing::AssertionSuccess();
    }
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        return ::testing::AssertionFailure() << ruta << " is missing; run with BRDL_REGENERA_REFERENCIAS=1 to write it";
    const std::string esperado((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (texto == esperado) return ::testing::AssertionSuccess();
    const auto par = std::mismatch(texto.begin(), texto.end(), esperado.begin(), esperado.end());
    const size_t o = size_t(par.first - texto.begin());
    const size_t linea = size_t(std::count(texto.begin(), par.first, '\n')) + 1;
    const size_t inicio = texto.rfind('\n', o == 0 ? 0 : o - 1);
    const size_t desde = inicio == std::string::npos ? 0 : inicio + 1;
    return ::testing::AssertionFailure() << ruta << " differs from line " << linea << ": got \""
                                         << texto.substr(desde, texto.find('\n', desde) - desde)
                                         << "\", the reference has \""
                                         << esperado.substr(desde, esperado.find('\n', desde) - desde) << "\"";
}

// Compares the picture with tests/<carpeta>/referencias/<nombre>, or rewrites the reference when
// asked to.
inline ::testing::AssertionResult Compara(const uint16_t* pixeles, int32_t ancho, int32_t alto,
                                          const std::string& carpeta, const std::string& nombre)
{
    const std::vector<uint8_t> bmp = BMPDe(pixeles, ancho, alto);
    if (bmp.empty()) return ::testing::AssertionFailure() << "the picture cannot be written as a BMP";
    const std::filesystem::path ruta = Carpeta(carpeta) / nombre;
    if (Regenera()) {
        std::filesystem::create_directories(ruta.parent_path());
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
        if (!f.good()) return ::testing::AssertionFailure() << "cannot write " << ruta;
        std::cout << "[ rewritten ] " << ruta.string() << "\n";
        return ::testing::AssertionSuccess();
    }
    if (!std::filesystem::exists(ruta))
        return ::testing::AssertionFailure() << ruta << " is missing; run with BRDL_REGENERA_REFERENCIAS=1 to write it";
    const std::string diferencia = PrimeraDiferencia(bmp, LeeFichero(ruta), ancho, alto);
    if (diferencia.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ruta.string() << ": " << diferencia
                                         << "\n(BRDL_REGENERA_REFERENCIAS=1 rewrites it once the change is intended)";
}

}  // namespace referencia
