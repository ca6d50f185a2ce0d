// Lines of sight and fire, 3D hits, rays and the screen pick, on small scenes built in code.
#include <gtest/gtest.h>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/EscenaPrueba.h"

namespace {

using prueba::Caja;

Vector3D V(float x, float y, float z) { return {x, y, z}; }

// Ground at 0 from x 0 to 300 (y 0 to 100) in three boxes, the middle one (x 100 to 200) an
// occluder block 50 high; with `planta`, an upper floor at 120 over x 80 to 220 covers it.
std::unique_ptr<ListaGeometriasEscenario> Oclusor(bool planta)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 100, 100, 0);
    Caja(malla, 100, 0, 200, 100, 50, POLIGONO_OCLUSOR | POLIGONO_OCLUSOREXPLOS);
    Caja(malla, 200, 0, 300, 100, 0);
    if (planta) Caja(malla, 80, 10, 220, 90, 120, POLIGONO_TRANSITABLE, true);
    return prueba::CargaEscena(malla.Termina("O", {}));
}

TEST(LineaVision, OclusoresYOclusoresCubiertos)
{
    auto lista = Oclusor(false);
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    struct Caso {
        float z0, z1;
        bool libre;
    } casos[] = {{80, 80, false}, {20, 20, false}, {49, 49, false}, {20, 120, false}};
    for (const Caso& k : casos)
        EXPECT_EQ(g.IsLineaVisionLibre(V(50, 50, k.z0), V(250, 50, k.z1)), k.libre) << k.z0 << " -> " << k.z1;
    EXPECT_TRUE(g.IsLineaVisionLibre(V(10, 50, 10), V(90, 50, 30))) << "in front of it";
    EXPECT_TRUE(g.IsLineaVisionLibre(V(50, 20, 10), V(50, 80, 10)));

    auto cubierta = Oclusor(true);
    ASSERT_TRUE(cubierta);
    GeometriaEscenario& c = *cubierta->GetGeometria(0);
    ASSERT_TRUE(prueba::Poligono(c, 1).flags & POLIGONO_CUBIERTO);
    EXPECT_FALSE(c.IsLineaVisionLibre(V(50, 50, 80), V(250, 50, 80))) << "between the block and the floor over it";
    EXPECT_TRUE(c.IsLineaVisionLibre(V(50, 50, 150), V(250, 50, 150))) << "above the covering floor";
}

TEST(LineaVision, EscalonesBordesYRejilla)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 100, 100, 0);
    Caja(malla, 100, 0, 200, 100, 100);
    auto lista = prueba::CargaEscena(malla.Termina("E", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    EXPECT_FALSE(g.IsLineaVisionLibre(V(50, 50, 50), V(150, 50, 120))) << "through the wall face of the step";
    EXPECT_TRUE(g.IsLineaVisionLibre(V(50, 50, 150), V(150, 50, 150)));
    EXPECT_FALSE(g.IsLineaVisionLibre(V(150, 50, 150), V(190, 50, 50))) << "through the surface";
    EXPECT_TRUE(g.IsLineaVisionLibre(V(-30, 50, 150), V(150, 50, 150))) << "starts outside the grid, enters it";
    EXPECT_FALSE(g.IsLineaVisionLibre(V(-30, -50, 150), V(-10, -60, 150))) << "wholly outside";
    EXPECT_FALSE(g.IsLineaVisionLibre(V(150, 50, 150), V(150, 150, 150))) << "leaves through a border, no floor";

    PoligonoMapa* salida = nullptr;
    TramoPoligono* tramo = nullptr;
    Vector3D punto;
    EXPECT_FALSE(g.IntersectaSegmento3d(V(150, 50, 150), V(160, 50, 50), nullptr, &salida, &punto, &tramo));
    EXPECT_EQ(salida, &prueba::Poligono(g, 1)) << "dives into the floor";
    EXPECT_EQ(tramo, nullptr);
    EXPECT_NEAR(punto.z, 100.0f, 1e-3f);
    EXPECT_FALSE(g.IntersectaSegmento3d(V(20, 50, 50), V(180, 50, 50), nullptr, &salida, &punto, &tramo));
    ASSERT_NE(tramo, nullptr);
    EXPECT_NEAR(punto.x, 100.0f, 1e-2f) << "the wall face";
    EXPECT_TRUE(g.IntersectaSegmento3d(V(20, 50, 150), V(180, 50, 150), nullptr, &salida, &punto, &tramo));

    Punto2D lo, hi;
    g.GetLimitesRejilla(lo, hi);
    EXPECT_EQ(lo.x, g.rejilla.minX);
    EXPECT_EQ(hi.x, g.rejilla.minX + 64.0f * float(g.rejilla.columnas));
}

TEST(LineaDisparo, OclusoresEscalonesYSueloCubierto)
{
    auto lista = Oclusor(true);
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* p0 = &prueba::Poligono(g, 0);
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    EXPECT_FALSE(g.IsLineaDisparoLibre(V(50, 50, 10), V(250, 50, 10), p0, &salida, &punto));
    EXPECT_EQ(salida, p0);
    EXPECT_NEAR(punto.x, 99.8f, 1e-2f) << "0.2 before the crossing";
    EXPECT_TRUE(g.IsLineaDisparoLibre(V(20, 50, 10), V(70, 50, 10), p0, &salida, &punto));
    EXPECT_EQ(salida, p0);
    p0->flags |= POLIGONO_FUERA_MAPA;
    EXPECT_FALSE(g.IsLineaDisparoLibre(V(20, 50, 10), V(70, 50, 10), p0, &salida, &punto));
    EXPECT_EQ(punto, V(20, 50, 10));
}

TEST(Rayo, EscalonYSalidaDeLaMalla)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 100, 100, 0);
    Caja(malla, 100, 0, 200, 100, 100);
    auto lista = prueba::CargaEscena(malla.Termina("R", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* p0 = &prueba::Poligono(g, 0);
    PoligonoMapa* salida = nullptr;
    TramoPoligono* tramo = nullptr;
    Vector3D punto;
    // Level towards the step: stopped before it.
    EXPECT_FALSE(g.IntersectaRayoAngulo(V(50, 50, 10), 0u, 0u, p0, &salida, &punto, &tramo));
    EXPECT_EQ(salida, p0);
    ASSERT_NE(tramo, nullptr);
    EXPECT_NEAR(punto.x, 99.8f, 1e-2f);
    // Away from it: it leaves the mesh, which reports the stop but is free.
    EXPECT_TRUE(g.IntersectaRayoAngulo(V(50, 50, 10), 0x80000000u, 0u, p0, &salida, &punto, &tramo));
    EXPECT_NEAR(punto.x, 0.2f, 1e-2f);
    // Steeply up: over the step.
    EXPECT_TRUE(g.IntersectaRayo(V(50, 50, 60), {1, 0, 0.6f, 0.8f}, p0, &salida, &punto, &tramo));
    EXPECT_EQ(salida, &prueba::Poligono(g, 1));
}

TEST(Pantalla, CajaDeLaEscenaYVistaCenital)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 100, 100, 0);
    Caja(malla, 20, 20, 60, 60, 30, POLIGONO_TRANSITABLE, true);
    auto lista = prueba::CargaEscena(malla.Termina("V", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    g.minZ = -10, g.maxZ = 50;
    Vector3D p;
    EXPECT_TRUE(g.IntersectaVistaSegmento(V(50, 50, 200), V(50, 50, -200), &p));
    EXPECT_EQ(p, V(50, 50, 50)) << "the top face, nearer to the first point";
    EXPECT_TRUE(g.IntersectaVistaSegmento(V(-50, 50, 20), V(50, 50, 20), &p));
    EXPECT_EQ(p, V(0, 50, 20));
    EXPECT_FALSE(g.IntersectaVistaSegmento(V(-50, 500, 20), V(50, 500, 20), &p));

    // Looking straight down: the topmost floor under the cursor.
    GETransformacion vista;
    const float origen[3] = {0, 0, 0};
    vista.Inicializa(0, 0x40000000, origen);
    float pantalla[2];
    const float mundo[3] = {40, 40, 0};
    vista.Proyecta(pantalla, mundo);
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    EXPECT_EQ(g.BuscaPosicionValida(pantalla, vista, &salida, &punto, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(salida, g.GetPoligonoSuperior(0));
    EXPECT_NEAR(punto.z, 30.0f, 1e-3f);
}

}  // namespace
