// End to end over the demo mission: the rail driver, put into the rail vehicle on the east road as
// the vehicle's cabin does when it seats its driver (event 33), runs its patrol: it drives to a
// point of the first edge, waits, turns the turret, drives on to the second edge, waits for a
// mission event, fires and drives back, reversing at the node. Per tick: the vehicle's position,
// heading and rail place, the follower's state and the motor's state word; the run equals a stored
// reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "Juego/Motores/ComporConductorRailes.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Motores/RutasRail.h"
#include "Juego/Motores/SeguidorRail.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/Motor.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

TEST(ConductorRailesDemo, TheRailVehicleRunsItsPatrolWithAWaitAnEventWaitAndATurretTurn)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* vagoneta = m.BuscaBicho("Vagoneta");
    Bicho* maquinista = m.BuscaBicho("Maquinista");
    ASSERT_NE(vagoneta, nullptr);
    ASSERT_NE(maquinista, nullptr);
    auto* conductor = dynamic_cast<ComporConductorRailes*>(maquinista->GetCompor());
    ASSERT_NE(conductor, nullptr);
    ASSERT_TRUE(conductor->IsActivo());
    maquinista->RecibeEvento(EVENTO_CONDUCTOR_RAIL_VEHICULO, vagoneta);
    ASSERT_EQ(conductor->GetVehiculo(), vagoneta);
    // Put on the nearest rail, the first edge, facing along it.
    ASSERT_EQ(vagoneta->GetPosicionRail().arista != nullptr ? vagoneta->GetPosicionRail().arista->id : -1, 1);

    SeguidorRail* seguidor = conductor->GetSeguidor();
    std::ostringstream recorrido;
    std::set<int32_t> estados;
    int32_t esperandoEvento = -1;
    for (int32_t t = 0; t < 400 && seguidor->GetEstado() != SEGUIDOR_RAIL_TERMINADO; ++t) {
        escena.Tick();
        estados.insert(seguidor->GetEstado());
        if (seguidor->GetEstado() == SEGUIDOR_RAIL_ESPERANDO_EVENTO && esperandoEvento < 0) esperandoEvento = t;
        // The mission raises the awaited event 15 ticks after the wait began.
        if (esperandoEvento >= 0 && t == esperandoEvento + 15) {
            ASSERT_TRUE(LanzaEventoIntendencia(CodigoEventoRail("SIGU")));
        }
        const Vector3D p = vagoneta->GetPosicion();
        const PosicionRail& r = vagoneta->GetPosicionRail();
        char linea[200];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f ang %d edge %d t %.4f sense %d follower %d motor %d\n", t,
                      p.x, p.y, p.z, vagoneta->GetAngulo(), r.arista != nullptr ? r.arista->id : -1, r.parametro,
                      r.sentido, seguidor->GetEstado(), vagoneta->GetMotor()->GetEstadoMovimiento());
        recorrido << linea;
    }
    EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_TERMINADO) << recorrido.str();
    for (int32_t e : {SEGUIDOR_RAIL_CONDUCIENDO, SEGUIDOR_RAIL_ESPERANDO, SEGUIDOR_RAIL_GIRANDO_TORRETA,
                      SEGUIDOR_RAIL_ESPERANDO_EVENTO, SEGUIDOR_RAIL_DISPARANDO})
        EXPECT_TRUE(estados.count(e)) << "state " << e << "\n" << recorrido.str();
    // It ended back on the first edge, a quarter along it.
    EXPECT_NEAR(vagoneta->GetPosicion().x, 2200.0f, 13.0f) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Bichos", "conductor_railes.txt"));
}

}  // namespace
