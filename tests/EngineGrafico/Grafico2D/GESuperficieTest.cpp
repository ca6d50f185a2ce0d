#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Counts the locks that reach the surface itself.
class SuperficieContada : public GESuperficieMemoria {
public:
    int bloqueos = 0, desbloqueos = 0;
    int32_t BloqueaSuperficie() override
    {
        ++bloqueos;
        return GESuperficieMemoria::BloqueaSuperficie();
    }
    void DesbloqueaSuperficie() override
    {
        ++desbloqueos;
        GESuperficieMemoria::DesbloqueaSuperficie();
    }
};

uint16_t Pixel(GESuperficie& s, int x, int y)
{
    GEVistaSuperficie* v = nullptr;
    EXPECT_EQ(s.Bloquea(v), 0);
    uint16_t p;
    std::memcpy(&p, v->pixeles + y * v->pitch + 2 * x, 2);
    s.Desbloquea(v);
    return p;
}

}  // namespace

TEST(Superficie, BloqueosAnidados)
{
    SuperficieContada s;
    GEVistaSuperficie* v = nullptr;
    EXPECT_EQ(s.Bloquea(v), GESuperficie::ERROR_NO_CREADA);
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(s.GetCuentaBloqueos(), 0u);
    ASSERT_EQ(s.CreaOffscreen(5, 3, 16, 0xF800, 0x07E0, 0x001F), 0);
    s.bloqueos = 0;
    GEVistaSuperficie* a = nullptr;
    GEVistaSuperficie* b = nullptr;
    ASSERT_EQ(s.Bloquea(a), 0);
    ASSERT_EQ(s.Bloquea(b), 0);
    EXPECT_EQ(s.bloqueos, 1);
    EXPECT_EQ(a, b);
    EXPECT_NE(a->pixeles, nullptr);
    EXPECT_EQ(a->pitch % 4, 0);
    EXPECT_GE(a->pitch, 10);
    EXPECT_EQ(a->bytesPixel, 2);
    s.Desbloquea(b);
    EXPECT_NE(b, nullptr);  // an outer lock remains
    EXPECT_EQ(s.desbloqueos, 0);
    s.Desbloquea(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(s.desbloqueos, 1);
    s.Desbloquea(a);  // without a matching lock: nothing
    EXPECT_EQ(s.desbloqueos, 1);
    // Releasing a locked surface unlocks it first.
    ASSERT_EQ(s.Bloquea(a), 0);
    s.Libera();
    EXPECT_EQ(s.desbloqueos, 2);
    EXPECT_FALSE(s.IsCreada());
}

TEST(Superficie, CreacionYFormatos)
{
    GESuperficieMemoria s;
    EXPECT_EQ(s.CreaOffscreen(0, 3, 16, 0, 0, 0), GESuperficie::ERROR_CREACION);
    EXPECT_EQ(s.CreaOffscreen(3, 3, 12, 0, 0, 0), GESuperficie::ERROR_FORMATO);
    ASSERT_EQ(s.CreaOffscreen(3, 3, 0, 0, 0, 0), 0);  // the default is RGB565
    const GEFormatoPixel& f = s.GetVista().formato;
    EXPECT_EQ(f.desplDerR, 3);
    EXPECT_EQ(f.desplDerG, 2);
    EXPECT_EQ(f.desplIzqR, 11);
    EXPECT_EQ(f.desplIzqG, 5);
    EXPECT_EQ(f.desplIzqB, 0);
    GESuperficieMemoria t;
    ASSERT_EQ(t.CreaCompatible(2, 2, s), 0);
    EXPECT_TRUE(t.IsMismoFormato(s));
    GESuperficieMemoria u;
    ASSERT_EQ(u.CreaOffscreen(2, 2, 32, 0xFF0000, 0xFF00, 0xFF), 0);
    EXPECT_FALSE(u.IsMismoFormato(s));
    EXPECT_EQ(u.GetVista().bytesPixel, 4);
    GESuperficieMemoria p;
    ASSERT_EQ(p.CreaOffscreen(9, 2, 4, 0, 0, 0), 0);
    EXPECT_EQ(p.GetVista().bytesPixel, 0);
    EXPECT_EQ(p.GetVista().formato.mascaraR, 0u);
}

TEST(Superficie, BorraRespetaElBloqueoDelLlamante)
{
    GESuperficieMemoria s;
    ASSERT_EQ(s.CreaOffscreen(3, 2, 16, 0xF800, 0x07E0, 0x001F), 0);
    GEVistaSuperficie* v = nullptr;
    ASSERT_EQ(s.Bloquea(v), 0);
    s.Borra(255, 0, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_NE(v->pixeles, nullptr);
    uint16_t p;
    std::memcpy(&p, v->pixeles + v->pitch + 4, 2);
    EXPECT_EQ(p, 0xF800);  // the odd last pixel too
    s.Desbloquea(v);
    GESuperficieMemoria u;
    ASSERT_EQ(u.CreaOffscreen(1, 1, 32, 0xFF0000, 0xFF00, 0xFF), 0);
    u.Borra(1, 2, 3);
    ASSERT_EQ(u.Bloquea(v), 0);
    uint32_t q;
    std::memcpy(&q, v->pixeles, 4);
    EXPECT_EQ(q, 0x010203u);
    u.Desbloquea(v);
}

TEST(Superficie, CopiasRecortadasYConvertidas)
{
    GESuperficieMemoria origen, destino;
    ASSERT_EQ(origen.CreaOffscreen(4, 4, 16, 0xF800, 0x07E0, 0x001F), 0);
    ASSERT_EQ(destino.CreaOffscreen(4, 4, 16, 0xF800, 0x07E0, 0x001F), 0);
    GEVistaSuperficie* v = nullptr;
    origen.Bloquea(v);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint16_t p = static_cast<uint16_t>(10 * y + x);
            std::memcpy(v->pixeles + y * v->pitch + 2 * x, &p, 2);
        }
    origen.Desbloquea(v);
    // A negative destination point copies only the visible part, from the shifted source point.
    destino.CopiaGDI(-1, -2, origen, 0, 0, 4, 4, false);
    EXPECT_EQ(Pixel(destino, 0, 0), 21);
    EXPECT_EQ(Pixel(destino, 2, 1), 33);
    EXPECT_EQ(Pixel(destino, 3, 0), 0);
    // Scaled: 2x2 of the source onto the whole destination.
    EXPECT_EQ(destino.CopiaRect({0, 0, 4, 4}, origen, {2, 2, 2, 2}), 0);
    EXPECT_EQ(Pixel(destino, 0, 0), 22);
    EXPECT_EQ(Pixel(destino, 3, 3), 33);
    EXPECT_EQ(destino.CopiaRect({0, 0, 5, 4}, origen, {0, 0, 2, 2}), 1);  // outside: refused
    EXPECT_EQ(destino.CopiaEscaladaGDI({-2, 0, 8, 4}, origen, {0, 0, 4, 4}), 0);
    EXPECT_EQ(Pixel(destino, 0, 0), 1);
    // To 32 bits: the channels are converted.
    GESuperficieMemoria ancho;
    ASSERT_EQ(ancho.CreaOffscreen(1, 1, 32, 0xFF0000, 0xFF00, 0xFF), 0);
    origen.Borra(255, 255, 255);
    ancho.CopiaGDI(0, 0, origen, 0, 0, 1, 1, false);
    ancho.Bloquea(v);
    uint32_t q;
    std::memcpy(&q, v->pixeles, 4);
    EXPECT_EQ(q, 0xF8FCF8u);
    ancho.Desbloquea(v);
}

TEST(Lienzo, RecorteYSubLienzos)
{
    GESuperficieMemoria s;
    ASSERT_EQ(s.CreaOffscreen(100, 80, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo l;
    l.InicializaRect(&s, {-10, 70, 50, 50});
    EXPECT_EQ(l.x, 0);
    EXPECT_EQ(l.ancho, 40);
    EXPECT_EQ(l.y, 70);
    EXPECT_EQ(l.alto, 10);
    l.InicializaRect(&s, {10, 10, 50, 40});

    GERect r;
    int32_t ox = -1, oy = -1;
    EXPECT_FALSE(l.Recorta(r, ox, oy, {-20, 0, 20, 5}));  // entirely left
    EXPECT_FALSE(l.Recorta(r, ox, oy, {0, -5, 5, 5}));  // entirely above
    EXPECT_FALSE(l.Recorta(r, ox, oy, {0, 0, 0, 5}));
    ASSERT_TRUE(l.Recorta(r, ox, oy, {-3, 35, 10, 10}));
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.ancho, 7);
    EXPECT_EQ(ox, 3);
    EXPECT_EQ(r.y, 45);
    EXPECT_EQ(r.alto, 5);
    EXPECT_EQ(oy, 0);
    ASSERT_TRUE(l.Recorta(r, ox, oy, {45, 0, 10, 1}));  // over the right edge
    EXPECT_EQ(r.ancho, 5);

    GELienzo sub;
    sub.SetSubLienzo(l, {60, 5, 10, 10});
    EXPECT_EQ(sub.ancho, 0);
    EXPECT_EQ(sub.superficie, &s);
    sub.SetSubLienzo(l, {-5, -5, 10, 100});
    EXPECT_EQ(sub.x, 10);
    EXPECT_EQ(sub.ancho, 5);
    EXPECT_EQ(sub.alto, 40);
    EXPECT_EQ(l.GetCodigoRecorte(-1, 40), GELienzo::RECORTE_IZQ | GELienzo::RECORTE_ABA);
    EXPECT_EQ(l.GetCodigoRecorte(50, -1), GELienzo::RECORTE_DER | GELienzo::RECORTE_ARR);
    EXPECT_EQ(l.GetCodigoRecorte(0, 0), 0);
}

TEST(Lienzo, Colores)
{
    GESuperficieMemoria s;
    ASSERT_EQ(s.CreaOffscreen(1, 1, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo l;
    l.InicializaSuperficie(&s);
    EXPECT_EQ(l.GetColor(255, 255, 255), 0xFFFFu);
    EXPECT_EQ(l.GetColor(255, 0, 0), 0xF800u);
    EXPECT_EQ(l.GetColor(0x1FF, 0, 0), 0xF800u);  // low 8 bits
    EXPECT_EQ(l.GetColorRGB(0xFF), 0xF800u);
    EXPECT_EQ(l.GetColorRGB(0xFF0000), 0x001Fu);
    EXPECT_EQ(l.GetColorRGB(0xFF000000u), 0u);
}
