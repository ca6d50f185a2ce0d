// The placing search on the demo meadow: for a spot near or far from the commando, the standing
// point it gives lies on the floor polygon it names, so that a walk there is not refused, and it
// stands the character's and the item's radii (plus the gap) from the spot, on the character's side.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionObjetos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"

namespace {

TEST(ColocacionObjetosDemo, TheStandingPointLiesOnTheFloorItNames)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    GeometriaEscenario* g = comando->GetPoligono()->geometria;
    const struct {
        float x, y, radio;
    } casos[] = {{1450.0f, 930.0f, 40.0f}, {1280.0f, 975.0f, 40.0f}, {1450.0f, 930.0f, 0.0f}, {1530.0f, 900.0f, 6.0f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " radius " << c.radio);
        PoligonoMapa* suelo = g->GetPoligonoEnPunto(c.x, c.y);
        ASSERT_NE(suelo, nullptr);
        const PosMundo sitio{c.x, c.y, suelo->GetAlturaEn(c.x, c.y), suelo};
        PosMundo pie, colocacion;
        uint32_t angulo = 0;
        BuscaPosicionColocacionCilindro(comando, c.radio, sitio, 0.1f, &pie, &angulo, &colocacion);
        ASSERT_NE(pie.poligono, nullptr);
        EXPECT_EQ(colocacion.poligono, suelo);
        EXPECT_TRUE(pie.poligono->ContienePunto(pie.x, pie.y)) << pie.x << " " << pie.y;
        EXPECT_EQ(pie.poligono, g->GetPoligonoEnPunto(pie.x, pie.y));
        EXPECT_NEAR(std::hypot(pie.x - c.x, pie.y - c.y), 12.0f + c.radio + 0.1f, 0.5f);
    }
}

}  // namespace
