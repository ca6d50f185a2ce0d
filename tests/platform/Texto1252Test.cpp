#include "platform/Texto1252.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(Texto1252, ConvierteEnAmbosSentidos)
{
    struct Caso {
        std::string cp1252, utf8;
    };
    const Caso casos[] = {
        {"Brandolar 2", "Brandolar 2"},
        {"Atenci\xF3n", "Atenci\xC3\xB3n"},  // ó, Latin-1 range
        {"\x80 \x9F", "\xE2\x82\xAC \xC5\xB8"},  // € and Ÿ, the code page's own block
        {"\x93"
         "a"
         "\x94",
         "\xE2\x80\x9C"
         "a"
         "\xE2\x80\x9D"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Cp1252AUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ACp1252(c.utf8), c.cp1252);
    }
}

TEST(Texto1252, TodoByteVuelveIgual)
{
    std::string todos;
    for (int b = 1; b < 256; ++b) todos += static_cast<char>(b);
    EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(todos)), todos);
}

TEST(Texto1252, DescartaLoQueNoCabeYLoMalFormado)
{
    EXPECT_EQ(Utf8ACp1252("a\xE4\xB8\xAD"
                          "b"),
              "ab");  // a CJK character
    EXPECT_EQ(Utf8ACp1252("a\xF0\x9F\x98\x80"
                          "b"),
              "ab");  // an emoji
    EXPECT_EQ(Utf8ACp1252("a\xC3"), "a");  // cut in the middle
    EXPECT_EQ(Utf8ACp1252("a\xC0\xAF"
                          "b"),
              "ab");  // overlong '/'
    EXPECT_EQ(Utf8ACp1252("\xED\xA0\x80"
                          "z"),
              "z");  // a lone surrogate
    EXPECT_EQ(Utf8ACp1252("\xBF\xC3\xA9"), "\xE9");  // stray continuation byte
}
