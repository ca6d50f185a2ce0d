// Water images: which kinds of water each mode draws and how, handed to the surfaces in turn;
// uncovered water and dry runs stay untouched; plain and scaled rows; checks of the rows.
#include "EngineGrafico/Grafico2D/GEImagenAgua.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Escena/GESuperficieAgua.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A surface that covers the columns [a, b) with one colour.
class Superficie : public GESuperficieAgua {
public:
    Superficie(int32_t a, int32_t b, uint16_t color) : a(a), b(b), color(color) {}
    void PreparaFrame(bool n, int32_t f) override { noche = n, fila = f; }
    void ActualizaOlas() override { ++olas; }
    bool TocaRect(int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        pedido = {x, y, w, h};
        return toca;
    }
    void Pon(bool mezcla, uint16_t*& d) { *d = static_cast<uint16_t>(mezcla ? MediaColor565(color, *d) : color), ++d; }
    void PintaTramo(bool mezcla, int32_t, int32_t columna, int32_t& cuenta, uint16_t*& d) override
    {
        for (; cuenta > 0 && columna >= a && columna < b; ++columna, --cuenta) Pon(mezcla, d);
    }
    void PintaTramoEscalado(bool mezcla, int32_t, uint32_t paso, int32_t inicio, int32_t largo, int32_t& cuenta,
                            uint32_t& pos, uint16_t*& d) override
    {
        for (; cuenta > 0; --cuenta, pos += paso) {
            const int32_t c = int32_t(pos >> 16);
            if (c < a || c >= b || c < inicio || c >= inicio + largo) break;
            Pon(mezcla, d);
        }
    }
    int32_t a, b;
    uint16_t color;
    bool noche = false, toca = false;
    int32_t fila = -1, olas = 0;
    GERect pedido{};
};

// One row of 12 columns: 2 dry, 4 of kind 1, 4 of kind 2, 2 of an unknown kind (dry).
struct Agua {
    GEImagenAgua im;
    Superficie s1{0, 4, 0x1111}, s2{4, 8, 0xF0F0};
    GESuperficieAgua* lista[2] = {&s2, &s1};
    Agua()
    {
        const uint8_t runs[] = {0, 2, 1, 4, 2, 4, 0x85, 2};
        EXPECT_EQ(im.Crea(12, 1, sizeof runs), 0);
        std::memcpy(im.GetBloque() + 4, runs, sizeof runs);
        EXPECT_EQ(im.Valida(), 0);
        EXPECT_EQ(im.SetSuperficies(2, lista), 0);
    }
    static int Tipo(int c) { return c < 2 ? 0 : c < 6 ? 1 : c < 10 ? 2 : 0; }
    uint16_t Esperado(int modo, int c, uint16_t d) const
    {
        const int t = Tipo(c);
        if (t == 0) return d;
        const bool mezcla = modo == 3 || modo == 4 || (modo == 1 && t == 2);
        const bool pasa = (modo == 2 && t == 1) || (modo == 5 && t == 2);
        if (pasa || c >= 8) return d;
        const uint16_t s = c < 4 ? s1.color : s2.color;
        return static_cast<uint16_t>(mezcla ? MediaColor565(s, d) : s);
    }
};

TEST(ImagenAgua, ModosPorTipoDeAgua)
{
    for (int modo = 1; modo <= 5; ++modo)
        for (int x = 0; x < 12; ++x)
            for (bool escalado : {false, true}) {
                Agua a;
                std::vector<uint16_t> d(30, 0x7777);
                const GEBlitter b = a.im.SeleccionaBlitter(modo, escalado, false);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b, a.im.SeleccionaBlitter(modo, escalado, true));  // the mask is not applied
                if (!escalado) {
                    b(a.im, 0, d.data() + 1, 30, x, 0, nullptr, nullptr, 32);
                    for (int i = 0; i < 29; ++i) {
                        const uint16_t e = x + i < 12 ? a.Esperado(modo, x + i, 0x7777) : 0x7777;
                        ASSERT_EQ(d[1 + i], e) << "mode " << modo << " from " << x << " pixel " << i;
                    }
                } else {
                    // Half steps from column x + 0.25: every column twice.
                    const uint32_t u = (uint32_t(x) << 16) + 0x4000;
                    b(a.im, 0, d.data() + 1, 30, int32_t(u), 0x8000, nullptr, nullptr, 32);
                    for (int i = 0; i < 29; ++i) {
                        const int c = int((u + uint32_t(i) * 0x8000) >> 16);
                        const uint16_t e = c < 12 ? a.Esperado(modo, c, 0x7777) : 0x7777;
                        ASSERT_EQ(d[1 + i], e) << "scaled mode " << modo << " from " << x << " pixel " << i;
                    }
                }
                EXPECT_EQ(d[0], 0x7777);
            }
}

TEST(ImagenAgua, SinSuperficiesNiModoNoHayDibujo)
{
    Agua a;
    EXPECT_EQ(a.im.SeleccionaBlitter(6, false, false), nullptr);
    EXPECT_EQ(a.im.SeleccionaBlitter(0, false, false), nullptr);
    EXPECT_EQ(a.im.SetSuperficies(0, a.lista), 1);
    EXPECT_EQ(a.im.SeleccionaBlitter(1, false, false), nullptr);
    // An inactive surface is not asked.
    a.im.SetSuperficies(2, a.lista);
    a.s1.activa = false;
    std::vector<uint16_t> d(12, 0);
    a.im.SeleccionaBlitter(1, false, false)(a.im, 0, d.data(), 12, 0, 0, nullptr, nullptr, 32);
    // The kind-1 stretch starts where no active surface covers it: it is passed over whole.
    EXPECT_EQ(d[2], 0);
    EXPECT_EQ(d[4], 0);
    EXPECT_EQ(d[6], MediaColor565(0xF0F0, 0));
}

TEST(ImagenAgua, RectanguloYAnimacion)
{
    Agua a;
    a.s2.toca = true;
    EXPECT_TRUE(a.im.TocaRect(1.5f, 2.5f, 3.2f, 1.0f));
    EXPECT_EQ(a.s2.pedido.x, 1);
    EXPECT_EQ(a.s2.pedido.y, 2);
    EXPECT_EQ(a.s2.pedido.ancho, 4);
    EXPECT_EQ(a.s2.pedido.alto, 2);
    a.s2.activa = false;
    EXPECT_FALSE(a.im.TocaRect(0, 0, 1, 1));
    a.im.AvanzaAnimacion(true, 3);
    EXPECT_TRUE(a.s1.noche);
    EXPECT_EQ(a.s2.fila, 3);
    a.im.AvanzaSuperficies();
    EXPECT_EQ(a.s1.olas, 1);
    EXPECT_EQ(a.s2.olas, 0);
}

TEST(ImagenAgua, FilasQueSalenDeLosDatosSeRechazan)
{
    GEImagenAgua im;
    const uint8_t runs[] = {1, 5, 2, 4};  // covers 9 of 10 columns
    ASSERT_EQ(im.Crea(10, 1, sizeof runs), 0);
    std::memcpy(im.GetBloque() + 4, runs, sizeof runs);
    EXPECT_EQ(im.Valida(), 1);
    EXPECT_EQ(im.GetAncho(), 0);
    ASSERT_EQ(im.Crea(9, 1, sizeof runs), 0);
    const uint32_t lejos = 3;  // the row starts inside its last run
    std::memcpy(im.GetBloque(), &lejos, 4);
    std::memcpy(im.GetBloque() + 4, runs, sizeof runs);
    EXPECT_EQ(im.Valida(), 1);
    // The palette it owns goes with it.
    ASSERT_EQ(im.Crea(9, 1, sizeof runs), 0);
    auto* p = new GEPaleta;
    p->Crea(256, 1);
    im.SetPaletaPropia(p);
    im.Libera();
    EXPECT_EQ(im.paleta, nullptr);
}

}  // namespace
