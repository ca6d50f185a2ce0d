// Water ripples: the displacement tables of the ring pattern, the mirrored quadrants, the
// refracted capture encoded as runs, the clipping at the canvas's edges, a library that does not
// fit, and the ripple part that skips a frame of fast zoom.
#include "EngineGrafico/Efectos/GEOndas.h"
#include "EngineGrafico/Efectos/GEPartesPlanas.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// A library of 11 frames of w x h, frame k's value at (j, r) given by a function.
std::vector<uint8_t> LibreriaOndas(int32_t w, int32_t h, const std::function<uint8_t(int32_t, int32_t, int32_t)>& valor,
                                   int32_t frames = 11, int32_t anchoOtro = -1)
{
    std::vector<demo::ImagenGRL> imagenes;
    for (int32_t k = 0; k < frames; ++k) {
        demo::ImagenGRL im;
        char nombre[24];
        std::snprintf(nombre, sizeof nombre, "ONDA_%02dD", k);
        im.nombre = nombre;
        im.ancho = k == 5 && anchoOtro > 0 ? anchoOtro : w;
        im.alto = h;
        for (int32_t r = 0; r < h; ++r)
            for (int32_t j = 0; j < im.ancho; ++j) im.indices.push_back(valor(k, j, r));
        imagenes.push_back(im);
    }
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(demo::ConstruyeGRL(imagenes, {{"P", std::vector<uint8_t>(768, 0)}}, bytes));
    return bytes;
}

class Ondas : public prueba::ConFicheros {
protected:
    // Loads the library through a mission's set of libraries and prepares the tables.
    int32_t Prepara(const std::vector<uint8_t>& bytes)
    {
        Escribe(GEOndas::FICHERO, bytes);
        librerias.Inicializa();
        const int32_t r = ondas.Crea(librerias);
        ondas.PreparaTablas();
        return r;
    }
    GEConjuntoLibrerias librerias;
    GEOndas ondas;
};

TEST_F(Ondas, ElEjemploDeDiezPorDiez)
{
    ASSERT_EQ(Prepara(LibreriaOndas(10, 10,
                                    [](int32_t, int32_t j, int32_t r) -> uint8_t {
                                        if (j == 5 && r == 5) return 90;
                                        if (j == 0 && r == 0) return 9;
                                        return j == 9 && r == 9 ? 90 : 0;
                                    })),
              0);
    EXPECT_EQ(ondas.GetAncho(), 10u);
    for (int32_t k = 0; k < GEOndas::NUM_FRAMES; ++k) {
        EXPECT_EQ(ondas.GetEntradaFrame(k, 5 + 5 * 10), 11) << k;  // (5, 5) reads (1, 1)
        EXPECT_EQ(ondas.GetEntradaFrame(k, 0), 0) << k;  // (0, 0) clamped onto itself: transparent
        EXPECT_EQ(ondas.GetEntradaFrame(k, 99), 99) << k;  // the centre never moves
        EXPECT_EQ(ondas.GetEntradaFrame(k, 3), 0) << k;  // a value of 0 does not move it
    }
    // Quarter pixel (1, 1) in each mirrored quadrant of the 20 x 20 work image; entry 0 reads 0.
    EXPECT_EQ(ondas.GetEntradaCuadrante(GEOndas::ARRIBA_IZQ, 11), 1 + 1 * 20);
    EXPECT_EQ(ondas.GetEntradaCuadrante(GEOndas::ARRIBA_DER, 11), 2 * 20 - 1 - 1);
    EXPECT_EQ(ondas.GetEntradaCuadrante(GEOndas::ABAJO_IZQ, 11), 1 + 18 * 20);
    EXPECT_EQ(ondas.GetEntradaCuadrante(GEOndas::ABAJO_DER, 11), 19 * 20 - 1 - 1);
    for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(ondas.GetEntradaCuadrante(c, 0), 0);
}

TEST_F(Ondas, UnaLibreriaQueNoEncajaSeRechaza)
{
    auto lleno = [](int32_t, int32_t, int32_t) -> uint8_t { return 1; };
    EXPECT_EQ(Prepara(LibreriaOndas(8, 8, lleno, 10)), 1);  // no "ONDA_10D"
    EXPECT_EQ(Prepara(LibreriaOndas(8, 8, lleno, 11, 9)), 1);  // one frame of another size
    EXPECT_EQ(Prepara(LibreriaOndas(200, 100, lleno)), 1);  // 4 w h beyond 16-bit indexes
    EXPECT_FALSE(ondas.IsCreada());
    GEImagenRLE16 salida;
    prueba::LienzoPrueba l(8, 8);
    ondas.Pinta(salida, l.lienzo, 4, 4, 0, 1.0f, 1.0f);  // not created: nothing
    EXPECT_EQ(salida.GetAncho(), 0);
    GEConjuntoLibrerias vacias;
    vacias.Inicializa();
    EXPECT_EQ(ondas.Crea(vacias), 1);
}

// The pixels of a 16-bit run-length image, 0 where transparent.
std::vector<uint16_t> Pixeles(const GEImagen& im)
{
    std::vector<uint16_t> p(size_t(im.GetAncho()) * im.GetAlto(), 0);
    for (int32_t y = 0; y < im.GetAlto(); ++y) {
        const uint8_t* q = im.Fila(y);
        int32_t x = 0;
        uint32_t tipo = 0;
        while (x < im.GetAncho()) {
            const uint32_t n = *q++;
            for (uint32_t i = 0; i < n; ++i, ++x)
                if (tipo != 0) p[size_t(y) * im.GetAncho() + x] = uint16_t(q[2 * i] | (q[2 * i + 1] << 8));
            if (tipo != 0) q += 2 * n;
            tipo = (tipo + 1) & 3;
        }
    }
    return p;
}

// A canvas whose pixel (x, y) is 1 + x + 64 y, so a pixel tells where it was read.
void LlenaPosiciones(prueba::LienzoPrueba& l)
{
    for (int32_t y = 0; y < l.superficie.GetAlto(); ++y)
        for (int32_t x = 0; x < l.superficie.GetAncho(); ++x) l.Pixel(x, y) = uint16_t(1 + x + 64 * y);
}

TEST_F(Ondas, SinDesplazamientoElAnilloCopiaElFondoYLoCortadoALaIzquierdaPierdeDosColumnas)
{
    // Value 1 everywhere moves no pixel of the last row and column; elsewhere by one at most.
    ASSERT_EQ(Prepara(LibreriaOndas(4, 4, [](int32_t, int32_t, int32_t) -> uint8_t { return 1; })), 0);
    GEImagenRLE16 salida;
    ASSERT_EQ(salida.CreaRLE(8, 8, 2 * 8 * 40), 0);
    prueba::LienzoPrueba l(32, 32);
    LlenaPosiciones(l);
    ondas.Pinta(salida, l.lienzo, 16, 16, 0, 1.0f, 1.0f);
    ASSERT_TRUE(salida.IsValidada());
    std::vector<uint16_t> p = Pixeles(salida);
    // The centre 2 x 2 reads the background under itself: the quarter's corner pixel is not moved.
    EXPECT_EQ(p[3 + 3 * 8], 1 + 15 + 64 * 15);
    EXPECT_EQ(p[4 + 4 * 8], 1 + 16 + 64 * 16);
    EXPECT_EQ(p[0], 0);  // quarter pixel (0, 0) is always transparent

    // Cut by the left edge: the first two visible columns read as transparent.
    ondas.Pinta(salida, l.lienzo, 2, 16, 0, 1.0f, 1.0f);
    p = Pixeles(salida);
    for (int32_t y = 1; y < 7; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            if (p[size_t(x + 8 * y)] == 0) continue;
            const int32_t columna = (p[size_t(x + 8 * y)] - 1) % 64;
            EXPECT_GE(columna, 2) << x << "," << y;
        }
    // Cut only at the top: every visible column stays.
    ondas.Pinta(salida, l.lienzo, 16, 2, 0, 1.0f, 1.0f);
    p = Pixeles(salida);
    EXPECT_EQ(p[3 + 3 * 8], 1 + 15 + 64 * 1);
    // Wholly outside: the image is left as it was.
    const std::vector<uint16_t> antes = Pixeles(salida);
    ondas.Pinta(salida, l.lienzo, 100, 100, 0, 1.0f, 1.0f);
    EXPECT_EQ(Pixeles(salida), antes);
}

TEST_F(Ondas, LasFilasDeMasDe255PixelesSePartenEnRuns)
{
    ASSERT_EQ(Prepara(LibreriaOndas(128, 2, [](int32_t, int32_t, int32_t) -> uint8_t { return 1; })), 0);
    GEImagenRLE16 salida;
    ASSERT_EQ(salida.CreaRLE(256, 4, 16), 0);  // too small a block: made again
    prueba::LienzoPrueba l(300, 8);
    l.Llena(0x1234);
    ondas.Pinta(salida, l.lienzo, 150, 4, 3, 1.0f, 1.0f);
    ASSERT_TRUE(salida.IsValidada());
    // Row 1 is opaque throughout: 255 pixels, then empty runs of the other kinds and the last one.
    const uint8_t* fila = salida.Fila(1);
    EXPECT_EQ(fila[0], 0);
    EXPECT_EQ(fila[1], 0);
    EXPECT_EQ(fila[2], 255);
    EXPECT_EQ(fila[3 + 510], 0);
    EXPECT_EQ(fila[4 + 510], 0);
    EXPECT_EQ(fila[5 + 510], 0);
    EXPECT_EQ(fila[6 + 510], 1);
    // Row 0 starts and ends with quarter pixels (0, 0) and (1, 0), the second moved onto the
    // first: transparent.
    const uint8_t* primera = salida.Fila(0);
    EXPECT_EQ(primera[0], 2);
    EXPECT_EQ(primera[2], 252);
    const std::vector<uint16_t> p = Pixeles(salida);
    EXPECT_EQ(std::count(p.begin(), p.begin() + 256, uint16_t(0x1234)), 252);
    EXPECT_EQ(std::count(p.begin() + 256, p.begin() + 512, uint16_t(0x1234)), 256);
}

TEST_F(Ondas, LaParteDeOndaSeSaltaUnFrameCuandoElZoomCambiaDeGolpe)
{
    ASSERT_EQ(Prepara(LibreriaOndas(8, 8, [](int32_t, int32_t, int32_t) -> uint8_t { return 1; })), 0);
    GEParteEfecto sinDatos;
    ASSERT_EQ(sinDatos.Crea(8.0f), 0);
    EXPECT_EQ(sinDatos.GetImagen(), nullptr);
    GEParteEfecto::ondasMision = &ondas;
    GEParteEfecto parte;
    ASSERT_EQ(parte.Crea(8.0f), 0);
    EXPECT_EQ(parte.ancho, 16u);
    const GETransformacion t = prueba::CamaraSimple();
    const ContextoVista contexto{0, 0, &t};
    EscalaVista escala;
    const float pos[3] = {16, -32, 0};  // screen (16, 16)
    prueba::LienzoPrueba l(32, 32);
    // Pixels that differ from the background after a frame at a zoom.
    auto Frame = [&](float zoom) {
        LlenaPosiciones(l);
        parte.CalculaVista(0, contexto, pos, 0, escala, 0);
        OrigenVista o;
        o.zoom = zoom;
        parte.Pinta(l.lienzo, 0, contexto, o, nullptr);
        int32_t n = 0;
        for (int32_t y = 0; y < 32; ++y)
            for (int32_t x = 0; x < 32; ++x) n += l.Pixel(x, y) != uint16_t(1 + x + 64 * y);
        return n;
    };
    EXPECT_EQ(Frame(1.0f), 0);  // the zoom came from 0: skipped
    EXPECT_EQ(parte.rectVista[0].x, 8);
    EXPECT_EQ(parte.rectVista[0].ancho, 16);
    EXPECT_GT(Frame(1.0f), 0);  // the ring shifts the background outwards
    EXPECT_EQ(Frame(1.5f), 0);  // a zoom step of 0.5: skipped
    EXPECT_GT(Frame(1.5f), 0);  // and back on the next frame
    EXPECT_EQ(Frame(1.52f), Frame(1.52f));
    GEParteEfecto::ondasMision = nullptr;
}

}  // namespace
