// The element and group names of the in-game interface: look-ups by name ignore case, unknown
// names give 0, and element numbers outside 1 to 165 read as "Desconocido".
#include "Juego/Interfaz/NombresElementos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NombresElementos, NamesGiveTheirElement)
{
    const std::pair<const char*, int32_t> casos[] = {
        {"PISTOLA", 1},      {"pistola", 1},
        {"Pistola", 1},      {"", 0},
        {nullptr, 0},        {"PISTOLAS", 0},
        {"PISTOL", 0},       {"Desconocido", 0},
        {"AGACHARSE", 6},    {"ZODIAK", 18},
        {"CARACOMANDO", 94}, {"caratarbek", 104},
        {"INTERROGAR", 136}, {"ESCALA_DE_SABANAS", 165},
        {"GRUPO_CARAS", 0},  // a group, not an element
    };
    for (const auto& [nombre, indice] : casos)
        EXPECT_EQ(GetIndiceElementoInterfaz(nombre), indice) << (nombre ? nombre : "(null)");
}

TEST(NombresElementos, NumbersGiveTheirName)
{
    const std::pair<int32_t, const char*> casos[] = {
        {0, "Desconocido"}, {166, "Desconocido"},       {-1, "Desconocido"}, {1000, "Desconocido"},
        {1, "PISTOLA"},     {165, "ESCALA_DE_SABANAS"}, {164, "CONTADOR"},   {93, "GESTORCARAS"},
    };
    for (const auto& [indice, nombre] : casos) EXPECT_STREQ(GetNombreElementoInterfaz(indice), nombre) << indice;
}

// Every element's name leads back to its number: no name is repeated or empty.
TEST(NombresElementos, EveryNameLeadsBackToItsNumber)
{
    for (int32_t i = 1; i < NUM_NOMBRES_ELEMENTO; ++i) {
        const std::string nombre = GetNombreElementoInterfaz(i);
        EXPECT_FALSE(nombre.empty()) << i;
        EXPECT_EQ(GetIndiceElementoInterfaz(nombre.c_str()), i) << nombre;
    }
}

TEST(NombresElementos, GroupNames)
{
    const std::pair<const char*, int32_t> casos[] = {
        {"GRUPO_CARAS", 1},
        {"grupo_barra", 2},
        {"GRUPO_MOCHILA", 3},
        {"GRUPO_PRINCIPAL", 4},
        {"GRUPO_GLOBAL", 5},
        {"GRUPO_ACTIVADORES", 6},
        {"GRUPO_ELEMS_ADICIONALES", 7},
        {"", 0},
        {nullptr, 0},
        {"PISTOLA", 0},
        {"GRUPO", 0},
    };
    for (const auto& [nombre, indice] : casos) {
        EXPECT_EQ(GetIndiceGrupoInterfaz(nombre), indice) << (nombre ? nombre : "(null)");
        if (indice != 0) EXPECT_EQ(GetIndiceGrupoInterfaz(GetNombreGrupoInterfaz(indice)), indice);
    }
    EXPECT_STREQ(GetNombreGrupoInterfaz(0), "");
    EXPECT_STREQ(GetNombreGrupoInterfaz(8), "");
}

}  // namespace
