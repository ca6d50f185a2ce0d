// Scenario marks (shade level by strength, ownership of their images, drawing) and the scenario
// occluders (their per-view records and debug drawing).
#include "EngineGrafico/Raster/GEMarca.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"
#include "EngineGrafico/Raster/OcluidorEscenario.h"

#include <gtest/gtest.h>

namespace {

TEST(Marca, NivelDeSombra)
{
    struct Caso {
        int32_t valor, niveles, nivel;
    };
    const Caso casos[] = {{0, 16, 0},   {11, 16, 0}, {12, 16, 1}, {199, 16, 15},   {5000, 16, 15},
                          {-1, 16, 15}, {-1, 1, 0},  {0, 0, 0},   {150, 400, 150}, {399, 400, 399}};
    for (const Caso& c : casos)
        EXPECT_EQ(GEMarca::NivelSombra(c.valor, c.niveles), c.nivel) << c.valor << " " << c.niveles;
}

TEST(Marca, CopiaPasaLasImagenes)
{
    int propietario = 0;
    const float pos[3] = {1, 2, 3};
    GEMarca origen, destino;
    ASSERT_EQ(origen.Crea(&propietario, pos, 7, 120), 0);
    origen.GetVista(2).rect = {1, 2, 4, 3};
    ASSERT_EQ(CreaImagenMarca(origen.GetVista(2), nullptr), 0);
    GEImagen* imagen = origen.GetVista(2).imagen;
    ASSERT_NE(imagen, nullptr);
    EXPECT_EQ(imagen->GetAncho(), 4);
    EXPECT_EQ(imagen->GetAlto(), 3);
    origen.Copia(destino);
    EXPECT_FALSE(origen.IsCreada());
    EXPECT_TRUE(destino.IsCreada());
    EXPECT_EQ(destino.GetVista(2).imagen, imagen);
    EXPECT_EQ(destino.valor, 120);
    EXPECT_EQ(destino.valorTipo, 7u);
    EXPECT_EQ(destino.posicion[2], 3.0f);
    GERect r;
    ASSERT_TRUE(destino.GetRectVista(r, 2));
    EXPECT_EQ(r.ancho, 4);
    // The source owns nothing any more: releasing it, even its images, leaves the target's.
    origen.Libera();
    origen.LiberaImagenes();
    EXPECT_EQ(destino.GetVista(2).imagen->GetAncho(), 4);
    destino.LiberaImagenVista(2);
    EXPECT_EQ(destino.GetVista(2).imagen, nullptr);
    // An image that cannot be made leaves none.
    destino.GetVista(0).rect = {0, 0, 0, 5};
    EXPECT_EQ(CreaImagenMarca(destino.GetVista(0), nullptr), 1);
    EXPECT_EQ(destino.GetVista(0).imagen, nullptr);
}

TEST(Marca, PintaRestandoConElNivelDeSuValor)
{
    GEPaleta paleta;
    ASSERT_EQ(paleta.Crea(2, 16), 0);
    paleta.conversor = nullptr;  // the levels are set by hand below
    for (int32_t nivel = 0; nivel < 16; ++nivel) {
        paleta.SetColorNivel(nivel, 0, 0);
        paleta.SetColorNivel(nivel, 1, uint16_t(nivel << 11));  // red grows with the level
    }
    int propietario = 0;
    const float pos[3] = {0, 0, 0};
    GEMarca marca;
    marca.Crea(&propietario, pos, 0, 100);  // level 100 / 12 = 8
    VistaMarca& v = marca.GetVista(1);
    v.rect = {10, 20, 3, 2};
    ASSERT_EQ(CreaImagenMarca(v, &paleta), 0);
    for (int32_t i = 0; i < 6; ++i) v.imagen->GetDatos()[i] = 1;
    prueba::LienzoPrueba lienzo(16, 16);
    lienzo.Llena(0xFFFF);
    marca.PintaVista(lienzo.lienzo, 1, OrigenVista{8.0f, 18.0f, 1.0f});
    EXPECT_EQ(lienzo.Pixel(2, 2), RestaColor565(0xFFFF, 8u << 11));
    EXPECT_EQ(lienzo.Pixel(4, 3), RestaColor565(0xFFFF, 8u << 11));
    EXPECT_EQ(lienzo.Pixel(5, 3), 0xFFFF);
    EXPECT_EQ(lienzo.Cuenta(0xFFFF), 16 * 16 - 6);
    // Views without an image draw nothing.
    marca.PintaVista(lienzo.lienzo, 0, OrigenVista{});
    marca.PintaVista(lienzo.lienzo, 9, OrigenVista{});
    EXPECT_EQ(lienzo.Cuenta(0xFFFF), 16 * 16 - 6);
}

struct Ocluidor : ::testing::Test {
    GETransformacion t = prueba::CamaraSimple(20.0f, 20.0f);
    ContextoVista contexto{0, 0, &t};
    OcluidorEscenario ocluidor;
};

TEST_F(Ocluidor, VistasBajoDemanda)
{
    ocluidor.posicion[0] = 5.0f;
    ocluidor.referencia.SetPunto(2.0f, 4.0f);
    EXPECT_EQ(ocluidor.GetVista(3), nullptr);
    EXPECT_EQ(ocluidor.CreaVista(contexto, 3), 0);
    GEVistaObjeto* v = ocluidor.GetVista(3);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetTipo(), GEVistaObjeto::TIPO_PUNTO);
    EXPECT_EQ(v->rect.x, 23);
    // Only when missing.
    ocluidor.CreaVistaSiFalta(3, contexto);
    EXPECT_EQ(ocluidor.GetVista(3), v);
    ocluidor.CreaVistaSiFalta(4, contexto);
    EXPECT_NE(ocluidor.GetVista(4), nullptr);
    ocluidor.LiberaVista(3);
    EXPECT_EQ(ocluidor.GetVista(3), nullptr);
    // A reference of no kind gives a record of no kind and answers 1.
    OcluidorEscenario sinReferencia;
    EXPECT_EQ(sinReferencia.CreaVista(contexto, 0), 1);
    ASSERT_NE(sinReferencia.GetVista(0), nullptr);
    EXPECT_EQ(sinReferencia.GetVista(0)->GetTipo(), 0);
    // Records taken by the caller are forgotten, not freed.
    GEVistaObjeto* tomado = ocluidor.GetVista(4);
    ocluidor.VaciaVistas();
    EXPECT_EQ(ocluidor.GetVista(4), nullptr);
    delete tomado;
}

TEST_F(Ocluidor, DecideSiTapaAUnObjeto)
{
    // A wall along y = 0 from x = -5 to 5, 10 high: an object behind it is drawn first, so the
    // wall's mask applies to it; one in front is drawn after it.
    ocluidor.referencia.SetPlano(4, nullptr);
    ocluidor.referencia.SetAltura(10.0f);
    Punto2D* v = ocluidor.referencia.GetVertices();
    v[0] = {-5, -0.5f};
    v[1] = {5, -0.5f};
    v[2] = {5, 0.5f};
    v[3] = {-5, 0.5f};
    ASSERT_EQ(ocluidor.CreaVista(contexto, 0), 0);
    auto detras = prueba::ObjetoPunto(0, 4, 0, 1, 3);
    auto delante = prueba::ObjetoPunto(0, -4, 0, 1, 3);
    ASSERT_EQ(detras->ProyectaEnVista(0, contexto, nullptr), 0);
    ASSERT_EQ(delante->ProyectaEnVista(0, contexto, nullptr), 0);
    EXPECT_EQ(GEVistaObjeto::Compara(*detras->GetVista(0), *ocluidor.GetVista(0)), -1);
    EXPECT_EQ(GEVistaObjeto::Compara(*delante->GetVista(0), *ocluidor.GetVista(0)), 1);
}

TEST_F(Ocluidor, PintaDebugEnGrisesEnmascarados)
{
    ocluidor.mascaraColor = 0xF800;  // only red survives
    ocluidor.posicion[2] = 4.0f;
    ocluidor.referencia.SetPlano(4, nullptr);
    ocluidor.referencia.SetAltura(3.0f);
    Punto2D* v = ocluidor.referencia.GetVertices();
    v[0] = {-4, -4};
    v[1] = {4, -4};
    v[2] = {4, 4};
    v[3] = {-4, 4};
    ASSERT_EQ(ocluidor.CreaVista(contexto, 0), 0);
    prueba::LienzoPrueba lienzo(40, 40);
    ocluidor.PintaDebug(lienzo.lienzo, ocluidor.GetVista(0), contexto, OrigenVista{0, 0, 1});
    const uint16_t gris = uint16_t(lienzo.lienzo.GetColor(127, 127, 127));
    const uint16_t grisRojo = gris & 0xF800, blancoRojo = 0xF800;
    // The upright from the position to the ground in plain grey, the near edges (B < 0) light,
    // the far ones dark.
    EXPECT_GT(lienzo.Cuenta(gris), 0);
    EXPECT_GT(lienzo.Cuenta(grisRojo), 0);
    EXPECT_GT(lienzo.Cuenta(blancoRojo), 0);
    EXPECT_EQ(lienzo.Cuenta(0) + lienzo.Cuenta(gris) + lienzo.Cuenta(grisRojo) + lienzo.Cuenta(blancoRojo), 40 * 40);
    // The near ground edge (y = -4, screen row 20 + 2 - 4 = 18) is light.
    EXPECT_EQ(lienzo.Pixel(20, 18), blancoRojo);
    // The far top edge (y = 4, height 7, screen row 20 - 2 - 7 = 11) is dark.
    EXPECT_EQ(lienzo.Pixel(20, 11), grisRojo);
}

}  // namespace
