// Image drawing on a canvas: placement by hot spot and clipping, masked rows that hide and
// half-hide as the mask bytes say, scaled and rippled drawing, mask painting, and captures that
// give back the pixels drawn.
#include "EngineGrafico/Grafico2D/GELienzo.h"

#include "EngineGrafico/Grafico2D/GEColeccion.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEMascara.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"

#include "EngineGrafico/Grafico2D/GEImagenRLC16Prueba.h"
#include "EngineGrafico/Grafico2D/ImagenesPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Superficie {
    GESuperficieMemoria s;
    GEVistaSuperficie* v = nullptr;
    GELienzo l;
    Superficie(int32_t w, int32_t h, GERect r)
    {
        s.CreaOffscreen(w, h, 16, 0xF800, 0x07E0, 0x001F);
        s.Bloquea(v);
        l.InicializaRect(&s, r);
    }
    ~Superficie() { s.Desbloquea(v); }
    uint16_t& Px(int32_t x, int32_t y) { return reinterpret_cast<uint16_t*>(v->pixeles + y * v->pitch)[x]; }
};

std::unique_ptr<GEImagenBitmap> Bitmap(int32_t w, int32_t h, uint16_t base)
{
    auto im = std::make_unique<GEImagenBitmap>();
    im->Crea(w, h, 16);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            reinterpret_cast<uint16_t*>(im->GetDatos() + im->GetTablaFilas()[y])[x] =
                static_cast<uint16_t>(base + y * w + x);
    return im;
}

uint16_t PixelImagen(const GEImagen& im, int32_t x, int32_t y)
{
    return reinterpret_cast<const uint16_t*>(im.GetDatos() + im.GetTablaFilas()[y])[x];
}

// A mask of bytes on a grid in image coordinates; listed rows are reported hidden.
class MascaraImagen : public GEMascaraOclusion {
public:
    MascaraImagen(int w, int h) : ancho(w), alto(h), bytes(size_t(w) * h, 0) { Inicia(); }
    int32_t Prepara(const GERect&) override { return 0; }
    int32_t RellenaFila(int32_t fila, int32_t x, int32_t n, uint8_t* b, int32_t) override
    {
        for (int32_t i = 0; i < n; ++i) b[i] = Byte(x + i, fila);
        return std::find(ocultas.begin(), ocultas.end(), fila) != ocultas.end();
    }
    int32_t RellenaFilaEscalada(int32_t fila, int32_t x, int32_t n, uint8_t* b, float) override
    {
        ++escaladas;
        return RellenaFila(fila, x, n, b, 0);
    }
    GEMascaraOclusion* CreaSubMascara(const GERect&, int32_t) override { return nullptr; }
    void LiberaSubMascara(GEMascaraOclusion*) override {}
    uint8_t Byte(int x, int y) const
    {
        return x >= 0 && x < ancho && y >= 0 && y < alto ? bytes[size_t(y) * ancho + x] : 0;
    }
    int ancho, alto;
    std::vector<uint8_t> bytes;
    std::vector<int32_t> ocultas;
    int escaladas = 0;
};

TEST(LienzoImagen, PuntoCalienteYRecorte)
{
    auto im = Bitmap(20, 16, 100);
    im->hotX = im->hotY = 8;
    Superficie k(40, 30, {0, 0, 40, 30});
    k.l.PintaImagen(8, 8, im.get(), 0, nullptr, 1, 32);
    EXPECT_EQ(k.Px(0, 0), PixelImagen(*im, 0, 0));
    EXPECT_EQ(k.Px(19, 15), PixelImagen(*im, 19, 15));
    EXPECT_EQ(k.Px(20, 15), 0);
    Superficie k2(40, 30, {5, 5, 30, 20});
    k2.l.PintaImagen(0, 0, im.get(), 0, nullptr, 1, 32);
    EXPECT_EQ(k2.Px(5, 5), PixelImagen(*im, 8, 8));
    EXPECT_EQ(k2.Px(4, 5), 0);
    EXPECT_EQ(k2.Px(5, 4), 0);
    // Mode 0 or 7 draws nothing; 0x101 draws a bitmap as mode 1.
    Superficie k3(40, 30, {0, 0, 40, 30});
    k3.l.PintaImagen(8, 8, im.get(), 0, nullptr, 0, 32);
    k3.l.PintaImagen(8, 8, im.get(), 0, nullptr, 7, 32);
    EXPECT_EQ(k3.Px(3, 3), 0);
    k3.l.PintaImagen(8, 8, im.get(), 0, nullptr, 0x101, 32);
    EXPECT_EQ(k3.Px(3, 3), PixelImagen(*im, 3, 3));
}

TEST(LienzoImagen, SinPaletaUnaImagenPaletizadaNoSePinta)
{
    GEImagenBitmap im;
    im.Crea(4, 4, 8);
    Superficie k(8, 8, {0, 0, 8, 8});
    k.l.PintaImagen(0, 0, &im, 0, nullptr, 1, 32);
    EXPECT_EQ(k.Px(0, 0), 0);
    GEPaleta p;
    p.Crea(256, 1);
    p.conversor = nullptr;  // the colours set below stay as they are
    for (int i = 0; i < 256; ++i) p.SetColorNivel(0, i, 0xABCD);
    k.l.PintaImagen(0, 0, &im, 0, &p, 1, 32);
    EXPECT_EQ(k.Px(0, 0), 0xABCD);
    k.Px(0, 0) = 0;
    k.l.PintaImagen(0, 0, &im, 5, &p, 1, 32);  // a level the palette lacks
    EXPECT_EQ(k.Px(0, 0), 0);
}

// Random 16-bit pictures at random places over a canvas that cuts them, plain and masked, in
// every mode, against the per-pixel model.
TEST(LienzoImagen, PicturasConMascaraOcultanYMedioOcultan)
{
    AleatorioPrueba azar(0x1A6E);
    for (int caso = 0; caso < 300; ++caso) {
        ModeloImagen mod;
        auto im = PicturaAleatoria(azar, mod, 40, 20);
        ASSERT_TRUE(im);
        im->hotX = azar.Entre(0, mod.ancho - 1);
        im->hotY = azar.Entre(0, mod.alto - 1);
        const int modo = azar.Entre(1, 5);
        const bool enmascarado = azar.Menor(2) == 0;
        MascaraImagen m(mod.ancho, mod.alto);
        for (auto& b : m.bytes) b = static_cast<uint8_t>(azar.Menor(3));
        for (int i = 0; i < 3; ++i) m.ocultas.push_back(azar.Entre(0, mod.alto));
        Superficie k(64, 48, {azar.Entre(0, 20), azar.Entre(0, 15), azar.Entre(10, 44), azar.Entre(10, 33)});
        std::vector<uint16_t> antes(64 * 48);
        for (int32_t y = 0; y < 48; ++y)
            for (int32_t x = 0; x < 64; ++x) antes[y * 64 + x] = k.Px(x, y) = azar.Pixel();
        const int32_t px = azar.Entre(-mod.ancho, k.l.ancho + 4), py = azar.Entre(-mod.alto, k.l.alto + 4);
        k.l.PintaImagen(px, py, im.get(), 0, nullptr, modo, 32, enmascarado ? &m : nullptr);
        for (int32_t Y = 0; Y < 48; ++Y)
            for (int32_t X = 0; X < 64; ++X) {
                uint16_t e = antes[Y * 64 + X];
                const int32_t ix = X - k.l.x - px + im->hotX, iy = Y - k.l.y - py + im->hotY;
                const bool enLienzo = X >= k.l.x && X < k.l.x + k.l.ancho && Y >= k.l.y && Y < k.l.y + k.l.alto;
                const bool oculta = enmascarado && std::find(m.ocultas.begin(), m.ocultas.end(), iy) != m.ocultas.end();
                if (enLienzo && ix >= 0 && ix < mod.ancho && iy >= 0 && iy < mod.alto && !oculta)
                    e = Esperado(Formato::RLE16, modo, false, enmascarado, mod.Tipo(ix, iy), mod.Color(ix, iy), e,
                                 m.Byte(ix, iy), 32);
                ASSERT_EQ(k.Px(X, Y), e) << caso << " mode " << modo << (enmascarado ? " masked" : "") << " at " << X
                                         << "," << Y;
            }
    }
}

TEST(LienzoImagen, MascaraDemasiadoAnchaSeSalta)
{
    auto im = Bitmap(600, 2, 1);
    MascaraImagen m(600, 2);
    Superficie k(640, 4, {0, 0, 640, 4});
    k.l.PintaImagen(0, 0, im.get(), 0, nullptr, 1, 32, &m, 3);  // 600 << 3 = 4800 bytes
    EXPECT_EQ(k.Px(0, 0), 0);
    k.l.PintaImagen(0, 0, im.get(), 0, nullptr, 1, 32, &m, 2);  // 2400 bytes fit
    EXPECT_EQ(k.Px(0, 0), 1);
    // A mask scale other than 1 goes through the scaled fill.
    k.l.PintaImagen(0, 0, im.get(), 0, nullptr, 1, 32, &m, 0, 0.5f);
    EXPECT_EQ(m.escaladas, 2);
}

TEST(LienzoImagen, EscaladaYZoom)
{
    auto im = Bitmap(6, 5, 300);
    Superficie k(40, 30, {0, 0, 40, 30});
    k.l.PintaImagenEscalada(2.0f, 3.0f, 2.0f, im.get(), 0, nullptr, 1, 32);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 12; ++x) ASSERT_EQ(k.Px(2 + x, 3 + y), PixelImagen(*im, x / 2, y / 2)) << x << "," << y;
    EXPECT_EQ(k.Px(14, 3), 0);
    EXPECT_EQ(k.Px(2, 13), 0);
    GERect r;
    k.l.GetRectImagen(2.0f, 3.0f, 2.0f, im.get(), r);
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 3);
    EXPECT_EQ(r.ancho, 12);
    EXPECT_EQ(r.alto, 10);
    // Scale 1 at x = -0.5 draws at x = -1.
    Superficie k2(40, 30, {0, 0, 40, 30});
    k2.l.PintaImagenEscalada(-0.5f, 0.0f, 1.0f, im.get(), 0, nullptr, 1, 32);
    EXPECT_EQ(k2.Px(0, 0), PixelImagen(*im, 1, 0));
    k2.l.GetRectImagen(-0.5f, 0.0f, 1.0f, im.get(), r);
    EXPECT_EQ(r.x, -1);
    k2.l.GetRectImagen(0, 0, 2.0f, nullptr, r);
    EXPECT_EQ(r.ancho, 0);
}

TEST(LienzoImagen, FondoOndulado)
{
    auto im = Bitmap(30, 12, 500);
    Superficie a(40, 20, {0, 0, 40, 20}), b(40, 20, {0, 0, 40, 20});
    a.l.PintaImagenFondo(0, 0, 1.0f, 17.0f, 0xF81F, im.get(), 0, nullptr, 1, 32);
    b.l.PintaImagenFondo(0, 0, 1.0f, 17.0f, 0xF81F, im.get(), 0, nullptr, 1, 32);
    for (int32_t y = 0; y < 12; ++y) {
        int32_t d = 0;
        while (d < 30 && a.Px(d, y) == 0xF81F) ++d;
        EXPECT_GE(d, 3) << y;
        EXPECT_LE(d, 9) << y;
        for (int32_t x = d; x < 30; ++x) ASSERT_EQ(a.Px(x, y), PixelImagen(*im, x - d, y)) << x << "," << y;
        for (int32_t x = 0; x < 40; ++x) ASSERT_EQ(a.Px(x, y), b.Px(x, y));
    }
}

TEST(LienzoImagen, PintaMascaraPintaLoCubierto)
{
    MascaraImagen m(10, 6);
    AleatorioPrueba azar(3);
    for (auto& b : m.bytes) b = static_cast<uint8_t>(azar.Menor(3));
    Superficie k(20, 10, {0, 0, 20, 10});
    k.l.PintaMascara(2.7f, 1.2f, 1.0f, 10, 6, 0x07E0, &m, 1);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            const bool cubierto = x >= 2 && x < 12 && y >= 1 && y < 7 && m.Byte(x - 2, y - 1) != 0;
            ASSERT_EQ(k.Px(x, y), cubierto ? 0x07E0 : 0) << x << "," << y;
        }
    // Twice as large: each mask byte paints a 2 x 2 block.
    Superficie k2(30, 20, {0, 0, 30, 20});
    k2.l.PintaMascara(0, 0, 2.0f, 10, 6, 0x07E0, &m, 1);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(k2.Px(x, y), m.Byte(x / 2, y / 2) ? 0x07E0 : 0) << x << "," << y;
}

// A collection of one element in front: the image drawing asks it per row through the mask
// interface, and what it hides stays as it was.
TEST(LienzoImagen, ColeccionComoMascara)
{
    class Delante : public GEMascara {
    public:
        int32_t Prepara(int32_t, const GERect&) override { return 0; }
        int32_t EscribeFila(int32_t, int32_t, int32_t x, int32_t n, uint8_t* b) override
        {
            for (int32_t i = 0; i < n; ++i) b[i] = x + i < 3 ? 2 : 0;
            return 0;
        }
        int32_t CombinaFila(int32_t, int32_t, int32_t, int32_t, uint8_t*) override { return 0; }
    } delante;
    delante.rect = {0, 0, 3, 10};
    delante.activa = delante.marcada = true;
    GEColeccion c;
    ASSERT_EQ(c.Crea(4, false), 0);
    ASSERT_EQ(c.Anade(&delante), 0);
    GEMascaraOclusion* sub = c.CreaSubMascara({0, 0, 6, 4}, 0);
    ASSERT_NE(sub, nullptr);
    auto im = Bitmap(6, 4, 40);
    Superficie k(10, 10, {0, 0, 10, 10});
    k.l.PintaImagen(0, 0, im.get(), 0, nullptr, 1, 32, sub);
    c.LiberaSubMascara(sub);
    EXPECT_EQ(k.Px(2, 1), 0);
    EXPECT_EQ(k.Px(3, 1), PixelImagen(*im, 3, 1));
}

TEST(LienzoImagen, CapturasDevuelvenLoPintado)
{
    AleatorioPrueba azar(0xCA9);
    ModeloImagen mod;
    auto im = PicturaAleatoria(azar, mod, 30, 12);
    ASSERT_TRUE(im);
    Superficie k(48, 32, {4, 3, 40, 26});
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 48; ++x) k.Px(x, y) = azar.Pixel();
    k.l.PintaImagen(5, 6, im.get(), 0, nullptr, 1, 32);

    GEImagenBitmap todo;
    k.l.CapturaEnImagen(todo);
    ASSERT_EQ(todo.GetAncho(), 40);
    ASSERT_EQ(todo.GetAlto(), 26);
    for (int32_t y = 0; y < 26; ++y)
        for (int32_t x = 0; x < 40; ++x) ASSERT_EQ(PixelImagen(todo, x, y), k.Px(4 + x, 3 + y));

    // A rectangle half off the canvas: the visible part lands at its offset in the image.
    GEImagenBitmap parte;
    parte.Crea(12, 10, 16);
    GERect r{-4, 20, 99, 99};
    k.l.CapturaRect(&parte, r);
    EXPECT_EQ(r.ancho, 12);
    EXPECT_EQ(r.alto, 10);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 4; x < 12; ++x)
            ASSERT_EQ(PixelImagen(parte, x, y), k.Px(4 + x - 4, 3 + 20 + y)) << x << "," << y;
    EXPECT_EQ(PixelImagen(parte, 0, 0), 0);
    GERect nulo{0, 0, 1, 1};
    k.l.CapturaRect(nullptr, nulo);
}

}  // namespace
