// End to end over the demo mission, with the world's own tick: the amphibious tank drives south
// from the road through the river beside the ford, sinking into the water and rising out of it; the jeep turns
// east and drives its route along the houses to the crossing of the roads; the boat crosses the
// river's bend. Per tick the positions, the tank's sink depth and the motors' states; the run
// equals a stored reference. A second run opens the ford, which the mission closes at its start,
// and drives the tank across its sandbar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "Juego/Intendencia/MundoIntendencia.h"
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

// The mission closes the ford at its start (its sandbar loses "TRANSITABLE" through the world's sector
// changes); here it is opened again the same way, as the mission's sector changes open a polygon,
// and the amphibious tank is driven to the north bank and straight across the sandbar: it stands
// on the sandbar itself, sinks to the full depth there (shallow water is water to it) and rises on
// the grass of the south bank.
TEST(VehiculosDemo, TheTankCrossesTheOpenedFordSinkingAndRising)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* tanque = m.BuscaBicho("Tanque");
    ASSERT_NE(tanque, nullptr);
    auto* orugas = dynamic_cast<MotorOrugas*>(tanque->GetMotor());
    ASSERT_NE(orugas, nullptr);
    GeometriaEscenario* exterior = tanque->GetPoligono()->geometria;
    ASSERT_NE(exterior, nullptr);
    PoligonoMapa* vado = exterior->GetPoligonoBajoPunto(625, 1329, 0);
    ASSERT_NE(vado, nullptr);
    ASSERT_EQ(vado->tipoTerreno, TERRENO_ORILLA);
    ASSERT_FALSE(vado->IsTransitable()) << "the mission closes the ford at its start";
    CaraCambiosSectores* cambios = GetCaraCambiosSectoresMundo();
    ASSERT_NE(cambios, nullptr);
    cambios->PonFlagsSector(vado, POLIGONO_TRANSITABLE);
    ASSERT_TRUE(vado->IsTransitable());

    const std::vector<PosMundo> ruta = {Punto(625, 1180), Punto(625, 1520)};
    size_t siguiente = 0;
    orugas->SetVelocidadAngular(GradosVehiculo(3.0));
    orugas->IrA(&ruta[siguiente++], 4.0f, 0);

    std::ostringstream recorrido;
    int32_t enVado = 0;
    float hundimientoEnVado = 0.0f;
    for (int32_t t = 0; t < 320; ++t) {
        escena.Tick();
        if (orugas->GetEstadoMovimiento() == MOV_TERMINADO && siguiente < ruta.size())
            orugas->IrA(&ruta[siguiente++], 4.0f, 0);
        const bool sobreVado = tanque->GetPoligono() == vado;
        if (sobreVado) {
            ++enVado;
            hundimientoEnVado = std::max(hundimientoEnVado, orugas->GetHundimiento());
        }
        const Vector3D& a = tanque->GetPosicion();
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d tank %.2f %.2f %.2f ang %.2f sink %.2f st %d terrain %d%s\n", t, a.x,
                      a.y, a.z, tanque->GetAngulo() * 360.0 / 4294967296.0, orugas->GetHundimiento(),
                      orugas->GetEstadoVehiculo(), tanque->GetPoligono()->tipoTerreno, sobreVado ? " ford" : "");
        recorrido << linea;
    }
    EXPECT_EQ(siguiente, ruta.size());
    EXPECT_EQ(orugas->GetEstadoMovimiento(), MOV_TERMINADO) << recorrido.str();
    EXPECT_GT(enVado, 20) << "it drove over the sandbar itself";
    EXPECT_EQ(hundimientoEnVado, HUNDIMIENTO_MAXIMO) << "it sank on the sandbar";
    EXPECT_EQ(orugas->GetHundimiento(), 0.0f) << "and rose out of it";
    // The last leg starts off the line and turns on the way, so it ends as it passes the point abeam.
    EXPECT_LT(std::hypot(tanque->GetPosicion().x - 625.0f, tanque->GetPosicion().y - 1520.0f), 16.0f);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Motores", "vado_tanque_demo.txt"));
}

}  // namespace
