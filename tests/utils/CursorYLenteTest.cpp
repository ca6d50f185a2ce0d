#include <gtest/gtest.h>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Grafico2D/GEVentanaDispositivo.h"
#include "utils/GEDestinoVentana.h"
#include "utils/GELente.h"

namespace {

struct Superficie {
    GESuperficieMemoria superficie;
    GELienzo lienzo;
    Superficie(int32_t ancho, int32_t alto, uint16_t color)
    {
        superficie.CreaOffscreen(ancho, alto, 16, 0xF800, 0x07E0, 0x001F);
        lienzo.InicializaSuperficie(&superficie);
        superficie.Bloquea(vista);  // held for the test: locks nest
        for (int32_t y = 0; y < alto; ++y)
            for (int32_t x = 0; x < ancho; ++x) Pixel(x, y) = color;
    }
    ~Superficie()
    {
        if (vista) superficie.Desbloquea(vista);
    }
    uint16_t& Pixel(int32_t x, int32_t y)
    {
        return *reinterpret_cast<uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2);
    }
    GEVistaSuperficie* vista = nullptr;
};

TEST(GELente, TamanosYTabla)
{
    struct Caso {
        int32_t tamano, lado, centro;
    } casos[] = {{99, 99, 49}, {300, 255, 127}, {100, 101, 50}};
    for (const Caso& caso : casos) {
        GELente lente;
        ASSERT_EQ(lente.Crea(caso.tamano), 0);
        EXPECT_EQ(lente.GetLado(), caso.lado);
        EXPECT_EQ(lente.GetTabla()->hotX, caso.centro);
        lente.CalculaTabla(1.2f, 0.8f);
        const int32_t l = caso.lado, m = l / 2;
        EXPECT_EQ(lente.GetEntrada(0, 0), 0);
        EXPECT_EQ(lente.GetEntrada(0, l - 1), 0);
        EXPECT_EQ(lente.GetEntrada(l - 1, 0), 0);
        EXPECT_EQ(lente.GetEntrada(l - 1, l - 1), 0);
        EXPECT_EQ(lente.GetEntrada(m, m), m * l + m);
        // Magnifying: a pixel near the rim shows a pixel closer to the centre.
        const uint16_t borde = lente.GetEntrada(m, l - 3);
        EXPECT_GT(borde % l, static_cast<uint32_t>(m));
        EXPECT_LT(borde % l, static_cast<uint32_t>(l - 3));
    }
}

TEST(GELente, LaLenteTintadaSobreBlancoDaRojo22Verde31Azul15)
{
    Superficie s(200, 200, 0xFFFF);
    GELente lente;
    ASSERT_EQ(lente.Crea(51), 0);
    lente.CalculaTabla(1.2f, 0.8f);
    lente.Pinta(s.lienzo, 100, 100, false);
    EXPECT_EQ(s.Pixel(100, 100), 0xFFFF);  // plain over white stays white
    lente.Pinta(s.lienzo, 100, 100, true);
    const uint16_t esperado = static_cast<uint16_t>((22 << 11) | (31 << 5) | 15);
    EXPECT_EQ(s.Pixel(100, 100), esperado);
    EXPECT_EQ(s.Pixel(10, 10), 0xFFFF);  // outside the lens square
    EXPECT_EQ(s.Pixel(75, 75), 0xFFFF);  // a corner of the square: outside the circle
}

TEST(GELente, UnaLenteCortadaPorElLienzoNoPintaSuPrimeraFilaYColumnaVisibles)
{
    Superficie s(100, 100, 0xFFFF);
    GELente lente;
    ASSERT_EQ(lente.Crea(41), 0);
    lente.CalculaTabla(1.2f, 0.8f);
    lente.Pinta(s.lienzo, 0, 0, true);  // only the lower right quarter is on the canvas
    EXPECT_EQ(s.Pixel(0, 5), 0xFFFF);
    EXPECT_EQ(s.Pixel(5, 0), 0xFFFF);
    EXPECT_NE(s.Pixel(1, 1), 0xFFFF);
    EXPECT_EQ(s.Pixel(30, 30), 0xFFFF);
}

TEST(GELente, PrismaticosYSprite)
{
    Superficie s(300, 200, 0x07E0);
    GELente lente;
    ASSERT_EQ(lente.Crea(75), 0);
    lente.CalculaTablaDoble(0.9f, 1.1f, 0.8f);
    EXPECT_NE(lente.GetEntrada(37, 37), 0);
    lente.PintaDobleCentrado(s.lienzo, 150, 100);  // green stays green through the averages
    EXPECT_EQ(s.Pixel(150 - 37, 100), 0x07E0);

    lente.PintaDoble(s.lienzo, 150, 100, true);
    GEImagen* sprite = lente.GetImagen();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->IsValidada());
    EXPECT_EQ(sprite->GetAncho(), 75);
    EXPECT_TRUE(sprite->IsTransparente(37, 0));  // the first row is transparent
    EXPECT_TRUE(sprite->IsTransparente(0, 37));  // and the first column
    EXPECT_FALSE(sprite->IsTransparente(20, 37));
    // Over black every sample is 0 and the whole sprite is transparent, with no overflow.
    Superficie negro(300, 200, 0);
    lente.PintaDoble(negro.lienzo, 150, 100, false);
    ASSERT_NE(lente.GetImagen(), nullptr);
    EXPECT_TRUE(lente.GetImagen()->IsTransparente(20, 37));
}

TEST(GEDestinoVentana, ElCursorGuardaYDevuelveElFondo)
{
    Superficie s(100, 100, 0x1234);
    GEImagenBitmap cursor;
    ASSERT_EQ(cursor.Crea(4, 4, 16), 0);
    for (int32_t f = 0; f < 4; ++f)
        for (int32_t c = 0; c < 4; ++c)
            reinterpret_cast<uint16_t*>(cursor.GetDatos() + cursor.GetTablaFilas()[f])[c] = 0xFFFF;
    cursor.hotX = cursor.hotY = 1;

    GEDestinoVentana destino;
    destino.SetVentana(nullptr);
    EXPECT_EQ(destino.GetX(), GEDestinoVentana::FUERA);
    destino.SetCursorVisible(true);
    const GERect area{0, 0, 100, 100};
    destino.Dibuja(s.superficie, area, false);  // off-screen: nothing
    EXPECT_FALSE(destino.GetEstado() & GEDestinoVentana::FONDO_GUARDADO);

    destino.SetPosicion(10, 10, &cursor);
    destino.Dibuja(s.superficie, area, false);
    EXPECT_EQ(s.Pixel(9, 9), 0xFFFF);
    EXPECT_EQ(s.Pixel(12, 12), 0xFFFF);
    EXPECT_EQ(s.Pixel(13, 13), 0x1234);
    EXPECT_TRUE(destino.GetEstado() & GEDestinoVentana::FONDO_GUARDADO);

    destino.SetPosicion(50, 98, &cursor);  // partly below the area
    destino.Dibuja(s.superficie, area, false);
    EXPECT_EQ(s.Pixel(9, 9), 0x1234);
    EXPECT_EQ(s.Pixel(49, 97), 0xFFFF);
    EXPECT_EQ(destino.GetRectGuardado().alto, 3);

    destino.SetCursorVisible(false);
    destino.Dibuja(s.superficie, area, false);
    EXPECT_EQ(s.Pixel(49, 97), 0x1234);
    destino.Libera();
    EXPECT_EQ(destino.GetEstado(), 0u);
}

// The system's pointer shows over the window exactly while the overlay has no cursor to draw:
// unbound, hidden, or without an image.
TEST(GEDestinoVentana, ElPunteroDelSistemaSeVeSiElJuegoNoPintaCursor)
{
    struct Ventana : GEVentanaDispositivo {
        bool puntero = false;
        bool Existe() const override { return true; }
        int32_t CambiaModo(int32_t, int32_t, bool) override { return 0; }
        int32_t Presenta(const uint16_t*, int32_t, int32_t, int32_t) override { return 0; }
        void MuestraPunteroSistema(bool visible) override { puntero = visible; }
    } ventana;
    GEDispositivoGrafico dispositivo;
    ASSERT_EQ(dispositivo.Init(&ventana, {64, 48, 16, false}), 0);
    EXPECT_TRUE(ventana.puntero);
    GEImagenBitmap cursor;
    ASSERT_EQ(cursor.Crea(4, 4, 16), 0);

    GEDestinoVentana destino;
    destino.SetVentana(&dispositivo);
    destino.SetCursorVisible(true);
    EXPECT_TRUE(ventana.puntero) << "shown, but no image yet";
    destino.SetImagen(&cursor);
    EXPECT_FALSE(ventana.puntero);
    destino.SetCursorVisible(false);
    EXPECT_TRUE(ventana.puntero);
    destino.SetCursorVisible(true);
    EXPECT_FALSE(ventana.puntero);
    destino.SetPosicion(5, 5, nullptr);
    EXPECT_TRUE(ventana.puntero);
    destino.SetPosicion(6, 6, &cursor);
    EXPECT_FALSE(ventana.puntero);
    destino.Libera();
    EXPECT_TRUE(ventana.puntero);
}

}  // namespace
