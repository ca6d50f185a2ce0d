// The binocular and gun-sight overlay over the demo data's pictures: the library each kind loads,
// its reset and release (a library freed once however often), and what it draws: the lens only for
// binoculars, the picture at the view's corner with its transparent middle.
#include <gtest/gtest.h>

#include <cstring>

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Vistas/MirillaVisor.h"
#include "data/SistemaFicheros.h"

namespace {

class EntornoLente : public CaraEntornoVisor {
public:
    void PintaLenteDoble(GELienzo&, int32_t x, int32_t y) override
    {
        ++lentes;
        lenteX = x;
        lenteY = y;
    }
    int32_t lentes = 0, lenteX = -1, lenteY = -1;
};

class MirillaVisorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sistema.Inicializa(BRDL_DIR_DEMO), 0);
        anterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
    }
    void TearDown() override
    {
        g_SistemaFicheros = anterior;
        sistema.Libera();
    }

    SistemaFicheros sistema;
    SistemaFicheros* anterior = nullptr;
    EntornoLente entorno;
};

TEST_F(MirillaVisorTest, CadaTipoCargaSuLibreriaYSuImagen)
{
    struct Caso {
        int32_t tipo;
        const char* imagen;  // null: no library
    };
    MirillaVisor mira(&entorno);
    mira.Inicializa();
    for (const Caso c : {Caso{1, "PRISMATICOS"}, Caso{2, "MIRILLA"}, Caso{0, nullptr}, Caso{3, nullptr},
                         Caso{-1, nullptr}, Caso{2, "MIRILLA"}}) {
        mira.SetTipo(c.tipo);
        EXPECT_EQ(mira.GetTipo(), c.tipo);
        if (!c.imagen) {
            EXPECT_EQ(mira.GetLibreria(), nullptr) << c.tipo;
            EXPECT_EQ(mira.GetImagen(), nullptr) << c.tipo;
            continue;
        }
        ASSERT_NE(mira.GetImagen(), nullptr) << c.tipo;
        EXPECT_EQ(mira.GetImagen(), mira.GetLibreria()->BuscaImagen(c.imagen));
        EXPECT_EQ(mira.GetImagen()->GetAncho(), 160);
    }
}

// Resetting or releasing twice frees the library once and leaves nothing behind (the sanitizer
// of the test build reports a double free or a leak).
TEST_F(MirillaVisorTest, ReiniciarYLiberarDosVecesLiberaLaLibreriaUnaVez)
{
    MirillaVisor mira(&entorno);
    EXPECT_FALSE(mira.IsInicializada());
    mira.Inicializa();
    mira.SetTipo(MirillaVisor::PRISMATICOS);
    ASSERT_NE(mira.GetLibreria(), nullptr);
    mira.Inicializa();
    EXPECT_TRUE(mira.IsInicializada());
    EXPECT_EQ(mira.GetLibreria(), nullptr);
    EXPECT_EQ(mira.GetImagen(), nullptr);
    EXPECT_EQ(mira.GetTipo(), MirillaVisor::NINGUNA);
    mira.SetTipo(MirillaVisor::MIRILLA);
    mira.Inicializa();
    mira.Inicializa();
    EXPECT_EQ(mira.GetLibreria(), nullptr);
    mira.SetTipo(MirillaVisor::MIRILLA);
    mira.Libera();
    EXPECT_FALSE(mira.IsInicializada());
    EXPECT_EQ(mira.GetLibreria(), nullptr);
    mira.Libera();
    EXPECT_EQ(mira.GetLibreria(), nullptr);
}

TEST_F(MirillaVisorTest, PintaLaLenteSoloConPrismaticosYLaImagenEnLaEsquina)
{
    constexpr uint16_t kFondo = 0x1234;
    struct Caso {
        int32_t tipo;
        int32_t lentes;
        bool negroEnEsquina;
    };
    V_Visor visor;
    for (const Caso c : {Caso{0, 0, false}, Caso{1, 1, true}, Caso{2, 0, true}}) {
        prueba::LienzoPrueba lienzo(200, 150);
        lienzo.Llena(kFondo);
        entorno.lentes = 0;
        MirillaVisor mira(&entorno);
        mira.Inicializa();
        mira.SetTipo(c.tipo);
        mira.Pinta(lienzo.lienzo, visor);
        EXPECT_EQ(entorno.lentes, c.lentes) << c.tipo;
        if (c.lentes) {
            EXPECT_EQ(entorno.lenteX, 100);
            EXPECT_EQ(entorno.lenteY, 75);
        }
        EXPECT_EQ(lienzo.Pixel(0, 0) == 0, c.negroEnEsquina) << c.tipo;
        // The picture is 160 x 120 from the corner: nothing beyond it, and its eyepieces'
        // middles are transparent.
        EXPECT_EQ(lienzo.Pixel(170, 130), kFondo) << c.tipo;
        EXPECT_EQ(lienzo.Pixel(c.tipo == 1 ? 52 : 80, 60), kFondo) << c.tipo;
    }
    // Without an environment the binoculars draw their picture alone.
    prueba::LienzoPrueba lienzo(200, 150);
    lienzo.Llena(kFondo);
    MirillaVisor sola;
    sola.Inicializa();
    sola.SetTipo(MirillaVisor::PRISMATICOS);
    sola.Pinta(lienzo.lienzo, visor);
    EXPECT_EQ(lienzo.Pixel(0, 0), 0);
}

}  // namespace
