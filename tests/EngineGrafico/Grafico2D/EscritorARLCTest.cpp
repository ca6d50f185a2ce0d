// The picture-set writer of the demo data against the game's reader: rows that start opaque, runs
// longer than a count byte holds and transparent holes come back pixel for pixel, drawn over the
// background at the element's place; and a malformed picture is refused before any byte is written.
#include "formatos/EscritorARLC.h"

#include <gtest/gtest.h>

#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "data/FlujoFicheroMemoria.h"

namespace {

constexpr int32_t kAncho = 600, kAlto = 6;
constexpr uint16_t kFondo = 0x0841;

// Opaque where (x / 7 + y) is even, except a whole row and a run of 300 in another; the colour
// tells every pixel apart.
demo::Imagen16 Frame(uint16_t base)
{
    demo::Imagen16 f;
    f.ancho = kAncho;
    f.alto = kAlto;
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) {
            const bool opaco = y == 1 || (y == 2 && x >= 100 && x < 400) || (y > 2 && (x / 7 + y) % 2 == 0);
            f.pixeles.push_back(uint16_t(base + x + y * 7));
            f.opacos.push_back(opaco ? 1 : 0);
        }
    return f;
}

TEST(EscritorARLC, FramesComeBackPixelForPixelOverTheBackground)
{
    demo::Imagen16 fondo;
    fondo.ancho = kAncho + 10;
    fondo.alto = kAlto + 4;
    fondo.pixeles.assign(size_t(fondo.ancho) * size_t(fondo.alto), kFondo);
    std::vector<demo::ElementoARLC> elementos = {{"PRIMERO", 3.0f, 2.0f, {Frame(0x1000), Frame(0x8000)}}};
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(demo::ConstruyeARLC(fondo, elementos, bytes));

    FlujoFicheroMemoria flujo(bytes);
    GEImagenesRLC conjunto;
    ASSERT_EQ(conjunto.Lee(&flujo), 0);
    ASSERT_EQ(conjunto.GetNumElementos(), 1);
    EXPECT_EQ(conjunto.BuscaElemento("primero"), 0);
    GEImagenRLC* e = conjunto.GetElemento(0);
    ASSERT_EQ(e->GetNumFrames(), 2);
    for (int32_t indice = 0; indice < 2; ++indice) {
        e->SetPosicion(float(indice) + 0.5f, GEImagenRLC::REPITE_EXTREMOS);
        const demo::Imagen16& esperado = elementos[0].frames[size_t(indice)];
        prueba::LienzoPrueba lienzo(fondo.ancho, fondo.alto);
        EXPECT_FALSE(conjunto.Pinta(lienzo.lienzo, 0.0f, 0.0f));
        int32_t distintos = 0;
        for (int32_t y = 0; y < kAlto; ++y)
            for (int32_t x = 0; x < kAncho; ++x) {
                const size_t i = size_t(y) * kAncho + size_t(x);
                const uint16_t p = esperado.opacos[i] ? esperado.pixeles[i] : kFondo;
                distintos += lienzo.Pixel(x + 3, y + 2) != p;
            }
        EXPECT_EQ(distintos, 0) << "frame " << indice;
        EXPECT_EQ(lienzo.Pixel(1, 1), kFondo);
    }
}

TEST(EscritorARLC, MalformedPicturesAreRefused)
{
    demo::Imagen16 fondo;
    fondo.ancho = 2;
    fondo.alto = 2;
    fondo.pixeles.assign(4, 0);
    demo::Imagen16 corto = Frame(0);
    corto.opacos.pop_back();
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(demo::ConstruyeARLC(fondo, {{"E", 0, 0, {corto}}}, bytes, &error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(demo::ConstruyeARLC(fondo, {{std::string(33, 'N'), 0, 0, {}}}, bytes, &error));
    fondo.pixeles.pop_back();
    EXPECT_FALSE(demo::ConstruyeARLC(fondo, {}, bytes, &error));
}

}  // namespace
