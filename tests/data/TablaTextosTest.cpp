#include "AyudaFicheros.h"

#include "data/TablaTextos.h"
#include "formatos/EscritorPack.h"
#include "formatos/EscritorTextos.h"

#include <cstring>

namespace {

TablaTextos Tabla(const std::string& contenido)
{
    TablaTextos tabla;
    EXPECT_EQ(tabla.CargaDeMemoria(contenido.data(), contenido.size()), 0);
    return tabla;
}

std::string Texto(const TablaTextos& tabla, const char* nombre)
{
    int32_t falta = -1;
    const std::string texto = tabla.GetTextoNombre(nombre, &falta);
    return falta == 0 ? texto : "<missing>";
}

TEST(TablaTextos, FourCharacterIdentifiersAndTheirTexts)
{
    const TablaTextos tabla =
        Tabla("MMAI Main menu   # comentario\r\nABCD=Text\r\nxy\r\n#ABC oculto\r\nMMAI segundo\r\nCORT   \r\n");
    EXPECT_EQ(TablaTextos::Identificador("MMAI"), 0x4D4D4149u);
    EXPECT_EQ(TablaTextos::Identificador(""), 0u);
    EXPECT_EQ(Texto(tabla, "MMAI"), "Main menu   ") << "blanks before the # stay";
    EXPECT_EQ(Texto(tabla, "ABCD"), "Text") << "the separator is skipped whatever it is";
    EXPECT_EQ(Texto(tabla, "CORT"), "") << "trailing blanks go";
    EXPECT_EQ(Texto(tabla, "#ABC"), "oculto");
    EXPECT_EQ(tabla.GetNumEntradas(), 5u) << "the two-character line is ignored";
    int32_t falta = 0;
    EXPECT_STREQ(tabla.GetTexto(TablaTextos::Identificador("NADA"), &falta), " ");
    EXPECT_EQ(falta, 1);
}

TEST(TablaTextos, FourCharacterLinesTakeTheirLineEndAsSeparator)
{
    EXPECT_EQ(Texto(Tabla("VACI\r\nOTRO x\r\n"), "VACI"), "");
    // With LF line ends the LF is the separator, and the next line becomes the text.
    const TablaTextos tabla = Tabla("VACI\nOTRO x\n");
    EXPECT_EQ(Texto(tabla, "VACI"), "OTRO x");
    EXPECT_EQ(Texto(Tabla("AAAA uno\rBBBB dos"), "BBBB"), "dos") << "a lone CR ends a line";
}

TEST(TablaTextos, LongTextsAreCutAndNothingReadsPastTheBytes)
{
    const std::string largo(400, 'z');
    const TablaTextos tabla = Tabla("LARG " + largo);
    EXPECT_EQ(Texto(tabla, "LARG").size(), 255u);
    const std::string cortado = "ABCD texto sin fin";
    TablaTextos parcial;
    parcial.CargaDeMemoria(cortado.data(), 7);  // only "ABCD te"
    EXPECT_EQ(Texto(parcial, "ABCD"), "te");
}

TEST(TablaTextos, UnloadedTablesAndAddedEntries)
{
    TablaTextos tabla;
    EXPECT_STREQ(tabla.GetTextoNombre("MMAI"), " ");
    tabla.CargaDeMemoria("", 0);
    tabla.Anade(TablaTextos::Identificador("NUEV"), "nuevo");
    tabla.Anade(TablaTextos::Identificador("NULO"), nullptr);
    EXPECT_EQ(Texto(tabla, "NUEV"), "nuevo");
    EXPECT_EQ(Texto(tabla, "NULO"), "<missing>");
    tabla.Libera();
    EXPECT_FALSE(tabla.IsCargada());
    EXPECT_EQ(Texto(tabla, "NUEV"), "<missing>");
}

class TablaTextosEnFicheros : public prueba::ConSistemaFicheros {};

TEST_F(TablaTextosEnFicheros, LoadsThroughTheFileSystemFromAPack)
{
    std::string contenido;
    ASSERT_TRUE(demo::ConstruyeTablaTextos({{"ICD1", "Inserte el disco"}, {"CONT", "Continuar"}}, contenido));
    std::vector<uint8_t> pack;
    ASSERT_TRUE(demo::ConstruyePack({{TablaTextos::RUTA_GLOBAL, {contenido.begin(), contenido.end()}}}, pack));
    prueba::EscribeBytes(carpeta / "DATA.PCK", pack);
    TablaTextos tabla;
    EXPECT_EQ(tabla.Carga(TablaTextos::RUTA_GLOBAL), 1);
    ASSERT_EQ(sistema.Monta((base + "DATA.PCK").c_str(), false), 0);
    ASSERT_EQ(tabla.Carga(TablaTextos::RUTA_GLOBAL), 0);
    EXPECT_EQ(Texto(tabla, "ICD1"), "Inserte el disco");
    EXPECT_EQ(Texto(tabla, "CONT"), "Continuar");
}

}  // namespace
