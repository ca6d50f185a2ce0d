// Where an observer reaches a facade from the floor, and the fence on its top nearest to them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/AccesoFachada.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/MallaPrueba.h"
#include "Juego/Mapa/ServiciosFachada.h"

namespace {

using namespace prueba_mapa;

struct EscenariosFachada : ServiciosFachada {
    std::vector<Bicho*> bichos;
    int32_t GetNumEscenario(const char* n) override { return std::string(n) == "CALLE" ? 0 : -1; }
    Bicho* BuscaBicho(const char* n, bool) override { return std::string(n) == "PUERTA" ? &puerta : nullptr; }
    Bicho puerta;
};

class AccesoAFachada : public ::testing::Test {
protected:
    void SetUp() override
    {
        servicios.puerta.SetTipoCompor(2, nullptr);
        SetServiciosFachada(&servicios);
        // The street at 0.5, a little over the facades' foot, and a roof at 30 over part of it.
        malla.Anade({{-100, -200}, {300, -200}, {300, 200}, {-100, 200}}, 0.5f);
        malla.Anade({{50, -200}, {300, -200}, {300, 200}, {50, 200}}, 30.0f);
    }
    void TearDown() override { SetServiciosFachada(nullptr); }

    // A facade in CALLE facing -y, with its base on y = 0 from x0 to x1, and the given extra keys.
    DescripcionFachada& Nueva(float x0, float x1, const std::string& resto = "")
    {
        const std::string texto = "[ .ESC CALLE .BASE [ .BASEIZQ ( " + std::to_string(x0) + " 0 0 ) .BASEDER ( " +
                                  std::to_string(x1) +
                                  " 0 0 ) ] .LADOIZQ [ .ALTURAREAL 200 ] .LADODER [ .ALTURAREAL 200 ] " + resto + " ]";
        auto d = std::make_unique<DescripcionFachada>();
        EXPECT_EQ(d->Lee(Datos(texto).Raiz()), 0) << texto;
        d->PreparaTrasCarga();
        propias.push_back(std::move(d));
        return *propias.back();
    }

    EscenariosFachada servicios;
    MallaPrueba malla;
    std::vector<std::unique_ptr<DescripcionFachada>> propias;
};

TEST_F(AccesoAFachada, ThePointOnTheBaseOnTheFloor)
{
    const std::string puerta = ".RECTANGULOS ( [ .SUPERIOR_IZQUIERDA ( 10 0 60 ) .INFERIOR_DERECHA ( 30 0 0 ) "
                               ".BICHOS_ASOCIADOS ( PUERTA ) ] )";
    struct Caso {
        const char* nombre;
        float x0, x1;
        std::string resto;
        Vector3D observador;
        float x;  // where the access point lands along the base
    };
    const Caso casos[] = {
        {"long facade, observer past the left end: kept 12 in", 0, 40, "", {-30, -50, 0}, 12},
        {"long facade, observer near the right end: kept 12 in", 0, 40, "", {35, -50, 0}, 28},
        {"long facade, observer in front of the middle part", 0, 40, "", {17, -80, 0}, 17},
        {"observer behind the facade projects the same", 0, 40, "", {17, 80, 0}, 17},
        {"a facade of 20 gives its middle", 0, 20, "", {1, -50, 0}, 10},
        {"a facade of exactly 24 gives its middle", 0, 24, "", {1, -50, 0}, 12},
        {"a point on a door is pushed onto the climbable surface", 0, 40, puerta, {22, -50, 0}, 30.1f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const DescripcionFachada& d = Nueva(c.x0, c.x1, c.resto);
        AccesoFachada r;
        ASSERT_TRUE(PuntoAccesoFachada(c.observador, d, r));
        EXPECT_NEAR(r.punto.x, c.x, 1e-3);
        EXPECT_NEAR(r.punto.y, 0.0f, 1e-4);  // on the facade, not in front of it
        EXPECT_EQ(r.punto.z, 0.5f);  // on the street found from 1 above the foot, not on the roof
        EXPECT_EQ(r.poligono, malla.P(0));
        EXPECT_EQ(r.valla, nullptr);  // no fences on this facade
    }
}

TEST_F(AccesoAFachada, WithoutAFloorOrABaseThereIsNoAccess)
{
    AccesoFachada r;
    r.valla = &servicios.puerta;
    EXPECT_FALSE(PuntoAccesoFachada({0, -50, 0}, Nueva(-200, -150), r));  // the street ends at -100
    EXPECT_EQ(r.valla, nullptr);
    EXPECT_EQ(r.poligono, nullptr);
    DescripcionFachada vacia;
    EXPECT_FALSE(PuntoAccesoFachada({0, -50, 0}, vacia, r));
}

TEST_F(AccesoAFachada, TheNearestFenceOnTheTop)
{
    DescripcionFachada& d = Nueva(0, 100);
    DatosValla izquierda, derecha;
    izquierda.posIni = {0, 0, 200};
    izquierda.posFin = {40, 0, 200};
    derecha.posIni = {60, 0, 200};
    derecha.posFin = {100, 0, 200};
    Bicho a, b, sinDatos, canalon;
    a.SetTipoCompor(COMPOR_VALLA, &izquierda);
    b.SetTipoCompor(COMPOR_VALLA, &derecha);
    sinDatos.SetTipoCompor(3, &izquierda);  // publishes no fence record
    // Elements of other kinds and a fence publishing nothing are passed over, however near.
    d.elementos = {{0, ELEMENTO_VALLA, &sinDatos, nullptr},
                   {0, ELEMENTO_VALLA, &a, nullptr},
                   {0, ELEMENTO_SALIDA, nullptr, nullptr},
                   {0, ELEMENTO_VALLA, &b, nullptr}};
    struct Caso {
        const char* nombre;
        Vector3D observador;
        Bicho* valla;
        const DatosValla* datos;
    };
    const Caso casos[] = {
        {"in front of the left fence", {20, -30, 0}, &a, &izquierda},
        {"nearer the right fence's end", {55, -30, 0}, &b, &derecha},
        {"past the right end", {150, -10, 0}, &b, &derecha},
        {"equally near both: the first listed", {50, -30, 0}, &a, &izquierda},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AccesoFachada r;
        ASSERT_TRUE(PuntoAccesoFachada(c.observador, d, r));
        EXPECT_EQ(r.valla, c.valla);
        EXPECT_EQ(r.datosValla, c.datos);
    }
}

}  // namespace
