// The actions' view of the running world: the scene of a polygon and the floor under a point.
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

}  // namespace
