// A temporary folder of the running test's own: CTest runs the tests of one fixture side by side,
// each in a process of its own, so a folder named after the fixture alone would be shared.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

inline std::filesystem::path CarpetaDeLaPrueba(const std::string& prefijo)
{
    const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nombre = prefijo + prueba->test_suite_name() + "_" + prueba->name();
    for (char& c : nombre)
        if (c == '/') c = '_';
    return std::filesystem::temp_directory_path() / nombre;
}
