#include "data/FicheroVariables.h"

#include "data/ConfiguracionCarpetaPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

namespace {

TEST(FicheroVariables, InterpretaCadaTipo)
{
    struct Caso {
        const char* linea;
        bool declara;
        TipoVariable tipo;
        const char* nombre;
        float valor, minimo, maximo;  // numbers, or 1/0 for a boolean
        const char* texto;
    };
    const Caso casos[] = {
        {"FLOAT VELOCIDAD 1.5 0 10", true, VAR_FLOAT, "VELOCIDAD", 1.5f, 0, 10, ""},
        {"float\tV  -2.25 -3 4", true, VAR_FLOAT, "V", -2.25f, -3, 4, ""},
        {"INT VIDAS 3 1 9", true, VAR_INT, "VIDAS", 3, 1, 9, ""},
        {"INTEGER X 7 0 8", true, VAR_INT, "X", 7, 0, 8, ""},  // the keyword's length is compared
        {"int FALTAN 5", true, VAR_INT, "FALTAN", 5, 0, 0, ""},
        {"BOOL B TRUE", true, VAR_BOOL, "B", 1, 0, 0, ""},
        {"bool B tRuE", true, VAR_BOOL, "B", 1, 0, 0, ""},
        {"BOOL B TRUEX", true, VAR_BOOL, "B", 0, 0, 0, ""},
        {"BOOL B 1", true, VAR_BOOL, "B", 0, 0, 0, ""},
        {"CADENA TITULO   Hola  mundo", true, VAR_CADENA, "TITULO", 0, 0, 0, "Hola  mundo"},
        // The name's letters also stand inside the keyword: the text still starts after the name.
        {"CADENA A texto A", true, VAR_CADENA, "A", 0, 0, 0, "texto A"},
        {"cadena VACIA", true, VAR_CADENA, "VACIA", 0, 0, 0, ""},
        {"# INT X 1 2 3", false, VAR_INT, "", 0, 0, 0, ""},
        {"  INT X 1 2 3", false, VAR_INT, "", 0, 0, 0, ""},
        {"INT", false, VAR_INT, "", 0, 0, 0, ""},
        {"", false, VAR_INT, "", 0, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        Variable v;
        ASSERT_EQ(FicheroVariables::InterpretaLinea(c.linea, v), c.declara);
        if (!c.declara) continue;
        EXPECT_EQ(v.tipo, c.tipo);
        EXPECT_EQ(v.nombre, c.nombre);
        switch (c.tipo) {
        case VAR_FLOAT:
            EXPECT_FLOAT_EQ(v.valor.f, c.valor);
            EXPECT_FLOAT_EQ(v.minimo.f, c.minimo);
            EXPECT_FLOAT_EQ(v.maximo.f, c.maximo);
            break;
        case VAR_INT:
            EXPECT_EQ(v.valor.i, int32_t(c.valor));
            EXPECT_EQ(v.minimo.i, int32_t(c.minimo));
            EXPECT_EQ(v.maximo.i, int32_t(c.maximo));
            break;
        case VAR_BOOL: EXPECT_EQ(v.valorBool, c.valor != 0); break;
        case VAR_CADENA: EXPECT_EQ(v.texto, c.texto); break;
        }
    }
}

const char* const kFichero = "# variables de prueba\r\n"
                             "FLOAT VELOCIDAD 1.234 0 10\r\n"
                             "INT VIDAS 3 1 9\r\n"
                             "BOOL NIEBLA TRUE\r\n"
                             "BOOL LLUVIA no\r\n"
                             "CADENA TITULO La gran evasion\r\n"
                             "una linea cualquiera\r\n"
                             "INT VIDAS 99 0 100\r\n";

const std::string kGuiones = "#" + std::string(93, '-') + "\r\n";

std::string Rellena(std::string texto, size_t ancho)
{
    texto.resize(std::max(ancho, texto.size()), ' ');
    return texto;
}

TEST(FicheroVariables, LeeYReescribe)
{
    ConfiguracionCarpetaPrueba carpeta;
    carpeta.Escribe("DATA/VAR.DAT", kFichero);
    FicheroVariables variables;
    ASSERT_EQ(variables.Carga("DATA\\VAR.DAT"), 0);
    ASSERT_EQ(variables.GetNumVariables(), 6);
    EXPECT_FLOAT_EQ(variables.GetFloat("velocidad"), 1.234f);
    EXPECT_EQ(variables.GetInt("VIDAS"), 3);  // the first of two with the same name
    EXPECT_TRUE(variables.GetBool("NIEBLA"));
    EXPECT_FALSE(variables.GetBool("LLUVIA", true));
    EXPECT_STREQ(variables.GetCadena("TITULO"), "La gran evasion");

    ASSERT_EQ(variables.Graba(), 0);
    const std::string escrito = carpeta.Lee("DATA/VAR.DAT");
    const std::string esperado =
        kGuiones + "# Tipos: int float bool cadena \r\n" + kGuiones +
        "# TIPO     NOMBRE                                               VALOR         MIN         MAX\r\n" + kGuiones +
        Rellena("float", 11) + Rellena("VELOCIDAD", 46) + "        1.23        0.00       10.00\r\n" +
        Rellena("int", 11) + Rellena("VIDAS", 46) + "           3           1           9\r\n" + Rellena("bool", 11) +
        Rellena("NIEBLA", 46) + "        true\r\n" + Rellena("bool", 11) + Rellena("LLUVIA", 46) + "       false\r\n" +
        Rellena("cadena", 11) + Rellena("TITULO", 54) + "La gran evasion\r\n" + Rellena("int", 11) +
        Rellena("VIDAS", 46) + "          99           0         100\r\n";
    EXPECT_EQ(escrito, esperado);

    // What was written reads back into the same variables (floats keep two decimals).
    FicheroVariables otra;
    ASSERT_EQ(otra.Carga("DATA\\VAR.DAT"), 0);
    ASSERT_EQ(otra.GetNumVariables(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        const Variable& a = *variables.GetVariableIndice(i);
        const Variable& b = *otra.GetVariableIndice(i);
        EXPECT_EQ(a.nombre, b.nombre);
        EXPECT_EQ(a.tipo, b.tipo);
        EXPECT_EQ(a.valorBool, b.valorBool);
        EXPECT_EQ(a.texto, b.texto);
    }
    EXPECT_FLOAT_EQ(otra.GetFloat("VELOCIDAD"), 1.23f);
    EXPECT_EQ(otra.Texto(), esperado);
}

// A text's value starts after the name itself, not after the first place its letters appear in
// the line (they may lie inside the keyword): only so does what Graba writes read back the same.
TEST(FicheroVariables, ElTextoEmpiezaTrasElNombre)
{
    ConfiguracionCarpetaPrueba carpeta;
    carpeta.Escribe("DATA/VAR.DAT", "CADENA A un texto A\r\n"
                                    "CADENA DENA dena y DENA\r\n"
                                    "cadena ade\tcadena ade\r\n");
    const std::pair<const char*, const char*> esperados[] = {
        {"A", "un texto A"}, {"DENA", "dena y DENA"}, {"ade", "cadena ade"}};
    FicheroVariables v;
    ASSERT_EQ(v.Carga("DATA\\VAR.DAT"), 0);
    for (const auto& [nombre, texto] : esperados) EXPECT_STREQ(v.GetCadena(nombre), texto) << nombre;
    ASSERT_EQ(v.Graba(), 0);
    FicheroVariables releida;
    ASSERT_EQ(releida.Carga("DATA\\VAR.DAT"), 0);
    for (const auto& [nombre, texto] : esperados) EXPECT_STREQ(releida.GetCadena(nombre), texto) << nombre;
}

TEST(FicheroVariables, LosGettersMiranElTipo)
{
    ConfiguracionCarpetaPrueba carpeta;
    carpeta.Escribe("DATA/VAR.DAT", kFichero);
    FicheroVariables v;
    v.Carga("DATA\\VAR.DAT");
    // A text asked of a number, and a number asked of a text, answer the default.
    EXPECT_EQ(v.GetCadena("VIDAS"), nullptr);
    EXPECT_STREQ(v.GetCadena("VIDAS", "nada"), "nada");
    EXPECT_EQ(v.GetInt("TITULO"), -1);
    EXPECT_FLOAT_EQ(v.GetFloat("TITULO"), -1.0f);
    EXPECT_FALSE(v.GetBool("TITULO"));
    // Numbers of another numeric type are converted, never reinterpreted.
    EXPECT_FLOAT_EQ(v.GetFloat("VIDAS"), 3.0f);
    EXPECT_EQ(v.GetInt("VELOCIDAD"), 1);
    EXPECT_EQ(v.GetInt("NIEBLA"), 1);
    EXPECT_TRUE(v.GetBool("VIDAS"));
    // Missing names.
    EXPECT_EQ(v.GetInt("NO_HAY"), -1);
    EXPECT_FLOAT_EQ(v.GetFloat("NO_HAY"), -1.0f);
    EXPECT_FALSE(v.GetBool("NO_HAY"));
    EXPECT_EQ(v.GetCadena("NO_HAY"), nullptr);
    EXPECT_EQ(v.GetVariable(nullptr), nullptr);
}

TEST(FicheroVariables, FicheroAusenteOMalo)
{
    ConfiguracionCarpetaPrueba carpeta;
    FicheroVariables v;
    EXPECT_EQ(v.Carga("DATA\\VAR.DAT"), 0);
    EXPECT_TRUE(v.IsCargado());
    EXPECT_EQ(v.GetNumVariables(), 0);

    // A line longer than the line buffer is read in pieces; NUL bytes and CR-only lines pass.
    std::string raro = "INT LARGO 1 2 3 " + std::string(2000, '7') + "\rINT CORTO 4 5 6\r";
    raro += std::string("BOOL X TRUE\0 basura\n", 21) + "FLOAT";
    carpeta.Escribe("DATA/VAR.DAT", raro);
    EXPECT_EQ(v.Carga("DATA\\VAR.DAT"), 0);
    EXPECT_EQ(v.GetInt("LARGO"), 1);
    EXPECT_EQ(v.GetInt("CORTO"), 4);
    EXPECT_TRUE(v.GetBool("X"));
}

TEST(FicheroVariables, GrabarAvisaCuandoNoPuede)
{
    ConfiguracionCarpetaPrueba carpeta;
    carpeta.Escribe("DATA/VAR.DAT", "INT A 1 0 2\r\n");
    FicheroVariables v;
    v.Carga("DATA\\VAR.DAT");
    std::filesystem::permissions(carpeta.carpeta / "DATA/VAR.DAT", std::filesystem::perms::owner_read);
    testing::internal::CaptureStderr();
    EXPECT_EQ(v.Graba(), 1);
    std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_NE(aviso.find("Atenci\xF3n"), std::string::npos);
    EXPECT_NE(aviso.find("El fichero DATA\\VAR.DAT est\xE1 protegido contra escritura. No puedo guardar los cambios"),
              std::string::npos);
    EXPECT_EQ(carpeta.Lee("DATA/VAR.DAT"), "INT A 1 0 2\r\n");

    FicheroVariables otra;
    otra.Carga("NO_EXISTE\\VAR.DAT");
    testing::internal::CaptureStderr();
    EXPECT_EQ(otra.Graba(), 1);
    aviso = testing::internal::GetCapturedStderr();
    EXPECT_NE(aviso.find("No puedo escribir en el fichero NO_EXISTE\\VAR.DAT"), std::string::npos);
}

TEST(FicheroVariables, TablaGlobal)
{
    EXPECT_EQ(GetVariables(), nullptr);
    EXPECT_EQ(GetIntVariable("A"), 0);
    EXPECT_EQ(GetCadenaVariable("A"), nullptr);
    ConfiguracionCarpetaPrueba carpeta;
    carpeta.Escribe("DATA/VAR.DAT", kFichero);
    ASSERT_EQ(CreaVariables("DATA\\VAR.DAT"), 0);
    ASSERT_NE(GetVariables(), nullptr);
    EXPECT_EQ(GetIntVariable("VIDAS"), 3);
    EXPECT_FLOAT_EQ(GetFloatVariable("VELOCIDAD"), 1.234f);
    EXPECT_TRUE(GetBoolVariable("NIEBLA"));
    EXPECT_STREQ(GetCadenaVariable("TITULO"), "La gran evasion");
    EXPECT_EQ(GetIntVariable("NO_HAY"), -1);
    EXPECT_EQ(LiberaVariables(), 0);
    EXPECT_EQ(GetVariables(), nullptr);
}

}  // namespace
