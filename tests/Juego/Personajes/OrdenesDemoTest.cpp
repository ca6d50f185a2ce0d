// The demo commando obeys orders end to end, headless, as the game gives them: go-to orders posted
// through the mission's order dispatcher walk him, a second one gives him a new target on the way,
// and a crouch order crouches him where he stopped. Every tick his position, heading, postures,
// running action and status record are written down and compared with a stored text; the game
// saved half way through the first walk, loaded into a fresh mission and given the same later
// orders, ends with the world checksum of the run that went on uninterrupted.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference (tests/Juego/Personajes/referencias).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUCambiarPostura.h"
#include "Juego/Personajes/AUGoTo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Registros/Registros.h"
#include "base/ChecksumXOR.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/MundoDemoGuardado.h"

namespace {

constexpr const char* PARTIDA = "OUTPUT\\ORDENES.SAV";
// When each order is posted, and the tick of the save.
constexpr int32_t TICK_PRIMERA = 2;  // over the bridge, walking
constexpr int32_t TICK_SEGUNDA = 15;  // a new target, back on the grass
constexpr int32_t TICK_GRABADO = 30;  // half way there
constexpr int32_t TICK_AGACHATE = 120;  // after he arrived
constexpr int32_t TICKS = 160;

struct Paso {
    int32_t tick;
    int32_t tipo;
    float x, y;
};
constexpr Paso kOrdenes[] = {
    {TICK_PRIMERA, V_VETE_A_PUNTO, 1530.0f, 1200.0f},
    {TICK_SEGUNDA, V_VETE_A_PUNTO, 1450.0f, 960.0f},
    {TICK_AGACHATE, V_AGACHATE, 0.0f, 0.0f},
};

class OrdenesDemo : public ::testing::Test {
protected:
    // The classes of the parts a save names (a crouched character's selection disc among them)
    // are known by name, as the game's start-up makes them.
    void SetUp() override { InicializaRegistrosClases(); }
    // Posts the orders of the tick through the dispatcher.
    void Ordena(escena_demo::EscenaDemo& e, int32_t tick)
    {
        Bicho* comando = e.GetMundo().BuscaBicho("Comando");
        for (const Paso& p : kOrdenes) {
            if (p.tick != tick) continue;
            Orden orden;
            ASSERT_TRUE(orden.SetTipo(p.tipo));
            if (ParametrosPunto* punto = orden.Get<ParametrosPunto>()) {
                PoligonoMapa* suelo = comando->GetPoligono()->geometria->GetPoligonoEnPunto(p.x, p.y);
                ASSERT_NE(suelo, nullptr);
                punto->pos = {p.x, p.y, suelo->GetAlturaEn(p.x, p.y), suelo};
            }
            ASSERT_NE(e.GetMision().GetDespachador(), nullptr);
            e.GetMision().GetDespachador()->EnviaOrden(comando, orden);
        }
    }
    // One tick: the orders of the tick, the mission, a frame drawn, a line written.
    void Tick(escena_demo::EscenaDemo& e, int32_t tick)
    {
        Ordena(e, tick);
        e.Tick();
        e.Pinta(lienzo.lienzo);
        Bicho* comando = e.GetMundo().BuscaBicho("Comando");
        auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        ASSERT_NE(compor, nullptr);
        const Vector3D& v = comando->GetPosicion();
        const ParametrosPersonaje* pp = comando->GetParametrosPersonaje();
        AccionUsuario* actual = compor->GetAccionActual();
        const auto* irA = dynamic_cast<AUGoTo*>(compor->BuscaAccion(AUGoTo::ID));
        const auto* postura = dynamic_cast<AUCambiarPostura*>(compor->BuscaAccion(AUCambiarPostura::ID));
        const EstadoLogico* logico = comando->GetEstadoLogico();
        char linea[320];
        std::snprintf(linea, sizeof linea,
                      "%d %.2f %.2f %.2f %u fst %d logical %d action %d goto %d posture %d/%d manager %d "
                      "status %08x result %d actions5 %08x\n",
                      tick, v.x, v.y, v.z, comando->GetAngulo(), comando->GetEstadoFisico(),
                      logico ? logico->GetEstado() : -1, actual && actual->IsActiva() ? actual->GetIdAccion() : 0,
                      irA ? irA->GetEstado() : -1, postura ? postura->GetEstado() : -1,
                      postura ? postura->GetObjetivo() : -1, compor->GetEstadoMovimiento(),
                      pp ? pp->banderasEstado : 0u, pp ? pp->resultado : -1, pp ? pp->accionesPosibles5 : 0u);
        recorrido << linea;
    }
    // The checksum of the world's block, saved as the game saves it (entities by name through the
    // running world's save hook).
    uint64_t Suma(Mundo& m)
    {
        GanchoGrabaMundo gancho(m);
        MundoGrabaCarga* anterior = GetMundoGrabaCarga();
        PonMundoGrabaCarga(&gancho);
        std::vector<uint8_t> todo = GrabaMundo(m);
        PonMundoGrabaCarga(anterior);
        uint32_t x = 0, y = 0;
        ChecksumXOR(todo.data(), todo.size(), x, y, false);
        return (uint64_t(x) << 32) | y;
    }

    std::ostringstream recorrido;
    escena_demo::Lienzo lienzo{64, 48};
};

TEST_F(OrdenesDemo, OrdersThroughTheDispatcherWalkRetargetAndCrouchTheCommando)
{
    uint64_t sumaFinal = 0;
    Vector3D llegada, final;
    {
        escena_demo::EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(dynamic_cast<ComporUsuario*>(comando->GetCompor()), nullptr) << "the commando is a player character";
        for (int32_t tick = 1; tick <= TICKS; ++tick) {
            Tick(escena, tick);
            if (tick == TICK_AGACHATE - 1) llegada = comando->GetPosicion();
            if (tick == TICK_GRABADO) {
                ASSERT_EQ(escena.GetMision().GrabaPartida(PARTIDA), 0);
                // The load will count one more saved game loaded: so does the uninterrupted game.
                escena.GetMundo().Gestores().GetIntendencia()->CuentaCarga();
            }
        }
        final = comando->GetPosicion();
        const EstadoLogico* logico = comando->GetEstadoLogico();
        ASSERT_NE(logico, nullptr);
        EXPECT_EQ(logico->GetEstado(), EL_AGACHADO) << "the crouch order crouched him";
        sumaFinal = Suma(escena.GetMundo());
    }
    const std::string completo = recorrido.str();
    // He reached the second target, not the first, and crouched where he stopped.
    EXPECT_NEAR(llegada.x, 1450.0f, 3.0f);
    EXPECT_NEAR(llegada.y, 960.0f, 3.0f);
    EXPECT_NEAR(final.x, llegada.x, 0.5f);
    EXPECT_NEAR(final.y, llegada.y, 0.5f);
    EXPECT_TRUE(referencia::ComparaTexto(completo, "Juego/Personajes", "ordenes_comando.txt"));

    // A fresh mission loads the game saved half way through the first walk and is given the same
    // later orders.
    recorrido.str("");
    escena_demo::EscenaDemo otra;
    ASSERT_EQ(otra.Carga(BRDL_DIR_DEMO, 1), "");
    ASSERT_EQ(otra.GetMision().CargaPartida(PARTIDA), 0);
    otra.Pinta(lienzo.lienzo);
    for (int32_t tick = TICK_GRABADO + 1; tick <= TICKS; ++tick) Tick(otra, tick);
    EXPECT_EQ(Suma(otra.GetMundo()), sumaFinal) << "the loaded game ends as the uninterrupted run";
    const std::string segunda = recorrido.str();
    EXPECT_EQ(segunda, completo.substr(completo.size() - segunda.size()))
        << "the loaded game walks the rest as the uninterrupted run did";
}

}  // namespace
