// Camera limits: the rectangle clamp of flat scenarios, the zoom raise that keeps the view within
// the rectangle, the 3D box moves and centring about the anchor corner, the max-zoom refusal, and
// the boxes (corners from bounds, projected rectangle, turning rectangle).
#include "EngineGrafico/Escena/LimitesCamara.h"

#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <gtest/gtest.h>

namespace {

struct CasoRect {
    float x, y, zoom;
    float esperadoX, esperadoY;
};

TEST(LimitesCamaraRect, LimitaRectAjustaAlRectanguloOLoCentra)
{
    // Viewport 640 x 480 inside a 1000 x 600 rectangle.
    const CasoRect casos[] = {
        {500.0f, 100.0f, 1.0f, 359.5f, 100.0f},  // past the right edge: back by the extent + 0.5
        {-20.0f, -5.0f, 1.0f, 0.0f, 0.0f},  // before the origin
        {100.0f, 50.0f, 1.0f, 100.0f, 50.0f},  // inside: unchanged
        {0.0f, 0.0f, 0.5f, -140.25f, -180.25f},  // view larger than the rectangle: centred
        {200.0f, 200.0f, 2.0f, 200.0f, 200.0f},  // zoomed in, inside
        {900.0f, 500.0f, 2.0f, 679.5f, 359.5f},  // zoomed in, past both far edges
    };
    for (const CasoRect& c : casos) {
        const PosicionCamara p = LimitaRect(c.x, c.y, c.zoom, 640, 480, 1000, 600);
        EXPECT_FLOAT_EQ(p.x, c.esperadoX) << c.x << " " << c.zoom;
        EXPECT_FLOAT_EQ(p.y, c.esperadoY) << c.y << " " << c.zoom;
        EXPECT_FLOAT_EQ(p.zoom, c.zoom);
    }
}

TEST(LimitesCamaraRect, ZoomYCentradoSubenElZoomQueMostrariaMasQueElRectangulo)
{
    const float centro[2] = {500.0f, 300.0f};
    const PosicionCamara actual{10.0f, 20.0f, 1.0f};
    struct Caso {
        float pedido, esperado;
    };
    const Caso casos[] = {{0.3f, 0.8f}, {0.9f, 0.9f}, {1.5f, 1.5f}, {0.7f, 0.8f}};
    for (const Caso& c : casos) {
        EXPECT_FLOAT_EQ(ZoomRect(actual, centro, c.pedido, 640, 480, 1000, 600).zoom, c.esperado) << c.pedido;
        EXPECT_FLOAT_EQ(CentraRect(centro, c.pedido, 640, 480, 1000, 600).zoom, c.esperado) << c.pedido;
    }
    // The same zoom keeps the corner; centring always recomputes and clamps it.
    const PosicionCamara igual = ZoomRect(actual, centro, 1.0f, 640, 480, 1000, 600);
    EXPECT_FLOAT_EQ(igual.x, 10.0f);
    EXPECT_FLOAT_EQ(igual.y, 20.0f);
    const float lejos[2] = {2000.0f, 2000.0f};
    const PosicionCamara centrado = CentraRect(lejos, 1.0f, 640, 480, 1000, 600);
    EXPECT_FLOAT_EQ(centrado.x, 359.5f);
    EXPECT_FLOAT_EQ(centrado.y, 119.5f);
    const float delta[2] = {-50.0f, 1000.0f};
    const PosicionCamara movido = DesplazaRect(actual, delta, 640, 480, 1000, 600);
    EXPECT_FLOAT_EQ(movido.x, 0.0f);
    EXPECT_FLOAT_EQ(movido.y, 119.5f);
}

TEST(LimitesCamaraCaja, MovimientosPorEjeSegunAnchoYAncla)
{
    // Viewport 100 x 100 at zoom 1; R spans 0..400 x 0..400 unless the case says otherwise.
    struct Caso {
        const char* nombre;
        RectLimiteCamara r;
        float x, dx;
        bool pivote;
        float pivoteX;
        float esperado;
    };
    const Caso casos[] = {
        {"estrecha, libre", {0, 0, 400, 400}, 100.0f, 50.0f, false, 0.0f, 150.0f},
        {"estrecha, tope izquierdo", {0, 0, 400, 400}, 20.0f, -50.0f, false, 0.0f, 0.0f},
        {"estrecha, tope derecho", {0, 0, 400, 400}, 280.0f, 50.0f, false, 0.0f, 300.0f},
        {"estrecha, ya fuera por la izquierda", {0, 0, 400, 400}, -30.0f, -10.0f, false, 0.0f, -30.0f},
        {"estrecha, el ancla amplia el tramo", {0, 0, 400, 400}, 20.0f, -200.0f, true, -50.0f, -100.0f},
        {"sin movimiento", {0, 0, 400, 400}, 123.0f, 0.0f, false, 0.0f, 123.0f},
        // R 60 wide inside a 100 view: anchor at R's centre 30 - 50 = -20.
        {"ancha cubre ambos, hacia el ancla", {0, 0, 60, 60}, -10.0f, -30.0f, false, 0.0f, -20.0f},
        {"ancha cubre ambos, lejos del ancla", {0, 0, 60, 60}, -10.0f, 5.0f, false, 0.0f, -10.0f},
        {"ancha cubre ambos, en el ancla", {0, 0, 60, 60}, -20.0f, 5.0f, false, 0.0f, -20.0f},
        {"ancha cubre izquierda, hacia el ancla", {0, 0, 60, 60}, -10.0f, -30.0f, true, 0.0f, -40.0f},
        {"ancha cubre izquierda, ancla a la derecha", {0, 0, 60, 60}, -45.0f, -5.0f, true, 30.0f, -45.0f},
        {"ancha sin cubrir, libre", {0, 0, 60, 60}, 200.0f, 30.0f, false, 0.0f, 230.0f},
    };
    for (const Caso& c : casos) {
        const PosicionCamara actual{c.x, 150.0f, 1.0f};
        const float pivote[2] = {c.pivoteX, 200.0f};
        const PosicionCamara p = LimitaCaja(actual, c.dx, 0.0f, 100, 100, c.r, c.pivote, pivote);
        EXPECT_FLOAT_EQ(p.x, c.esperado) << c.nombre;
        EXPECT_FLOAT_EQ(p.y, 150.0f) << c.nombre;
    }
}

TEST(LimitesCamaraCaja, CentradoDentroDeLaCaja)
{
    const RectLimiteCamara r{0, 0, 400, 400};
    const float centroLejos[2] = {1000.0f, -1000.0f};
    const PosicionCamara p = CentraEnCaja(1.0f, 100, 100, r, centroLejos, false, nullptr);
    EXPECT_FLOAT_EQ(p.x, 300.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    // A view wider than R whose anchor covers both ends sits on the anchor.
    const RectLimiteCamara pequeno{0, 0, 60, 60};
    const float centro[2] = {500.0f, 500.0f};
    const PosicionCamara q = CentraEnCaja(1.0f, 100, 100, pequeno, centro, false, nullptr);
    EXPECT_FLOAT_EQ(q.x, -20.0f);
    EXPECT_FLOAT_EQ(q.y, -20.0f);
}

TEST(LimitesCamaraCaja, LimitaZoomCajaSubeAlMinimoYRechazaRecortarElMaximo)
{
    const RectLimiteCamara r{0, 0, 1280, 480};
    const RectLimiteCamara maximo{100, 100, 600, 400};
    const float punto[2] = {400.0f, 300.0f};
    struct Caso {
        float pedido, actual;
        bool usarMaximo;
        float esperado;
    };
    const Caso casos[] = {
        {0.1f, 1.0f, false, 0.5f},  // min(640/1280, 480/480) = 0.5
        {0.7f, 1.0f, false, 0.7f},  {1.5f, 1.2f, true, 1.2f},  // centred at 1.5 the 600 x 400 rectangle no longer fits
        {1.5f, 1.2f, false, 1.5f},  {0.9f, 0.8f, true, 0.9f},  // never refused below 1
        {1.05f, 1.0f, true, 1.05f},  // 609.5 x 457 still holds 600 x 400
        {1.0f, 1.2f, true, 1.0f},  // zooming out is never refused
    };
    for (const Caso& c : casos) {
        EXPECT_FLOAT_EQ(LimitaZoomCaja(c.pedido, c.actual, 640, 480, r, maximo, c.usarMaximo, punto), c.esperado)
            << c.pedido << " desde " << c.actual;
    }
    // A rectangle not computed yet raises nothing.
    EXPECT_FLOAT_EQ(LimitaZoomCaja(0.1f, 1.0f, 640, 480, RectLimiteCamara{}, maximo, false, punto), 0.1f);
}

TEST(LimitesCamaraCajas, EsquinasRectanguloProyectadoYRectanguloDeGiro)
{
    LimitesCamara caja;
    EXPECT_EQ(caja.SetCaja(nullptr, 1), 1);
    EXPECT_EQ(caja.Definida, 0);
    EXPECT_EQ(caja.Rect.ancho, -1);

    const float limites[6] = {-100.0f, -50.0f, 100.0f, 50.0f, 30.0f, -10.0f};
    ASSERT_EQ(caja.CajaDesdeGeometria(limites, 2), 0);
    EXPECT_EQ(caja.Definida, 1);
    EXPECT_EQ(caja.Origen, 2);
    const float esperadas[8][3] = {{-100, -50, 30},  {-100, 50, 30},  {100, 50, 30},  {100, -50, 30},
                                   {-100, -50, -10}, {-100, 50, -10}, {100, 50, -10}, {100, -50, -10}};
    for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(caja.Esquinas[i][k], esperadas[i][k]) << i << "," << k;
        }
    }

    GETransformacion t;  // x stays, y turns into -y
    t.origen[0] = 0.5f;
    caja.ProyectaCaja(t);
    EXPECT_EQ(caja.Rect.x, -100);
    EXPECT_EQ(caja.Rect.y, -50);
    EXPECT_EQ(caja.Rect.ancho, 201);
    EXPECT_EQ(caja.Rect.alto, 100);

    // Top corners 100 units from the pivot on the ground: 200 wide whatever the turn.
    const float a = 70.710678f;
    const float limitesGiro[6] = {-a, -a, a, a, 0.0f, 0.0f};
    ASSERT_EQ(caja.CajaDesdeGeometria(limitesGiro, 1), 0);
    const float pivote[3] = {0.0f, 0.0f, 0.0f};
    caja.CalculaRectGiro(pivote);
    EXPECT_EQ(caja.Rect.ancho, 200);
    EXPECT_EQ(caja.Rect.alto, 128);  // 200 x sin 40
    EXPECT_FLOAT_EQ(caja.DesplazamientoRect[0], -100.0f);
    EXPECT_NEAR(caja.DesplazamientoRect[1], -64.27876f, 1e-3f);
    const float proyectado[2] = {300.7f, 200.2f};
    caja.ColocaRect(proyectado);
    EXPECT_EQ(caja.Rect.x, 200);
    EXPECT_EQ(caja.Rect.y, 135);
    caja.Invalida();
    EXPECT_EQ(caja.Definida, 0);
}

}  // namespace
