// The effects library's start-up step over the demo data, and the one-word options it reads.
#include <gtest/gtest.h>

#include <string>

#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Main/Arranque/ArranqueEfectos.h"
#include "Main/Arranque/OpcionesLinea.h"
#include "Main/Arranque/PalabraOpcion.h"
#include "data/SistemaFicheros.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

TEST(PalabraUnica, TakesExactlyOneWordThatFitsAndNeverCutsOne)
{
    struct Caso {
        const char* linea;
        bool tomada;
        const char* palabra;
    } casos[] = {
        {"-Warp M01", true, "M01"},  {"-warp   M01  -NoDraw", true, "M01"},
        {"-Warp", false, ""},        {"-Warp M01 M02", false, ""},
        {"-NoDraw", false, ""},      {"-Warp 12345", true, "12345"},  // at the limit of 5
        {"-Warp 123456", false, ""},  // one beyond: refused, not cut to "12345"
    };
    for (const Caso& c : casos) {
        OpcionesLinea opciones;
        opciones.Lee(c.linea);
        std::string palabra;
        EXPECT_EQ(PalabraUnica(&opciones, "Warp", palabra, 5), c.tomada) << c.linea;
        if (c.tomada) {
            EXPECT_EQ(palabra, c.palabra) << c.linea;
        }
    }
    std::string palabra;
    EXPECT_FALSE(PalabraUnica(nullptr, "Warp", palabra, 5));
}

class ArranqueEfectosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ServiciosGlobales::Publica<SistemaFicheros>(new SistemaFicheros);
        ASSERT_EQ(g_SistemaFicheros->Inicializa(BRDL_DIR_DEMO), 0);
        // What each candidate file holds, loaded on its own.
        GELibreriaFX fx, otra;
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        ASSERT_EQ(otra.Carga(kOtra), 0);
        imagenesDefecto = fx.GetLibreria().GetNumImagenes();
        imagenesOtra = otra.GetLibreria().GetNumImagenes();
        ASSERT_NE(imagenesDefecto, imagenesOtra) << "the two libraries must be told apart";
    }
    void TearDown() override
    {
        delete g_SistemaFicheros;
        ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
    }
    // The number of images of the library the step loads for that command line.
    uint32_t Carga(const std::string& linea)
    {
        OpcionesLinea opciones;
        opciones.Lee(linea.c_str());
        GELibreriaFX libreria;
        CargaLibreriaEfectos(libreria, &opciones);
        return libreria.IsCargada() ? libreria.GetLibreria().GetNumImagenes() : 0;
    }

    static constexpr const char* kOtra = "DATA\\BRIEFING\\ROLLING.GRL";
    uint32_t imagenesDefecto = 0, imagenesOtra = 0;
};

TEST_F(ArranqueEfectosTest, TheNamedLibraryOrElseTheDefault)
{
    EXPECT_EQ(Carga(""), imagenesDefecto);
    EXPECT_EQ(Carga(std::string("-FXFile ") + kOtra), imagenesOtra);
    EXPECT_EQ(Carga("-FXFile DATA\\FX\\NOESTA.GRL"), imagenesDefecto);  // a failed load falls back
    EXPECT_EQ(Carga(std::string("-FXFile ") + kOtra + " OTRA"), imagenesDefecto);
    EXPECT_EQ(Carga("-FXFile " + std::string(50, 'A')), imagenesDefecto);
}

TEST_F(ArranqueEfectosTest, AMissingDefaultLeavesTheLibraryEmptyWithoutFailing)
{
    delete g_SistemaFicheros;
    ServiciosGlobales::Publica<SistemaFicheros>(new SistemaFicheros);
    ASSERT_EQ(g_SistemaFicheros->Inicializa("/no/existe/"), 0);
    EXPECT_EQ(Carga(""), 0u);
}

}  // namespace
