#include "platform/Ficheros.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CarpetaTemporal.h"
#include "platform/Plataforma.h"

using namespace plataforma;

TEST(RutaLocal, ResuelveCadaComponente)
{
    CarpetaTemporal t;
    t.Fichero("DATA/STR/GLOBAL.STR");
    t.Fichero("DATA/Misiones/mision1.mis");
    t.Fichero("Output/exacto.txt");
    t.Fichero("Output/EXACTO.TXT");
    const std::string b = t.Base();

    struct Caso {
        std::string datos, local;
    };
    const Caso casos[] = {
        {"DATA\\STR\\GLOBAL.STR", "DATA/STR/GLOBAL.STR"},  // as written
        {"data\\str\\global.str", "DATA/STR/GLOBAL.STR"},  // upper case
        {"DATA\\MISIONES\\MISION1.MIS", "DATA/Misiones/mision1.mis"},  // any case
        {"data/misiones/Mision1.MIS", "DATA/Misiones/mision1.mis"},
        {"OUTPUT\\exacto.txt", "Output/exacto.txt"},  // as written wins over upper case
        {"OUTPUT\\Exacto.txt", "Output/EXACTO.TXT"},  // then upper case
        {"DATA\\NUEVA\\Fichero.sav", "DATA/NUEVA/Fichero.sav"},  // missing: kept as written
        {"DATA\\MISIONES\\", "DATA/Misiones/"},
        {"DATA\\\\STR\\GLOBAL.STR", "DATA/STR/GLOBAL.STR"},  // doubled separators
    };
    for (const auto& c : casos) EXPECT_EQ(RutaLocal(b + c.datos), b + c.local) << c.datos;
}

TEST(RutaLocal, VariasCoincidenciasTomaLaPrimeraOrdenada)
{
    CarpetaTemporal t;
    t.Fichero("d/Abc.txt");
    t.Fichero("d/aBc.txt");
    t.Fichero("d/abC.txt");
    // "Abc.txt" < "aBc.txt" < "abC.txt" byte by byte; none is the upper-case form.
    EXPECT_EQ(RutaLocal(t.Base() + "D\\abc.TXT"), t.Base() + "d/Abc.txt");
}

TEST(RutaLocal, RutasRelativasYVacias)
{
    EXPECT_EQ(RutaLocal(""), "");
    EXPECT_EQ(RutaLocal("NO_EXISTE_EN_NINGUNA_PARTE\\X.DAT"), "NO_EXISTE_EN_NINGUNA_PARTE/X.DAT");
}

TEST(Patrones, ComodinesComoWindows)
{
    struct Caso {
        const char* nombre;
        const char* patron;
        bool coincide;
    };
    const Caso casos[] = {
        {"MISION1.MIS", "*.MIS", true},
        {"mision1.mis", "*.MIS", true},
        {"MISION1.MISX", "*.MIS", false},
        {"M1.MIS", "M?.MIS", true},
        {"M12.MIS", "M?.MIS", false},
        {"LEEME", "*.*", true},  // "*.*" also matches names without an extension
        {"a.b.c", "*.*", true},
        {"ABC", "ABC.*", true},
        {"ABCD", "ABC.*", false},
        {"", "*", true},
        {"xyz", "", false},
        {"aXbXc", "a*b*c", true},
        {"aXbXd", "a*b*c", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CoincidePatron(c.nombre, c.patron), c.coincide) << c.nombre << " ~ " << c.patron;
}

TEST(ListaCarpeta, FiltraYOrdena)
{
    CarpetaTemporal t;
    t.Fichero("DATA/MISIONES/b.mis", "12345");
    t.Fichero("DATA/MISIONES/A.MIS", "1");
    t.Fichero("DATA/MISIONES/c.txt");
    t.Carpeta("DATA/MISIONES/Z.MIS");
    const auto lista = ListaCarpeta(t.Base() + "data\\misiones\\*.mis");
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].nombre, "A.MIS");
    EXPECT_EQ(lista[0].tamano, 1u);
    EXPECT_EQ(lista[1].nombre, "b.mis");
    EXPECT_EQ(lista[1].tamano, 5u);
    EXPECT_FALSE(lista[1].carpeta);
    EXPECT_EQ(lista[2].nombre, "Z.MIS");
    EXPECT_TRUE(lista[2].carpeta);

    // "*.*" lists everything but the "." and ".." entries.
    EXPECT_EQ(ListaCarpeta(t.Base() + "DATA\\MISIONES\\*.*").size(), 4u);
    EXPECT_TRUE(ListaCarpeta(t.Base() + "DATA\\NADA\\*.*").empty());
    EXPECT_TRUE(ListaCarpeta(t.Base() + "DATA\\MISIONES\\").empty());
}

TEST(Ficheros, AtributosSoloLecturaYCarpetas)
{
    CarpetaTemporal t;
    t.Fichero("OUTPUT/RD000000.BMP");
    const std::string f = t.Base() + "output\\rd000000.bmp";
    EXPECT_EQ(Atributos(f), ATR_NORMAL);
    EXPECT_EQ(Atributos(t.Base() + "OUTPUT"), ATR_CARPETA);
    EXPECT_EQ(Atributos(t.Base() + "OUTPUT\\NO.BMP"), ATR_NO_EXISTE);

    std::filesystem::permissions(t.Base() + "OUTPUT/RD000000.BMP", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(Atributos(f), ATR_SOLO_LECTURA);
    EXPECT_TRUE(QuitaSoloLectura(f));
    EXPECT_EQ(Atributos(f), ATR_NORMAL);
    EXPECT_FALSE(QuitaSoloLectura(t.Base() + "OUTPUT\\NO.BMP"));

    EXPECT_TRUE(CreaCarpeta(t.Base() + "OUTPUT\\CAPTURAS"));
    EXPECT_TRUE(CreaCarpeta(t.Base() + "output\\capturas"));  // already there: still a folder
    EXPECT_EQ(Atributos(t.Base() + "OUTPUT\\CAPTURAS"), ATR_CARPETA);
    EXPECT_FALSE(CreaCarpeta(t.Base() + "NO\\HAY\\PADRE"));
}
