// The demo data set as start-up sees it: both packs mount and the string table loads from them.
#include "AyudaFicheros.h"

#include "data/TablaTextos.h"

namespace {

TEST(DatosDemo, BothPacksMountAndTheStringTableHasItsTexts)
{
    const std::string base = BRDL_DIR_DEMO;
    SistemaFicheros sistema;
    sistema.Inicializa(base.c_str());
    prueba::CarpetasPrueba carpetas;
    carpetas.instalacion = carpetas.disco = base;
    sistema.PonFuenteCarpetas(&carpetas);
    ASSERT_EQ(sistema.Monta((base + "DATA.PCK").c_str(), false), 0);
    ASSERT_EQ(sistema.Monta((base + "DATA2.PCK").c_str(), true), 0);
    EXPECT_TRUE(sistema.IsSegundoPackPresente());
    g_SistemaFicheros = &sistema;
    TablaTextos tabla;
    const int32_t resultado = tabla.Carga(TablaTextos::RUTA_GLOBAL);
    g_SistemaFicheros = nullptr;
    ASSERT_EQ(resultado, 0);
    for (const char* identificador : {"ICD1", "ICD2", "ECON", "DEFA", "CONT"}) {
        int32_t falta = 1;
        const std::string texto = tabla.GetTextoNombre(identificador, &falta);
        EXPECT_EQ(falta, 0) << identificador;
        EXPECT_GT(texto.size(), 3u) << identificador;
    }
}

}  // namespace
