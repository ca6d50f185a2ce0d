// End to end over the demo mission: the rail driver, put into the rail vehicle on the east road as
// the vehicle's cabin does when it seats its driver (event 33), sets the vehicle on the first node
// of its route and runs its patrol: it drives to a point of the first edge, waits, turns the
// turret, drives on to the second edge, waits for a mission event, fires and drives back,
// reversing at the node. Per tick: the vehicle's position, heading and rail place, the follower's
// state and the motor's state word; the run equals a stored reference. The game saved while the
// vehicle runs from the first edge onto the second, loaded into a fresh mission, goes on the same
// way to the end, and its world saves again into the same bytes.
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
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Motores/SoporteRutaVehiculo.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/MundoDemoGuardado.h"

namespace {

constexpr const char* PARTIDA = "OUTPUT\\CONDUCTOR_RAILES.SAV";

struct Tren {
    Bicho* vagoneta = nullptr;
    ComporConductorRailes* conductor = nullptr;
};

// The vehicle and its driver in the world.
Tren BuscaTren(Mundo& m)
{
    Tren t;
    t.vagoneta = m.BuscaBicho("Vagoneta");
    Bicho* maquinista = m.BuscaBicho("Maquinista");
    if (maquinista != nullptr) t.conductor = dynamic_cast<ComporConductorRailes*>(maquinista->GetCompor());
    return t;
}

// One tick of the mission, the awaited event raised 15 ticks after the wait began; the tick's line.
std::string Paso(escena_demo::EscenaDemo& escena, const Tren& tren, int32_t t, int32_t& esperandoEvento)
{
    SeguidorRail* seguidor = tren.conductor->GetSeguidor();
    escena.Tick();
    if (seguidor->GetEstado() == SEGUIDOR_RAIL_ESPERANDO_EVENTO && esperandoEvento < 0) esperandoEvento = t;
    if (esperandoEvento >= 0 && t == esperandoEvento + 15)
        EXPECT_TRUE(LanzaEventoIntendencia(CodigoEventoRail("SIGU")));
    const Vector3D p = tren.vagoneta->GetPosicion();
    const PosicionRail& r = tren.vagoneta->GetPosicionRail();
    char linea[200];
    std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f ang %d edge %d t %.4f sense %d follower %d motor %d\n", t,
                  p.x, p.y, p.z, tren.vagoneta->GetAngulo(), r.arista != nullptr ? r.arista->id : -1, r.parametro,
                  r.sentido, seguidor->GetEstado(), tren.vagoneta->GetMotor()->GetEstadoMovimiento());
    return linea;
}

TEST(ConductorRailesDemo, TheRailVehicleRunsItsPatrolWithAWaitAnEventWaitAndATurretTurn)
{
    // The game is saved once the vehicle runs on the first edge past where its first drive ended,
    // on its way onto the second edge. The first mission is gone before the second loads.
    std::string completo;
    int32_t tickGrabado = -1;
    std::vector<uint8_t> mundoGrabado;
    {
        escena_demo::EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        const Tren tren = BuscaTren(m);
        Bicho* vagoneta = tren.vagoneta;
        ComporConductorRailes* conductor = tren.conductor;
        ASSERT_NE(vagoneta, nullptr);
        ASSERT_NE(conductor, nullptr);
        ASSERT_TRUE(conductor->IsActivo());
        m.BuscaBicho("Maquinista")->RecibeEvento(EVENTO_CONDUCTOR_RAIL_VEHICULO, vagoneta);
        ASSERT_EQ(conductor->GetVehiculo(), vagoneta);
        // Set on the first node of its route, where the first edge it drives starts, facing along it,
        // away from where it stood.
        const PosicionRail& inicio = vagoneta->GetPosicionRail();
        ASSERT_NE(inicio.arista, nullptr);
        EXPECT_EQ(inicio.arista->id, 1);
        EXPECT_EQ(inicio.parametro, 0.0f);
        EXPECT_EQ(inicio.sentido, 1);
        EXPECT_NEAR(vagoneta->GetPosicion().x, 2100.0f, 0.01f);
        EXPECT_NEAR(vagoneta->GetPosicion().y, 430.0f, 0.01f);

        SeguidorRail* seguidor = conductor->GetSeguidor();
        std::ostringstream recorrido;
        std::set<int32_t> estados;
        int32_t esperandoEvento = -1;
        for (int32_t t = 0; t < 400 && seguidor->GetEstado() != SEGUIDOR_RAIL_TERMINADO; ++t) {
            recorrido << Paso(escena, tren, t, esperandoEvento);
            estados.insert(seguidor->GetEstado());
            const PosicionRail& r = vagoneta->GetPosicionRail();
            if (tickGrabado < 0 && r.arista != nullptr && r.arista->id == 1 && r.parametro > 0.85f &&
                seguidor->GetEstado() == SEGUIDOR_RAIL_CONDUCIENDO) {
                tickGrabado = t;
                ASSERT_EQ(escena.GetMision().GrabaPartida(PARTIDA), 0);
                // The load will count one more saved game loaded: so does the uninterrupted game.
                m.Gestores().GetIntendencia()->CuentaCarga();
                GanchoGrabaMundo gancho(m);
                GanchoGrabaMundo::Instalado instalado(gancho);
                mundoGrabado = GrabaMundo(m);
            }
        }
        EXPECT_EQ(seguidor->GetEstado(), SEGUIDOR_RAIL_TERMINADO) << recorrido.str();
        for (int32_t e : {SEGUIDOR_RAIL_CONDUCIENDO, SEGUIDOR_RAIL_ESPERANDO, SEGUIDOR_RAIL_GIRANDO_TORRETA,
                          SEGUIDOR_RAIL_ESPERANDO_EVENTO, SEGUIDOR_RAIL_DISPARANDO})
            EXPECT_TRUE(estados.count(e)) << "state " << e << "\n" << recorrido.str();
        // It ended back on the first edge, a quarter along it.
        EXPECT_NEAR(vagoneta->GetPosicion().x, 2200.0f, 13.0f) << recorrido.str();
        EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Bichos", "conductor_railes.txt"));
        completo = recorrido.str();
    }

    // A fresh mission loads the game and goes on as the uninterrupted run did.
    ASSERT_GE(tickGrabado, 0);
    escena_demo::EscenaDemo otra;
    ASSERT_EQ(otra.Carga(BRDL_DIR_DEMO, 1), "");
    ASSERT_EQ(otra.GetMision().CargaPartida(PARTIDA), 0);
    const Tren cargado = BuscaTren(otra.GetMundo());
    ASSERT_NE(cargado.vagoneta, nullptr);
    ASSERT_NE(cargado.conductor, nullptr);
    {
        GanchoGrabaMundo gancho(otra.GetMundo());
        GanchoGrabaMundo::Instalado instalado(gancho);
        const std::vector<uint8_t> otraVez = GrabaMundo(otra.GetMundo());
        size_t i = 0;
        while (i < otraVez.size() && i < mundoGrabado.size() && otraVez[i] == mundoGrabado[i]) ++i;
        EXPECT_TRUE(otraVez == mundoGrabado) << "the loaded world saves other bytes from " << i << " of "
                                             << mundoGrabado.size() << " (" << otraVez.size() << ")";
    }
    // A loaded game goes on once its first frame is drawn.
    escena_demo::Lienzo lienzo{64, 48};
    otra.Pinta(lienzo.lienzo);
    EXPECT_EQ(cargado.conductor->GetVehiculo(), cargado.vagoneta);
    ASSERT_NE(cargado.conductor->GetSoporte(), nullptr);
    EXPECT_EQ(GetSoporteRuta(cargado.conductor->GetSoporte()->indicePool), cargado.conductor->GetSoporte());
    EXPECT_EQ(cargado.conductor->GetSeguidor()->GetEstado(), SEGUIDOR_RAIL_CONDUCIENDO);
    std::string segunda;
    int32_t esperandoEvento = -1;
    SeguidorRail* seguidorCargado = cargado.conductor->GetSeguidor();
    for (int32_t t = tickGrabado + 1; t < 400 && seguidorCargado->GetEstado() != SEGUIDOR_RAIL_TERMINADO; ++t)
        segunda += Paso(otra, cargado, t, esperandoEvento);
    const size_t desde = completo.find("\n" + std::to_string(tickGrabado + 1) + " ");
    ASSERT_NE(desde, std::string::npos);
    EXPECT_TRUE(segunda == completo.substr(desde + 1))
        << "the loaded game runs on onto the same edge as the first run:\n"
        << segunda.substr(0, 800);
}

}  // namespace
