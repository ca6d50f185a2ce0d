// The demo soldiers walk their recorded patrols ("PATRULLAJE") in the running demo mission for
// 2,000 ticks, a frame drawn after each tick as the mission screen does: their positions every 50
// ticks equal a stored reference; the game saved at tick 1,000 and loaded into a fresh mission
// reaches, at tick 2,000, the world's checksum of the run that went on uninterrupted, and walks the
// second half as it did.
//
// Each soldier's behaviour owns his movement manager and, holding his post, walks his patrol with
// it: the world's save carries both, and the checksum covers the world's block. The interior
// sentry's patrol is written but he may not go back to a route: he stands at his post and is not
// one of the walkers here.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference (tests/Juego/Motores/referencias).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "base/ChecksumXOR.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/MundoDemoGuardado.h"

namespace {

constexpr int32_t TICKS = 2000;
constexpr int32_t TICK_GRABADO = 1000;
constexpr int32_t CADA = 50;
constexpr const char* PARTIDA = "OUTPUT\\PATRULLAS.SAV";
const char* const kSoldados[] = {"Guardia1", "Guardia2", "Guardia3"};

struct Patrullero {
    Bicho* bicho = nullptr;
    ComporAlemanScript* soldado = nullptr;
};

class PatrullasDemo : public ::testing::Test {
protected:
    // Loads the demo mission; false (with a failure) when it does not.
    bool Carga(escena_demo::EscenaDemo& e)
    {
        const std::string error = e.Carga(BRDL_DIR_DEMO, 2);
        EXPECT_EQ(error, "");
        InicializaRegistrosClases();
        return error.empty();
    }
    // The walkers of the world, each with his behaviour and its movement manager with a patrol.
    void Busca(Mundo& m)
    {
        patrulleros.clear();
        for (const char* nombre : kSoldados) {
            Patrullero p;
            p.bicho = m.BuscaBicho(nombre);
            ASSERT_NE(p.bicho, nullptr) << nombre;
            p.soldado = dynamic_cast<ComporAlemanScript*>(p.bicho->GetCompor());
            ASSERT_NE(p.soldado, nullptr) << nombre;
            ASSERT_NE(p.soldado->GetGestorMovimiento(), nullptr) << nombre;
            ASSERT_TRUE(p.soldado->GetGestorMovimiento()->IsConPatrulla()) << nombre;
            patrulleros.push_back(p);
        }
    }
    // The checksum of the world's block.
    static uint64_t Suma(Mundo& m)
    {
        const std::vector<uint8_t> todo = GrabaMundo(m);
        uint32_t x = 0, y = 0;
        ChecksumXOR(todo.data(), todo.size(), x, y, false);
        return (uint64_t(x) << 32) | y;
    }
    // One tick of the mission, then a frame drawn.
    void Tick(escena_demo::EscenaDemo& e, int32_t tick)
    {
        e.Tick();
        e.Pinta(lienzo.lienzo);
        if (tick % CADA != 0) return;
        char linea[200];
        for (const Patrullero& p : patrulleros) {
            const Vector3D& v = p.bicho->GetPosicion();
            GestorMovimiento* gestor = p.soldado->GetGestorMovimiento();
            const PatrullaGrabada* patrulla = gestor->GetPatrulla();
            std::snprintf(linea, sizeof linea,
                          "%d %s %.2f %.2f %.2f %u soldier %d/%d patrol %d at %d manager %d command %d step %d\n", tick,
                          p.bicho->GetNombre(), v.x, v.y, v.z, p.bicho->GetAngulo(), p.soldado->bloque.estado,
                          p.soldado->bloque.tipoEstado8, patrulla ? patrulla->GetEstado() : -1,
                          patrulla ? patrulla->GetCursor().indice : -1, gestor->GetEstado(), gestor->GetComando(),
                          gestor->GetIndicePaso());
            recorrido << linea;
        }
    }

    std::vector<Patrullero> patrulleros;
    std::ostringstream recorrido;
    escena_demo::Lienzo lienzo{64, 48};
};

TEST_F(PatrullasDemo, ThePatrolsRunTwoThousandTicksAndASavedGameGoesOnTheSameWay)
{
    uint64_t sumaFinal = 0;
    {
        escena_demo::EscenaDemo escena;
        ASSERT_TRUE(Carga(escena));
        Busca(escena.GetMundo());
        for (int32_t tick = 1; tick <= TICKS; ++tick) {
            Tick(escena, tick);
            if (tick == TICK_GRABADO) {
                ASSERT_EQ(escena.GetMision().GrabaPartida(PARTIDA), 0);
                // The load will count one more saved game loaded: so does the uninterrupted game.
                escena.GetMundo().Gestores().GetIntendencia()->CuentaCarga();
            }
        }
        sumaFinal = Suma(escena.GetMundo());
    }
    const std::string completo = recorrido.str();

    // Every soldier patrols: each has moved from where the first line saw him.
    for (const char* nombre : kSoldados) {
        const size_t primera = completo.find(std::string(" ") + nombre + " ");
        const size_t ultima = completo.rfind(std::string(" ") + nombre + " ");
        ASSERT_NE(primera, std::string::npos) << nombre;
        EXPECT_NE(completo.substr(primera, completo.find(" soldier", primera) - primera),
                  completo.substr(ultima, completo.find(" soldier", ultima) - ultima))
            << nombre << " never moved";
    }

    EXPECT_TRUE(referencia::ComparaTexto(completo, "Juego/Motores", "patrullas_demo.txt"));

    // A fresh mission loads the game saved at tick 1,000 and goes on.
    recorrido.str("");
    escena_demo::EscenaDemo otra;
    ASSERT_TRUE(Carga(otra));
    ASSERT_EQ(otra.GetMision().CargaPartida(PARTIDA), 0);
    // A loaded game goes on once its first frame is drawn.
    otra.Pinta(lienzo.lienzo);
    Busca(otra.GetMundo());
    for (int32_t tick = TICK_GRABADO + 1; tick <= TICKS; ++tick) Tick(otra, tick);
    EXPECT_EQ(Suma(otra.GetMundo()), sumaFinal);
    const std::string segunda = recorrido.str();
    EXPECT_EQ(segunda, completo.substr(completo.size() - segunda.size()))
        << "the loaded game walks the second half as the uninterrupted run did";
}

}  // namespace
