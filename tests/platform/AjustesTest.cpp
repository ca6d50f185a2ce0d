#include "platform/Ajustes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include "CarpetaTemporal.h"

using namespace plataforma;

namespace {

std::string Valor(const std::vector<Ajuste>& ajustes, const std::string& nombre)
{
    auto mayusculas = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    };
    for (const auto& a : ajustes)
        if (mayusculas(a.nombre) == mayusculas(nombre)) return a.valor;
    return "<none>";
}

// Points the settings look-up at a file of the test's own, and puts the environment back.
class AjustesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* n : {"BRDL_CONFIG", "XDG_CONFIG_HOME", "HOME"}) {
            const char* v = std::getenv(n);
            guardados.push_back({n, v != nullptr ? v : "", v != nullptr});
        }
        OlvidaSobrescrituras();
    }
    void TearDown() override
    {
        for (const auto& g : guardados) {
            if (g.existia)
                setenv(g.nombre.c_str(), g.valor.c_str(), 1);
            else
                unsetenv(g.nombre.c_str());
        }
        OlvidaSobrescrituras();
    }
    struct Guardado {
        std::string nombre, valor;
        bool existia;
    };
    std::vector<Guardado> guardados;
    CarpetaTemporal carpeta;
};

}  // namespace

TEST(AnalizaAjustes, LineasNombreValor)
{
    const auto a = AnalizaAjustes("# comment\r\n"
                                  "DirIns = /juegos/brdl2/ \r\n"
                                  "\n"
                                  "; another comment\n"
                                  "sin igual\n"
                                  "=sin nombre\n"
                                  "ExtraMision=M01 M02=x\n"
                                  "dirins=/otra/\n"
                                  "Vacio=\n");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].nombre, "DirIns");
    EXPECT_EQ(a[0].valor, "/otra/");  // given twice: the last one
    EXPECT_EQ(Valor(a, "EXTRAMISION"), "M01 M02=x");  // only the first '=' separates
    EXPECT_EQ(Valor(a, "vacio"), "");
}

TEST_F(AjustesTest, RutaDelFichero)
{
    setenv("BRDL_CONFIG", "/a/b.cfg", 1);
    EXPECT_EQ(RutaAjustes(), "/a/b.cfg");
    unsetenv("BRDL_CONFIG");
    setenv("XDG_CONFIG_HOME", "/xdg", 1);
    EXPECT_EQ(RutaAjustes(), "/xdg/brandolar2/ajustes.cfg");
    setenv("XDG_CONFIG_HOME", "relativa", 1);  // not absolute: ignored
    setenv("HOME", "/casa", 1);
    EXPECT_EQ(RutaAjustes(), "/casa/.config/brandolar2/ajustes.cfg");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(RutaAjustes(), "/casa/.config/brandolar2/ajustes.cfg");
}

TEST_F(AjustesTest, SinFicheroLaDemo)
{
    setenv("BRDL_CONFIG", (carpeta.Base() + "no_existe.cfg").c_str(), 1);
    const auto a = LeeAjustes();
    EXPECT_EQ(Valor(a, "DirIns"), BRDL_DIR_DEMO);
    EXPECT_EQ(Valor(a, "DirCd"), BRDL_DIR_DEMO);
    EXPECT_EQ(Valor(a, "ExtraMision"), "<none>");
    EXPECT_EQ(std::string(BRDL_DIR_DEMO).back(), '/');
}

TEST_F(AjustesTest, FicheroValoresQueFaltanYSobrescritos)
{
    carpeta.Fichero("ajustes.cfg", "dirins=/mi/juego/\nDirCd=\nExtraMision=EXTRA\n");
    setenv("BRDL_CONFIG", (carpeta.Base() + "ajustes.cfg").c_str(), 1);
    auto a = LeeAjustes();
    EXPECT_EQ(Valor(a, "DirIns"), "/mi/juego/");
    EXPECT_EQ(Valor(a, "DirCd"), BRDL_DIR_DEMO);  // empty counts as missing
    EXPECT_EQ(Valor(a, "ExtraMision"), "EXTRA");

    SobrescribeAjuste("DIRINS", "/linea/");
    SobrescribeAjuste("Nuevo", "1");
    a = LeeAjustes();
    EXPECT_EQ(Valor(a, "DirIns"), "/linea/");
    EXPECT_EQ(Valor(a, "nuevo"), "1");
    EXPECT_EQ(Valor(a, "ExtraMision"), "EXTRA");
}
