// The map geometry over scenes read from sector files: the crossing of a polygon's ring, walks
// and steps across real edges, the scenes' collision grids and the occupants of a polygon.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Mapa/MallaEscenarios.h"
#include "Juego/Mapa/Movilidad.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/TablaMovilidad.h"

namespace {

// Three squares of 100 in a row: the middle one 20 higher.
demo::SectorDescrito TresCuadrados()
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 100, 0);
    prueba::Caja(malla, 100, 0, 200, 100, 20);
    prueba::Caja(malla, 200, 0, 300, 100, 0);
    return malla.Termina("TRES", {});
}

struct Escena : ::testing::Test {
    void SetUp() override
    {
        lista = prueba::CargaEscena(TresCuadrados());
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
    }
    PoligonoMapa* P(int32_t i) { return g->GetPoligonoPorIndice(i); }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
};

TEST_F(Escena, WhereALineLeavesOrEntersARing)
{
    MallaMapa& malla = GetMallaMapa();
    ASSERT_EQ(&malla, &GetMallaEscenarios());
    const struct {
        const char* caso;
        Punto2D inicio, delta;
        bool desdeFuera;
        float t;  // -1e4: none
        Punto2D origenTramo;  // of the edge crossed
    } kCasos[] = {
        {"out through the right side", {50, 50}, {1, 0}, false, 50, {100, 0}},
        {"the same with a longer delta", {50, 50}, {100, 0}, false, 0.5f, {100, 0}},
        {"out through the bottom", {50, 50}, {0, -2}, false, 25, {0, 0}},
        {"from outside, where the line leaves beyond", {-50, 50}, {1, 0}, false, 150, {100, 0}},
        {"a line that misses the ring", {-50, 150}, {1, 0}, false, -1e4f, {}},
        {"from outside, the B form finds the side it enters by", {-50, 50}, {1, 0}, true, 50, {0, 100}},
        {"standing on the side and heading out", {100, 50}, {1, 0}, false, 0, {100, 0}},
    };
    for (const auto& c : kCasos) {
        TramoPoligono* tramo = nullptr;
        const float t = c.desdeFuera ? malla.CruceRectaB(P(0), c.inicio, c.delta, &tramo)
                                     : malla.CruceRecta(P(0), c.inicio, c.delta, &tramo);
        EXPECT_FLOAT_EQ(t, c.t) << c.caso;
        if (c.t < 0.0f) {
            EXPECT_EQ(tramo, nullptr) << c.caso;
            continue;
        }
        ASSERT_NE(tramo, nullptr) << c.caso;
        EXPECT_EQ(malla.GetOrigen(tramo).x, c.origenTramo.x) << c.caso;
        EXPECT_EQ(malla.GetOrigen(tramo).y, c.origenTramo.y) << c.caso;
    }
    EXPECT_EQ(malla.CruceRecta(nullptr, {0, 0}, {1, 0}, nullptr), -1e4f);
}

TEST_F(Escena, TheFaceReadsPolygonsEdgesAndScenes)
{
    MallaMapa& malla = GetMallaMapa();
    EXPECT_EQ(malla.GetNumTramos(P(1)), 4);
    EXPECT_EQ(malla.GetTramo(P(1), 4), nullptr);
    EXPECT_EQ(malla.GetTramo(P(1), -1), nullptr);
    EXPECT_FLOAT_EQ(malla.GetAlturaEn(P(1), 150, 50), 20.0f);
    EXPECT_TRUE(malla.ContienePunto(P(1), 150, 50));
    EXPECT_FALSE(malla.ContienePunto(P(1), 50, 50));
    EXPECT_EQ(malla.GetGeometria(P(2)), g);
    // The edge from the first square into the second: its neighbour, twin and step.
    TramoPoligono& borde = prueba::Tramo(*P(0), 100, 0, 100, 100);
    EXPECT_EQ(malla.GetVecino(&borde), P(1));
    EXPECT_TRUE(malla.TieneGemelo(&borde));
    EXPECT_FLOAT_EQ(malla.GetSalto(&borde), 20.0f);
    EXPECT_FALSE(malla.TieneGemelo(&prueba::Tramo(*P(0), 0, 100, 0, 0)));
    // Stamps: a polygon marked in this pass, none after the pass moves on.
    malla.AvanzaMarcaPoligonos(P(0));
    malla.MarcaPoligono(P(0));
    EXPECT_TRUE(malla.IsPoligonoMarcado(P(0)));
    EXPECT_FALSE(malla.IsPoligonoMarcado(P(1)));
    malla.AvanzaMarcaPoligonos(P(0));
    EXPECT_FALSE(malla.IsPoligonoMarcado(P(0)));
    // With no world, no scenario index names a scene.
    EXPECT_EQ(malla.GetGeometriaEscenario(0), nullptr);
    EXPECT_EQ(malla.GetGeometriaEscenario(-3), nullptr);
    EXPECT_EQ(malla.GetPoligonoBajoPunto(g, 150, 50, 25), P(1));
    EXPECT_EQ(malla.GetPoligonoBajoPunto(nullptr, 150, 50, 25), nullptr);
}

TEST_F(Escena, WalksAndStepsAcrossRealEdges)
{
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza({50, 50, 0}, {250, 50, 0}, P(0)), 0);
    EXPECT_TRUE(r.Siguiente());
    EXPECT_EQ(r.poligonoActual, P(1));
    EXPECT_FLOAT_EQ(r.t, 0.25f);
    EXPECT_TRUE(r.Siguiente());
    EXPECT_EQ(r.poligonoActual, P(2));
    EXPECT_FALSE(r.Siguiente());
    EXPECT_FALSE(r.terminado);

    RecorridoSegmento borde;
    ASSERT_EQ(borde.Empieza({250, 50, 0}, {350, 50, 0}, P(2)), 0);
    EXPECT_FALSE(borde.Siguiente());
    EXPECT_TRUE(borde.terminado);

    MallaMapa& malla = GetMallaMapa();
    EXPECT_EQ(malla.GetPoligonoDestino(g, {50, 50, 0}, {250, 50, 0}, P(0)), P(2));
    EXPECT_EQ(malla.GetPoligonoDestino(g, {50, 50, 0}, {60, 60, 0}, P(0)), P(0));
    EXPECT_EQ(malla.GetPoligonoDestino(g, {250, 50, 0}, {350, 50, 0}, P(2)), nullptr) << "off the map";

    // A rise of 20: only the classes that climb that far pass it; the body class passes nothing.
    TramoPoligono& subida = prueba::Tramo(*P(0), 100, 0, 100, 100);
    TramoPoligono& llano = prueba::Tramo(*P(1), 100, 100, 100, 0);
    for (int32_t clase = 0; clase < NUM_CLASES_MOVILIDAD; ++clase) {
        const ParamsMovilidad& params = *GetParamsMovilidad(clase);
        EXPECT_EQ(IsEscalonAptoMovilidad(clase, P(0), P(1), &subida), 20.0f <= params.subidaMaxima) << clase;
        EXPECT_EQ(IsEscalonAptoMovilidad(clase, P(1), P(0), &llano), 20.0f <= params.bajadaMaxima) << clase;
    }
}

// A bicho given its parts by hand releases them.
struct BichoConPartes : Bicho {
    ~BichoConPartes() override { LiberaPartes(); }
};

TEST_F(Escena, ScenesGetCollisionGridsAndPolygonsFindTheirOccupants)
{
    ASSERT_NE(g->rejillaColision.get(), nullptr);
    ASSERT_NE(g->rejillaColision2.get(), nullptr);
    RejillaColision& rejilla = *g->rejillaColision.get();
    EXPECT_TRUE(rejilla.HayCeldas());
    EXPECT_EQ(rejilla.GetNumColumnas(), 5);
    EXPECT_EQ(rejilla.GetNumFilas(), 2);

    BichoConPartes b;
    b.SetVolumenColision(new VolumenColision);
    b.GetVolumenColision()->SetCilindro(80, 10);
    b.PonPosicion({50, 50, 0});
    b.SetPoligono(P(0));
    b.SetEscenario(GetEscenarioDePoligono(P(0)));
    EXPECT_EQ(rejilla.AnadeBicho(&b), 1);
    EXPECT_EQ(rejilla.GetCeldaEn(0, 0)->bichos.siguiente->elemento, &b);

    P(0)->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    P(0)->ocupantes.Anade(1);
    P(0)->ocupantes[0] = std::make_unique<ReferenciaSolido>();
    P(0)->ocupantes[0]->SetBicho(&b);
    OcupantePoligono ocupante;
    EXPECT_TRUE(GetMallaMapa().BuscaOcupanteEnPunto(P(0), {55, 50, 0}, &ocupante));
    EXPECT_EQ(ocupante.volumen, b.GetVolumenColision());
    EXPECT_EQ(ocupante.posicion.x, 50.0f);
    EXPECT_FALSE(GetMallaMapa().BuscaOcupanteEnPunto(P(0), {90, 50, 0}, &ocupante));
}

// The segment test of the solids on a polygon: where the segment first meets a solid's volume.
TEST_F(Escena, ASegmentMeetsASolidWhereItEntersItsVolume)
{
    VolumenColision cilindro;
    cilindro.SetCilindro(50, 10);
    const Vector3D centro{50, 0, 0};
    auto corte = [&](Vector3D a, Vector3D b) { return PrimerCorteSegmentoVolumen(a, b, &cilindro, centro, 0); };
    EXPECT_NEAR(corte({0, 0, 0}, {100, 0, 0}), 0.4f, 1e-5f) << "enters at x 40";
    EXPECT_EQ(corte({0, 30, 0}, {100, 30, 0}), 1e8f) << "passes by";
    EXPECT_EQ(corte({0, 0, 0}, {30, 0, 0}), 1e8f) << "stops short";
    EXPECT_LT(corte({50, 0, 0}, {100, 0, 0}), 0.0f) << "starts inside: the entry lies behind the start";
    EXPECT_EQ(PrimerCorteSegmentoVolumen({0, 0, 0}, {100, 0, 0}, nullptr, centro, 0), 1e8f);
}

}  // namespace
