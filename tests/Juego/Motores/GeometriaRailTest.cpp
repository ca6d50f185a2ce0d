// The rail vehicle's turret controller: the turn orders it sends the vehicle (an angle relative to
// the vehicle's heading), the end of a turn when the turret stops, cancelling, holding a kept
// angle, and whether the turret points at a bicho within 7 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/GeometriaRail.h"

namespace {

constexpr uint32_t kGrado = 11930464;

// A vehicle that keeps the turret orders it is sent.
class VehiculoTorreta : public Bicho {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back(codigo);
        if (codigo == EVENTO_RAIL_GIRA_TORRETA) angulos.push_back(static_cast<OrdenGiroTorreta*>(parametro)->angulo);
    }
    std::vector<int32_t> eventos;
    std::vector<uint32_t> angulos;
};

// The vehicle's turret as its crew would report it.
class TorretaVehiculo : public ServiciosTorretaRail {
public:
    bool IsTorretaGirando(Bicho*) override { return girando; }
    uint32_t GetAnguloTorreta(Bicho*) override { return angulo; }
    void PasaAnguloModelo(Bicho*, uint32_t a) override { modelo.push_back(a); }
    bool girando = true;
    uint32_t angulo = 0;
    std::vector<uint32_t> modelo;
};

class GeometriaRailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonServiciosTorretaRail(&torreta);
        vehiculo.PonPosicion(Vector3D{100.0f, 100.0f, 0.0f});
        vehiculo.SetAngulo(90 * kGrado);  // facing +y
        geometria.SetVehiculo(&vehiculo);
    }
    void TearDown() override { PonServiciosTorretaRail(nullptr); }

    TorretaVehiculo torreta;
    VehiculoTorreta vehiculo;
    GeometriaRail geometria;
};

TEST_F(GeometriaRailTest, TurnOrdersAreRelativeToTheVehiclesHeading)
{
    struct Caso {
        const char* que;
        void (*ordena)(GeometriaRail&);
        uint32_t relativo;
        int32_t modo;
    };
    const Caso casos[] = {
        {"local 30", [](GeometriaRail& g) { g.ApuntaAnguloLocal(30 * kGrado, true); }, 30 * kGrado,
         GEOMETRIA_RAIL_ANGULO},
        {"world 30", [](GeometriaRail& g) { g.ApuntaAnguloMundo(30 * kGrado, true); }, uint32_t(-60 * int64_t(kGrado)),
         GEOMETRIA_RAIL_ANGULO},
        // A point straight east of the vehicle lies a quarter turn to its right.
        {"point east",
         [](GeometriaRail& g) {
             g.AnguloHaciaPunto(Vector3D{200.0f, 100.0f, 0.0f}, false);
         },
         uint32_t(-90 * int64_t(kGrado)), GEOMETRIA_RAIL_PUNTO},
    };
    for (const Caso& c : casos) {
        vehiculo.angulos.clear();
        c.ordena(geometria);
        ASSERT_EQ(vehiculo.angulos.size(), 1u) << c.que;
        EXPECT_NEAR(double(int32_t(vehiculo.angulos[0] - c.relativo)), 0.0, 64.0) << c.que;
        EXPECT_EQ(geometria.GetModo(), c.modo) << c.que;
        EXPECT_EQ(geometria.GetEstado(), 1) << c.que;
        EXPECT_EQ(geometria.GetResultado(), TORRETA_GIRANDO) << c.que;
        geometria.Cancela();
    }
}

TEST_F(GeometriaRailTest, ATurnEndsWhenTheTurretStopsAndCancellingStopsOnlyATurn)
{
    torreta.angulo = 5 * kGrado;
    geometria.ApuntaAnguloLocal(45 * kGrado, true);
    geometria.Actualiza();
    EXPECT_EQ(geometria.GetResultado(), TORRETA_GIRANDO);
    EXPECT_EQ(torreta.modelo, (std::vector<uint32_t>{5 * kGrado}));  // the model follows the turret
    torreta.girando = false;
    geometria.Actualiza();
    EXPECT_EQ(geometria.GetResultado(), TORRETA_HECHO);
    EXPECT_EQ(geometria.GetEstado(), 0);
    EXPECT_EQ(geometria.GetModo(), GEOMETRIA_RAIL_NINGUNO);

    vehiculo.eventos.clear();
    geometria.Cancela();  // nothing turning: nothing sent
    EXPECT_TRUE(vehiculo.eventos.empty());
    const size_t mostrados = torreta.modelo.size();
    torreta.girando = true;
    geometria.ApuntaAnguloLocal(0, false);
    geometria.Actualiza();  // turning without sync: the model is left alone
    geometria.Cancela();
    EXPECT_EQ(vehiculo.eventos, (std::vector<int32_t>{EVENTO_RAIL_GIRA_TORRETA, EVENTO_RAIL_PARA_TORRETA}));
    EXPECT_EQ(geometria.GetResultado(), TORRETA_HECHO);
    EXPECT_EQ(torreta.modelo.size(), mostrados);

    // The kept angle is the turret's when kept, ordered back later.
    torreta.angulo = 20 * kGrado;
    geometria.GuardaAngulo();
    torreta.angulo = 0;
    vehiculo.angulos.clear();
    geometria.MantieneAngulo(true);
    EXPECT_EQ(vehiculo.angulos, (std::vector<uint32_t>{20 * kGrado}));
    EXPECT_EQ(geometria.GetModo(), GEOMETRIA_RAIL_MANTIENE);
}

TEST_F(GeometriaRailTest, ItPointsAtABichoWithinSevenDegrees)
{
    struct Caso {
        float grados;  // where the bicho stands, seen from the vehicle
        bool apunta;
    };
    const Caso casos[] = {{90.0f, true}, {96.5f, true}, {83.5f, true}, {97.5f, false}, {82.5f, false}, {270.0f, false}};
    Bicho objetivo;
    for (const Caso& c : casos) {
        const float r = c.grados * 3.14159265f / 180.0f;
        objetivo.PonPosicion(Vector3D{100.0f + 500.0f * std::cos(r), 100.0f + 500.0f * std::sin(r), 0.0f});
        EXPECT_EQ(geometria.ApuntaA(&objetivo), c.apunta) << c.grados;
    }
    // The turret's own angle adds to the heading.
    torreta.angulo = 90 * kGrado;
    objetivo.PonPosicion(Vector3D{100.0f, -400.0f, 0.0f});  // at 270
    EXPECT_FALSE(geometria.ApuntaA(&objetivo));
    objetivo.PonPosicion(Vector3D{-400.0f, 100.0f, 0.0f});  // at 180: heading 90 + turret 90
    EXPECT_TRUE(geometria.ApuntaA(&objetivo));
    EXPECT_FALSE(geometria.ApuntaA(nullptr));
}

}  // namespace
