// A temporary folder of the running test's own: CTest runs the tests of one fixture side by side,
// each in a process of its own, so a folder named after the fixture alone would be shared.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "comun/CarpetaDeLaPrueba.h"

inline std::filesystem::path CarpetaDeLaPrueba(const std::string& prefijo) { return CarpetaUnicaDeLaPrueba(prefijo); }
