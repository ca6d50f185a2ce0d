// The grenade queue: fuses burn once per tick and a grenade explodes (a world explosion of the
// grenade kind, its graphics, its sound and its noise) on the tick its fuse reaches 0; the queue's
// save block round-trips and refuses what is truncated.
#include "../Mundo/MundoOrdenesFalso.h"
#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Mundo/PasosExplosiones.h"
#include "MundoExplosionesPrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/JuegoInstalado.h"

namespace {

using ColaGranadasMundo = PruebaExplosiones;

TEST_F(ColaGranadasMundo, AGrenadeExplodesOnTheTickItsFuseBurnsOut)
{
    PonEscena(0);
    Bicho* granadero = NuevoBicho(250, 50, 10, false);
    ColaGranadas cola;
    cola.Anade({50, 50, 0}, Suelo(50, 50), 10, 1.5f, granadero);
    cola.Actualiza();
    EXPECT_EQ(cola.GetCuenta(), 1) << "nothing burns before the queue is initialised";
    ASSERT_EQ(cola.Inicializa(), 0);
    EXPECT_EQ(cola.Inicializa(), 1) << "already initialised";
    cola.Anade({50, 50, 0}, Suelo(50, 50), 10, 1.5f, granadero);
    cola.Anade({60, 50, 0}, Suelo(60, 50), 0, 0.0f, nullptr);  // a fuse of 0 goes off at once
    cola.Anade({70, 50, 0}, nullptr, 3, 0.0f, nullptr);  // no floor: it only leaves the queue
    cola.Actualiza();
    EXPECT_EQ(cola.GetCuenta(), 2);
    EXPECT_EQ(mundo->Efectos().GetExplosiones().GetCuenta(), 1);
    for (int tick = 2; tick <= 9; ++tick) cola.Actualiza();
    EXPECT_EQ(cola.GetCuenta(), 1);
    EXPECT_EQ(mundo->Efectos().GetExplosiones().GetCuenta(), 1);
    efectos.registro.clear();
    cola.Actualiza();  // the tenth tick
    EXPECT_EQ(cola.GetCuenta(), 0);
    ASSERT_EQ(mundo->Efectos().GetExplosiones().GetCuenta(), 2);
    const Explosion* e = CLista<Explosion*>::Valor(mundo->Efectos().GetExplosiones().GetUltimo());
    EXPECT_EQ(e->GetParte().tipo, EXPLOSION_GRANADA);
    EXPECT_EQ(e->GetParte().autor, granadero);
    EXPECT_EQ(e->GetParte().poligono, Suelo(50, 50));
    EXPECT_EQ(efectos.registro,
              (std::vector<std::string>{"efecto 3 50.0 50.0 0.0", "sonido EXB1 0 GRANADA 0.75", "ruido EXPL fuente"}));
}

TEST_F(ColaGranadasMundo, AGrenadeWithoutFloorDoesNotExplode)
{
    GranadaEnCola g;
    EXPECT_FALSE(ExplotaGranada(g, nullptr));
    EXPECT_TRUE(efectos.registro.empty());
    EXPECT_TRUE(mundo->Efectos().GetExplosiones().IsVacia());
}

// With the world's steps installed, the section reader makes the queue and one world tick burns
// the fuses early and then runs the explosions.
TEST_F(ColaGranadasMundo, TheWorldTickRunsTheQueueAndThenTheExplosions)
{
    prueba::JuegoInstalado juego;
    PonEscena(0);
    LectorSeccionMundo* lector = GetLectorSeccionMundo(PASO_AVISOS_ZONA);
    ASSERT_NE(lector, nullptr);
    ASSERT_EQ(lector->Lee(*mundo, nullptr), 0);
    ASSERT_TRUE(mundo->Gestores().GetAvisosZona());
    EXPECT_TRUE(mundo->Gestores().GetAvisosZona()->IsInicializada());
    mundo->Gestores().GetAvisosZona()->Anade({50, 50, 0}, Suelo(50, 50), 1, 0.0f, nullptr);
    mundo->Actualiza();
    EXPECT_EQ(mundo->Gestores().GetAvisosZona()->GetCuenta(), 0);
    ASSERT_EQ(mundo->Efectos().GetExplosiones().GetCuenta(), 1);
    EXPECT_EQ(CLista<Explosion*>::Valor(mundo->Efectos().GetExplosiones().GetPrimero())->GetTicks(), 1)
        << "made early in the tick, grown by the explosions step of the same tick";
    EXPECT_NE(GetLectorSeccionMundo(PASO_CHUMINADAS), nullptr);
    EXPECT_NE(GetActorTickMundo(TICK_OBJETOS_EFECTO), nullptr);
}

// A grenade queued while the queue is walked (by someone else, or by a blast of the queue's own
// walk) waits aside, joins the queue after the walk and burns its whole fuse from the next tick.
TEST_F(ColaGranadasMundo, AGrenadeQueuedWhileTheQueueIsWalkedJoinsItAndExplodesOnTime)
{
    PonEscena(0);
    ColaGranadas cola;
    cola.Inicializa();
    CIteradorLista<GranadaEnCola*> it;
    it.Inicia(&cola.GetLista(), true);
    cola.Anade({80, 50, 0}, Suelo(80, 50), 5, 0.0f, nullptr);
    EXPECT_EQ(cola.GetCuenta(), 1);
    EXPECT_EQ(cola.GetLista().GetCuenta(), 0) << "not in the list being walked";
    it.Termina();

    // The grenade of fuse 1 explodes on the first tick; its blast queues one of fuse 10.
    cola.Anade({50, 50, 0}, Suelo(50, 50), 1, 0.0f, nullptr);
    bool encolada = false;
    efectos.alCrearEfecto = [&] {
        if (encolada) return;
        encolada = true;
        cola.Anade({20, 50, 0}, Suelo(20, 50), 10, 0.0f, nullptr);
    };
    std::vector<int> explotan;
    for (int tick = 1; tick <= 12; ++tick) {
        efectos.registro.clear();
        cola.Actualiza();
        for (const std::string& l : efectos.registro)
            if (l.rfind("efecto", 0) == 0) explotan.push_back(tick * 1000 + std::stoi(l.substr(9, 2)));
    }
    // tick * 1000 + x of the blast
    EXPECT_EQ(explotan, (std::vector<int>{1050, 5080, 11020}));
    EXPECT_EQ(cola.GetCuenta(), 0);
    cola.Destruye();
    EXPECT_FALSE(cola.IsInicializada());
}

TEST(ColaGranadas, TheSavedQueueLoadsBackAndTruncatedBlocksAreRefused)
{
    MundoOrdenesFalso mundo;
    ColaGranadas cola;
    cola.Inicializa();
    cola.Anade({1, 2, 3}, mundo.GetPoligono(0, 1), 7, 2.5f, mundo.GetBicho(1));
    cola.Anade({4, 5, 6}, mundo.GetPoligono(1, 0), 3, 0.0f, nullptr);
    auto graba = [](ColaGranadas& c) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
    };
    auto carga = [](ColaGranadas& c, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); }, b);
    };
    const std::vector<uint8_t> bytes = graba(cola);
    ColaGranadas leida;
    leida.Inicializa();
    leida.Anade({}, nullptr, 1, 0.0f, nullptr);  // loading first empties the queue
    ASSERT_EQ(carga(leida, bytes), 0);
    ASSERT_EQ(leida.GetCuenta(), 2);
    const GranadaEnCola* g = CLista<GranadaEnCola*>::Valor(leida.GetLista().GetPrimero());
    EXPECT_EQ(g->posicion, (Vector3D{1, 2, 3}));
    EXPECT_EQ(g->poligono, mundo.GetPoligono(0, 1));
    EXPECT_EQ(g->mecha, 7);
    EXPECT_EQ(g->dato, 2.5f);
    EXPECT_EQ(g->fuente, mundo.GetBicho(1));
    EXPECT_EQ(graba(leida), bytes);
    for (size_t n = 0; n < bytes.size(); ++n) {
        ColaGranadas corta;
        EXPECT_EQ(carga(corta, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n;
        EXPECT_EQ(corta.GetCuenta(), 0);
        EXPECT_FALSE(corta.IsInicializada());
    }
    ColaGranadas sinIniciar;
    EXPECT_EQ(graba(sinIniciar), std::vector<uint8_t>{0});
}

}  // namespace
