#include "Main/Arranque/MensajeEstado.h"
#include "Main/Arranque/ServiciosGlobales.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MensajeEstado, ShowsTheTextFor75UpdatesAndANewTextRestartsTheCount)
{
    MensajeEstado estado;
    ASSERT_EQ(estado.Inicializa(), 0);
    EXPECT_EQ(estado.Get(), nullptr);

    estado.Pon("DATA\\STR\\GLOBAL.STR");
    for (int i = 0; i < 74; ++i) estado.Cuenta();
    ASSERT_NE(estado.Get(), nullptr);
    EXPECT_STREQ(estado.Get(), "DATA\\STR\\GLOBAL.STR");

    estado.Pon("otro");
    for (int i = 0; i < 74; ++i) estado.Cuenta();
    EXPECT_STREQ(estado.Get(), "otro");
    estado.Cuenta();
    EXPECT_EQ(estado.Get(), nullptr);
    estado.Cuenta();  // never goes below zero into showing again
    EXPECT_EQ(estado.Get(), nullptr);
}

TEST(MensajeEstado, ALongTextIsCutTo255Characters)
{
    MensajeEstado estado;
    estado.Inicializa();
    const std::string largo(300, 'x');
    estado.Pon(largo.c_str());
    ASSERT_NE(estado.Get(), nullptr);
    EXPECT_EQ(std::string(estado.Get()), std::string(255, 'x'));
}

TEST(AvisoEstado, FormatsIntoTheStatusTextOnlyWhenItExists)
{
    ASSERT_EQ(g_MensajeEstado, nullptr);
    AvisoEstado("%s %d", "sin objeto", 1);  // nothing to show it in: nothing happens

    MensajeEstado estado;
    estado.Inicializa();
    ServiciosGlobales::Publica<MensajeEstado>(&estado);
    AvisoEstado("Abriendo %s (%d)", "DATA.PCK", 2);
    const std::string largo(400, 'y');
    EXPECT_STREQ(estado.Get(), "Abriendo DATA.PCK (2)");
    AvisoEstado("%s", largo.c_str());
    EXPECT_EQ(std::string(estado.Get()), std::string(255, 'y'));
    ServiciosGlobales::Publica<MensajeEstado>(nullptr);
}

}  // namespace
