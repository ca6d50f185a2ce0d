// The actions' view of the running world: the scene of a polygon, the floor under a point and the
// straight floor walk.
#include "Juego/Mundo/AccionesJuego.h"

#include <gtest/gtest.h>

#include "RuidosPrueba.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using prueba_ruidos::MundoRuidos;

class AccionesDelMundo : public MundoRuidos {
protected:
    ServiciosAccionesMundo acciones;
};

TEST_F(AccionesDelMundo, ScenesAndFloorsComeFromTheWorld)
{
    struct Caso {
        int32_t escena;
        Vector3D punto;
        int32_t poligono;  // index in the scene; -1 for none
    };
    const Caso casos[] = {
        {0, {50, 50, 0}, 0},   {0, {150, 50, 0}, 1},
        {2, {2050, 50, 0}, 0}, {1, {50, 50, 0}, -1},  // scene 1 lies at x 1000
        {7, {50, 50, 0}, -1},  // no such scene
    };
    for (const Caso& c : casos) {
        PoligonoMapa* p = acciones.GetPoligonoBajoPunto(c.escena, c.punto);
        EXPECT_EQ(p, c.poligono < 0 ? nullptr : Suelo(c.escena, c.poligono)) << c.escena << " " << c.punto.x;
        if (p != nullptr) {
            EXPECT_EQ(acciones.GetIndiceEscenario(p), c.escena);
        }
    }
    EXPECT_EQ(acciones.GetIndiceEscenario(nullptr), -1);
    InstalacionJuego::PublicaMundo(nullptr);
    EXPECT_EQ(acciones.GetIndiceEscenario(Suelo(0)), -1);
    EXPECT_EQ(acciones.GetPoligonoBajoPunto(0, {50, 50, 0}), nullptr);
    // Without codes nothing is played, emitted or preloaded.
    acciones.ReproduceSonido(nullptr, {}, 0, 1, 0.75f);
    acciones.EmiteRuido(nullptr, {}, nullptr, nullptr);
    EXPECT_EQ(acciones.PrecargaSonido(nullptr), 1);
    EXPECT_GE(acciones.GetDificultadActual(), 0);
    EXPECT_LE(acciones.GetDificultadActual(), 2);
}

// The straight floor walk that a thrown grenade's target point is tested by: it ends in the goal
// polygon or not, and without a start polygon nothing walks.
TEST_F(AccionesDelMundo, TheFloorWalkEndsInTheGoalPolygonOrNot)
{
    struct Caso {
        Vector3D desde, hacia;
        int32_t meta;  // index in scene 0
        bool llega;
    };
    const Caso casos[] = {
        {{50, 50, 0}, {150, 50, 0}, 1, true},
        {{50, 50, 0}, {80, 50, 0}, 0, true},
        {{50, 50, 0}, {150, 50, 0}, 0, false},
    };
    for (const Caso& c : casos) {
        Vector3D parada;
        bool hayParada = true;
        EXPECT_EQ(acciones.AlcanzaPoligono(Suelo(0, 0), c.desde, c.hacia, Suelo(0, c.meta), parada, hayParada), c.llega)
            << c.hacia.x << " " << c.meta;
        if (c.llega) EXPECT_FALSE(hayParada);
    }
    Vector3D parada;
    bool hayParada = true;
    EXPECT_FALSE(acciones.AlcanzaPoligono(nullptr, {50, 50, 0}, {150, 50, 0}, Suelo(0, 1), parada, hayParada));
    EXPECT_FALSE(hayParada);
}

}  // namespace
