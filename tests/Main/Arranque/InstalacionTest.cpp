#include "comun/CarpetaDeLaPrueba.h"
#include "Main/Arranque/Instalacion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Points the settings at a file of this test's own, and puts the environment back afterwards.
class InstalacionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* anterior = std::getenv("BRDL_CONFIG");
        tenia = anterior != nullptr;
        if (tenia) previo = anterior;
        carpeta = CarpetaUnicaDeLaPrueba("brdl_instalacion_");
        std::filesystem::create_directories(carpeta);
        ruta = (carpeta / "ajustes.cfg").string();
        setenv("BRDL_CONFIG", ruta.c_str(), 1);
    }
    void TearDown() override
    {
        if (tenia)
            setenv("BRDL_CONFIG", previo.c_str(), 1);
        else
            unsetenv("BRDL_CONFIG");
        std::filesystem::remove_all(carpeta);
    }
    void Escribe(const std::string& texto) { std::ofstream(ruta) << texto; }

    std::filesystem::path carpeta;
    std::string ruta;
    bool tenia = false;
    std::string previo;
};

TEST_F(InstalacionTest, FoldersGetTheGamesSeparatorsAndATrailingBackslash)
{
    Escribe("dirins=/srv/brdl2\nDIRCD=/media/cd/\nExtraMision=EXTRA.LST\n");
    Instalacion instalacion;
    ASSERT_EQ(instalacion.Lee(), 0);
    EXPECT_TRUE(instalacion.IsInicializado());
    EXPECT_STREQ(instalacion.GetDirIns(), "\\srv\\brdl2\\");
    EXPECT_STREQ(instalacion.GetDirCd(), "\\media\\cd\\");
    ASSERT_NE(instalacion.GetExtraMision(), nullptr);
    EXPECT_STREQ(instalacion.GetExtraMision(), "EXTRA.LST");
}

TEST_F(InstalacionTest, WithoutSettingsTheFoldersAreStillUsableFolders)
{
    // No file: both folders take their defaults and still end with a backslash; no extra mission.
    Instalacion instalacion;
    ASSERT_EQ(instalacion.Lee(), 0);
    const std::string dirIns = instalacion.GetDirIns();
    const std::string dirCd = instalacion.GetDirCd();
    ASSERT_FALSE(dirIns.empty());
    EXPECT_EQ(dirIns.back(), '\\');
    EXPECT_EQ(dirIns.find('/'), std::string::npos);
    ASSERT_FALSE(dirCd.empty());
    EXPECT_EQ(dirCd.back(), '\\');
    EXPECT_EQ(instalacion.GetExtraMision(), nullptr);
}

TEST_F(InstalacionTest, EmptyValuesAndUnknownNamesKeepTheDefaults)
{
    Escribe("DirIns=/srv/uno\n");
    Instalacion referencia;
    referencia.Lee();
    const std::string dirCdPorDefecto = referencia.GetDirCd();

    Escribe("DirIns=/srv/uno\nDirCd=\nExtraMision=\nOtra=/x\n");
    Instalacion instalacion;
    instalacion.Lee();
    EXPECT_STREQ(instalacion.GetDirIns(), "\\srv\\uno\\");
    EXPECT_EQ(instalacion.GetDirCd(), dirCdPorDefecto);
    EXPECT_EQ(instalacion.GetExtraMision(), nullptr);
}

TEST_F(InstalacionTest, ReadingAgainForgetsThePreviousValues)
{
    Escribe("DirIns=/a\nExtraMision=M.LST\n");
    Instalacion instalacion;
    instalacion.Lee();
    Escribe("DirIns=/b\n");
    instalacion.Lee();
    EXPECT_STREQ(instalacion.GetDirIns(), "\\b\\");
    EXPECT_EQ(instalacion.GetExtraMision(), nullptr);
    instalacion.Libera();
    EXPECT_FALSE(instalacion.IsInicializado());
}

TEST(NormalizaCarpeta, AppendsOneBackslashUnlessEmpty)
{
    EXPECT_EQ(Instalacion::NormalizaCarpeta(""), "");
    EXPECT_EQ(Instalacion::NormalizaCarpeta("/"), "\\");
    EXPECT_EQ(Instalacion::NormalizaCarpeta("datos"), "datos\\");
    EXPECT_EQ(Instalacion::NormalizaCarpeta("C:\\juego\\"), "C:\\juego\\");
    EXPECT_EQ(Instalacion::NormalizaCarpeta("/a/b/"), "\\a\\b\\");
}

}  // namespace
