// Line crossings of a polygon, the polygon under a moving point and the segment walks, on small
// scenes built in code.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/FlagsMovimiento.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

using prueba::Caja;

Vector3D V(float x, float y, float z) { return {x, y, z}; }

// Boxes of 10 x 10 in a row from x 0, each at its height (its flags given, walkable by default).
demo::SectorDescrito Fila(std::initializer_list<float> alturas, std::initializer_list<uint32_t> flags = {})
{
    demo::MallaSector malla;
    float x = 0.0f;
    auto f = flags.begin();
    for (float h : alturas) {
        Caja(malla, x, 0, x + 10, 10, h, f != flags.end() ? *f++ : POLIGONO_TRANSITABLE);
        x += 10.0f;
    }
    return malla.Termina("FILA", {"Z"});
}

TEST(CrucesPoligono, DondeSaleLaRectaDeUnCuadrado)
{
    prueba::PoligonoSuelto c({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Caso {
        Punto2D p, d;
        float t;
        int tramo;  // -1: none
    } casos[] = {
        {{5, 5}, {1, 0}, 5.0f, 1},  // right side
        {{5, 5}, {0, -2}, 2.5f, 0},  // bottom side, a longer direction
        {{5, 5}, {-1, 0}, 5.0f, 3},  // left side
        {{-5, 5}, {1, 0}, 15.0f, 1},  // from outside: still where it leaves
        {{10, 5}, {1, 0}, 0.0f, 1},  // on the edge, pointing out
        {{5, 5}, {0, 0}, CRUCE_NINGUNO, -1}, {{20, 20}, {1, 0}, CRUCE_NINGUNO, -1},  // misses it
    };
    for (const Caso& k : casos) {
        TramoPoligono* e = nullptr;
        const float t = c.p.CruceRecta(k.p, k.d, &e);
        SCOPED_TRACE(testing::Message() << "from " << k.p.x << "," << k.p.y << " along " << k.d.x << "," << k.d.y);
        if (k.tramo < 0) {
            EXPECT_LT(t, 0.0f);
            EXPECT_EQ(e, nullptr);
        } else {
            EXPECT_FLOAT_EQ(t, k.t);
            EXPECT_EQ(e, &c.tramos[size_t(k.tramo)]);
        }
    }
    // On the edge pointing inwards is no exit through that edge.
    EXPECT_EQ(c.tramos[1].CruceRayo({10, 5}, {-1, 0}), CRUCE_NINGUNO);
    EXPECT_FLOAT_EQ(c.tramos[1].CruceRayoB({15, 5}, {-1, 0}), 5.0f);
    EXPECT_EQ(c.tramos[1].CruceRayoB({5, 5}, {1, 0}), CRUCE_NINGUNO) << "seen from inside";
    EXPECT_FLOAT_EQ(c.tramos[3].CruceLinea({5, 5}, {1, 0}), -5.0f) << "behind the point, on the infinite line";
    EXPECT_EQ(c.tramos[0].CruceLinea({5, 5}, {1, 0}), CRUCE_NINGUNO) << "parallel";
}

TEST(CrucesPoligono, EntradaYSalidaDeLaRecta)
{
    prueba::PoligonoSuelto c({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    float a, b;
    TramoPoligono *e, *s;
    c.p.CortesRecta({-10, 5}, {1, 0}, a, e, b, s);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 20.0f);
    EXPECT_EQ(e, &c.tramos[3]);
    EXPECT_EQ(s, &c.tramos[1]);
    EXPECT_EQ(c.p.PrimerTramoCortado({-10, 5}, {1, 0}), &c.tramos[1]);
    c.p.CortesRecta({-10, 50}, {1, 0}, a, e, b, s);
    EXPECT_EQ(a, -10000.0f);
    EXPECT_EQ(b, -10000.0f);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(c.p.PrimerTramoCortado({-10, 50}, {1, 0}), nullptr);
}

TEST(PoligonoBajoPunto, SeguirYRecorrer)
{
    auto lista = prueba::CargaEscena(Fila({0, 0, 0, 0}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa *p0 = &prueba::Poligono(g, 0), *p2 = &prueba::Poligono(g, 2), *p3 = &prueba::Poligono(g, 3);
    EXPECT_EQ(g.SiguePoligono(p0, 5, 5), p0);
    EXPECT_EQ(g.SiguePoligono(p0, 35, 5), p3) << "through the neighbours";
    IncrementaMarcaVisitaPoligonos(&g);
    EXPECT_EQ(g.BuscaPoligonoVecinoConPunto(p0, 25, 5), p2);
    EXPECT_EQ(g.BuscaPoligonoVecinoConPunto(p0, 15, 5), nullptr) << "every polygon visited once per stamp";
    EXPECT_EQ(g.SiguePoligono(p0, 55, 5), nullptr) << "left the scene";
    EXPECT_EQ(g.SiguePoligono(nullptr, 25, 5), p2);

    EXPECT_EQ(g.RecorreSegmento({5, 5}, {35, 5}, p0), p3);
    EXPECT_EQ(g.GetPoligonoSegmentoB({5, 5}, {5, 8}, p0), p0);
    EXPECT_EQ(g.RecorreSegmento({5, 5}, {5, 20}, p0), nullptr) << "leaves through a border";
    // A start exactly on the edge it leaves by, as a vehicle stopped there has.
    PoligonoMapa* p1 = &prueba::Poligono(g, 1);
    EXPECT_EQ(g.RecorreSegmento({10, 5}, {15, 5}, p0), p1) << "from the edge into the next one";
    EXPECT_EQ(g.RecorreSegmento({10, 5}, {35, 5}, p0), p3) << "from the edge on through the neighbours";
    EXPECT_EQ(g.RecorreSegmento({20, 5}, {35, 5}, p1), p3);
    EXPECT_EQ(g.GetPoligonoDestino2d({5, 5}, {5, 20}, p0), nullptr);
    EXPECT_EQ(g.GetPoligonoDestino(V(5, 5, 0), V(25, 5, 0), nullptr), p2) << "no start polygon: the floor there";
    EXPECT_EQ(g.GetPoligonoDestino2d({5, 5}, {25, 5}, nullptr), p2);

    EXPECT_EQ(g.GetIndicePoligono(p3), 3);
    PoligonoMapa ajeno;
    EXPECT_EQ(g.GetIndicePoligono(&ajeno), -1);
    EXPECT_EQ(g.BuscaPoligonoEnPuntoLento(25, 5), nullptr);
    p2->flags |= POLIGONO_FUERA_DE_MUNDO;
    EXPECT_EQ(g.BuscaPoligonoEnPuntoLento(25, 5), p2);
}

TEST(PoligonoBajoPunto, PrimerTransitableEnUnaDireccion)
{
    auto lista = prueba::CargaEscena(Fila({0, 50, 50, 0}, {0, 0, 0, POLIGONO_TRANSITABLE}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    Vector3D punto;
    EXPECT_EQ(g.BuscaTransitableEnDireccion({5, 5}, {1, 0}, &prueba::Poligono(g, 0), &punto), &prueba::Poligono(g, 3));
    EXPECT_NEAR(punto.x, 30.2f, 1e-3f) << "0.2 inside, towards its centre";
    EXPECT_EQ(g.BuscaTransitableEnDireccion({5, 5}, {-1, 0}, &prueba::Poligono(g, 0), &punto), nullptr);
    EXPECT_EQ(g.BuscaTransitableEnDireccion({35, 5}, {-1, 0}, &prueba::Poligono(g, 3), &punto),
              &prueba::Poligono(g, 3));
    EXPECT_FLOAT_EQ(punto.x, 35.0f);
}

// Entering a walkable polygon whose centre is nearer than 0.2 to the crossing, the point moves half
// of that distance (not half of its square, as the polygon's own pull towards its centre does).
TEST(PoligonoBajoPunto, ElTransitableEstrechoAcercaLaMitadDeLaDistancia)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 10, 10, 0, 0);
    Caja(malla, 10, 0, 10.3f, 10, 0);
    auto lista = prueba::CargaEscena(malla.Termina("ESTRECHO", {"Z"}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    Vector3D punto;
    ASSERT_EQ(g.BuscaTransitableEnDireccion({5, 5}, {1, 0}, &prueba::Poligono(g, 0), &punto), &prueba::Poligono(g, 1));
    const float centro = prueba::Poligono(g, 1).centro.x;
    ASSERT_LT(centro - 10.0f, 0.2f);
    EXPECT_NEAR(punto.x, 10.0f + (centro - 10.0f) * 0.5f, 1e-4f);
    // The polygon's own pull keeps the squared distance.
    float x = 10.0f, y = prueba::Poligono(g, 1).centro.y;
    prueba::Poligono(g, 1).AcercaAlCentro(x, y);
    EXPECT_NEAR(x, 10.0f + (centro - 10.0f) * (centro - 10.0f) * 0.5f, 1e-4f);
}

TEST(RecorridoSegmento, UnPasoPorPoligonoYCaidaDesdeUnaPlantaSuperior)
{
    demo::MallaSector malla;
    Caja(malla, 0, 0, 10, 10, 0);
    Caja(malla, 10, 0, 20, 10, -5);
    Caja(malla, 2, 2, 8, 8, 20, POLIGONO_TRANSITABLE, true);  // a platform with free borders
    auto lista = prueba::CargaEscena(malla.Termina("P", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* arriba = g.GetPoligonoSuperior(0);
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza(V(5, 5, 20), V(15, 5, 20), arriba), 0);
    EXPECT_TRUE(r.Avanza());
    EXPECT_EQ(r.poligonoActual, &prueba::Poligono(g, 0)) << "dropped onto the floor below";
    EXPECT_EQ(r.poligonoCaida, &prueba::Poligono(g, 0));
    EXPECT_FLOAT_EQ(r.puntoCaida.x, 8.0f);
    EXPECT_TRUE(r.Avanza());
    EXPECT_EQ(r.poligonoActual, &prueba::Poligono(g, 1));
    EXPECT_FALSE(r.Avanza());
    EXPECT_FALSE(r.terminado);

    ASSERT_EQ(r.Empieza(V(5, 5, 20), V(15, 5, 20), arriba), 0);
    EXPECT_FALSE(r.Siguiente()) << "the plain step stops at the border";
    EXPECT_TRUE(r.terminado);
    EXPECT_EQ(r.Empieza(V(0, 0, 0), V(1, 1, 1), nullptr), 1);
    EXPECT_EQ(r.Empieza2d({50, 50}, {1, 1}, arriba), 1) << "the start is not in the polygon";
}

// A malformed mesh whose edge leads back into the same polygon: every walk ends.
TEST(RecorridoSegmento, UnaMallaQueVuelveSobreSiTermina)
{
    auto lista = prueba::CargaEscena(Fila({0, 0}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* p0 = &prueba::Poligono(g, 0);
    prueba::Tramo(*p0, 10, 0, 10, 10).vecino = p0;
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza(V(5, 5, 0), V(50, 5, 0), p0), 0);
    int pasos = 0;
    while (r.Siguiente()) ++pasos;
    EXPECT_TRUE(r.terminado);
    EXPECT_LE(pasos, 2 * 2 + 16);
    EXPECT_EQ(g.RecorreSegmento({5, 5}, {50, 5}, p0), nullptr);
    EXPECT_EQ(g.BuscaTransitableEnDireccion({5, 5}, {1, 0}, p0, nullptr), p0);
    p0->flags &= ~POLIGONO_TRANSITABLE;
    EXPECT_EQ(g.BuscaTransitableEnDireccion({5, 5}, {1, 0}, p0, nullptr), nullptr);
    EXPECT_FALSE(g.IsCaminoLibre(V(5, 5, 0), V(50, 5, 0), p0, 10, 10, nullptr, nullptr, nullptr));
    EXPECT_FALSE(g.IsLineaVisionLibre(V(std::nanf(""), 5, 0), V(5, 5, 0))) << "a line that is not one";
}

// The step limits: a climb of 35 and a descent of 35 against limits around them.
TEST(Caminos, LimitesDeEscalon)
{
    auto lista = prueba::CargaEscena(Fila({0, 35, 0}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    struct Caso {
        float x0, x1, subida, bajada;
        bool libre;
    } casos[] = {
        {5, 15, 35.0f, 0.0f, true},  // exactly the climb limit
        {5, 15, 34.99f, 100.0f, false},  // just over it
        {15, 25, 0.0f, 35.0f, true},  // a descent measured against the descent limit
        {15, 25, 100.0f, 34.99f, false}, {5, 25, 35.0f, 35.0f, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.x0 << " -> " << k.x1 << " up " << k.subida << " down " << k.bajada);
        PoligonoMapa* inicio = g.GetPoligonoEnPunto(k.x0, 5);
        PoligonoMapa* salida = nullptr;
        TramoPoligono* tramo = reinterpret_cast<TramoPoligono*>(1);
        Vector3D punto;
        const bool libre =
            g.IsCaminoLibre(V(k.x0, 5, 0), V(k.x1, 5, 0), inicio, k.subida, k.bajada, &salida, &punto, &tramo);
        EXPECT_EQ(libre, k.libre);
        if (libre) {
            EXPECT_EQ(salida, g.GetPoligonoEnPunto(k.x1, 5));
            EXPECT_EQ(tramo, nullptr);
        } else {
            EXPECT_EQ(salida, inicio) << "the last free polygon";
            ASSERT_NE(tramo, nullptr);
            EXPECT_EQ(tramo->poligono, inicio);
            const float borde = k.x0 < 10 ? 10.0f : 20.0f;
            EXPECT_NEAR(punto.x, borde - 0.2f, 0.01f) << "0.2 short of the edge, towards the centre";
            EXPECT_FLOAT_EQ(punto.z, inicio->GetAlturaEn(punto.x, punto.y));
        }
    }
}

TEST(Caminos, FinSobreUnTramoYCaminoNulo)
{
    auto lista = prueba::CargaEscena(Fila({0, 0}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* salida = nullptr;
    EXPECT_TRUE(g.IsCaminoLibre(V(5, 5, 0), V(10, 5, 0), &prueba::Poligono(g, 0), 0, 0, &salida, nullptr, nullptr));
    EXPECT_EQ(salida, &prueba::Poligono(g, 1)) << "a move ending on the shared edge crosses into the neighbour";
    EXPECT_TRUE(g.IsCaminoLibre(V(5, 5, 0), V(5, 5, 0), &prueba::Poligono(g, 0), 0, 0, &salida, nullptr, nullptr));
    EXPECT_EQ(salida, &prueba::Poligono(g, 0));
    EXPECT_FALSE(g.IsCaminoLibre(V(5, 5, 0), V(5, 5, 0), nullptr, 0, 0, &salida, nullptr, nullptr));
}

TEST(Caminos, ReglasDeCadaVariante)
{
    // Walkable, not walkable, walkable outside the map, walkable.
    auto lista = prueba::CargaEscena(Fila(
        {0, 0, 0, 0}, {POLIGONO_TRANSITABLE, 0, POLIGONO_TRANSITABLE | POLIGONO_FUERA_MAPA, POLIGONO_TRANSITABLE}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa *p0 = &prueba::Poligono(g, 0), *p2 = &prueba::Poligono(g, 2), *p3 = &prueba::Poligono(g, 3);
    PoligonoMapa* salida = nullptr;
    EXPECT_FALSE(g.IsCaminoLibre(V(5, 5, 0), V(35, 5, 0), p0, 10, 10, &salida, nullptr, nullptr));
    EXPECT_EQ(salida, p0);
    EXPECT_TRUE(g.IsCaminoLibre(V(25, 5, 0), V(35, 5, 0), p2, 10, 10, &salida, nullptr, nullptr));
    EXPECT_FALSE(g.IsCaminoLibreFiltro(V(35, 5, 0), V(25, 5, 0), p3, 10, 10, &salida, nullptr)) << "outside the map";
    EXPECT_TRUE(g.IsCaminoLibreSinAltura(V(5, 5, 0), V(35, 5, 0), p0, 0, POLIGONO_OCLUSOR, &salida, nullptr));
    EXPECT_FALSE(g.IsCaminoLibreSinAltura(V(5, 5, 0), V(35, 5, 0), p0, POLIGONO_TRANSITABLE, 0, &salida, nullptr));
    EXPECT_FALSE(g.IsCaminoLibreSinAltura(V(5, 5, 0), V(35, 5, 0), p0, 0, POLIGONO_FUERA_MAPA, &salida, nullptr));
    EXPECT_EQ(salida, &prueba::Poligono(g, 1));

    PoligonoMapa* encontrado = reinterpret_cast<PoligonoMapa*>(1);
    TramoPoligono* e = g.BuscaTramoNoTransitable({5, 5}, {35, 5}, p0, 10, 10, &encontrado);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->poligono, p0) << "the first edge into a floor nobody walks on";
    EXPECT_EQ(encontrado, p3) << "the walk went on to the end";
    TramoPoligono* hacia = nullptr;
    float t = 0.0f;
    EXPECT_TRUE(g.BuscaTramoTransitable({15, 5}, {35, 5}, &prueba::Poligono(g, 1), &hacia, &t));
    EXPECT_FLOAT_EQ(t, 0.25f);

    bool alcanzado = false;
    TramoPoligono* objetivo = &prueba::Tramo(*p2, 30, 0, 30, 10);
    Vector3D punto;
    EXPECT_TRUE(g.AlcanzaTramo(V(25, 5, 0), V(38, 5, 0), p2, 10, 10, objetivo, &alcanzado, &salida, &punto));
    EXPECT_TRUE(alcanzado);
    EXPECT_EQ(salida, p3);
    EXPECT_FLOAT_EQ(punto.x, 38.0f);
}

// A bicho with a cylinder of radius 1 stands as a solid on a polygon, placed on the line y = 5 so
// that a move along that line enters its volume at a chosen x.
class MueveHastaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lista = prueba::CargaEscena(Fila({0, 0, 2}));
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
        ASSERT_EQ(volumen.SetCilindro(10, 1), 0);
        caja.SetVolumenColision(&volumen);
    }
    void TearDown() override { caja.SueltaVolumenColision(); }

    void PonSolido(PoligonoMapa& p, float xEntrada)
    {
        caja.PonPosicion({xEntrada + 1.0f, 5.0f, 0.0f});
        caja.SetPoligono(&p);
        caja.SetEscenario(GetEscenarioDePoligono(&p));
        p.flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
        const int32_t k = p.ocupantes.Anade(1);
        p.ocupantes[k] = std::make_unique<ReferenciaSolido>();
        p.ocupantes[k]->SetBicho(&caja);
    }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    VolumenColision volumen;
    Bicho caja;
};

TEST_F(MueveHastaTest, RechazosYParadas)
{
    PoligonoMapa *p0 = &prueba::Poligono(*g, 0), *p1 = &prueba::Poligono(*g, 1);
    PoligonoMapa* salida = nullptr;
    Vector3D punto{-1, -1, -1};
    TramoPoligono* tramo = nullptr;
    // An end 4 above the floor it reaches: refused whole, the mover stays.
    EXPECT_FALSE(g->MueveHasta(V(5, 5, 0), V(15, 5, 4), p0, 10, 10, nullptr, nullptr, &salida, &punto, &tramo, nullptr,
                               nullptr));
    EXPECT_EQ(salida, p0);
    EXPECT_EQ(punto, V(5, 5, 0));
    // 3 off the floor is fine; the point is left as it was.
    punto = {-1, -1, -1};
    EXPECT_TRUE(g->MueveHasta(V(5, 5, 0), V(15, 5, 3), p0, 10, 10, nullptr, nullptr, &salida, &punto, &tramo, nullptr,
                              nullptr));
    EXPECT_EQ(salida, p1);
    EXPECT_EQ(punto, V(-1, -1, -1));
    // A predicate refusing the last box, and the step into it (2) over a climb limit of 1.
    const auto soloDos = [](const PoligonoMapa* p, const void*) { return p->indice < 2; };
    EXPECT_FALSE(g->MueveHasta(V(5, 5, 0), V(25, 5, 2), p0, 10, 10, soloDos, nullptr, &salida, &punto, &tramo, nullptr,
                               nullptr));
    EXPECT_EQ(salida, p1);
    EXPECT_NEAR(punto.x, 19.8f, 0.01f);
    EXPECT_FALSE(
        g->MueveHasta(V(5, 5, 0), V(25, 5, 2), p0, 1, 10, nullptr, nullptr, &salida, &punto, &tramo, nullptr, nullptr));
    EXPECT_EQ(tramo, &prueba::Tramo(*p1, 20, 0, 20, 10));
}

TEST_F(MueveHastaTest, SolidosEnElCamino)
{
    PoligonoMapa *p0 = &prueba::Poligono(*g, 0), *p1 = &prueba::Poligono(*g, 1);
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    ReferenciaSolido solido;
    // A solid on the second box, 0.75 along a move of 20 (15 units out): back 0.2 from it.
    PonSolido(*p1, 20.0f);
    EXPECT_FALSE(g->MueveHasta(V(5, 5, 0), V(25, 5, 2), p0, 10, 10, nullptr, nullptr, &salida, &punto, nullptr, nullptr,
                               &solido));
    EXPECT_EQ(salida, p1);
    EXPECT_NEAR(punto.x, 19.8f, 1e-3f);
    EXPECT_EQ(solido.GetBicho(), &caja);
    // Ignoring it, the move goes through.
    ReferenciaSolido ignorado;
    ignorado.SetBicho(&caja);
    EXPECT_TRUE(g->MueveHasta(V(5, 5, 0), V(25, 5, 2), p0, 10, 10, nullptr, nullptr, &salida, &punto, nullptr,
                              &ignorado, nullptr));
    // A solid 0.5 units from the start (the move's length times c below 1): the mover stays.
    p1->ocupantes.Libera();
    p1->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    PonSolido(*p0, 5.5f);
    EXPECT_FALSE(g->MueveHasta(V(5, 5, 0), V(15, 5, 0), p0, 10, 10, nullptr, nullptr, &salida, &punto, nullptr, nullptr,
                               nullptr));
    EXPECT_EQ(punto, V(5, 5, 0));
    EXPECT_EQ(salida, p0);
    // A hit beyond the polygon's exit does not count there.
    caja.PonPosicion({15.0f, caja.GetPosicion().y, caja.GetPosicion().z});
    EXPECT_TRUE(g->MueveHasta(V(5, 5, 0), V(15, 5, 0), p0, 10, 10, nullptr, nullptr, &salida, &punto, nullptr, nullptr,
                              nullptr));
}

TEST_F(MueveHastaTest, ClaseDeMovilidad)
{
    PoligonoMapa* p0 = &prueba::Poligono(*g, 0);
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    const ServiciosMovilidad antes = g_ServiciosMovilidad;
    g_ServiciosMovilidad = {};
    EXPECT_FALSE(g->MueveHastaConVolumen(V(5, 5, 0), V(25, 5, 2), p0, 1, &salida, &punto, 0, nullptr))
        << "no mobility classes: refused at the start";
    EXPECT_EQ(punto, V(5, 5, 0));
    g_ServiciosMovilidad.limitesClase = [](int32_t clase, float& subida, float& bajada) {
        subida = bajada = float(clase);
        return clase < 10;
    };
    // A mover that brings a requirement set of its own is refused here.
    g_ServiciosMovilidad.aptoMovilidad = [](int32_t, const PoligonoMapa*, const FlagsMovimiento* filtro) {
        return filtro == nullptr;
    };
    const FlagsMovimiento propios;
    EXPECT_TRUE(g->MueveHastaConVolumen(V(5, 5, 0), V(25, 5, 2), p0, 2, &salida, &punto, 0, nullptr));
    EXPECT_FALSE(g->MueveHastaConVolumen(V(5, 5, 0), V(25, 5, 2), p0, 1, &salida, &punto, 0, nullptr)) << "climb";
    EXPECT_FALSE(g->MueveHastaConVolumen(V(5, 5, 0), V(25, 5, 2), p0, 2, &salida, &punto, &propios, nullptr))
        << "refused";
    EXPECT_TRUE(g->IsCaminoMovilidad(V(5, 5, 0), V(25, 5, 2), p0, 2, &salida, &punto));
    EXPECT_FALSE(g->MueveHastaConVolumenZonas(V(5, 5, 0), V(25, 5, 2), p0, 2, 5, &salida, &punto, 0, nullptr))
        << "the zone is on no polygon";
    EXPECT_FALSE(g->MueveHastaConVolumenMapa(V(5, 5, 0), V(25, 5, 2), p0, 0, 2, &salida, &punto, 0, nullptr))
        << "no map-zone test";
    g_ServiciosMovilidad = antes;
}

// The height rule: a floor at 0 and one at 100.
TEST(Caminos, ReglaDeAltura)
{
    auto lista = prueba::CargaEscena(Fila({0, 100}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* p0 = &prueba::Poligono(g, 0);
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    TramoPoligono* tramo = nullptr;
    EXPECT_FALSE(g.IsCaminoLibreAltura(V(5, 5, 50), V(15, 5, 50), p0, &salida, &punto, &tramo)) << "runs into the step";
    EXPECT_EQ(salida, p0);
    EXPECT_NEAR(punto.x, 9.8f, 1e-3f);
    EXPECT_TRUE(g.IsCaminoLibreAltura(V(5, 5, 150), V(15, 5, 150), p0, &salida, &punto, &tramo));
    EXPECT_FALSE(g.IsCaminoLibreAltura(V(5, 5, 150), V(15, 5, 90), p0, &salida, &punto, &tramo))
        << "ends under the floor it reaches";
    EXPECT_NEAR(punto.z, 100.0f, 1e-3f) << "where it meets that floor";
    EXPECT_TRUE(g.IsPasoBajoAltura(V(5, 5, 0), V(15, 5, 0), p0, 200.0f));
    EXPECT_FALSE(g.IsLinea3dLibre(V(5, 5, 0), V(15, 5, 0), p0, 35.0f));

    bool bloqueado = true;
    EXPECT_FALSE(g.BuscaPoligonoApoyo(V(5, 5, 60), V(15, 5, 20), p0, &salida, &punto, &bloqueado));
    EXPECT_EQ(salida, p0) << "lands before the step it cannot clear";
    EXPECT_FLOAT_EQ(punto.z, 100.0f);
    EXPECT_TRUE(g.BuscaPoligonoApoyo(V(5, 5, 160), V(15, 5, 150), p0, &salida, &punto, &bloqueado));
    EXPECT_EQ(salida, &prueba::Poligono(g, 1));
    EXPECT_FALSE(bloqueado);
}

}  // namespace
