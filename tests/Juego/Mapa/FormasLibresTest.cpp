// The free-standing shape kinds: prisms, cylinders, discs, drawn polygons, rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/Bitmap.h"
#include "Juego/Mapa/Charco.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/Poliedro.h"
#include "Juego/Mapa/Poly3d.h"
#include "Juego/Mapa/PolySapelo.h"

namespace {

using namespace prueba_mapa;

// Rotation 0, tilted 30 degrees from the horizontal: screen (x, -y sin b - z cos b), sin b = 0.5.
GETransformacion Vista30()
{
    GETransformacion v;
    const float origen[3] = {0, 0, 0};
    v.Inicializa(0, 0x15555555, origen);
    return v;
}

void Lee(FormaVolumen& forma, const std::string& texto, int32_t esperado = 0)
{
    Datos d(texto);
    EXPECT_EQ(forma.Lee(d.Raiz()), esperado) << texto;
}

TEST(Poly3d, ReadingTheOutline)
{
    Poly3d sinAncho;
    ASSERT_EQ(sinAncho.Lee(Datos("[ .RECT [ .ANCHURA 0 .LONGITUD 40 ] ]").Raiz()), 0);
    ASSERT_EQ(sinAncho.contornoLocal.cuenta, 4u);
    EXPECT_EQ(sinAncho.contornoLocal.puntos[0], (Punto2D{-1, -1}));
    EXPECT_EQ(sinAncho.contornoLocal.puntos[2], (Punto2D{1, 1}));
    EXPECT_EQ(sinAncho.altura, 50.0f);
    EXPECT_EQ(sinAncho.radio, 50);  // sqrt(1 + 1 + 2500) truncated

    Poly3d horario;
    ASSERT_EQ(horario.Lee(Datos("[ .ALTURA 10 .VERTICES ( ( 0 0 ) ( 0 10 ) ( 10 10 ) ( 10 0 ) ) ]").Raiz()), 0);
    EXPECT_GT(OrientacionConvexa(horario.contornoLocal.puntos, horario.contornoLocal.cuenta), 0.0f);
    EXPECT_EQ(horario.contornoLocal.puntos[0], (Punto2D{10, 0}));

    Poly3d malo;
    EXPECT_EQ(malo.Lee(Datos("[ .VERTICES ( ( 0 0 ) ( 1 1 ) ( 2 2 ) ) ]").Raiz()), 1);
    EXPECT_FALSE(malo.IsInicializada());
    EXPECT_EQ(malo.Lee(Datos("[ .ALTURA 10 ]").Raiz()), 1);
}

TEST(Poly3d, SilhouetteAndTests)
{
    Poly3d p;
    ASSERT_EQ(p.Lee(Datos("[ .ALTURA 20 .RECT [ .ANCHURA 20 .LONGITUD 20 ] ]").Raiz()), 0);
    p.SetPosicion(0, 0, 0, 0);
    const GETransformacion vista = Vista30();
    ArrayPuntosPequeno silueta;
    p.GetSilueta(vista, silueta);
    // Base and top both show: the near base edge, then the whole top.
    ASSERT_EQ(silueta.cuenta, 6u);
    EXPECT_NEAR(silueta.puntos[0].x, -10.0f, 1e-4f);
    EXPECT_NEAR(silueta.puntos[0].y, 5.0f, 1e-4f);
    const PuntoPantalla c = p.GetPuntoPantallaCentro(vista);
    EXPECT_TRUE(p.ContienePunto(vista, {0, -10}, c));  // on the top face
    EXPECT_FALSE(p.ContienePunto(vista, {0, 8}, c));  // below the base
    EXPECT_TRUE(p.IsEnRectangulo(vista, {-30, -30, 25, 25}, c));
    EXPECT_FALSE(p.IsEnRectangulo(vista, {20, 20, 5, 5}, c));
    EXPECT_EQ(p.GetNumPuntosMuestra(), 9);
    PuntoMuestra puntos[9];
    p.GetPuntosMuestra(puntos, vista);
    EXPECT_EQ(puntos[0].altura, 0.0f);
    EXPECT_EQ(puntos[4].altura, 20.0f);
    EXPECT_NEAR(puntos[8].y, -20.0f * std::cos(3.14159265f / 6.0f), 1e-3f);
    // Turning it a quarter turn turns the outline with it.
    Poly3d barra;
    ASSERT_EQ(barra.Lee(Datos("[ .ALTURA 1 .RECT [ .ANCHURA 2 .LONGITUD 40 ] ]").Raiz()), 0);
    barra.SetPosicion(0, 0, 0, 0);
    EXPECT_TRUE(barra.ContienePunto(vista, {15, 0}, c));
    barra.SetAngulo(0x40000000);
    EXPECT_FALSE(barra.ContienePunto(vista, {15, 0}, c));
}

TEST(FormaCilindro, DefaultsBoxAndTests)
{
    FormaCilindro c;
    Lee(c, "[ ]");
    EXPECT_EQ(c.radioCilindro, 10.0f);
    EXPECT_EQ(c.alturaCilindro, 50.0f);
    EXPECT_EQ(c.radio, 26);  // sqrt(100 + 625) truncated
    EXPECT_EQ(c.GetAlturaCentro(), 25.0f);
    c.SetPosicion(100, 0, 0, 180);
    const GETransformacion vista = Vista30();
    const CajaPantalla caja = c.GetRectanguloPantalla(vista);
    // left 90, right 110, top floor(-5 - 43.30) = -49, bottom ceil(5) = 5.
    EXPECT_EQ(caja.izquierda, 90);
    EXPECT_EQ(caja.derecha, 110);
    EXPECT_EQ(caja.arriba, -49);
    EXPECT_EQ(caja.abajo, 5);
    const PuntoPantalla centro = c.GetPuntoPantallaCentro(vista);
    EXPECT_TRUE(c.ContienePunto(vista, {90, -49}, centro));
    EXPECT_FALSE(c.ContienePunto(vista, {110, 0}, centro));  // half-open
    EXPECT_TRUE(c.IsEnRectangulo(vista, {109, 4, 10, 10}, centro));
    EXPECT_FALSE(c.IsEnRectangulo(vista, {110, 4, 10, 10}, centro));
    // Through a window whose outline takes in only the box's bottom-right corner.
    ArrayPuntosPequeno ventana;
    ventana.Redimensiona(4);
    ventana.puntos[0] = {105, 0};
    ventana.puntos[1] = {120, 0};
    ventana.puntos[2] = {120, 10};
    ventana.puntos[3] = {105, 10};
    EXPECT_TRUE(c.IsEnRectanguloRecortado(vista, {100, 0, 20, 20}, centro, ventana));
    EXPECT_FALSE(c.IsEnRectanguloRecortado(vista, {100, 0, 10, 20}, centro, ventana));  // corner outside the rectangle
    EXPECT_EQ(c.GetNumPuntosMuestra(), 6);
    EXPECT_EQ(c.GetMargenOcultacion(), 0.0f);
    ArrayPuntosPequeno detallado;
    c.GetContornoDetallado(vista, detallado);
    EXPECT_GE(detallado.cuenta, 10u);
    c.SetAltura(0);
    EXPECT_EQ(c.radio, 10);
}

TEST(Charco, TheDiscOnTheScreen)
{
    Charco disco;
    Lee(disco, "[ .RADIO 10 ]");
    EXPECT_EQ(disco.radio, 10);
    disco.SetPosicion(0, 0, 0, 50);
    const GETransformacion vista = Vista30();
    const PuntoPantalla centro = disco.GetPuntoPantallaCentro(vista);
    EXPECT_EQ(centro, (PuntoPantalla{0, 0}));  // on the ground whatever the owner's height
    // An ellipse 20 wide and 10 high.
    EXPECT_TRUE(disco.ContienePunto(vista, {9, 0}, centro));
    EXPECT_TRUE(disco.ContienePunto(vista, {0, -4}, centro));
    EXPECT_FALSE(disco.ContienePunto(vista, {0, -6}, centro));
    EXPECT_FALSE(disco.ContienePunto(vista, {11, 0}, centro));
    // Seen from straight above it is a circle, and a point exactly on it counts.
    GETransformacion cenital;
    EXPECT_TRUE(disco.ContienePunto(cenital, {10, 0}, centro));
    EXPECT_TRUE(disco.ContienePunto(cenital, {6, 8}, centro));
    EXPECT_FALSE(disco.ContienePunto(cenital, {7, 8}, centro));
    EXPECT_TRUE(disco.IsEnRectangulo(vista, {0, 0, 1, 1}, centro));
    EXPECT_FALSE(disco.IsEnRectangulo(vista, {-5, -5, 5, 5}, centro));
    PuntoMuestra puntos[5];
    disco.GetPuntosMuestra(puntos, vista);
    EXPECT_EQ(puntos[4].altura, 50.0f);
    // With radius 0 only the centre pixel can match.
    Charco punto;
    Lee(punto, "[ ]");
    EXPECT_TRUE(punto.ContienePunto(vista, {0, 0}, centro));
    EXPECT_FALSE(punto.ContienePunto(vista, {1, 0}, centro));
}

TEST(PolySapelo, ScreenCoordinatesOrOffsets)
{
    const char* poligonos =
        ".POLIGONOS ( [ .VERTICES ( ( 0 0 ) ) ] [ ] [ .VERTICES ( ( 10 10 ) ( 30 10 ) ( 30 30 ) ( 10 30 ) ) ] )";
    PolySapelo absoluto;
    Lee(absoluto, std::string("[ ") + poligonos + " ]");
    EXPECT_TRUE(absoluto.absoluto);
    EXPECT_EQ(absoluto.centroX, 20);
    EXPECT_EQ(absoluto.radio, 28);  // (0, 0) of the first polygon, sqrt(800) from the centroid
    absoluto.SetPosicion(500, 500, 500, 10);
    EXPECT_EQ(absoluto.posicion[0], 0.0f);
    EXPECT_EQ(absoluto.alturaDueno, 0.0f);
    GETransformacion vista;
    EXPECT_EQ(absoluto.GetPuntoPantallaCentro(vista), (PuntoPantalla{20, 20}));
    ArrayPuntosPequeno contorno;
    absoluto.GetContorno(vista, contorno);
    ASSERT_EQ(contorno.cuenta, 4u);
    EXPECT_EQ(contorno.puntos[0], (Punto2D{10, 10}));

    PolySapelo relativo;
    Lee(relativo, std::string("[ .ABSOLUTO 0 ") + poligonos + " ]");
    EXPECT_EQ(relativo.radio, 42);  // sqrt(30^2 + 30^2)
    relativo.SetPosicion(100, -100, 0, 0);
    relativo.GetContorno(vista, contorno);
    EXPECT_EQ(contorno.puntos[0], (Punto2D{110, 110}));

    PolySapelo pocos;
    Lee(pocos, "[ .POLIGONOS ( [ ] [ ] ) ]");
    pocos.GetContorno(vista, contorno);
    EXPECT_EQ(contorno.cuenta, 0u);
    Lee(pocos, "[ .ABSOLUTO 1 ]", 1);  // the polygons are required
}

TEST(Bitmap, ReadFromDataItIsATwentyPixelCircle)
{
    Bitmap b;
    Lee(b, "[ .RADIO 99 ]");
    EXPECT_EQ(b.radio, 20);
    EXPECT_EQ(b.rectAncho, 0);
    b.SetRect(-10, -40, 20, 30);
    EXPECT_EQ(b.radio, 60);  // 1.5 x 40
    GETransformacion vista;
    b.SetPosicion(100, -100, 0, 0);
    ArrayPuntosPequeno contorno;
    b.GetContorno(vista, contorno);
    ASSERT_EQ(contorno.cuenta, 4u);
    EXPECT_EQ(contorno.puntos[0], (Punto2D{90, 60}));
    EXPECT_EQ(contorno.puntos[2], (Punto2D{110, 90}));
    Poliedro p;
    Lee(p, "[ .RADIO 99 ]");
    EXPECT_EQ(p.radio, 20);
    p.GetContorno(vista, contorno);
    EXPECT_EQ(contorno.cuenta, 4u);
}

}  // namespace
