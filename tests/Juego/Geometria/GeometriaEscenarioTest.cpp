// A scene geometry: building it, its zones, bounds and visit stamps, the world's list of them,
// and the face the lower libraries' polygon walks see.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Mapa/RejillaColision.h"
#include "comun/JuegoInstalado.h"
#include "base/ExploradorPoligonos.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "base/Poligono2D.h"

namespace {

// Three boxes in a row at heights 0, 35 and 0, the middle one with zone 1.
demo::SectorDescrito TresCajas(const char* nombre = "TRES")
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 10, 10, 0);
    prueba::Caja(malla, 10, 0, 20, 10, 35).zonas[0] = 2;
    prueba::Caja(malla, 20, 0, 30, 10, 0);
    return malla.Termina(nombre, {"norte", "SUR"});
}

TEST(GeometriaEscenario, ZonasPorNombreYAmpliacion)
{
    auto lista = prueba::CargaEscena(TresCajas());
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    EXPECT_EQ(g.numZonas, 2u);
    EXPECT_EQ(g.BuscaZona("NORTE"), g.GetZona(0));
    EXPECT_EQ(g.BuscaIndiceZona("sur"), 1);
    EXPECT_EQ(g.BuscaZona("ESTE"), nullptr);
    EXPECT_EQ(g.BuscaIndiceZona("ESTE"), -1);
    EXPECT_EQ(g.GetZona(2), nullptr);
    ZonaNombrada ajena;
    EXPECT_EQ(g.GetIndiceZona(&ajena), -1);
    EXPECT_TRUE(g.GetZona(0)->valida);

    EXPECT_EQ(g.AnadeZona("ESTE"), 1) << "no free slot";
    ASSERT_EQ(g.AmpliaZonas(2), 0);
    EXPECT_EQ(std::string(g.GetZona(1)->nombre), "SUR") << "names kept";
    EXPECT_EQ(g.AnadeZona("Este"), 0);
    EXPECT_EQ(g.AnadeZona("OESTE"), 0);
    EXPECT_EQ(g.AnadeZona("MAS"), 1);
    EXPECT_EQ(g.BuscaIndiceZona("ESTE"), 2);

    ASSERT_EQ(g.AnadeZonaEnTodo("este"), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(prueba::Poligono(g, i).zonas[0] & 4u);
    Poligono2D forma;  // overlaps the last box only
    ASSERT_EQ(forma.Redimensiona(3), 0);
    forma.vertices[0] = {25, 2, 0, 0, 0};
    forma.vertices[1] = {40, 2, 0, 0, 0};
    forma.vertices[2] = {40, 8, 0, 0, 0};
    forma.CalculaAristas();
    ASSERT_EQ(g.AnadeZonaEnForma("OESTE", forma), 0);
    EXPECT_EQ(prueba::Poligono(g, 0).zonas[0] & 8u, 0u);
    EXPECT_EQ(prueba::Poligono(g, 1).zonas[0] & 8u, 0u);
    EXPECT_NE(prueba::Poligono(g, 2).zonas[0] & 8u, 0u);
    EXPECT_EQ(g.AnadeZonaEnTodo("NINGUNA"), 1);
}

TEST(GeometriaEscenario, UnaZonaMasAllaDeLoQueCabeNoSeMarca)
{
    auto lista = prueba::CargaEscena(TresCajas());
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    ASSERT_EQ(g.AmpliaZonas(200), 0);
    for (int i = 2; i < 140; ++i) ASSERT_EQ(g.AnadeZona(("Z" + std::to_string(i)).c_str()), 0);
    ASSERT_EQ(g.BuscaIndiceZona("Z128"), 128);
    uint32_t antes[3][4];
    for (int i = 0; i < 3; ++i)
        std::copy(std::begin(prueba::Poligono(g, i).zonas), std::end(prueba::Poligono(g, i).zonas), antes[i]);
    EXPECT_EQ(g.AnadeZonaEnTodo("Z128"), 1);
    EXPECT_EQ(g.AnadeZonaEnTodo("Z127"), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prueba::Poligono(g, i).zonas[3], antes[i][3] | 0x80000000u);
        for (int w = 0; w < 3; ++w) EXPECT_EQ(prueba::Poligono(g, i).zonas[w], antes[i][w]);
    }
}

TEST(GeometriaEscenario, LimitesYGetters)
{
    auto lista = prueba::CargaEscena(TresCajas());
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    EXPECT_TRUE(g.construida);
    EXPECT_EQ(g.minX, 0.0f);
    EXPECT_EQ(g.maxX, 30.0f);
    EXPECT_EQ(g.minY, 0.0f);
    EXPECT_EQ(g.maxY, 10.0f);
    EXPECT_EQ(g.minZ, 0.0f);
    EXPECT_EQ(g.maxZ, 35.0f);
    EXPECT_EQ(g.marcaVisitaPoligonos, 1);
    EXPECT_EQ(g.GetPoligono(2), &prueba::Poligono(g, 2));
    EXPECT_EQ(g.GetPoligono(3), nullptr);
    EXPECT_EQ(g.GetPoligono(-1), nullptr);
    EXPECT_EQ(g.GetPoligonoSuperior(0), nullptr);
}

TEST(GeometriaEscenario, ConstruyeRechazaLoQueNoPuedeSerUnaEscena)
{
    const auto Arrays = [](float maxX) {
        ArraysGeometria arrays;
        arrays.numVertices = 1;
        arrays.vertices.reset(new Punto2D[1]);
        arrays.numPrincipales = 1;
        arrays.poligonos.reset(new PoligonoMapa[1]);
        arrays.poligonos[0].maxX = maxX;
        arrays.poligonos[0].maxY = 10.0f;
        return arrays;
    };
    GeometriaEscenario g;
    ArraysGeometria sinPoligonos = Arrays(10.0f);
    sinPoligonos.poligonos.reset();
    EXPECT_EQ(g.Construye(std::move(sinPoligonos)), 1);
    ArraysGeometria sinVertices = Arrays(10.0f);
    sinVertices.vertices.reset();
    EXPECT_EQ(g.Construye(std::move(sinVertices)), 1);
    EXPECT_EQ(g.Construye(Arrays(1e9f)), 1) << "a grid of that size is refused";
    EXPECT_EQ(g.Construye(Arrays(std::nanf(""))), 1) << "bounds that are not numbers";
    EXPECT_FALSE(g.construida);
    EXPECT_EQ(g.Construye(Arrays(10.0f)), 0) << "zone and edge arrays are made when not given";
    EXPECT_TRUE(g.construida);
    EXPECT_NE(g.zonas, nullptr);
    EXPECT_NE(g.rejillaColision.get(), nullptr);
    g.Libera();
    EXPECT_FALSE(g.construida);
    EXPECT_EQ(g.poligonos, nullptr);
}

// Every built scene has its two collision grids over its bounds; they go with the geometry.
TEST(GeometriaEscenario, RejillasDeColisionSobreLosLimites)
{
    auto lista = prueba::CargaEscena(TresCajas());
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    for (const RejillaColision* r : {g.rejillaColision.get(), g.rejillaColision2.get()}) {
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetMinimoX(), g.minX);
        EXPECT_EQ(r->GetMinimoY(), g.minY);
        EXPECT_EQ(r->GetMaximoX(), 30.0f);
        EXPECT_EQ(r->GetMaximoY(), 10.0f);
        EXPECT_TRUE(r->HayCeldas());
    }
    EXPECT_NE(g.rejillaColision.get(), g.rejillaColision2.get());
    g.Libera();
    EXPECT_EQ(g.rejillaColision.get(), nullptr);
    EXPECT_EQ(g.rejillaColision2.get(), nullptr);
}

// Two scenes in one list, as the world holds them.
std::unique_ptr<ListaGeometriasEscenario> DosEscenas()
{
    const std::vector<uint8_t> a = demo::EscribeSector(TresCajas("PRIMERA"));
    const std::vector<uint8_t> b = demo::EscribeSector(TresCajas("SEGUNDA"));
    CargadorSectores cargador;
    if (cargador.Prepara(2) != 0 || cargador.CargaSectorDeMemoria(a.data(), a.size(), "A.SEC", 0) != 0 ||
        cargador.CargaSectorDeMemoria(b.data(), b.size(), "B.SEC", 1) != 0)
        return nullptr;
    return cargador.TomaLista();
}

TEST(GeometriaEscenario, LasMarcasDeVisitaDeTodasLasEscenasAvanzanJuntas)
{
    auto lista = DosEscenas();
    ASSERT_TRUE(lista);
    GeometriaEscenario &a = *lista->GetGeometria(0), &b = *lista->GetGeometria(1);
    IncrementaMarcaVisitaPoligonos(&a);
    IncrementaMarcaVisitaPoligonos(&b);
    EXPECT_EQ(a.marcaVisitaPoligonos, 3);
    EXPECT_EQ(b.marcaVisitaPoligonos, 3);
    IncrementaMarcaVisitaTramos(&a);
    EXPECT_EQ(b.marcaVisitaTramos, 2);
    EXPECT_EQ(b.marcaVisitaPoligonos2, 1);

    // At -1 every stamp of every scene is cleared (polygons, pieces, auxiliary entries and
    // edges) and the scenes start again at 1.
    for (GeometriaEscenario* g : {&a, &b}) {
        PoligonoMapa& p = prueba::Poligono(*g, 1);
        p.marcaVisita = p.marcaVisita2 = 77;
        p.numPiezas = 1;
        p.piezas.reset(new PiezaConvexa[1]);
        p.piezas[0].marcaVisita = 77;
        p.auxiliares.Inicializa(0, 4);
        p.auxiliares[p.auxiliares.Anade(1)].marca = 77;
        p.tramos[0].marcaVisita = 77;
    }
    a.marcaVisitaPoligonos = -1;
    b.marcaVisitaPoligonos = 12345;
    IncrementaMarcaVisitaPoligonos(&a);
    for (GeometriaEscenario* g : {&a, &b}) {
        const PoligonoMapa& p = prueba::Poligono(*g, 1);
        EXPECT_EQ(g->marcaVisitaPoligonos, 1);
        EXPECT_EQ(p.marcaVisita, 0);
        EXPECT_EQ(p.piezas[0].marcaVisita, 0);
        EXPECT_EQ(p.auxiliares[0].marca, 0);
        EXPECT_EQ(p.tramos[0].marcaVisita, 0);
        EXPECT_EQ(p.marcaVisita2, 77) << "the second stamp is apart";
    }
    a.marcaVisitaPoligonos2 = -1;
    IncrementaMarcaVisitaPoligonos2(&a);
    EXPECT_EQ(prueba::Poligono(b, 1).marcaVisita2, 0);
    EXPECT_EQ(b.marcaVisitaPoligonos2, 1);

    // Counting goes through the sign change without overflow.
    a.marcaVisitaTramos = b.marcaVisitaTramos = INT32_MAX;
    IncrementaMarcaVisitaTramos(&b);
    EXPECT_EQ(a.marcaVisitaTramos, INT32_MIN);
}

TEST(ListaGeometriasEscenario, BusquedasEIndices)
{
    auto lista = DosEscenas();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->GetNumGeometrias(), 2);
    EXPECT_EQ(lista->BuscaPorNombre("SEGUNDA"), lista->GetGeometria(1));
    EXPECT_EQ(lista->BuscaPorNombre("segunda"), nullptr) << "scene names compare exactly";
    EXPECT_EQ(lista->GetGeometria(2), nullptr);
    EXPECT_EQ(lista->GetGeometria(-1), nullptr);
    EXPECT_EQ(std::string(lista->GetGeometria(1)->fichero), "B.SEC");
    EXPECT_EQ(GetEscenarioDePoligono(&prueba::Poligono(*lista->GetGeometria(1), 2)), 1);
    GeometriaEscenario suelta;
    EXPECT_EQ(lista->GetIndice(&suelta), -1);
    const prueba::PoligonoSuelto sinEscena({{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(GetEscenarioDePoligono(&sinEscena.p), -1);
    EXPECT_EQ(GetEscenarioDePoligono(nullptr), -1);
}

TEST(GeometriaEscenario, LosRecorridosDePoligonosVenLaGeometria)
{
    prueba::JuegoInstalado juego;
    ASSERT_EQ(g_InterfazGeometriaEscenario, &GetCaraGeometriaEscenario()) << "handed over by the game's installer";
    auto lista = DosEscenas();
    ASSERT_TRUE(lista);
    GeometriaEscenario& a = *lista->GetGeometria(0);
    ExploradorPoligonos explorador;
    explorador.Inicia(&prueba::Poligono(a, 0));
    ASSERT_TRUE(explorador.IsActivo());
    ASSERT_TRUE(explorador.Expande());
    ASSERT_EQ(explorador.GetNumPoligonos(), 1);
    EXPECT_EQ(explorador.GetPoligono(0), &prueba::Poligono(a, 1));
    ASSERT_TRUE(explorador.Expande());
    EXPECT_EQ(explorador.GetPoligono(0), &prueba::Poligono(a, 2));
    EXPECT_FALSE(explorador.Expande());

    PosMundo p1{1, 1, 0, &prueba::Poligono(a, 0)}, p2{2, 1, 0, &prueba::Poligono(a, 2)};
    PosMundo otra{1, 1, 0, &prueba::Poligono(*lista->GetGeometria(1), 0)};
    EXPECT_TRUE(MismoEscenarioPos(p1, p2));
    EXPECT_FALSE(MismoEscenarioPos(p1, otra));
}

}  // namespace
