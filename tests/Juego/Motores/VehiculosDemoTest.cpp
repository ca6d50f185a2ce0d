// End to end over the demo mission, with the world's own tick: the amphibious tank drives south
// from the road through the river beside the ford, sinking into the water and rising out of it; the jeep turns
// east and drives its route along the houses to the crossing of the roads; the boat crosses the
// river's bend. Per tick the positions, the tank's sink depth and the motors' states; the run
// equals a stored reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/MotorOrugas.h"
#include "Juego/Motores/MotorRuedas.h"
#include "Juego/Motores/MotorZodiac.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

PosMundo Punto(float x, float y)
{
    PosMundo p;
    p.x = x;
    p.y = y;
    return p;
}

TEST(VehiculosDemo, TheTankCrossesTheRiverTheJeepDrivesItsRouteAndTheBoatCrossesTheBend)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* tanque = m.BuscaBicho("Tanque");
    Bicho* jeep = m.BuscaBicho("Jeep");
    Bicho* barca = m.BuscaBicho("Neumatica");
    ASSERT_NE(tanque, nullptr);
    ASSERT_NE(jeep, nullptr);
    ASSERT_NE(barca, nullptr);
    auto* orugas = dynamic_cast<MotorOrugas*>(tanque->GetMotor());
    auto* ruedas = dynamic_cast<MotorRuedas*>(jeep->GetMotor());
    auto* zodiac = dynamic_cast<MotorZodiac*>(barca->GetMotor());
    ASSERT_NE(orugas, nullptr);
    ASSERT_NE(ruedas, nullptr);
    ASSERT_NE(zodiac, nullptr);
    EXPECT_TRUE(orugas->IsAnfibio());

    const PosMundo vado = Punto(480, 1520);
    orugas->SetVelocidadAngular(GradosVehiculo(3.0));
    orugas->IrA(&vado, 4.0f, 0);
    ruedas->SetVelocidadAngular(GradosVehiculo(4.0));
    ruedas->GiraHacia(0);
    const std::vector<PosMundo> ruta = {Punto(1380, 120), Punto(1530, 220), Punto(1530, 430)};
    size_t siguiente = 0;
    const PosMundo recodo = Punto(820, 1330);
    zodiac->IrA(&recodo, 2.5f, 0);

    std::ostringstream recorrido;
    float hundimientoMaximo = 0.0f;
    for (int32_t t = 0; t < 420; ++t) {
        escena.Tick();
        if (ruedas->GetEstadoMovimiento() == MOV_TERMINADO && siguiente < ruta.size())
            ruedas->IrA(&ruta[siguiente++], 5.7f, 0);
        hundimientoMaximo = std::max(hundimientoMaximo, orugas->GetHundimiento());
        const Vector3D& a = tanque->GetPosicion();
        const Vector3D& b = jeep->GetPosicion();
        const Vector3D& c = barca->GetPosicion();
        char linea[240];
        std::snprintf(linea, sizeof linea,
                      "%d tank %.2f %.2f %.2f sink %.2f st %d | jeep %.2f %.2f ang %.2f st %d | boat %.2f %.2f st %d\n",
                      t, a.x, a.y, a.z, orugas->GetHundimiento(), orugas->GetEstadoVehiculo(), b.x, b.y,
                      jeep->GetAngulo() * 360.0 / 4294967296.0, ruedas->GetEstadoVehiculo(), c.x, c.y,
                      zodiac->GetEstadoVehiculo());
        recorrido << linea;
    }
    EXPECT_EQ(orugas->GetEstadoMovimiento(), MOV_TERMINADO) << recorrido.str();
    EXPECT_EQ(hundimientoMaximo, HUNDIMIENTO_MAXIMO) << "it sank into the river";
    EXPECT_EQ(orugas->GetHundimiento(), 0.0f) << "and rose out of it";
    EXPECT_GT(tanque->GetPosicion().y, 1450.0f);
    EXPECT_EQ(siguiente, ruta.size());
    EXPECT_EQ(ruedas->GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_LT(std::hypot(jeep->GetPosicion().x - 1530.0f, jeep->GetPosicion().y - 430.0f), 8.0f);
    EXPECT_EQ(zodiac->GetEstadoVehiculo(), ZODIAC_PARADO);
    EXPECT_TRUE(IsTerrenoAgua(barca->GetPoligono()->tipoTerreno));
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Motores", "vehiculos_demo.txt"));
}

}  // namespace
