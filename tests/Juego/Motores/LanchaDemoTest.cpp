// End to end over the demo river, headless: the patrol boat runs its round on the river east of
// the bridge (each point given as the last one is reached), and the searchlight by the second row
// of houses turns a third of a turn whenever its turn ends. Per tick: the boat's position, heading
// and sub-state and the searchlight's heading and state; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Motores/MotorLanchaMotora.h"
#include "Juego/Motores/MotorObjeto.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

// The round: down the river past the walrus and the crocodile, back up past the start and home.
const float kRonda[][2] = {{2200.0f, 880.0f}, {1900.0f, 915.0f}, {1690.0f, 875.0f}, {1850.0f, 885.0f}};

TEST(LanchaDemo, ThePatrolBoatRunsItsRoundOnTheRiverAndTheSearchlightTurns)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* lancha = m.BuscaBicho("Patrullera");
    Bicho* reflector = m.BuscaBicho("Reflector");
    ASSERT_NE(lancha, nullptr);
    ASSERT_NE(reflector, nullptr);
    auto* motor = dynamic_cast<MotorLanchaMotora*>(lancha->GetMotor());
    auto* giro = dynamic_cast<MotorObjeto*>(reflector->GetMotor());
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(giro, nullptr);
    ASSERT_TRUE(FiltroPoligonoLancha(lancha->GetPoligono(), nullptr)) << "the boat starts on the water";
    const int32_t escena0 = lancha->GetEscenario();

    const auto punto = [&](const float xy[2]) {
        PosMundo p;
        p.x = xy[0];
        p.y = xy[1];
        p.poligono = GetPoligonoBajoPuntoMundo(escena0, Vector3D{xy[0], xy[1], 0.0f});
        p.z = p.poligono != nullptr ? p.poligono->GetAlturaEn(p.x, p.y) : 0.0f;
        return p;
    };
    size_t siguiente = 0;
    int32_t vueltasReflector = 0;
    const auto ordena = [&]() {
        // The next point once the boat has come to rest or arrived.
        const int32_t s = motor->GetSubestado();
        if (siguiente < std::size(kRonda) && (s == LANCHA_PARADA || s == LANCHA_LLEGADA)) {
            const PosMundo p = punto(kRonda[siguiente++]);
            motor->IrA(&p, 3.0f, 0);
        }
        if (giro->GetEstadoObjeto() != OBJETO_GIRANDO) {
            giro->GiraHacia(reflector->GetAngulo() + 0x55555555u);
            ++vueltasReflector;
        }
    };
    std::ostringstream recorrido;
    int32_t bloqueos = 0;
    for (int32_t t = 0; t < 520; ++t) {
        ordena();
        escena.Tick();
        const Vector3D& p = lancha->GetPosicion();
        char linea[200];
        std::snprintf(linea, sizeof linea, "%d boat %.2f %.2f %.2f heading %u sub %d light %u state %d\n", t, p.x, p.y,
                      p.z, lancha->GetAngulo(), motor->GetSubestado(), reflector->GetAngulo(), giro->GetEstadoObjeto());
        recorrido << linea;
        if (motor->GetSubestado() == LANCHA_BLOQUEADA) ++bloqueos;
        ASSERT_TRUE(FiltroPoligonoLancha(lancha->GetPoligono(), nullptr)) << t << "\n" << recorrido.str();
    }
    EXPECT_EQ(bloqueos, 0) << recorrido.str();
    EXPECT_EQ(siguiente, std::size(kRonda)) << "every point of the round was given\n" << recorrido.str();
    EXPECT_GE(vueltasReflector, 10);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Motores", "lancha_demo.txt"));
}

}  // namespace
