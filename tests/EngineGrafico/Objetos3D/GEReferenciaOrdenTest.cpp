// Sorting references: their setters, and their projection into a view's record (screen
// rectangle and outline, view-space point, plane, edge lines and extremes).
#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"

#include "EngineGrafico/Objetos3D/GEVistaObjeto.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Proyeccion : ::testing::Test {
    GETransformacion t = prueba::CamaraSimple();
    ContextoVista contexto{0, 0, &t};
    GEReferenciaOrden ref;
    GEVistaObjeto registro;
};

TEST(ReferenciaOrden, Setters)
{
    GEReferenciaOrden r;
    EXPECT_EQ(r.GetTipo(), 0u);
    // A horizontal equation is normalised to c = 1.
    const float e[4] = {0.0f, 0.0f, 2.0f, -4.0f};
    ASSERT_EQ(r.SetPlano(4, e), 0);
    EXPECT_EQ(r.GetFlags(), 2u);
    EXPECT_EQ(r.GetPlano()[2], 1.0f);
    EXPECT_EQ(r.GetPlano()[3], -2.0f);
    EXPECT_EQ(r.GetNumVertices(), 4u);
    // A sloped one keeps its numbers and sets the general-plane bit (18 in the low byte).
    r.SetEcuacion(0.5f, 0.0f, 2.0f, -4.0f);
    EXPECT_EQ(r.GetFlags() & 0xFF, 18u);
    EXPECT_EQ(r.GetPlano()[2], 2.0f);
    // SetAltura makes an outline's plane horizontal again.
    EXPECT_EQ(r.SetAltura(3.0f), 0);
    EXPECT_EQ(r.GetFlags(), 2u);
    EXPECT_EQ(r.GetPlano()[3], -3.0f);
    // Forced order: 1 in front, -1 behind, anything else clears both.
    r.SetOrden(1);
    EXPECT_EQ(r.GetFlags() & 0x300, 0x100u);
    r.SetOrden(-1);
    EXPECT_EQ(r.GetFlags() & 0x300, 0x200u);
    r.SetOrden(7);
    EXPECT_EQ(r.GetFlags() & 0x300, 0u);
    // A point drops the vertices and the forced order; SetAltura on it answers its kind.
    r.SetOrden(1);
    EXPECT_EQ(r.SetPunto(2.0f, 5.0f), 0);
    EXPECT_EQ(r.GetFlags(), 1u);
    EXPECT_EQ(r.GetVertices(), nullptr);
    EXPECT_EQ(r.SetAltura(7.0f), 1);
    EXPECT_EQ(r.GetAltura(), 7.0f);
    // Libera answers the old kind for a point, 0 for an outline or none.
    EXPECT_EQ(r.Libera(), 1u);
    EXPECT_EQ(r.Libera(), 0u);
    ASSERT_EQ(r.SetPlano(3, nullptr), 0);
    EXPECT_EQ(r.Libera(), 0u);
    EXPECT_EQ(r.GetVertices(), nullptr);
}

TEST(ReferenciaOrden, EcuacionSinCNoSeDivide)
{
    GEReferenciaOrden r;
    const float e[4] = {0.0f, 0.0f, 0.0f, -4.0f};
    ASSERT_EQ(r.SetPlano(4, e), 0);
    EXPECT_EQ(r.GetPlano()[2], 0.0f);
    EXPECT_EQ(r.GetPlano()[3], -4.0f);
}

TEST(ReferenciaOrden, BordesDePantalla)
{
    struct Caso {
        float v;
        int32_t suelo, techo;
    };
    const Caso casos[] = {{-0.3f, -1, 0}, {2.2f, 2, 3}, {2.0f, 2, 2}, {-2.0f, -2, -2}, {-0.5f, -1, 0}, {0.5f, 0, 1}};
    for (const Caso& c : casos) {
        EXPECT_EQ(SueloPantalla(c.v), c.suelo) << c.v;
        EXPECT_EQ(TechoPantalla(c.v), c.techo) << c.v;
    }
    EXPECT_EQ(SueloPantalla(1e20f), INT32_MAX);
    EXPECT_EQ(TechoPantalla(-1e20f), INT32_MIN);
    EXPECT_EQ(SueloPantalla(std::nanf("")), INT32_MIN);
}

TEST_F(Proyeccion, PuntoLlenaElRegistro)
{
    ref.SetPunto(2.0f, 10.0f);
    const float p[3] = {10.0f, -20.0f, 1.0f};
    ASSERT_EQ(ref.Proyecta(registro, p, 0, contexto, nullptr, nullptr), 0);
    // Screen (10, 9): the box of the base and top ellipses.
    EXPECT_EQ(registro.rect.x, 8);
    EXPECT_EQ(registro.rect.y, -2);
    EXPECT_EQ(registro.rect.ancho, 4);
    EXPECT_EQ(registro.rect.alto, 12);
    EXPECT_EQ(registro.flags, 0x21);
    EXPECT_EQ(registro.inicio, 0);
    EXPECT_EQ(registro.punto[0], 10.0f);
    EXPECT_EQ(registro.punto[1], -20.0f);
    EXPECT_EQ(registro.punto[2], 1.0f);
    EXPECT_EQ(registro.plano[3], -11.0f);
    EXPECT_EQ(registro.radio, 2.0f);
    ASSERT_EQ(registro.contorno.cuenta, 4u);
    EXPECT_EQ(registro.contorno.vertices[0].x, 8.0f);
    EXPECT_EQ(registro.contorno.vertices[0].y, -2.0f);
    EXPECT_EQ(registro.contorno.vertices[2].x, 12.0f);
    EXPECT_EQ(registro.contorno.vertices[2].y, 10.0f);
}

TEST_F(Proyeccion, PuntoRedondeaYDescarta)
{
    // Edges at -0.3 and 2.2 on both axes: floor to -1, ceiling to 3.
    ref.SetPunto(1.25f, 1.25f);
    const float p[3] = {0.95f, -3.15f, 0.0f};
    ASSERT_EQ(ref.Proyecta(registro, p, 0, contexto, nullptr, nullptr), 0);
    EXPECT_EQ(registro.rect.x, -1);
    EXPECT_EQ(registro.rect.y, -1);
    EXPECT_EQ(registro.rect.ancho, 4);
    EXPECT_EQ(registro.rect.alto, 4);
    // No width: not drawn.
    ref.SetPunto(0.0f, 3.0f);
    const float q[3] = {5.0f, 0.0f, 0.0f};
    EXPECT_EQ(ref.Proyecta(registro, q, 0, contexto, nullptr, nullptr), 1);
    // Outside the view rectangle, or touching it only at its right edge: not drawn.
    ref.SetPunto(2.0f, 2.0f);
    const GERect vista{0, -100, 8, 200};
    const float fuera[3] = {10.0f, 0.0f, 0.0f};  // x from 8 to 12
    EXPECT_EQ(ref.Proyecta(registro, fuera, 0, contexto, &vista, nullptr), 1);
    const float dentro[3] = {9.0f, 0.0f, 0.0f};
    EXPECT_EQ(ref.Proyecta(registro, dentro, 0, contexto, &vista, nullptr), 0);
    // None is never projected, nor anything without a camera.
    GEReferenciaOrden ninguna;
    EXPECT_EQ(ninguna.Proyecta(registro, p, 0, contexto, nullptr, nullptr), 1);
    EXPECT_EQ(ref.Proyecta(registro, p, 0, ContextoVista{}, nullptr, nullptr), 1);
}

TEST_F(Proyeccion, RectanguloForzadoEnElPixelDeLaPosicion)
{
    ref.SetPunto(2.0f, 10.0f);
    const float p[3] = {10.5f, -20.0f, 0.0f};  // pixel (10, 10)
    const GERect forzado{-3, -7, 6, 8};
    ASSERT_EQ(ref.Proyecta(registro, p, 0, contexto, nullptr, &forzado), 0);
    EXPECT_EQ(registro.rect.x, 7);
    EXPECT_EQ(registro.rect.y, 3);
    EXPECT_EQ(registro.rect.ancho, 6);
    EXPECT_EQ(registro.rect.alto, 8);
    EXPECT_EQ(registro.contorno.vertices[2].x, 13.0f);
}

TEST_F(Proyeccion, OrdenForzadoSoloEnPuntos)
{
    const float p[3] = {0.0f, 0.0f, 0.0f};
    struct Caso {
        int32_t orden;
        int32_t bits;
    };
    for (const Caso c : {Caso{1, 0x100}, Caso{-1, 0x200}, Caso{0, 0}}) {
        ref.SetPunto(2.0f, 2.0f);
        ref.SetOrden(c.orden);
        ASSERT_EQ(ref.Proyecta(registro, p, 0, contexto, nullptr, nullptr), 0);
        EXPECT_EQ(registro.flags & 0x300, c.bits) << c.orden;
    }
    auto caja = prueba::ObjetoCaja(0, 0, 0, 1, 1, 2);
    caja->GetReferencia().SetOrden(1);
    ASSERT_EQ(caja->GetReferencia().Proyecta(registro, p, 0, contexto, nullptr, nullptr), 0);
    EXPECT_EQ(registro.flags, 0x22);
}

TEST_F(Proyeccion, ContornoHorizontal)
{
    // Unit square footprint around (10, -20) at height 0, top plane at height 2.
    auto caja = prueba::ObjetoCaja(10, -20, 0, 1, 1, 2);
    const GEReferenciaOrden& r = caja->GetReferencia();
    ASSERT_EQ(r.Proyecta(registro, caja->posicionReferencia, 0, contexto, nullptr, nullptr), 0);
    EXPECT_EQ(registro.flags, 0x22);
    EXPECT_EQ(registro.numVertices, 4u);
    EXPECT_EQ(registro.plano[0], 0.0f);
    EXPECT_EQ(registro.plano[2], 1.0f);
    EXPECT_EQ(registro.plano[3], -2.0f);
    // Ground y from 9.5 (far edge) to 10.5 (near edge); the top 2 higher.
    EXPECT_EQ(registro.rect.x, 9);
    EXPECT_EQ(registro.rect.y, 7);
    EXPECT_EQ(registro.rect.ancho, 2);
    EXPECT_EQ(registro.rect.alto, 4);
    // Outline: along the ground from the leftmost vertex (0) to the rightmost (1), then along the
    // top from 1 round to 0: six vertices.
    ASSERT_EQ(registro.contorno.cuenta, 6u);
    const float esperado[6][2] = {{9, 10.5f}, {11, 10.5f}, {11, 8.5f}, {11, 7.5f}, {9, 7.5f}, {9, 8.5f}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(registro.contorno.vertices[i].x, esperado[i][0]) << i;
        EXPECT_EQ(registro.contorno.vertices[i].y, esperado[i][1]) << i;
    }
    // Footprint in view space: extremes (first on ties) and edge lines.
    EXPECT_EQ(registro.izquierdo[0], 9.0f);
    EXPECT_EQ(registro.izquierdo[1], -21.0f);
    EXPECT_EQ(registro.derecho[0], 11.0f);
    EXPECT_EQ(registro.derecho[1], -21.0f);
    const LineaArista* a = registro.GetAristas();
    ASSERT_NE(a, nullptr);
    // Edge 0 runs along y = -21 toward +x: A = 0, B = -2, C = -42 (outer side y < -21).
    EXPECT_EQ(a[0].a, 0.0f);
    EXPECT_EQ(a[0].b, -2.0f);
    EXPECT_EQ(a[0].c, -42.0f);
    EXPECT_GT(a[0].a * 10 + a[0].b * -22 + a[0].c, 0.0f);
    // Edge 2 runs back along y = -19: its outer side is y > -19.
    EXPECT_EQ(a[2].b, 2.0f);
    EXPECT_GT(a[2].a * 10 + a[2].b * -18 + a[2].c, 0.0f);
}

TEST_F(Proyeccion, ContornoSoloSobreElSuelo)
{
    // d = -2 (a plane at height 2) is projected; d = 0.5 (below the ground) is not.
    auto caja = prueba::ObjetoCaja(0, 0, 0, 1, 1, 2);
    EXPECT_EQ(caja->GetReferencia().Proyecta(registro, caja->posicionReferencia, 0, contexto, nullptr, nullptr), 0);
    caja->GetReferencia().SetAltura(-0.5f);
    EXPECT_EQ(caja->GetReferencia().Proyecta(registro, caja->posicionReferencia, 0, contexto, nullptr, nullptr), 1);
    // No vertices: no extent.
    GEReferenciaOrden vacia;
    ASSERT_EQ(vacia.SetPlano(0, nullptr), 0);
    EXPECT_EQ(vacia.Proyecta(registro, caja->posicionReferencia, 0, contexto, nullptr, nullptr), 1);
}

TEST_F(Proyeccion, ContornoInclinado)
{
    // z = 2 + x / 2 over the footprint: heights 1.5 on the left, 2.5 on the right.
    const float plano[4] = {-0.5f, 0.0f, 1.0f, -2.0f};
    auto caja = prueba::ObjetoCaja(10, -20, 0, 1, 1, 0, plano);
    ASSERT_EQ(caja->GetReferencia().Proyecta(registro, caja->posicionReferencia, 0, contexto, nullptr, nullptr), 0);
    EXPECT_EQ(registro.flags, 0x32);
    EXPECT_EQ(registro.alturaMaxima, 2.5f);
    // The plane in view space passes through height 2 at the reference point.
    EXPECT_EQ(registro.ValorPlano(10.0f, -20.0f, 2.0f), 0.0f);
    EXPECT_GT(registro.ValorPlano(9.0f, -20.0f, 2.0f), 0.0f);
    // A sloped plane without c gives no heights: not projected, nothing divided by zero.
    caja->GetReferencia().SetEcuacion(1.0f, 0.0f, 0.0f, -2.0f);
    EXPECT_EQ(caja->GetReferencia().Proyecta(registro, caja->posicionReferencia, 0, contexto, nullptr, nullptr), 1);
}

TEST(ReferenciaOrdenGiro, ObjetoYVistaGiradosIgualDejanElContornoEnVista)
{
    // An object turned with the view keeps the same view-space footprint: the angles cancel.
    auto caja = prueba::ObjetoCaja(30, 40, 0, 3, 1, 2);
    GEVistaObjeto quieto, girado;
    GETransformacion t0, t1;
    const float origen[3] = {0, 0, 0};
    t0.Inicializa(0, int32_t(0x2AAAAAAA), origen);
    ContextoVista c0{0, int32_t(0x2AAAAAAA), &t0};
    ASSERT_EQ(caja->GetReferencia().Proyecta(quieto, caja->posicionReferencia, 0, c0, nullptr, nullptr), 0);
    const int32_t giro = 0x30000000;
    t1.Inicializa(giro, int32_t(0x2AAAAAAA), origen);
    ContextoVista c1{giro, int32_t(0x2AAAAAAA), &t1};
    ASSERT_EQ(caja->GetReferencia().Proyecta(girado, caja->posicionReferencia, giro, c1, nullptr, nullptr), 0);
    // Relative to the reference point, the footprint's extremes and edges are the same.
    EXPECT_NEAR(girado.izquierdo[0] - girado.punto[0], quieto.izquierdo[0] - quieto.punto[0], 1e-4);
    EXPECT_NEAR(girado.izquierdo[1] - girado.punto[1], quieto.izquierdo[1] - quieto.punto[1], 1e-4);
    EXPECT_NEAR(girado.derecho[0] - girado.punto[0], quieto.derecho[0] - quieto.punto[0], 1e-4);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(girado.GetAristas()[j].a, quieto.GetAristas()[j].a, 1e-4);
        EXPECT_NEAR(girado.GetAristas()[j].b, quieto.GetAristas()[j].b, 1e-4);
    }
    // The reference point itself turns with the view: its distance from the origin stays.
    EXPECT_NEAR(std::hypot(girado.punto[0], girado.punto[1]), 50.0f, 1e-3);
}

}  // namespace
