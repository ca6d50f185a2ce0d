// The walks, lines and picks on the demo map, read from the demo data set as the world reads it:
// the bridge from above and below, the pier under it, the loading platform's step, moves that
// are refused, the building's walls under its upper floor and the pick beyond the map's border.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "data/SistemaFicheros.h"
#include "formatos/GeometriaDemo.h"

namespace {

Vector3D V(float x, float y, float z) { return {x, y, z}; }

class RecorridosDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sectores.Carga({"DATA\\MISIONES\\DEMO\\EXTERIOR.SEC"}), "");
        lista = sectores.lista.get();
        g = lista->GetGeometria(0);
        const Vector3D centro = Rio(1530, 0);
        for (uint32_t i = 0; i < g->numPoligonosSuperiores; ++i)
            if (g->GetPoligonoSuperior(int32_t(i))->ContienePunto(centro.x, centro.y))
                puente = g->GetPoligonoSuperior(int32_t(i));
        ASSERT_NE(puente, nullptr);
    }

    // A point on the river's middle line.
    static Vector3D Rio(float x, float z) { return V(x, demo::CentroRioDemo(x), z); }

    prueba::SectoresDemoMontados sectores;
    ListaGeometriasEscenario* lista = nullptr;
    GeometriaEscenario* g = nullptr;
    PoligonoMapa* puente = nullptr;
};

TEST_F(RecorridosDemo, ElPuenteDesdeArribaYDesdeAbajo)
{
    const Vector3D centro = Rio(1530, 0);
    EXPECT_EQ(g->GetPoligonoBajoPunto(centro.x, centro.y, 0.0f), puente) << "on the deck";
    EXPECT_EQ(g->GetPoligonoBajoPunto(centro.x, centro.y, 0.05f), puente);
    PoligonoMapa* agua = g->GetPoligonoBajoPunto(centro.x, centro.y, -20.0f);
    ASSERT_NE(agua, nullptr) << "between the deck and the water";
    EXPECT_EQ(agua->tipoTerreno, TERRENO_AGUA);
    EXPECT_TRUE(agua->flags & POLIGONO_CUBIERTO);
    EXPECT_EQ(g->GetPoligonoBajoPunto(centro.x, centro.y, -50.0f), nullptr) << "under every surface";
    EXPECT_EQ(g->GetPoligonoEncima(centro.x, centro.y, -45.0f), puente);

    // Along the road over the bridge: free, from the north road to the south road.
    PoligonoMapa* norte = g->GetPoligonoBajoPunto(1530, 600, 0);
    ASSERT_NE(norte, nullptr);
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    EXPECT_TRUE(g->IsCaminoLibre(V(1530, 600, 0), V(1530, 1300, 0), norte, 10, 10, &salida, &punto, nullptr));
    EXPECT_EQ(salida, g->GetPoligonoBajoPunto(1530, 1300, 0));
    EXPECT_EQ(g->GetPoligonoDestino(V(1530, 600, 0), centro, norte), puente);
    // Along the water under it: free too, in the water.
    const Vector3D oeste = V(1470, 1064.37f - 10 * 0.8672f, -45), este = V(1650, 1064.37f - 190 * 0.8672f, -45);
    PoligonoMapa* aguaOeste = g->GetPoligonoBajoPunto(oeste.x, oeste.y, oeste.z);
    ASSERT_NE(aguaOeste, nullptr);
    EXPECT_TRUE(g->IsCaminoLibre(oeste, este, aguaOeste, 1, 1, &salida, &punto, nullptr));
    EXPECT_EQ(salida->tipoTerreno, TERRENO_AGUA);

    // Off the deck's side: the dropping walk lands on the water and goes on, the plain one stops.
    EXPECT_TRUE(
        g->GetPoligonoFinSegmentoFiltro(centro, Rio(1600, 0), puente, nullptr, nullptr, &salida, &punto, nullptr));
    EXPECT_EQ(salida->tipoTerreno, TERRENO_AGUA);
    EXPECT_FALSE(g->GetPoligonoFinSegmento(centro, Rio(1600, 0), puente, &salida, &punto, nullptr));
    EXPECT_EQ(salida, puente);
    EXPECT_FALSE(g->IsCaminoLibre(centro, Rio(1600, 0), puente, 100, 100, &salida, &punto, nullptr));
    EXPECT_NEAR(punto.x, 1559.8f, 0.1f);

    // Lines under and over the deck are free; one through it stops on it.
    EXPECT_TRUE(g->IsLineaVisionLibre(V(oeste.x, oeste.y, -30), V(este.x, este.y, -30)));
    EXPECT_TRUE(g->IsLineaVisionLibre(V(oeste.x, oeste.y, 20), V(este.x, este.y, 20)));
    EXPECT_TRUE(g->IsLineaDisparoLibre(V(oeste.x, oeste.y, -30), V(este.x, este.y, -30), aguaOeste, &salida, &punto))
        << "under the covering deck";
    EXPECT_FALSE(g->IsLineaDisparoLibre(V(oeste.x, oeste.y, -30), Rio(1545, 20), aguaOeste, &salida, &punto))
        << "up through the deck";
    EXPECT_EQ(salida, puente);
    TramoPoligono* tramo = nullptr;
    EXPECT_FALSE(g->IntersectaSegmento3d(V(centro.x, centro.y, 20), V(centro.x, centro.y + 5, -30), nullptr, &salida,
                                         &punto, &tramo));
    EXPECT_EQ(salida, puente);
    EXPECT_NEAR(punto.z, 0.0f, 1e-3f);
}

TEST_F(RecorridosDemo, LaPilaBajoElPuenteTapaSoloHastaElTablero)
{
    // The pier (x 1505 to 1520, y 1040 to 1065, top at -5) stands in the water under the deck
    // at 0; the lines run west to east across it, from water to water.
    PoligonoMapa* pila = g->GetPoligonoSueloEnPunto(1512, 1052);
    ASSERT_NE(pila, nullptr);
    ASSERT_EQ(pila->flags & (POLIGONO_OCLUSOR | POLIGONO_CUBIERTO), POLIGONO_OCLUSOR | POLIGONO_CUBIERTO);
    EXPECT_FLOAT_EQ(pila->c, -5.0f);
    EXPECT_EQ(g->GetPoligonoEncima(1512, 1052, -5.0f), puente);
    PoligonoMapa* agua = g->GetPoligonoBajoPunto(1502, 1052, -45.0f);
    ASSERT_NE(agua, nullptr);
    ASSERT_EQ(agua->tipoTerreno, TERRENO_AGUA);
    const auto Desde = [](float z) { return V(1502, 1052, z); };
    const auto Hasta = [](float z) { return V(1530, 1052, z); };

    struct Caso {
        float z;
        bool vision, disparo;
        const char* donde;
    } casos[] = {
        {-20.0f, false, false, "below the pier's top: its side stops both"},
        {-2.0f, false, true, "between its top and the deck: it hides, but a shot clears it"},
        {10.0f, true, true, "over the deck that covers it"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.donde);
        EXPECT_EQ(g->IsLineaVisionLibre(Desde(k.z), Hasta(k.z)), k.vision);
        PoligonoMapa* salida = nullptr;
        Vector3D punto;
        EXPECT_EQ(g->IsLineaDisparoLibre(Desde(k.z), Hasta(k.z), agua, &salida, &punto), k.disparo);
        if (!k.disparo) {
            EXPECT_EQ(salida, agua);
            EXPECT_NEAR(punto.x, 1504.8f, 0.01f) << "0.2 before the pier";
        }
    }

    // Not covered, the same pier would hide the line over the deck as well.
    pila->flags &= ~POLIGONO_CUBIERTO;
    EXPECT_FALSE(g->IsLineaVisionLibre(Desde(10.0f), Hasta(10.0f)));
}

TEST_F(RecorridosDemo, ElEscalonDelAnden)
{
    // Grass at 0 north of the platform at 40 (x 270 to 380, y 600 to 700).
    PoligonoMapa* hierba = g->GetPoligonoBajoPunto(325, 560, 0);
    PoligonoMapa* anden = g->GetPoligonoBajoPunto(325, 650, 40);
    ASSERT_TRUE(hierba && anden);
    EXPECT_FLOAT_EQ(anden->c, 40.0f);
    struct Caso {
        Vector3D desde, hasta;
        PoligonoMapa* inicio;
        float subida, bajada;
        bool libre;
    } casos[] = {
        {V(325, 560, 0), V(325, 650, 40), hierba, 40.0f, 0.0f, true},
        {V(325, 560, 0), V(325, 650, 40), hierba, 39.99f, 100.0f, false},
        {V(325, 650, 40), V(325, 560, 0), anden, 0.0f, 40.0f, true},
        {V(325, 650, 40), V(325, 560, 0), anden, 100.0f, 39.99f, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << "up " << k.subida << " down " << k.bajada << " from z " << k.desde.z);
        PoligonoMapa* salida = nullptr;
        Vector3D punto;
        EXPECT_EQ(g->IsCaminoLibre(k.desde, k.hasta, k.inicio, k.subida, k.bajada, &salida, &punto, nullptr), k.libre);
        if (!k.libre) {
            EXPECT_EQ(salida, k.inicio);
            EXPECT_NEAR(punto.y, k.desde.y < 600 ? 599.8f : 600.2f, 0.05f);
        }
    }
}

TEST_F(RecorridosDemo, MovimientosRechazados)
{
    PoligonoMapa* hierba = g->GetPoligonoBajoPunto(175, 200, 0);
    ASSERT_NE(hierba, nullptr);
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    // Into the first house block (x 120 to 230, y 230 to 370): stopped 0.2 short of its wall.
    EXPECT_FALSE(g->MueveHastaSimple(V(175, 200, 0), V(175, 300, 0), hierba, 50, 50, &salida, &punto, nullptr));
    EXPECT_EQ(salida, hierba);
    EXPECT_NEAR(punto.y, 229.8f, 0.05f);
    // Onto the sandy bank, which the dry-floor rule refuses (west of the footbridge's deck).
    PoligonoMapa* campo = g->GetPoligonoBajoPunto(800, 700, 0);
    const float orilla = demo::CentroRioDemo(800) - 74.0f;
    ASSERT_NE(campo, nullptr);
    EXPECT_FALSE(g->MueveHastaSimple(V(800, 700, 0), V(800, orilla, -2), campo, 50, 50, &salida, &punto, nullptr));
    EXPECT_EQ(salida->tipoTerreno, TERRENO_TIERRA);
    EXPECT_LT(punto.y, orilla);
    // Onto the platform's floor but 4 above it: refused whole, the mover stays.
    PoligonoMapa* delante = g->GetPoligonoBajoPunto(325, 560, 0);
    EXPECT_FALSE(g->MueveHasta(V(325, 560, 0), V(325, 650, 44), delante, 50, 50, nullptr, nullptr, &salida, &punto,
                               nullptr, nullptr, nullptr));
    EXPECT_EQ(punto, V(325, 560, 0));
    EXPECT_EQ(salida, delante);
    EXPECT_TRUE(g->MueveHasta(V(325, 560, 0), V(325, 650, 43), delante, 50, 50, nullptr, nullptr, &salida, &punto,
                              nullptr, nullptr, nullptr));
    EXPECT_FLOAT_EQ(salida->c, 40.0f);
}

TEST_F(RecorridosDemo, LasParedesYLaPlantaAlta)
{
    // The building's walls are occluder blocks 300 high; the upper floor at 100 stands between
    // them over the covered ground floor.
    PoligonoMapa* paredEste = g->GetPoligonoEnPunto(1915, 1700);
    ASSERT_NE(paredEste, nullptr);
    ASSERT_TRUE(paredEste->flags & POLIGONO_OCLUSOR);
    EXPECT_TRUE(g->GetPoligonoSueloEnPunto(1880, 1710)->flags & POLIGONO_CUBIERTO);
    EXPECT_FALSE(g->IsLineaVisionLibre(V(1880, 1710, 150), V(1980, 1710, 150))) << "through the east wall";
    EXPECT_TRUE(g->IsLineaVisionLibre(V(1880, 1710, 150), V(1880, 1740, 150))) << "over the upper floor";
    EXPECT_TRUE(g->IsLineaVisionLibre(V(1800, 1710, 50), V(1880, 1720, 50))) << "under it, inside the building";
    EXPECT_FALSE(g->IsLineaVisionLibre(V(1800, 1710, 50), V(1800, 1800, 50))) << "out through the south wall";
}

TEST_F(RecorridosDemo, ElegirMasAllaDelBordePicaElBorde)
{
    // A view looking down at 45 degrees; the cursor on the void beyond the map's south border.
    GETransformacion vista;
    const float origen[3] = {0, 0, 0};
    vista.Inicializa(0, 0x20000000, origen);
    float pantalla[2];
    const float fuera[3] = {1010, 2100, 0};
    vista.Proyecta(pantalla, fuera);
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    TramoPoligono* tramo = reinterpret_cast<TramoPoligono*>(1);
    float parametro = -1, altura = -1;
    ASSERT_EQ(g->BuscaPosicionValida(pantalla, vista, &salida, &punto, &tramo, &parametro, &altura), 1);
    ASSERT_NE(salida, nullptr);
    EXPECT_TRUE(salida->ContienePunto(punto.x, punto.y));
    EXPECT_NEAR(punto.x, 1010.0f, 0.5f);
    EXPECT_NEAR(punto.y, 2048.0f - 0.2f, 0.05f) << "0.2 inside the border polygon";
    EXPECT_FLOAT_EQ(punto.z, 0.0f);
    EXPECT_EQ(tramo, nullptr);

    // A cursor on the map picks the floor there.
    const float dentro[3] = {1010, 1900, 0};
    vista.Proyecta(pantalla, dentro);
    ASSERT_EQ(g->BuscaPosicionValida(pantalla, vista, &salida, &punto, &tramo, &parametro, &altura), 1);
    EXPECT_NEAR(punto.x, 1010.0f, 0.5f);
    EXPECT_NEAR(punto.y, 1900.0f, 0.5f);
    EXPECT_EQ(salida, g->GetPoligonoBajoPunto(1010, 1900, 0));
}

}  // namespace
