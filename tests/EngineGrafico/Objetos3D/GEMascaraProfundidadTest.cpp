// Depth masks of background layers, row by row against a reference that decides every pixel from
// the definition, at plain, finer and free scales; their clones; and the smaller mask members
// (graphic mask activation, the rectangle clip of the delta-coded masks, layer slots, camera
// view elements, layers).
#include "EngineGrafico/Objetos3D/GEMascaraProfundidad.h"

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Objetos3D/ElementoVistaCamara.h"
#include "EngineGrafico/Escena/GEMascaraGraficaDelta.h"
#include "EngineGrafico/Objetos3D/RanuraCapaFondo.h"
#include "EngineGrafico/Raster/GECapaFondo.h"

#include "EngineGrafico/Grafico2D/GEColeccion.h"
#include "EngineGrafico/GraficosPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kAncho = 24, kAlto = 12;

// A depth image whose values change from pixel to pixel in no regular way.
struct ImagenProfundidad {
    GEImagenBitmap imagen;
    ImagenProfundidad()
    {
        imagen.Crea(kAncho, kAlto, 16);
        for (int32_t y = 0; y < kAlto; ++y)
            for (int32_t x = 0; x < kAncho; ++x) Pon(x, y, uint16_t((x * 7919 + y * 104729) % 60000));
    }
    void Pon(int32_t x, int32_t y, uint16_t v) { std::memcpy(imagen.GetDatos() + (y * kAncho + x) * 2, &v, 2); }
    uint16_t Lee(int64_t x, int64_t y) const
    {
        uint16_t v;
        std::memcpy(&v, imagen.GetDatos() + (y * kAncho + x) * 2, 2);
        return v;
    }
};

// The mask's parameters, and what a sprite pixel (k, a) covers by definition.
struct Parametros {
    int32_t ox, oy, base, pivote, arriba, abajo;
    GERect rect;  // given to Prepara, view pixels

    // Distance and threshold of mask row a (counted from the rectangle's top).
    int64_t Umbral(int64_t a) const
    {
        const int64_t d = a < pivote ? int64_t(rect.alto) - a : a - pivote;
        return int64_t(base) - (a < pivote ? arriba : abajo) * d;
    }
    // Sprite column k of row a at level shift s: the depth pixel it stands for is hidden when it
    // lies in the image and is nearer than the threshold. Rows outside the image hide nothing.
    uint8_t Esperado(const ImagenProfundidad& im, int32_t a, int32_t x, int32_t k, int32_t s) const
    {
        const int64_t y = int64_t(rect.y) + oy + a;
        if (y < 0 || y >= kAlto) return 0;
        const int64_t fila = std::clamp<int64_t>(int64_t(rect.y) + oy + (int64_t(a) << s), 0, kAlto - 1);
        const int64_t c = int64_t(rect.x) + ox + x + (int64_t(k) << s);
        if (c < 0 || c >= kAncho) return 0;
        return im.Lee(c, fila) < Umbral(int64_t(a) << s) ? 2 : 0;
    }
};

TEST(MascaraProfundidad, FilasComoLaReferencia)
{
    ImagenProfundidad im;
    const Parametros casos[] = {
        {0, 0, 30000, 4, 0, 0, {0, 0, 24, 12}},
        {3, -2, 40000, 5, 2000, 3000, {2, 1, 10, 8}},
        {-4, 1, 20000, 2, -1500, 700, {5, 0, 6, 6}},
        {0, 0, 65535, 0, 0, 4000, {-3, -3, 30, 20}},
    };
    for (const Parametros& p : casos)
        for (int32_t s : {0, 1, 2}) {
            GEMascaraProfundidad m;
            ASSERT_EQ(m.Crea(&im.imagen, p.ox, p.oy, p.base, 1.0f, p.pivote, p.arriba, p.abajo), 0);
            ASSERT_EQ(m.Prepara(p.rect), 0);
            for (int32_t a = -2; a < p.rect.alto + 2; ++a)
                for (int32_t x = -7; x <= 7; ++x) {
                    const int32_t n = 9;
                    uint8_t fila[9 << 2];
                    std::memset(fila, 7, sizeof fila);
                    ASSERT_EQ(m.RellenaFila(a, x, n, fila, s), 0);
                    for (int32_t k = 0; k < n; ++k)
                        ASSERT_EQ(fila[k], p.Esperado(im, a, x, k, s))
                            << "base " << p.base << " nivel " << s << " fila " << a << " x " << x << " k " << k;
                }
        }
}

TEST(MascaraProfundidad, UmbralesAUnoYOtroLadoDelPivote)
{
    ImagenProfundidad im;
    for (int32_t x = 0; x < kAncho; ++x) {
        im.Pon(x, 1, 48000);
        im.Pon(x, 5, 48000);
    }
    GEMascaraProfundidad m;
    m.Crea(&im.imagen, 0, 0, 50000, 1.0f, 2, 100, 1000);
    m.Prepara({0, 0, 10, 4});
    // Row 1 lies 3 above the bottom of the rectangle, row 5 lies 3 below the pivot: the same
    // distance, each side with its own slope.
    EXPECT_EQ(m.Consulta(1), 3);
    EXPECT_EQ(m.Consulta(5), 3);
    EXPECT_EQ(m.Umbral(1), 50000 - 300);
    EXPECT_EQ(m.Umbral(5), 50000 - 3000);
    uint8_t fila[4];
    m.RellenaFila(1, 0, 4, fila, 0);
    EXPECT_EQ(std::vector<uint8_t>(fila, fila + 4), (std::vector<uint8_t>{2, 2, 2, 2}));
    m.RellenaFila(5, 0, 4, fila, 0);
    EXPECT_EQ(std::vector<uint8_t>(fila, fila + 4), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(MascaraProfundidad, SinBaseNadaSeOculta)
{
    ImagenProfundidad im;
    for (int32_t y = 0; y < kAlto; ++y) im.Pon(3, y, 0);
    GEMascaraProfundidad m;
    m.Crea(&im.imagen, 0, 0, 0, 1.0f, 3, 0, 0);
    m.Prepara({0, 0, kAncho, kAlto});
    uint8_t fila[kAncho];
    for (int32_t a = 0; a < kAlto; ++a) {
        m.RellenaFila(a, 0, kAncho, fila, 0);
        for (uint8_t b : fila) EXPECT_EQ(b, 0);
    }
}

TEST(MascaraProfundidad, BordesDeLaImagen)
{
    ImagenProfundidad im;
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) im.Pon(x, y, 0);  // everything hides
    GEMascaraProfundidad m;
    m.Crea(&im.imagen, 0, 0, 100, 1.0f, 0, 0, 0);
    m.Prepara({0, 0, 40, 4});
    uint8_t fila[64];
    // Level 0, span starting 5 columns left of the image: 5 leading zeros.
    m.RellenaFila(0, -5, 8, fila, 0);
    EXPECT_EQ(std::vector<uint8_t>(fila, fila + 8), (std::vector<uint8_t>{0, 0, 0, 0, 0, 2, 2, 2}));
    // Level 1, span starting 4 depth columns left: columns -4 and -2 visible, byte 2 is column 0.
    m.RellenaFila(0, -4, 5, fila, 1);
    EXPECT_EQ(std::vector<uint8_t>(fila, fila + 5), (std::vector<uint8_t>{0, 0, 2, 2, 2}));
    // Level 1, the image's right edge 5 depth columns after the span's start.
    m.RellenaFila(0, kAncho - 5, 6, fila, 1);
    EXPECT_EQ(std::vector<uint8_t>(fila, fila + 6), (std::vector<uint8_t>{2, 2, 2, 0, 0, 0}));
    // A row below the image, or a span wholly beside it, clears the whole shifted span.
    std::memset(fila, 7, sizeof fila);
    m.RellenaFila(kAlto, 0, 4, fila, 1);
    EXPECT_EQ(std::vector<uint8_t>(fila, fila + 9), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 7}));
    std::memset(fila, 7, sizeof fila);
    m.RellenaFila(0, kAncho + 1, 3, fila, 0);
    EXPECT_EQ(std::vector<uint8_t>(fila, fila + 4), (std::vector<uint8_t>{0, 0, 0, 7}));
    // An image that is not a 16-bit bitmap hides nothing.
    GEImagenBitmap ocho;
    ocho.Crea(kAncho, kAlto, 8);
    m.Crea(&ocho, 0, 0, 100, 1.0f, 0, 0, 0);
    m.Prepara({0, 0, 4, 4});
    m.RellenaFila(0, 0, 4, fila, 0);
    EXPECT_EQ(std::vector<uint8_t>(fila, fila + 4), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(MascaraProfundidad, FilaEscalada)
{
    ImagenProfundidad im;
    GEMascaraProfundidad m;
    m.Crea(&im.imagen, 1, 0, 30000, 0.5f, 3, 500, 800);
    m.Prepara({2, 1, 10, 8});
    EXPECT_EQ(m.GetEscala(), 0.5f);
    for (int32_t a = 0; a < 8; ++a) {
        uint8_t fila[16];
        ASSERT_EQ(m.RellenaFilaEscalada(a, -4, 16, fila, 0.5f), 0);
        for (int32_t k = 0; k < 16; ++k) {
            // Bytes 2j and 2j + 1 stand for the same depth column.
            const int64_t c = 1 + 2 - 4 + k / 2;
            const uint8_t esperado = c >= 0 && c < kAncho && im.Lee(c, 1 + a) < m.Umbral(a) ? 2 : 0;
            EXPECT_EQ(fila[k], esperado) << a << " " << k;
        }
    }
}

TEST(MascaraProfundidad, Clones)
{
    ImagenProfundidad im;
    GEMascaraProfundidad m;
    m.Crea(&im.imagen, 10, 20, 30000, 0.5f, 6, 100, 200);
    m.nivelBase = 1;
    m.escalaProfundidad = 3.5f;
    m.alturaMinima = -2.0f;
    m.Prepara({0, 0, 50, 40});
    // Base 0 keeps this mask's; the pivot stays on the same row of the view.
    std::unique_ptr<GEMascaraOclusion> c(m.CreaSubMascara({5, 4, 8, 8}, 0));
    ASSERT_NE(c, nullptr);
    auto* clon = static_cast<GEMascaraProfundidad*>(c.get());
    EXPECT_EQ(clon->GetProfundidadBase(), 30000);
    EXPECT_EQ(clon->GetFilaPivote(), 2);
    EXPECT_EQ(clon->GetRect().x, 15);
    EXPECT_EQ(clon->GetRect().y, 24);
    EXPECT_EQ(clon->GetRectBase().alto, 40);
    EXPECT_EQ(clon->GetEscala(), 0.5f);
    EXPECT_EQ(clon->nivelBase, 1);
    EXPECT_EQ(clon->escalaProfundidad, 3.5f);
    EXPECT_EQ(clon->alturaMinima, -2.0f);
    EXPECT_EQ(clon->GetTipo(), 2);
    EXPECT_TRUE(clon->IsCreada());
    // A given base replaces it; the clone is given back through the mask.
    GEMascaraOclusion* otro = m.CreaSubMascara({0, 0, 4, 4}, 12345);
    ASSERT_NE(otro, nullptr);
    EXPECT_EQ(static_cast<GEMascaraProfundidad*>(otro)->GetProfundidadBase(), 12345);
    m.LiberaSubMascara(otro);
    m.LiberaSubMascara(nullptr);
    m.Libera();
    EXPECT_FALSE(m.IsCreada());
    EXPECT_EQ(m.nivelBase, 0);
}

TEST(MascaraGrafica, ActivaYReinicia)
{
    struct Mascara : GEMascaraGraficaDelta {
        int32_t liberaciones = 0;
        void Libera() override { ++liberaciones; }
        int32_t Prepara(int32_t, const GERect&) override { return 0; }
        int32_t EscribeFila(int32_t, int32_t, int32_t, int32_t, uint8_t*) override { return 0; }
        int32_t CombinaFila(int32_t, int32_t, int32_t, int32_t, uint8_t*) override { return 0; }
    } m;
    EXPECT_FALSE(m.activa);
    EXPECT_FALSE(m.marcada);
    EXPECT_EQ(m.Activa(), 0);
    EXPECT_EQ(m.liberaciones, 1);
    EXPECT_TRUE(m.activa);
    EXPECT_TRUE(m.marcada);
    m.Reinicia();
    EXPECT_FALSE(m.activa);
    EXPECT_TRUE(m.marcada);
}

TEST(MascaraGrafica, RecortaRect)
{
    struct Caso {
        GERect mascara, r;
        int32_t vx, vy, va, vh, dx, dy;
    };
    const Caso casos[] = {
        // Inside: all of it, relative to r.
        {{10, 20, 5, 6}, {0, 0, 100, 100}, 10, 20, 5, 6, 0, 0},
        // Cut on the left and top.
        {{10, 20, 5, 6}, {12, 23, 100, 100}, 0, 0, 3, 3, 2, 3},
        // Cut on the right and bottom.
        {{10, 20, 5, 6}, {0, 0, 13, 22}, 10, 20, 3, 2, 0, 0},
        // r wholly to the right: no width, the vertical values are left as they were.
        {{10, 20, 5, 6}, {40, 0, 10, 100}, 0, -1, -25, -1, 30, -1},
    };
    for (const Caso& c : casos) {
        struct Mascara : GEMascaraGraficaDelta {
            int32_t Prepara(int32_t, const GERect&) override { return 0; }
            int32_t EscribeFila(int32_t, int32_t, int32_t, int32_t, uint8_t*) override { return 0; }
            int32_t CombinaFila(int32_t, int32_t, int32_t, int32_t, uint8_t*) override { return 0; }
        } m;
        m.rect = c.mascara;
        m.visibleY = m.visibleAlto = m.desplazamientoY = -1;
        ASSERT_EQ(m.RecortaRect(c.r), 0);
        EXPECT_EQ(m.visibleX, c.vx);
        EXPECT_EQ(m.visibleY, c.vy);
        EXPECT_EQ(m.visibleAncho, c.va);
        EXPECT_EQ(m.visibleAlto, c.vh);
        EXPECT_EQ(m.desplazamientoX, c.dx);
        EXPECT_EQ(m.desplazamientoY, c.dy);
    }
}

// A graphic mask that covers its rectangle with one value, clipped to the rectangle being drawn.
struct MascaraRect : GEMascaraGraficaDelta {
    explicit MascaraRect(GERect r, uint8_t v) : valor(v) { rect = r; }
    int32_t Prepara(int32_t, const GERect& r) override { return RecortaRect(r); }
    int32_t EscribeFila(int32_t, int32_t fila, int32_t x, int32_t n, uint8_t* b) override
    {
        for (int32_t k = 0; k < n; ++k) b[k] = Cubre(fila, x + k) ? valor : 0;
        return 0;
    }
    int32_t CombinaFila(int32_t, int32_t fila, int32_t x, int32_t n, uint8_t* b) override
    {
        for (int32_t k = 0; k < n; ++k) b[k] = std::max<uint8_t>(b[k], Cubre(fila, x + k) ? valor : 0);
        return 0;
    }
    bool Cubre(int32_t fila, int32_t x) const
    {
        return visibleAncho > 0 && visibleAlto > 0 && x >= visibleX && x < visibleX + visibleAncho &&
               fila >= visibleY && fila < visibleY + visibleAlto;
    }
    uint8_t valor;
};

TEST(MascaraCompuesta, PintaComoLaReferencia)
{
    // A sprite drawn through the composite of two graphic masks: each pixel is the background
    // where either mask lies over it, the sprite elsewhere.
    constexpr uint16_t kFondo = 0x001F, kSprite = 0xF800;
    GEImagenBitmap sprite;
    ASSERT_EQ(sprite.Crea(20, 16, 16), 0);
    for (int32_t i = 0; i < 20 * 16; ++i) std::memcpy(sprite.GetDatos() + i * 2, &kSprite, 2);
    MascaraRect a({5, 5, 12, 6}, 2), b({22, 14, 10, 20}, 2), lejos({40, 0, 5, 5}, 2);
    a.Activa();
    b.Activa();
    lejos.Activa();
    GEColeccion compuesta;
    ASSERT_EQ(compuesta.Crea(4, false), 0);
    for (GEMascara* m : std::initializer_list<GEMascara*>{&a, &lejos, &b}) ASSERT_EQ(compuesta.Anade(m), 0);
    const GERect rect{10, 8, 20, 16};
    GEMascaraOclusion* sub = compuesta.CreaSubMascara(rect, 0);
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->IsActiva());
    prueba::LienzoPrueba lienzo(48, 32);
    lienzo.Llena(kFondo);
    lienzo.lienzo.PintaImagen(rect.x, rect.y, &sprite, 0, nullptr, 1, 32, sub);
    compuesta.LiberaSubMascara(sub);
    auto dentro = [](const GERect& r, int32_t x, int32_t y) {
        return x >= r.x && x < r.x + r.ancho && y >= r.y && y < r.y + r.alto;
    };
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 48; ++x) {
            const bool pintado = dentro(rect, x, y) && !dentro(a.rect, x, y) && !dentro(b.rect, x, y);
            ASSERT_EQ(lienzo.Pixel(x, y), pintado ? kSprite : kFondo) << x << " " << y;
        }
}

TEST(RanuraCapaFondo, CambiosSoloConFuente)
{
    RanuraCapaFondo r;
    const float p[2] = {3.0f, 4.0f};
    r.SetPosicion(1, 2, p);  // no source: nothing changes
    EXPECT_FALSE(r.IsCambiada());
    EXPECT_EQ(r.posicion[0], 0.0f);
    r.QuitaFuente();
    EXPECT_FALSE(r.IsCambiada());
    int fuente = 0;
    r.SetFuente(&fuente);
    EXPECT_TRUE(r.IsCambiada());
    r.LimpiaCambio();
    r.SetPosicion(1, 2, p);
    EXPECT_TRUE(r.IsCambiada());
    EXPECT_EQ(r.palabras[1], 2);
    EXPECT_EQ(r.posicion[1], 4.0f);
    r.LimpiaCambio();
    r.QuitaFuente();
    EXPECT_TRUE(r.IsCambiada());
    EXPECT_EQ(r.GetFuente(), nullptr);
}

TEST(ElementoVistaCamara, Inicia)
{
    ElementoVistaCamara e;
    const int32_t p[3] = {1, -2, 3};
    EXPECT_EQ(e.Inicia(p, 7, 8), 1);
    EXPECT_TRUE(e.creado);
    EXPECT_EQ(e.posicion[1], -2);
    EXPECT_EQ(e.valores[1], 8);
}

TEST(CapaFondo, SoloLaCreadaSuelta)
{
    GECapaFondo capa;
    EXPECT_FALSE(capa.IsCreada());
    capa.Libera();
    capa.imagenes[0] = std::make_unique<GEImagenBitmap>();
    capa.mascara = std::make_unique<GEMascaraProfundidad>();
    capa.Libera();  // not created: kept
    EXPECT_NE(capa.imagenes[0], nullptr);
    capa.creada = 1;
    capa.Libera();
    EXPECT_EQ(capa.imagenes[0], nullptr);
    EXPECT_EQ(capa.mascara, nullptr);
}

}  // namespace
