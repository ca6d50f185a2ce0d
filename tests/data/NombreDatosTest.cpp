// Names taken from data stay inside the folder they are looked up in.
#include <gtest/gtest.h>

#include "data/NombreDatos.h"

TEST(NombreDatos, SoloNombresQueNoSalenDeSuCarpeta)
{
    const struct {
        const char* nombre;
        bool seguro;
    } casos[] = {
        {"DISPARO", true}, {"SUB\\DISPARO.WAV", true}, {"a..b", true},    {"...", true},    {"..", false},
        {"..\\X", false},  {"A\\..\\X", false},        {"A/../X", false}, {"A\\..", false}, {"\\X", false},
        {"/X", false},     {"\\\\SERVIDOR\\X", false}, {"C:X", false},    {"c:\\X", false}, {"", false},
        {nullptr, false},
    };
    for (const auto& c : casos) EXPECT_EQ(IsNombreDatosSeguro(c.nombre), c.seguro) << (c.nombre ? c.nombre : "null");
}
