// The rope part: its image kept per view under a key of 2-degree steps, the end points and the
// zoom; the patterned, thickened line; the edge blends; the soft rope; bad end points.
#include "EngineGrafico/Efectos/GEParteCuerda.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A binary angle of so many degrees.
int32_t Grados(double g) { return int32_t(std::llround(g / 180.0 * 2147483648.0)); }

struct Cuerda : ::testing::Test {
    GETransformacion t = prueba::CamaraSimple();
    ContextoVista contexto{0, 0, &t};
    prueba::LienzoPrueba lienzo{40, 24};
    GEObjetoGrafico objeto;
    GEParteCuerda* cuerda = nullptr;

    // Screen x = world x, screen y = -y / 2 - z: (2, -10, 0) is the screen point (2, 5).
    void Crea(const float a[3], const float b[3], int32_t variante, bool suave = false)
    {
        objeto.Inicializa();
        objeto.SetNumPartes(1);
        cuerda = new GEParteCuerda;
        EXPECT_EQ(cuerda->Crea(a, b, variante, 200, 10, 10, nullptr, suave), 1);
        objeto.SetParte(cuerda, 0);
    }
    void Dibuja(const OrigenVista& o = OrigenVista{})
    {
        objeto.PreparaVista(0, contexto, EscalaVista{}, ++frame);
        objeto.PreparaPartes(lienzo.lienzo, 0, contexto, o, 0, false);
        objeto.PintaPartes(lienzo.lienzo, 0, contexto, o, nullptr);
    }
    uint16_t ColorVariante1(int32_t i) const
    {
        const uint8_t* c = GEParteCuerda::ColoresVariante(1) + 3 * (i & 7);
        return uint16_t(g_FormatoRGB565.Empaqueta(c[0], c[1], c[2]));
    }
    int32_t frame = 0;
};

TEST(CuerdaClave, PasosDeDosGrados)
{
    const struct {
        double grados;
        int32_t clave;
    } casos[] = {{0.0, 0}, {1.9, 0}, {10.5, 5}, {11.9, 5}, {12.0, 6}, {179.0, 89}, {-0.5, -1}, {-2.0, -1}, {-2.5, -2}};
    for (const auto& c : casos) EXPECT_EQ(GEParteCuerda::ClaveAngulo(Grados(c.grados)), c.clave) << c.grados;
}

TEST_F(Cuerda, LaImagenSeRehaceSoloAlCambiarLaClave)
{
    const float a[3] = {2.0f, -10.0f, 0.0f}, b[3] = {12.0f, -10.0f, 0.0f};
    Crea(a, b, 1);
    contexto.rotacion = Grados(10.5);
    Dibuja();
    ASSERT_NE(cuerda->GetImagenVista(0), nullptr);
    EXPECT_EQ(cuerda->GetClaveRotacion(0), 5);
    EXPECT_EQ(cuerda->GetNumConstrucciones(), 1u);

    contexto.rotacion = Grados(11.9);  // same step: kept
    Dibuja();
    EXPECT_EQ(cuerda->GetNumConstrucciones(), 1u);
    Dibuja(OrigenVista{3.0f, -2.0f, 1.0f});  // a scrolled view moves the kept image
    EXPECT_EQ(cuerda->GetNumConstrucciones(), 1u);
    GERect r;
    ASSERT_TRUE(cuerda->GetRectDibujo(r, 0));
    EXPECT_EQ(r.x, -3);  // the ends' screen point (-1, 7), less the image's margin of 2
    EXPECT_EQ(r.y, 5);

    contexto.rotacion = Grados(12.0);  // next step: rebuilt
    Dibuja();
    EXPECT_EQ(cuerda->GetNumConstrucciones(), 2u);
    EXPECT_EQ(cuerda->GetClaveRotacion(0), 6);
    contexto.inclinacion = Grados(31.0);
    Dibuja();
    EXPECT_EQ(cuerda->GetNumConstrucciones(), 3u);
    EXPECT_EQ(cuerda->GetClaveInclinacion(0), 15);

    // The end points and the zoom are part of the key too.
    for (int k = 0; k < 3; ++k) objeto.desplazamiento[k] = k == 0 ? 4.0f : 0.0f;
    Dibuja();
    EXPECT_EQ(cuerda->GetNumConstrucciones(), 4u);
    lienzo.Llena(0);
    Dibuja(OrigenVista{0.0f, 0.0f, 2.0f});
    EXPECT_EQ(cuerda->GetNumConstrucciones(), 5u);
    ASSERT_NE(cuerda->GetImagenVista(0), nullptr);
    EXPECT_EQ(cuerda->GetImagenVista(0)->GetAncho(), 24);  // 20 pixels of rope at zoom 2, plus 4
    // The image is made at the canvas's zoom and drawn unscaled: the ends at canvas (12, 10) and
    // (32, 10), its line on their row and the one below, between them, and nothing beyond.
    ASSERT_TRUE(cuerda->GetRectDibujo(r, 0));
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 8);
    EXPECT_NE(lienzo.Pixel(12, 10), 0);
    EXPECT_NE(lienzo.Pixel(28, 10), 0);
    int32_t fuera = 0;
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 40; ++x) fuera += (y < 10 || y > 11 || x < 11 || x > 32) && lienzo.Pixel(x, y) != 0;
    EXPECT_EQ(fuera, 0);

    // A second Prepara in the same frame does nothing.
    EXPECT_FALSE(cuerda->Prepara(lienzo.lienzo, 0, contexto, OrigenVista{}, 0, false));
}

TEST_F(Cuerda, Variante1RepiteLosOchoColoresAlLargo)
{
    const float a[3] = {2.0f, -10.0f, 0.0f}, b[3] = {14.0f, -10.0f, 0.0f};
    Crea(a, b, 1);
    Dibuja();
    GERect r;
    ASSERT_TRUE(cuerda->GetRectVista(r, 0));
    EXPECT_EQ(r.x, 0);  // the ends' screen points (2, 5) and (14, 5), less the margin of 2
    EXPECT_EQ(r.y, 3);
    EXPECT_EQ(r.ancho, 16);
    EXPECT_EQ(r.alto, 4);
    // The line runs along image row 2 from image column 2, drawn at canvas row 5 and column 2:
    // where the ends are. Each column keeps the value of the step that drew it as its side
    // pixel, so image column x shows colour x - 1.
    for (int32_t x = 3; x <= 12; ++x) EXPECT_EQ(lienzo.Pixel(x, 5), ColorVariante1(x - 1)) << x;
    // The row below is the thickening, on the image's last row, so a soft edge: column x shows
    // the step x - 2 half blended.
    for (int32_t x = 3; x <= 12; ++x) EXPECT_EQ(lienzo.Pixel(x, 6), MediaColor565(ColorVariante1(x - 2), 0)) << x;
    EXPECT_EQ(lienzo.Pixel(0, 4), 0);
    EXPECT_EQ(lienzo.Pixel(8, 4), 0);
}

TEST_F(Cuerda, Variante0EsDeUnColorYSuaveEsMedioTransparente)
{
    const float a[3] = {2.0f, -10.0f, 0.0f}, b[3] = {14.0f, -10.0f, 0.0f};
    const uint16_t color = uint16_t(g_FormatoRGB565.Empaqueta(200, 10, 10));
    for (const bool suave : {false, true}) {
        lienzo.Llena(0x001F);
        Crea(a, b, 0, suave);
        Dibuja();
        const uint16_t medio = uint16_t(MediaColor565(color, 0x001F));
        for (int32_t x = 3; x <= 12; ++x) {
            EXPECT_EQ(lienzo.Pixel(x, 5), suave ? medio : color) << suave << " " << x;
            EXPECT_EQ(lienzo.Pixel(x, 6), medio) << suave << " " << x;  // the edge row
        }
        EXPECT_EQ(lienzo.Cuenta(color) == 0, suave);
    }
}

TEST_F(Cuerda, ExtremosEnElMismoPuntoNoPintanPeroTienenRectangulo)
{
    const float a[3] = {5.0f, -10.0f, 0.0f};
    Crea(a, a, 1);
    Dibuja();
    GERect r;
    ASSERT_TRUE(cuerda->GetRectVista(r, 0));
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 3);
    EXPECT_EQ(r.ancho, 4);
    EXPECT_EQ(r.alto, 4);
    EXPECT_EQ(lienzo.Cuenta(0), 40 * 24);
}

TEST_F(Cuerda, ExtremosInvalidosNoHacenImagen)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float a[3] = {0.0f, 0.0f, 0.0f};
    const float malos[][3] = {{nan, 0.0f, 0.0f}, {inf, 0.0f, 0.0f}, {1.0e7f, 0.0f, 0.0f}, {0.0f, -3.0e9f, 0.0f}};
    for (const auto& b : malos) {
        Crea(a, b, 1);
        Dibuja();
        EXPECT_EQ(cuerda->GetImagenVista(0), nullptr) << b[0] << " " << b[1];
        GERect r;
        EXPECT_FALSE(cuerda->GetRectDibujo(r, 0));
    }
    EXPECT_EQ(lienzo.Cuenta(0), 40 * 24);
}

// Hides the columns of the drawn rectangle from 6 on.
class MascaraDesdeColumna6 : public GEMascaraOclusion {
public:
    int32_t Prepara(const GERect&) override { return 0; }
    int32_t RellenaFila(int32_t, int32_t x, int32_t n, uint8_t* b, int32_t) override
    {
        for (int32_t k = 0; k < n; ++k) b[k] = x + k >= 6 ? 2 : 0;
        return 0;
    }
    int32_t RellenaFilaEscalada(int32_t f, int32_t x, int32_t n, uint8_t* b, float) override
    {
        return RellenaFila(f, x, n, b, 0);
    }
    GEMascaraOclusion* CreaSubMascara(const GERect& r, int32_t) override
    {
        rect = r;
        return this;
    }
    void LiberaSubMascara(GEMascaraOclusion*) override {}
    GERect rect;
};

TEST_F(Cuerda, LaMascaraOcultaLoQueTapaElEscenario)
{
    const float a[3] = {2.0f, -10.0f, 0.0f}, b[3] = {14.0f, -10.0f, 0.0f};
    Crea(a, b, 0);
    MascaraDesdeColumna6 mascara;
    objeto.PreparaVista(0, contexto, EscalaVista{}, ++frame);
    objeto.PreparaPartes(lienzo.lienzo, 0, contexto, OrigenVista{}, 0, false);
    objeto.PintaPartes(lienzo.lienzo, 0, contexto, OrigenVista{}, &mascara);
    EXPECT_EQ(mascara.rect.x, 0);
    EXPECT_EQ(mascara.rect.y, 3);
    const uint16_t color = uint16_t(g_FormatoRGB565.Empaqueta(200, 10, 10));
    for (int32_t x = 3; x < 6; ++x) EXPECT_EQ(lienzo.Pixel(x, 5), color) << x;
    for (int32_t x = 6; x < 16; ++x) EXPECT_EQ(lienzo.Pixel(x, 5), 0) << x;
}

TEST(CuerdaPaleta, ElFiltroTineLosColoresYLiberaLoSuelta)
{
    const float a[3] = {0.0f, 0.0f, 0.0f}, b[3] = {8.0f, 0.0f, 0.0f};
    GEFiltroColor gris;
    ASSERT_TRUE(gris.CreaTinte(128, 128, 128, GEFiltroColor::TINTE_OSCURO));
    GEParteCuerda limpia, filtrada;
    EXPECT_EQ(limpia.Crea(a, b, 1, 0, 0, 0, nullptr, false), 1);
    EXPECT_EQ(filtrada.Crea(a, b, 1, 0, 0, 0, &gris, false), 1);
    ASSERT_NE(limpia.GetPaleta(), nullptr);
    ASSERT_NE(filtrada.GetPaleta(), nullptr);
    const uint8_t* c = GEParteCuerda::ColoresVariante(1);
    EXPECT_EQ(limpia.GetPaleta()->GetNivel(0)[3], g_FormatoRGB565.Empaqueta(c[9], c[10], c[11]));
    int32_t cambiados = 0;
    for (int32_t i = 0; i < GEParteCuerda::NUM_COLORES; ++i)
        cambiados += limpia.GetPaleta()->GetNivel(0)[i] != filtrada.GetPaleta()->GetNivel(0)[i];
    EXPECT_EQ(cambiados, GEParteCuerda::NUM_COLORES);
    EXPECT_EQ(limpia.GetTipo(), GEParteCuerda::TIPO);
    limpia.Libera();
    EXPECT_EQ(limpia.GetPaleta(), nullptr);
    EXPECT_FALSE(limpia.IsMostrada());
}

TEST(CuerdaBordes, UnHuecoConCuatroVecinosTomaSuMezcla)
{
    // 5 x 5, the centre empty with left 7, right 7, above 5 and below 3: the blend of (7, 7) is 6,
    // of (5, 3) is 2, and of those two 4.
    constexpr uint8_t V = GEParteCuerda::VACIO;
    std::vector<uint8_t> trabajo(25, V);
    trabajo[2 * 5 + 1] = 7;
    trabajo[2 * 5 + 3] = 7;
    trabajo[1 * 5 + 2] = 5;
    trabajo[3 * 5 + 2] = 3;
    trabajo[0 * 5 + 0] = 1;  // a drawn pixel on the border is an edge
    const std::vector<uint8_t> clases = GEParteCuerda::ClasificaBordes(trabajo, 5, 5);
    EXPECT_EQ(trabajo[12], 4);
    EXPECT_EQ(clases[12], 1);
    EXPECT_EQ(clases[0], 1);
    EXPECT_EQ(clases[11], 2);  // the left neighbour: drawn, two drawn neighbours
    EXPECT_EQ(clases[24], 0);
}

TEST(CuerdaLinea, PasoPorElEjeMayorYLadosDelTrazo)
{
    // Steep: 1 column for 4 rows from (2, 1) to (3, 5): x advances a quarter per row.
    const int32_t W = 6, H = 8;
    std::vector<uint8_t> t(size_t(W * H), GEParteCuerda::VACIO);
    GEParteCuerda::TrazaLinea(t, W, H, 2, 1, 3, 5);
    // Steps at rows 1..4, all at column 2 (x = 2, 2.25, 2.5, 2.75); the end (3, 5) is not drawn.
    for (int32_t y = 1; y <= 4; ++y) EXPECT_NE(t[size_t(y * W + 2)], GEParteCuerda::VACIO) << y;
    EXPECT_EQ(t[size_t(5 * W + 3)], GEParteCuerda::VACIO);
    // Side pixels: one column to the left (the line goes right) and the row above (it goes down).
    EXPECT_EQ(t[size_t(4 * W + 1)], 3);
    EXPECT_EQ(t[size_t(0 * W + 2)], 0);
    // Each step's row-above pixel overwrites the step before: row y keeps the value y.
    for (int32_t y = 1; y <= 3; ++y) EXPECT_EQ(t[size_t(y * W + 2)], y) << y;

    // Points outside are clamped into the image, so nothing is written beyond it.
    std::vector<uint8_t> u(size_t(W * H), GEParteCuerda::VACIO);
    GEParteCuerda::TrazaLinea(u, W, H, -100, -100, 100, 100);
    EXPECT_NE(u[size_t(1 * W + 1)], GEParteCuerda::VACIO);
}

}  // namespace
