#include "Juego/Bichos/SecuenciaTeclas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds every character and answers the last result and the count matched after it.
struct Resultado {
    bool completa;
    int32_t coincidentes;
};
Resultado Teclea(SecuenciaTeclas& s, const std::string& texto)
{
    bool ultima = false;
    for (char c : texto) {
        ultima = s.Tecla(c);
    }
    return {ultima, s.GetCoincidentes()};
}

struct CasoSecuencia {
    const char* esperado;
    const char* tecleado;
    bool completa;
    int32_t coincidentes;
};

class SecuenciaTeclasCasos : public ::testing::TestWithParam<CasoSecuencia> {};

TEST_P(SecuenciaTeclasCasos, MatchesAsTyped)
{
    const CasoSecuencia& c = GetParam();
    SecuenciaTeclas s(c.esperado);
    const Resultado r = Teclea(s, c.tecleado);
    EXPECT_EQ(r.completa, c.completa);
    EXPECT_EQ(r.coincidentes, c.coincidentes);
}

INSTANTIATE_TEST_SUITE_P(Tabla, SecuenciaTeclasCasos,
                         ::testing::Values(CasoSecuencia{"abc", "abc", true, 3}, CasoSecuencia{"abc", "ab", false, 2},
                                           // A wrong character that is the first expected one restarts at 1.
                                           CasoSecuencia{"abc", "aabc", true, 3},
                                           // Any other wrong character restarts at 0.
                                           CasoSecuencia{"abc", "abxabc", true, 3},
                                           CasoSecuencia{"abc", "abx", false, 0},
                                           // The restart does not look back further than one character.
                                           CasoSecuencia{"aab", "aaab", false, 0},
                                           // After a full match the next character starts again.
                                           CasoSecuencia{"ab", "aba", false, 1}, CasoSecuencia{"ab", "abab", true, 2}));

TEST(SecuenciaTeclas, KeepsAtMostFiftyOneCharacters)
{
    const std::string largo(60, 'k');
    SecuenciaTeclas s(largo.c_str());
    const Resultado r = Teclea(s, std::string(51, 'k'));
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(r.coincidentes, 51);
}

TEST(ColorIndice, NineFixedColours)
{
    const uint8_t esperados[9][3] = {{0, 0, 0},     {128, 0, 0},  {0, 128, 0},  {0, 0, 128},    {128, 128, 0},
                                     {0, 128, 128}, {64, 0, 128}, {128, 64, 0}, {128, 128, 128}};
    for (int32_t i = 0; i < 9; ++i) {
        uint8_t r = 1, g = 1, b = 1;
        GetColorIndice(i, &r, &g, &b);
        EXPECT_EQ(r, esperados[i][0]) << i;
        EXPECT_EQ(g, esperados[i][1]) << i;
        EXPECT_EQ(b, esperados[i][2]) << i;
    }
}

}  // namespace
