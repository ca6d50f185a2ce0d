// The world's pairings stepped each tick: a pairing whose watched character is carried, rides a
// vehicle or is put in a container goes at the next tick, as does one whose object is gone; one
// whose watcher is gone is skipped and kept; the step runs in the world's tick.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/Mundo/Mundo.h"

namespace {

TEST(RelacionesBichosTick, APairingWhoseTargetIsTakenOutOfPlayGoesAtTheNextTick)
{
    struct Caso {
        const char* que;
        std::function<void(Bicho& vigilado, Bicho& otro)> cambia;
        bool queda;
    } const casos[] = {
        {"nothing happens", [](Bicho&, Bicho&) {}, true},
        {"put into a vehicle", [](Bicho& v, Bicho& o) { v.PonVehiculo(&o); }, false},
        {"carried by someone", [](Bicho& v, Bicho& o) { v.PonPortador(&o); }, false},
        {"put in a container", [](Bicho& v, Bicho& o) { v.PonContenedor(&o); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        RelacionesBichos r;
        Bicho vigilante, vigilado, otro;
        ASSERT_TRUE(r.Anade(&vigilante, &vigilado, 7, true));
        r.Actualiza(nullptr, 0);
        EXPECT_EQ(r.GetNumRelaciones(), 1) << "still in play";
        c.cambia(vigilado, otro);
        EXPECT_EQ(r.GetNumRelaciones(), 1) << "nothing changes before the tick";
        r.Actualiza(nullptr, 0);
        EXPECT_EQ(r.GetNumRelaciones(), c.queda ? 1 : 0);
    }
}

TEST(RelacionesBichosTick, PairingsWithoutTheirWatcherOrTheirObjectAreHandledApart)
{
    RelacionesBichos r;
    Bicho vigilado;
    {
        Bicho ido;
        ASSERT_TRUE(r.Anade(&ido, &vigilado, 7, true));
    }
    r.Actualiza(nullptr, 0);
    EXPECT_EQ(r.GetNumRelaciones(), 1) << "a pairing whose watcher is gone is skipped";
    // A pairing with an object and no watched character goes with its object.
    Bicho vigilante;
    auto objeto = std::make_unique<Bicho>();
    auto* rel = new RelacionesBichos::Relacion;
    rel->vigilante.Enlaza(&vigilante);
    rel->objeto.Enlaza(objeto.get());
    ASSERT_TRUE(r.GetLista().Anade(rel));
    r.Actualiza(nullptr, 0);
    EXPECT_EQ(r.GetNumRelaciones(), 2);
    objeto.reset();
    r.Actualiza(nullptr, 0);
    EXPECT_EQ(r.GetNumRelaciones(), 1);
    EXPECT_TRUE(r.GetBandas().empty()) << "no scenario is on screen";
}

TEST(RelacionesBichosTick, APairingIsValidOnlyWhileItsWatcherCanSeeAndIsOnScreen)
{
    RelacionesBichos r;
    Bicho vigilante, vigilado;
    RelacionesBichos::Relacion rel;
    rel.vigilante.Enlaza(&vigilante);
    rel.vigilado.Enlaza(&vigilado);
    const uint8_t visibles[1] = {1};
    EXPECT_FALSE(r.IsValida(rel, visibles, 1)) << "a watcher without a vision sees nothing";
    RelacionesBichos::Relacion sinVigilante;
    EXPECT_FALSE(r.IsValida(sinVigilante, visibles, 1));
}

TEST(RelacionesBichosTick, TheWorldTickStepsThePairings)
{
    ActorRelacionesBichos actor;
    PonActorTickMundo(TICK_RELACIONES, &actor);
    Bicho vigilante, vigilado, vehiculo;
    ASSERT_TRUE(GetRelacionesBichos().Anade(&vigilante, &vigilado, 7, true));
    const int32_t antes = GetRelacionesBichos().GetNumRelaciones();
    vigilado.PonVehiculo(&vehiculo);
    Mundo mundo;
    mundo.Actualiza();
    EXPECT_EQ(GetRelacionesBichos().GetNumRelaciones(), antes - 1);
    PonActorTickMundo(TICK_RELACIONES, nullptr);
}

}  // namespace
