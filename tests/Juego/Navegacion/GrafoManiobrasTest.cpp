// The manoeuvre graphs and their bank: the bank's life (reserve, look-ups, step), a scenario's
// graph read from its "RAILES_NUEVOS" entry (nodes, edges, links, lengths), entries that end
// the reading, the visit stamp, and the cubic curves the edges' lengths come from.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "data/FicheroDatos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Datos {
    FicheroDatosTexto fichero;
    explicit Datos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

const char* const kDosGrafos =
    "( [ .ESCENARIO Patio"
    "    .NODOS ( [ .ID 1 .POS ( 0 0 0 ) ] [ .ID 2 .POS ( 100 0 0 ) ] [ .ID 3 .POS ( 100 100 0 ) ] )"
    "    .ARISTAS ( [ .TIPO normal .ID 7 .NODO0 1 .NODO1 2 .R1 ( 100 0 ) .R4 ( 100 0 ) ]"
    "               [ .TIPO NORMAL .ID 8 .MANIOBRAS 1 .NODO0 2 .NODO1 3 .R1 ( 0 100 ) .R4 ( 0 100 ) ]"
    "               [ .TIPO OTRA .ID 9 .NODO0 1 .NODO1 3 ] ) ]"
    "  [ .NODOS ( [ .ID 4 ] ) .ARISTAS ( [ .TIPO NORMAL .ID 5 .NODO0 4 .NODO1 4 ] ) ] )";

TEST(BancoGrafosManiobra, LifeAndLookUps)
{
    BancoGrafosManiobra banco;
    EXPECT_FALSE(banco.IsActivo());
    EXPECT_EQ(banco.GetGrafo(0), nullptr);
    EXPECT_EQ(banco.Inicializa(), 0);
    EXPECT_TRUE(banco.IsActivo());
    EXPECT_EQ(banco.GetNumGrafos(), 0);
    EXPECT_EQ(banco.Reserva(0), 0);
    EXPECT_EQ(banco.GetNumGrafos(), 0);
    EXPECT_EQ(banco.Reserva(-1), 1);
    EXPECT_EQ(banco.GetNumGrafos(), 0);
    ASSERT_EQ(banco.Reserva(3), 0);
    ASSERT_EQ(banco.GetNumGrafos(), 3);
    banco.GetGrafoPorIndice(0)->SetEscenario(4);
    banco.GetGrafoPorIndice(1)->SetEscenario(2);
    banco.GetGrafoPorIndice(2)->SetEscenario(4);
    EXPECT_EQ(banco.GetGrafo(4), banco.GetGrafoPorIndice(0));  // the first match
    EXPECT_EQ(banco.GetGrafo(2), banco.GetGrafoPorIndice(1));
    EXPECT_EQ(banco.GetGrafo(7), nullptr);
    EXPECT_EQ(banco.GetGrafo(-1), nullptr);
    EXPECT_EQ(banco.GetIndice(banco.GetGrafoPorIndice(2)), 2);
    GrafoManiobras ajeno;
    EXPECT_EQ(banco.GetIndice(&ajeno), -1);
    EXPECT_EQ(banco.GetIndice(nullptr), -1);
    EXPECT_EQ(banco.GetGrafoPorIndice(3), nullptr);
    banco.ActualizaGrafos();
    banco.Vacia();
    EXPECT_EQ(banco.GetNumGrafos(), 0);
    EXPECT_TRUE(banco.IsActivo());
    banco.Libera();
    EXPECT_FALSE(banco.IsActivo());
}

TEST(GrafoManiobras, AScenarioGraphIsReadLinkedAndMeasured)
{
    Datos d(kDosGrafos);
    BancoGrafosManiobra banco;
    banco.Inicializa();
    ASSERT_EQ(LeeGrafosManiobra(d.Raiz(), banco), 0);
    ASSERT_EQ(banco.GetNumGrafos(), 2);
    GrafoManiobras& g = *banco.GetGrafoPorIndice(0);
    EXPECT_TRUE(g.IsCargado());
    EXPECT_EQ(g.GetEscenario(), -1);  // no world names "Patio"
    ASSERT_EQ(g.GetNumNodos(), 3);
    ASSERT_EQ(g.GetNumAristas(), 3);
    EXPECT_EQ(g.GetMarca(), 1);

    NodoManiobras* n2 = g.BuscaNodo(2);
    ASSERT_NE(n2, nullptr);
    EXPECT_FLOAT_EQ(n2->posicion[0], 100.0f);
    EXPECT_EQ(n2->grafo, &g);
    EXPECT_EQ(n2->aristas.size(), 2u);
    // The kind is compared without regard to case; any other kind is never linked.
    AristaManiobras* a7 = g.BuscaArista(7);
    AristaManiobras* a8 = g.BuscaArista(8);
    AristaManiobras* a9 = g.BuscaArista(9);
    ASSERT_NE(a7, nullptr);
    EXPECT_EQ(a7->tipo, 0);
    EXPECT_EQ(a7->nodo0, g.BuscaNodo(1));
    EXPECT_EQ(a7->nodo1, n2);
    EXPECT_EQ(a7->grupo, -1);
    EXPECT_EQ(a7->usable, 1);
    EXPECT_EQ(a8->maniobras, 1);
    EXPECT_FLOAT_EQ(a8->r1[1], 100.0f);
    EXPECT_NE(a9->tipo, 0);
    EXPECT_EQ(a9->nodo0, nullptr);
    EXPECT_EQ(g.BuscaNodo(1)->aristas.size(), 1u);
    // A straight edge is as long as its chord; one without nodes has no length.
    EXPECT_NEAR(a7->longitud, 100.0f, 0.01f);
    EXPECT_NEAR(a8->longitud, 100.0f, 0.01f);
    EXPECT_EQ(a9->longitud, CurvaCubica::kSinLongitud);
    EXPECT_EQ(g.GetIndiceNodo(3), 2);
    EXPECT_EQ(g.GetIndiceArista(5), -1);
    EXPECT_EQ(g.BuscaArista(5), nullptr);

    // The second graph: a self-edge links its node once from each end.
    GrafoManiobras& h = *banco.GetGrafoPorIndice(1);
    ASSERT_EQ(h.GetNumNodos(), 1);
    EXPECT_EQ(h.BuscaNodo(4)->aristas.size(), 1u);
    EXPECT_EQ(h.BuscaArista(5)->nodo0, h.BuscaNodo(4));
    EXPECT_EQ(h.BuscaArista(5)->nodo1, h.BuscaNodo(4));
}

TEST(GrafoManiobras, AnEntryWithoutNodesOrEdgesStaysEmptyAndTheNextAreRead)
{
    const char* casos[] = {
        "( [ .NODOS ( [ .ID 1 ] ) .ARISTAS ( [ .ID 1 .NODO0 1 .NODO1 1 ] ) ] [ .NODOS ( [ .ID 2 ] ) ]"
        "  [ .NODOS ( [ .ID 3 ] ) .ARISTAS ( [ .ID 3 ] ) ] )",
        "( [ .NODOS ( [ .ID 1 ] ) .ARISTAS ( [ .ID 1 .NODO0 1 .NODO1 1 ] ) ] [ .ARISTAS ( [ .ID 2 ] ) ]"
        "  [ .NODOS ( [ .ID 3 ] ) .ARISTAS ( [ .ID 3 ] ) ] )",
    };
    for (const char* texto : casos) {
        SCOPED_TRACE(texto);
        Datos d(texto);
        BancoGrafosManiobra banco;
        banco.Inicializa();
        ASSERT_EQ(LeeGrafosManiobra(d.Raiz(), banco), 0);
        ASSERT_EQ(banco.GetNumGrafos(), 3);
        EXPECT_EQ(banco.GetGrafoPorIndice(0)->GetNumNodos(), 1);
        EXPECT_EQ(banco.GetGrafoPorIndice(1)->GetNumNodos(), 0);
        EXPECT_EQ(banco.GetGrafoPorIndice(1)->GetNumAristas(), 0);
        EXPECT_EQ(banco.GetGrafoPorIndice(1)->GetEscenario(), -1);
        EXPECT_EQ(banco.GetGrafoPorIndice(2)->GetNumNodos(), 1);  // read all the same
        EXPECT_EQ(banco.GetGrafoPorIndice(2)->GetNumAristas(), 1);
        EXPECT_TRUE(banco.GetGrafoPorIndice(2)->IsCargado());
    }
    BancoGrafosManiobra banco;
    EXPECT_EQ(LeeGrafosManiobra(nullptr, banco), 0);
    EXPECT_EQ(banco.GetNumGrafos(), 0);
}

TEST(GrafoManiobras, ArraysStampAndKeys)
{
    GrafoManiobras g;
    EXPECT_FALSE(g.IsCargado());
    g.Reinicia();
    EXPECT_TRUE(g.IsCargado());
    EXPECT_EQ(g.ReservaNodos(0), 1);
    EXPECT_EQ(g.ReservaAristas(-2), 1);
    ASSERT_EQ(g.ReservaAristas(2), 0);
    EXPECT_EQ(g.GetArista(1)->grupo, -1);
    g.GetArista(0)->marcaAdelante = 5;
    for (int32_t i = 2; i < 10; ++i) EXPECT_EQ(g.AvanzaMarca(), i);
    g.AnadeClave(17);
    g.AnadeClave(3);
    EXPECT_EQ(g.GetClaves(), (std::vector<int32_t>{17, 3}));
    g.Libera();
    EXPECT_TRUE(g.GetClaves().empty());
    EXPECT_EQ(g.GetNumAristas(), 0);
}

TEST(CurvaCubica, CoefficientsPointsAndLength)
{
    CurvaCubica c;
    EXPECT_EQ(c.Inicializa(1.0f), 0);
    EXPECT_TRUE(c.IsValida());
    EXPECT_EQ(c.Longitud(0.5f), CurvaCubica::kSinLongitud);
    const float p0[2] = {0, 0}, p1[2] = {30, 40}, t0[2] = {30, 40}, t1[2] = {30, 40};
    c.Ajusta(p0, p1, t0, t1);
    EXPECT_EQ(c.GetNumPasos(), 50u);
    float p[2], d[2];
    c.Evalua(0.5f, p, d);
    EXPECT_FLOAT_EQ(p[0], 15.0f);
    EXPECT_FLOAT_EQ(p[1], 20.0f);
    EXPECT_FLOAT_EQ(d[0], 30.0f);
    c.Evalua(1.0f, p, nullptr);
    EXPECT_FLOAT_EQ(p[1], 40.0f);
    EXPECT_NEAR(c.Longitud(0.25f), 50.0f, 1e-3f);
    EXPECT_NEAR(c.Longitud(0.3f), 50.0f, 1e-3f);  // closes at t = 1
    c.Invalida();
    EXPECT_FALSE(c.IsValida());
}

// A straight curve whose tangents are its chord runs at constant speed: x(t) = 100 t.
CurvaCubica Recta(float x0, float x1)
{
    CurvaCubica c;
    c.Inicializa(1.0f);
    const float a[2] = {x0, 0}, b[2] = {x1, 0}, t[2] = {x1 - x0, 0};
    c.Ajusta(a, b, t, t);
    return c;
}

TEST(CurvaCubica, StepsNextCurveAndNearestPoint)
{
    CurvaCubica c = Recta(0, 100), siguiente = Recta(100, 200);
    EXPECT_EQ(c.GetNumPasos(), 100u);
    EXPECT_EQ(c.PasoDeParametro(0.5f), 50u);
    EXPECT_EQ(c.PasoDeParametro(0.504f), 50u);
    EXPECT_EQ(c.PasoDeParametro(2.0f), 100u);
    float p[2];
    c.EvaluaPaso(25, p, nullptr);
    EXPECT_FLOAT_EQ(p[0], 25.0f);

    struct Caso {
        float t;
        bool conSiguiente;
        float x;
        bool movido, recortado;
    };
    const Caso casos[] = {{0.5f, true, 50, false, false},
                          {1.2f, true, 120, true, false},
                          {1.2f, false, 100, false, true},
                          {-0.3f, false, 0, false, true},
                          {-0.3f, true, 130, true, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.t);
        bool movido = false, recortado = false;
        c.EvaluaConSiguiente(k.t, k.conSiguiente ? &siguiente : nullptr, p, nullptr, movido, recortado);
        EXPECT_NEAR(p[0], k.x, 1e-3f);
        EXPECT_EQ(movido, k.movido);
        EXPECT_EQ(recortado, k.recortado);
    }

    const float punto[2] = {50, 10};
    float cercano[2] = {}, t = -1;
    EXPECT_NEAR(c.DistanciaAPunto(punto, 0.01f, cercano, &t), 10.0f, 1e-3f);
    EXPECT_NEAR(t, 0.5f, 1e-4f);
    EXPECT_NEAR(cercano[0], 50.0f, 1e-2f);
    EXPECT_NEAR(c.DistanciaCuadradaAPunto(punto, 0.01f), 100.0f, 0.1f);
    EXPECT_NEAR(c.ParametroEnDistanciaDesdeInicio(25, 0.01f), 0.25f, 1e-4f);
    EXPECT_EQ(c.ParametroEnDistanciaDesdeInicio(0, 0.01f), 0.0f);
    EXPECT_EQ(c.ParametroEnDistanciaDesdeInicio(500, 0.01f), 1.0f);
}

TEST(CurvaCubica, PointAtADistanceAhead)
{
    CurvaCubica c = Recta(0, 100), siguiente = Recta(100, 200);
    EXPECT_NEAR(c.ParametroADistanciaSinSiguiente(0.0f, 30), 0.3f, 1e-3f);
    EXPECT_NEAR(c.ParametroADistanciaSinSiguiente(0.2f, 5), 0.25f, 1e-3f);
    bool movido = false, recortado = false;
    EXPECT_NEAR(c.ParametroADistancia(0.9f, 30, &siguiente, movido, recortado), 1.2f, 1e-3f);
    EXPECT_TRUE(movido);
    c.ParametroADistancia(0.9f, 30, nullptr, movido, recortado);
    EXPECT_TRUE(recortado);
    // Outside the curve, or a negative radius: t itself.
    EXPECT_EQ(c.ParametroADistanciaSinSiguiente(1.5f, 10), 1.5f);
    EXPECT_EQ(c.ParametroADistanciaSinSiguiente(0.5f, -1), 0.5f);
    CurvaCubica copia;
    EXPECT_TRUE(copia.Copia(c));
    EXPECT_EQ(copia.GetNumPasos(), 100u);
    CurvaCubica invalida;
    EXPECT_FALSE(copia.Copia(invalida));
    EXPECT_EQ(copia.GetNumPasos(), 100u);
}

TEST(GrafoManiobras, NearestEdgeByFilterAndHeading)
{
    Datos d(kDosGrafos);
    BancoGrafosManiobra banco;
    banco.Inicializa();
    ASSERT_EQ(LeeGrafosManiobra(d.Raiz(), banco), 0);
    GrafoManiobras& g = *banco.GetGrafoPorIndice(0);
    struct Caso {
        float x, y;
        uint32_t rumbo;
        int32_t filtro, clave;
        int32_t arista;
        bool mismoSentido;
    };
    const Caso casos[] = {
        {50, 5, 0u, GrafoManiobras::FILTRO_TODAS, 0, 7, true},
        {50, 5, 0x80000000u, GrafoManiobras::FILTRO_TODAS, 0, 7, false},
        {50, 5, 0x30000000u, GrafoManiobras::FILTRO_TODAS, 0, 7, true},
        {105, 50, 0x50000000u, GrafoManiobras::FILTRO_TODAS, 0, 8, true},
        {105, 50, 0x50000000u, GrafoManiobras::FILTRO_SIN_MANIOBRAS, 0, 7, false},
        {105, 50, 0x50000000u, GrafoManiobras::FILTRO_MANIOBRAS_DEL_GRUPO, -1, 8, true},
        {105, 50, 0x50000000u, GrafoManiobras::FILTRO_MANIOBRAS_DEL_GRUPO, 3, 7, false},
        // Exactly a quarter turn away still counts as the same way.
        {105, 50, 0x40000000u, GrafoManiobras::FILTRO_SIN_MANIOBRAS, 0, 7, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " filtro " << c.filtro);
        const float punto[2] = {c.x, c.y};
        AristaManiobras* a = nullptr;
        float t = -1;
        bool sentido = false;
        ASSERT_EQ(g.BuscaAristaCercana(punto, c.rumbo, c.filtro, c.clave, a, t, sentido), 0);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->id, c.arista);
        EXPECT_GE(t, 0.0f);
        EXPECT_LE(t, 1.0f);
        EXPECT_EQ(sentido, c.mismoSentido);
    }
    // A bicho finds the nearest edge of its scenario's graph.
    g.SetEscenario(3);
    Bicho bicho;
    bicho.SetEscenario(3);
    bicho.PonPosicion({105, 50, 0});
    bicho.SetAngulo(0x40000000u);
    AristaManiobras* deBicho = nullptr;
    float tBicho = 0;
    bool sentidoBicho = false;
    ASSERT_EQ(BuscaAristaCercanaBicho(banco, bicho, deBicho, tBicho, sentidoBicho), 0);
    EXPECT_EQ(deBicho, g.BuscaArista(8));
    EXPECT_TRUE(sentidoBicho);
    bicho.SetEscenario(4);
    EXPECT_EQ(BuscaAristaCercanaBicho(banco, bicho, deBicho, tBicho, sentidoBicho), 1);
    EXPECT_EQ(deBicho, nullptr);

    GrafoManiobras vacio;
    const float punto[2] = {0, 0};
    AristaManiobras* a = nullptr;
    float t = 0;
    bool sentido = false;
    EXPECT_EQ(vacio.BuscaAristaCercana(punto, 0, 0, 0, a, t, sentido), 1);
    EXPECT_EQ(a, nullptr);
    EXPECT_TRUE(GrafoManiobras::IsNodoSoloManiobras(*g.BuscaNodo(3)));
    EXPECT_FALSE(GrafoManiobras::IsNodoSoloManiobras(*g.BuscaNodo(2)));
    // The direction's factor is a little short of 2^31 / pi: a quarter turn comes out 30 short.
    EXPECT_EQ(GrafoManiobras::AnguloDeDireccion(0, 1), 1073741794);
    EXPECT_EQ(GrafoManiobras::AnguloDeDireccion(1, 0), 0);
}

TEST(GrafoManiobras, AheadAlongAnEdgeAndTheNext)
{
    Datos d(kDosGrafos);
    BancoGrafosManiobra banco;
    banco.Inicializa();
    ASSERT_EQ(LeeGrafosManiobra(d.Raiz(), banco), 0);
    GrafoManiobras& g = *banco.GetGrafoPorIndice(0);
    const AristaManiobras* a7 = g.BuscaArista(7);
    const AristaManiobras* a8 = g.BuscaArista(8);
    struct Caso {
        const char* nombre;
        const AristaManiobras* siguiente;
        bool siguienteAdelante, adelante;
        float desde, radio;
        float parametro;
        bool enSiguiente;
    };
    // Edge 7 runs from (0, 0) to (100, 0), edge 8 from (100, 0) to (100, 100).
    const Caso casos[] = {
        {"within the edge", a8, true, true, 0.2f, 30, 0.5f, false},
        {"backwards", a8, true, false, 0.5f, 20, 0.3f, false},
        {"onto the next edge", a8, true, true, 0.9f, 30, 0.2828f, true},
        {"clamped without a next edge", nullptr, true, true, 0.9f, 30, 1.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        float t = c.desde, desplazamiento = 0;
        bool enSiguiente = false;
        AvanzaPorAristas(a7, c.siguiente, c.siguienteAdelante, c.adelante, c.radio, 10, t, enSiguiente, desplazamiento);
        EXPECT_NEAR(t, c.parametro, 2e-3f);
        EXPECT_EQ(enSiguiente, c.enSiguiente);
        EXPECT_GT(GetIntentosAvance(), 0);
    }
    // A next edge that runs backwards is entered at its second node and measured from there.
    Datos atras("( [ .NODOS ( [ .ID 1 .POS ( 0 0 0 ) ] [ .ID 2 .POS ( 100 0 0 ) ] [ .ID 3 .POS ( 100 100 0 ) ] )"
                "    .ARISTAS ( [ .TIPO NORMAL .ID 1 .NODO0 1 .NODO1 2 .R1 ( 100 0 ) .R4 ( 100 0 ) ]"
                "               [ .TIPO NORMAL .ID 2 .NODO0 3 .NODO1 2 .R1 ( 0 -100 ) .R4 ( 0 -100 ) ] ) ] )");
    BancoGrafosManiobra otro;
    otro.Inicializa();
    ASSERT_EQ(LeeGrafosManiobra(atras.Raiz(), otro), 0);
    GrafoManiobras& h = *otro.GetGrafoPorIndice(0);
    {
        float t = 0.9f, desplazamiento = 0;
        bool enSiguiente = false;
        AvanzaPorAristas(h.BuscaArista(1), h.BuscaArista(2), false, true, 30, 10, t, enSiguiente, desplazamiento);
        EXPECT_NEAR(t, 1.0f - 0.2828f, 2e-3f);
        EXPECT_TRUE(enSiguiente);
    }

    // Nothing without an edge, a parameter in 0..1, a radius and a step limit.
    float t = 0.5f, desplazamiento = 7;
    bool enSiguiente = false;
    AvanzaPorAristas(a7, a8, true, true, 0, 10, t, enSiguiente, desplazamiento);
    EXPECT_EQ(GetIntentosAvance(), 0);
    AvanzaPorAristas(a7, a8, true, true, 10, 0, t, enSiguiente, desplazamiento);
    AvanzaPorAristas(nullptr, a8, true, true, 10, 10, t, enSiguiente, desplazamiento);
    t = 1.5f;
    AvanzaPorAristas(a7, a8, true, true, 10, 10, t, enSiguiente, desplazamiento);
    EXPECT_EQ(t, 1.5f);
    EXPECT_EQ(desplazamiento, 7.0f);
    EXPECT_EQ(GetIntentosAvance(), 0);
}

TEST(GrafoManiobras, AnEdgePointOnTheFloor)
{
    // Four floors 10 wide in a row, at heights 0, 2, 4 and 6.
    demo::MallaSector malla;
    for (int32_t i = 0; i < 4; ++i) prueba::Caja(malla, float(i) * 10, 0, float(i) * 10 + 10, 10, float(i) * 2);
    auto lista = prueba::CargaEscena(malla.Termina("FILA", {"Z"}));
    ASSERT_TRUE(lista);
    const GeometriaEscenario& geometria = *lista->GetGeometria(0);
    Datos d("( [ .NODOS ( [ .ID 1 .POS ( 5 5 0 ) ] [ .ID 2 .POS ( 35 5 0 ) ] [ .ID 3 .POS ( 500 5 0 ) ] )"
            "    .ARISTAS ( [ .TIPO NORMAL .ID 1 .NODO0 1 .NODO1 2 .R1 ( 30 0 ) .R4 ( 30 0 ) ]"
            "               [ .TIPO NORMAL .ID 2 .NODO0 3 .NODO1 1 ] ) ] )");
    BancoGrafosManiobra banco;
    banco.Inicializa();
    ASSERT_EQ(LeeGrafosManiobra(d.Raiz(), banco), 0);
    GrafoManiobras& g = *banco.GetGrafoPorIndice(0);
    float punto[3] = {};
    PoligonoMapa* poligono = nullptr;
    uint32_t rumbo = 1;
    ASSERT_EQ(EvaluaCurvaArista(geometria, *g.BuscaArista(1), 0.6f, true, punto, poligono, rumbo), 0);
    EXPECT_NEAR(punto[0], 23.0f, 1e-4f);
    EXPECT_FLOAT_EQ(punto[2], 4.0f);
    EXPECT_EQ(poligono, &prueba::Poligono(*lista->GetGeometria(0), 2));
    EXPECT_EQ(rumbo, 0u);
    ASSERT_EQ(EvaluaCurvaArista(geometria, *g.BuscaArista(1), 0.6f, false, punto, poligono, rumbo), 0);
    EXPECT_EQ(rumbo, 0x80000000u);
    // The first node stands off the floor.
    EXPECT_EQ(EvaluaCurvaArista(geometria, *g.BuscaArista(2), 0.5f, true, punto, poligono, rumbo), 1);
    EXPECT_EQ(poligono, nullptr);
    AristaManiobras sinNodos;
    EXPECT_EQ(EvaluaCurvaArista(geometria, sinNodos, 0.5f, true, punto, poligono, rumbo), 1);
}

}  // namespace
