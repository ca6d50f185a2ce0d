// End to end over the demo mission, with the world's own tick: the jeep drives east along the road
// and runs over a guard walking toward it. The guard is knocked down: the flight, the slide that
// dies away with the cube of its ticks left, then the body lies dead. Per tick the jeep's and the
// body's positions and the body's movement state; the run equals a stored reference.
//
// The world's contact pass that lists who touches whom is not part of this run: the test lists the
// jeep among the entities touching the guard whenever their volumes overlap, as that pass does.
// The guard's behaviour is taken out of his round: the walk the test orders his motor is his only
// one until the jeep's warning reaches him, when his behaviour sends him aside, too late: he is run
// over all the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Motores/MotorRuedas.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/SoldadoApartado.h"

namespace {

constexpr float ALCANCE_CONTACTO = 40.0f + 12.0f;  // the jeep's radius and the guard's

TEST(DerriboDemo, TheJeepKnocksAGuardDownAndTheBodySlidesToRest)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* jeep = m.BuscaBicho("Jeep");
    Bicho* guardia = m.BuscaBicho("Guardia1");
    ASSERT_NE(jeep, nullptr);
    ASSERT_NE(guardia, nullptr);
    auto* ruedas = dynamic_cast<MotorRuedas*>(jeep->GetMotor());
    auto* peaton = dynamic_cast<MotorPeaton*>(guardia->GetMotor());
    ASSERT_NE(ruedas, nullptr);
    ASSERT_NE(peaton, nullptr);
    ASSERT_TRUE(ApartaSoldado(guardia));
    // The guard stands on the road, east of the jeep.
    const Vector3D puesto{820.0f, 120.0f, 0.0f};
    peaton->SituaEnTierra(&puesto, jeep->GetEscenario());
    ASSERT_FLOAT_EQ(guardia->GetPosicion().x, puesto.x);
    ASSERT_FLOAT_EQ(guardia->GetPosicion().y, puesto.y);

    PosMundo meta;
    meta.x = 1380.0f;
    meta.y = 120.0f;
    ruedas->SetVelocidadAngular(GradosVehiculo(4.0));
    ruedas->GiraHacia(0);
    // The guard walks west along the road, toward the jeep: a body thrown with no pusher named
    // slides on with its own velocity.
    PosMundo oeste;
    oeste.x = 600.0f;
    oeste.y = 120.0f;
    oeste.poligono = guardia->GetPoligono();
    bool enMarcha = false;
    bool derribado = false;
    std::ostringstream recorrido;
    for (int32_t t = 0; t < 160; ++t) {
        if (!enMarcha && ruedas->GetEstadoMovimiento() == MOV_TERMINADO) {
            ruedas->IrA(&meta, 5.7f, 0);
            ASSERT_TRUE(peaton->IrAPosicion(&oeste, 2.0f, 0));
            enMarcha = true;
        }
        const Vector3D& a = jeep->GetPosicion();
        const Vector3D& b = guardia->GetPosicion();
        if (std::hypot(a.x - b.x, a.y - b.y) < ALCANCE_CONTACTO) peaton->AnadeContactoPasivo(jeep);
        escena.Tick();
        derribado = derribado || peaton->GetEstadoPeaton() == EP_MUERE_EXPLOSION;
        char linea[200];
        std::snprintf(linea, sizeof linea, "%d jeep %.2f %.2f | body %.2f %.2f %.2f state %d count %d\n", t,
                      jeep->GetPosicion().x, jeep->GetPosicion().y, guardia->GetPosicion().x, guardia->GetPosicion().y,
                      guardia->GetPosicion().z, peaton->GetEstadoPeaton(), peaton->GetCuentaAnimacion());
        recorrido << linea;
    }
    EXPECT_TRUE(derribado) << recorrido.str();
    EXPECT_EQ(peaton->GetUltimoAtropellador(), jeep);
    EXPECT_EQ(peaton->GetEstadoPeaton(), EP_MUERTO) << "the body lies dead";
    EXPECT_GT(std::hypot(guardia->GetPosicion().x - puesto.x, guardia->GetPosicion().y - puesto.y), 1.0f)
        << "knocked away";
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Motores/Peaton", "derribo_jeep.txt"));
}

}  // namespace
