// The line part: placed by the camera and the view's origin, solid or dotted, in a drawing mode,
// hidden where a mask covers it; drawn through its object. And the debug display of an object.
#include "EngineGrafico/Objetos3D/GEParteClima.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

namespace {

struct Linea : ::testing::Test {
    GETransformacion t = prueba::CamaraSimple();
    ContextoVista contexto{0, 0, &t};
    prueba::LienzoPrueba lienzo{32, 24};
    GEObjetoGrafico objeto;

    // An object holding one red line between two world points.
    GEParteClima* Prepara(const float a[3], const float b[3], bool solido, uint32_t estilo)
    {
        objeto.Inicializa();
        objeto.SetNumPartes(1);
        auto* p = new GEParteClima;
        p->Crea(a, b, solido, 255, 0, 0, estilo, false);
        objeto.SetParte(p, 0);
        return p;
    }
    void Dibuja(const OrigenVista& o, GEMascaraOclusion* ocluidor = nullptr)
    {
        objeto.PreparaVista(0, contexto, EscalaVista{}, 1);
        objeto.PreparaPartes(lienzo.lienzo, 0, contexto, o, 0, false);
        objeto.PintaPartes(lienzo.lienzo, 0, contexto, o, ocluidor);
    }
};

TEST_F(Linea, SolidaEntreLosPuntosProyectados)
{
    // Screen (2, 3) to (12, 3) under the origin (-1, -2): canvas row 5, columns 3 to 13.
    const float a[3] = {2.5f, -6.0f, 0.0f}, b[3] = {12.5f, -6.0f, 0.0f};
    GEParteClima* p = Prepara(a, b, true, 1);
    Dibuja(OrigenVista{-1.0f, -2.0f, 1.0f});
    GERect r;
    ASSERT_TRUE(p->GetRectVista(r, 0));
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 3);
    EXPECT_EQ(r.ancho, 11);
    EXPECT_EQ(r.alto, 1);
    ASSERT_TRUE(p->GetRectDibujo(r, 0));
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 5);
    for (int32_t x = 0; x < 32; ++x) EXPECT_EQ(lienzo.Pixel(x, 5), x >= 3 && x <= 13 ? 0xF800 : 0) << x;
    EXPECT_EQ(lienzo.Cuenta(0xF800), 11);
}

TEST_F(Linea, PunteadaYDiagonal)
{
    const float a[3] = {1.5f, -1.0f, 0.0f}, b[3] = {9.5f, -1.0f, 8.0f};  // (1, -7.5) to (9, -7.5 - 8)
    Prepara(a, b, false, 1);
    Dibuja(OrigenVista{0.0f, -20.0f, 1.0f});
    // A diagonal from (1, 20) to (9, 12): every second pixel, from the first.
    for (int32_t i = 0; i <= 8; ++i) EXPECT_EQ(lienzo.Pixel(1 + i, 20 - i), i % 2 == 0 ? 0xF800 : 0) << i;
    EXPECT_EQ(lienzo.Cuenta(0xF800), 5);
}

TEST_F(Linea, ModoDeDibujo)
{
    lienzo.Llena(0xFFFF);
    const float a[3] = {2.5f, -6.0f, 0.0f}, b[3] = {5.5f, -6.0f, 0.0f};
    Prepara(a, b, true, 2);  // subtract
    Dibuja(OrigenVista{0.0f, 0.0f, 1.0f});
    EXPECT_EQ(lienzo.Pixel(3, 3), RestaColor565(0xFFFF, 0xF800));
}

TEST_F(Linea, FueraDelLienzoNoSeRecorre)
{
    // A line of millions of pixels crossing the canvas: only its visible part is walked.
    const float a[3] = {-3.0e6f, -20.5f, 0.0f}, b[3] = {3.0e6f, -20.5f, 0.0f};
    Prepara(a, b, true, 1);
    Dibuja(OrigenVista{0.0f, 0.0f, 1.0f});
    EXPECT_EQ(lienzo.Cuenta(0xF800), 32);
    // Wholly outside: nothing to prepare.
    const float c[3] = {100.0f, 0.0f, 0.0f}, d[3] = {120.0f, 0.0f, 0.0f};
    GEParteClima* p = Prepara(c, d, true, 1);
    lienzo.Llena(0);
    Dibuja(OrigenVista{0.0f, 0.0f, 1.0f});
    EXPECT_FALSE(objeto.flags & GEObjetoGrafico::PREPARADO);
    EXPECT_EQ(lienzo.Cuenta(0), 32 * 24);
    p->Oculta();
    GERect r;
    EXPECT_FALSE(p->GetRectDibujo(r, 0));
}

// Hides the columns of the drawn rectangle from 4 on, and blends column 2.
class MascaraColumnas : public GEMascaraOclusion {
public:
    int32_t Prepara(const GERect&) override { return 0; }
    int32_t RellenaFila(int32_t, int32_t x, int32_t n, uint8_t* b, int32_t) override
    {
        for (int32_t k = 0; k < n; ++k) b[k] = x + k >= 4 ? 2 : x + k == 2 ? 1 : 0;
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

TEST_F(Linea, LaMascaraOcultaYSuaviza)
{
    lienzo.Llena(0x001F);
    const float a[3] = {2.5f, -6.0f, 0.0f}, b[3] = {12.5f, -6.0f, 0.0f};
    Prepara(a, b, true, 1);
    MascaraColumnas mascara;
    Dibuja(OrigenVista{0.0f, 0.0f, 1.0f}, &mascara);
    EXPECT_EQ(mascara.rect.x, 2);
    EXPECT_EQ(lienzo.Pixel(2, 3), 0xF800);
    EXPECT_EQ(lienzo.Pixel(3, 3), 0xF800);
    EXPECT_EQ(lienzo.Pixel(4, 3), ((0xF800 & 0xF7DE) + (0x001F & 0xF7DE)) >> 1);
    EXPECT_EQ(lienzo.Pixel(5, 3), 0xF800);
    EXPECT_EQ(lienzo.Pixel(6, 3), 0x001F);
    EXPECT_EQ(lienzo.Pixel(12, 3), 0x001F);
}

TEST(MarcaDebug, ColoresPorEstadoDeLaVista)
{
    GETransformacion t = prueba::CamaraSimple(16.0f, 20.0f);
    ContextoVista contexto{0, 0, &t};
    auto caja = prueba::ObjetoCaja(0, 0, 0, 4, 4, 4);
    caja->colorMarca = 0x07E0;
    ASSERT_EQ(caja->ProyectaEnVista(0, contexto, nullptr), 0);
    const uint16_t rojo = 0xF800, gris = 0x7BEF, blanco = 0xFFFF;
    struct Caso {
        int32_t estado;
        uint8_t compartida;
        uint16_t color;
    };
    for (const Caso c : {Caso{0, 0, 0x07E0}, Caso{0, 1, 0x001F}, Caso{1, 0, rojo}, Caso{2, 1, rojo}}) {
        prueba::LienzoPrueba lienzo(32, 32);
        caja->SetEstadoVistas(c.estado);
        caja->cacheCompartida = c.compartida;
        caja->PintaMarcaDebug(lienzo.lienzo, 0, contexto, OrigenVista{0, 0, 1});
        // The near edges in the light colour, the others in the dark one; the cross in the
        // marker colour; the facing line white.
        EXPECT_EQ(lienzo.Pixel(14, 22), blanco & c.color) << c.estado;
        EXPECT_EQ(lienzo.Pixel(14, 14), gris & c.color) << c.estado;
        EXPECT_EQ(lienzo.Pixel(17, 19), 0x07E0) << c.estado;
        EXPECT_EQ(lienzo.Pixel(30, 20), blanco) << c.estado;
    }
}

}  // namespace
