// The running test's own temporary folder: unique to this process (see CarpetaUnica.h), made on
// the first call within the test and the same for the rest of it, so that a fixture may ask for
// it more than once.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "comun/CarpetaUnica.h"

inline std::filesystem::path CarpetaUnicaDeLaPrueba(const std::string& prefijo)
{
    static std::string clave;
    static std::filesystem::path carpeta;
    const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nueva = prefijo;
    if (prueba != nullptr) nueva += std::string(prueba->test_suite_name()) + "_" + prueba->name() + "_";
    for (char& c : nueva)
        if (c == '/') c = '_';
    if (nueva != clave || !std::filesystem::exists(carpeta)) {
        clave = nueva;
        carpeta = CreaCarpetaUnica(nueva);
    }
    return carpeta;
}
