// Comparing the data's names without regard to case: only ASCII letters fold, whole texts only,
// and a null text equals nothing.
#include "base/CompararTextos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CompararTextos, IgualesSinMayusculas)
{
    const struct {
        const char* a;
        const char* b;
        bool iguales;
    } kCasos[] = {
        {"ANDAR", "andar", true},  {"Dir_Cd", "dIR_cD", true}, {"", "", true},        {"ANDAR", "ANDA", false},
        {"ANDA", "ANDAR", false},  {"ANDAR", "ANDAR ", false}, {"A1_", "a1_", true},  {"[", "{", false},
        {"@", "`", false},         {"\xC1", "\xE1", false},    {nullptr, "A", false}, {"A", nullptr, false},
        {nullptr, nullptr, false},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(IgualesSinMayusculas(c.a, c.b), c.iguales)
            << (c.a != nullptr ? c.a : "(null)") << " / " << (c.b != nullptr ? c.b : "(null)");
    }
}

// The overload for a text of known length compares every byte, NUL included, and the lengths.
TEST(CompararTextos, IgualesSinMayusculasConLongitud)
{
    const struct {
        std::string a;
        const char* b;
        bool iguales;
    } kCasos[] = {
        {"ExtraMision", "EXTRAMISION", true},
        {"", "", true},
        {"DirCd", "DirCdX", false},
        {"DirCdX", "DirCd", false},
        {std::string("Dir\0Cd", 6), "Dir", false},
        {"dirins", "DIRINS", true},
        {"A", nullptr, false},
    };
    for (const auto& c : kCasos) EXPECT_EQ(IgualesSinMayusculas(c.a, c.b), c.iguales) << c.a;
}

}  // namespace
