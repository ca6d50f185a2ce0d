// Plain and climbable walls bound to wall sections, and the lines of run-time cables.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/FormaPared.h"
#include "Juego/Mapa/CableDinamico.h"
#include "Juego/Mapa/Linea.h"
#include "Juego/Mapa/Muro.h"
#include "Juego/Registros/Registros.h"

namespace {

using namespace prueba_mapa;

GETransformacion Vista(int32_t rotacion, int32_t inclinacion)
{
    GETransformacion v;
    const float origen[3] = {0, 0, 0};
    v.Inicializa(rotacion, inclinacion, origen);
    return v;
}

// An edge from (0, 0) to (100, 0) between a polygon at height 0 and one across it.
struct Escalon {
    Punto2D p0{0, 0}, p1{100, 0};
    PoligonoMapa propio, vecino;
    TramoPoligono tramo;
    explicit Escalon(bool cruzadas)
    {
        propio.flags = vecino.flags = POLIGONO_PLANO;
        vecino.c = 50;
        if (cruzadas) {  // the own polygon slopes through the other's level
            propio.flags = 0;
            propio.a = 1.0f;
            propio.c = -50.0f;
            vecino.c = 0;
        }
        tramo.origen = &p0;
        tramo.destino = &p1;
        tramo.poligono = &propio;
        tramo.vecino = &vecino;
    }
};

TEST(Muro, ConfiguredThroughAWallSection)
{
    InicializaRegistrosClases();
    Escalon bueno(false), malo(true);
    const struct {
        const char* clase;
        int32_t flags;
        int32_t tipo;
    } kCasos[] = {{"Muro", 0, TIPO_AREA}, {"MuroEncaramable", AREA_ENCARAMABLE, TIPO_AREA_MURO_ENCARAMABLE}};
    for (const auto& c : kCasos) {
        std::unique_ptr<Area> area(RegistroTiposPared::CreaPorNombre(c.clase));
        ASSERT_NE(area, nullptr) << c.clase;
        auto* muro = dynamic_cast<Muro*>(area.get());
        ASSERT_NE(muro, nullptr);
        const bool encaramable = dynamic_cast<MuroEncaramable*>(muro) != nullptr;
        auto configura = [&](TramoPoligono* t) {
            return encaramable ? static_cast<MuroEncaramable*>(muro)->Configura(3, t) : muro->Configura(3, t);
        };
        ASSERT_EQ(configura(&bueno.tramo), 0) << c.clase;
        EXPECT_TRUE(area->configurada);
        EXPECT_EQ(area->escenario, 3);
        EXPECT_EQ(area->flags, c.flags) << c.clase;
        EXPECT_EQ(area->numTipo, c.tipo) << c.clase;
        ASSERT_NE(dynamic_cast<FormaPared*>(area->forma), nullptr);

        // Saved and loaded by class name, the zone comes back as a wall-section zone.
        std::unique_ptr<Area> cargada(RegistroTiposPared::CreaPorNombre(c.clase));
        bool todo = false;
        ASSERT_EQ(Carga(*cargada, Graba(*area), &todo), 0);
        EXPECT_TRUE(todo);
        EXPECT_NE(dynamic_cast<FormaPared*>(cargada->forma), nullptr);
        EXPECT_EQ(cargada->flags, c.flags);

        // Crossing surfaces: the zone is refused and the wall left unconfigured.
        EXPECT_EQ(configura(&malo.tramo), 1) << c.clase;
        EXPECT_FALSE(area->configurada);
        EXPECT_EQ(area->forma, nullptr);
    }
}

// The line of a run-time cable stretched between two points of scenario 0.
struct LineaPrueba : ::testing::Test {
    CableDinamico cable;
    Linea linea;
    void SetUp() override
    {
        ASSERT_EQ(cable.Inicializa(1), 0);
        cable.SetExtremos({0, 0, 0}, {100, 0, 50}, 0);
        ASSERT_EQ(linea.Configura(0, &cable), 0);
    }
};

TEST_F(LineaPrueba, PointUnderTheCursor)
{
    EXPECT_EQ(linea.numTipo, TIPO_AREA_LINEA);
    EXPECT_EQ(linea.forma, nullptr);
    const struct {
        const char* caso;
        Vector3D a, b;
        PuntoPantalla punto;
        Vector3D esperado;
    } kCasos[] = {
        // The sight line's ground track runs along y, meeting the cable (along x) at the x of the
        // screen point.
        {"beyond the end", {0, 0, 0}, {100, 0, 50}, {120, 0}, {100, 0, 60}},
        {"within", {0, 0, 0}, {100, 0, 50}, {40, 0}, {40, 0, 20}},
        {"before the start", {0, 0, 0}, {100, 0, 50}, {-20, 0}, {0, 0, -10}},
        {"parallel", {0, 0, 0}, {0, 100, 50}, {0, 0}, {0, 50, 25}},
    };
    for (const auto& c : kCasos) {
        cable.SetExtremos(c.a, c.b, 0);
        Vector3D p, p2;
        PoligonoMapa* pol = reinterpret_cast<PoligonoMapa*>(&cable);
        ASSERT_TRUE(linea.GetPuntoBajoPantalla(c.punto, Vista(0, 0x15555555), &p, &pol, &p2, nullptr));
        EXPECT_NEAR(p.x, c.esperado.x, 1e-3) << c.caso;
        EXPECT_NEAR(p.y, c.esperado.y, 1e-3) << c.caso;
        EXPECT_NEAR(p.z, c.esperado.z, 1e-3) << c.caso;
        EXPECT_EQ(p2.x, p.x);
        EXPECT_EQ(pol, nullptr) << c.caso;  // no scene for the scenario
    }
}

TEST_F(LineaPrueba, ABandSixteenWide)
{
    cable.SetExtremos({0, 0, 0}, {100, 0, 0}, 0);
    const GETransformacion desdeArriba = Vista(0, 0x40000000);  // screen (x, -y)
    EXPECT_TRUE(linea.ContienePuntoPantalla(desdeArriba, {50, -7}));
    EXPECT_FALSE(linea.ContienePuntoPantalla(desdeArriba, {50, -9}));
    linea.lineaPuesta = 0;
    EXPECT_FALSE(linea.ContienePuntoPantalla(desdeArriba, {50, 0}));
    cable.Libera();  // an unconfigured cable: nothing to hit
    linea.lineaPuesta = 1;
    EXPECT_FALSE(linea.ContienePuntoPantalla(desdeArriba, {50, 0}));
}

TEST_F(LineaPrueba, SaveBlock)
{
    const std::vector<uint8_t> bloque = Graba(linea);
    Linea cargada;
    bool todo = false;
    ASSERT_EQ(Carga(cargada, bloque, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargada.lineaPuesta, 1);
    EXPECT_EQ(cargada.cable, nullptr);  // no world: the cable's key finds nothing
    EXPECT_EQ(cargada.numTipo, TIPO_AREA_LINEA);
    std::vector<uint8_t> corto(bloque.begin(), bloque.end() - 2);
    EXPECT_NE(Carga(cargada, corto), 0);
}

}  // namespace

namespace {

// Three squares side by side along x: 0 to 100, a strip 100 to 105, 105 to 200 (y 0 to 100).
TEST(MuroLados, PointsOnEitherSide)
{
    InicializaRegistrosClases();
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 100, 0);
    prueba::Caja(malla, 100, 0, 105, 100, 0);
    prueba::Caja(malla, 105, 0, 200, 100, 0);
    auto lista = prueba::CargaEscena(malla.Termina("L", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario* g = lista->GetGeometria(0);
    PoligonoMapa* p0 = &prueba::Poligono(*g, 0);
    PoligonoMapa* p1 = &prueba::Poligono(*g, 1);
    PoligonoMapa* p2 = &prueba::Poligono(*g, 2);
    const GETransformacion vista = Vista(0x40000000, 0x15555555);  // screen x is world y
    const struct {
        const char* caso;
        TramoPoligono* tramo;
        float xCerca, xLejos;
        PoligonoMapa* cerca;
        PoligonoMapa* lejos;
    } kCasos[] = {
        // Into the square: 12 in front; the strip behind is too narrow for 10: kept in it, no polygon.
        {"from the square", &prueba::Tramo(*p0, 100, 0, 100, 100), 87.8f, 104.8f, p0, nullptr},
        // From the strip: the near point is kept within it; the far one lands in the next square.
        {"from the strip", &prueba::Tramo(*p1, 105, 0, 105, 100), 100.2f, 115.2f, p1, p2},
    };
    for (const auto& c : kCasos) {
        Muro muro;
        ASSERT_EQ(muro.Configura(0, c.tramo), 0) << c.caso;
        Vector3D cerca, lejos;
        PoligonoMapa *pc = nullptr, *pl = p0;
        ASSERT_TRUE(muro.GetPuntosACadaLado({50, 0}, vista, &cerca, &pc, &lejos, &pl)) << c.caso;
        EXPECT_NEAR(cerca.x, c.xCerca, 0.3f) << c.caso;
        EXPECT_NEAR(cerca.y, 50.0f, 0.3f) << c.caso;
        EXPECT_NEAR(lejos.x, c.xLejos, 0.3f) << c.caso;
        EXPECT_EQ(pc, c.cerca) << c.caso;
        EXPECT_EQ(pl, c.lejos) << c.caso;
    }
}

}  // namespace
