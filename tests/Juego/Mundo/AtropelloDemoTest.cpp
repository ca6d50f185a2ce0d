// End to end over the demo mission, with the world's own tick: the jeep drives east along the road
// at a guard standing on it. The world's contact pass places the jeep's front warning zone ahead of
// it and warns the guard with the point to run to. The soldiers' behaviour that answers the warning
// is not built yet, so the guard gets a behaviour that only listens: it keeps the events the guard
// receives, and the test sends the guard running to the warned point, as a behaviour that answers
// the warning would. Per tick the jeep's and the guard's positions and what the guard was told; the
// run equals a stored reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "Juego/Bichos/Compor.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/MotorRuedas.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/ControlAtropello.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

// Keeps the warnings and the contacts its bicho receives.
class ComporEscucha : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_HUYE_A) {
            ++avisos;
            destino = *static_cast<const PosMundo*>(parametro);
            nuevo = true;
        } else if (codigo == EVENTO_CONTACTO) {
            ++contactos;
        }
    }
    int32_t avisos = 0;
    int32_t contactos = 0;
    PosMundo destino;
    bool nuevo = false;
};

PosMundo Punto(float x, float y)
{
    PosMundo p;
    p.x = x;
    p.y = y;
    return p;
}

TEST(AtropelloDemo, TheJeepWarnsTheGuardOnTheRoadWhoRunsAsideAndTheJeepPasses)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    ASSERT_TRUE(m.Gestores().GetControlAtropello());
    Bicho* jeep = m.BuscaBicho("Jeep");
    Bicho* guardia = m.BuscaBicho("Guardia1");
    ASSERT_NE(jeep, nullptr);
    ASSERT_NE(guardia, nullptr);
    auto* ruedas = dynamic_cast<MotorRuedas*>(jeep->GetMotor());
    auto* peaton = dynamic_cast<MotorPeaton*>(guardia->GetMotor());
    ASSERT_NE(ruedas, nullptr);
    ASSERT_NE(peaton, nullptr);
    ASSERT_NE(ruedas->GetAvisoAtropello(), nullptr);

    // The guard stands on the road, a little north of the jeep's line.
    GeometriaEscenario* exterior = jeep->GetPoligono()->geometria;
    PoligonoMapa* carretera = exterior->GetPoligonoEnPunto(1000, 130);
    ASSERT_NE(carretera, nullptr);
    guardia->SetPosicionEnEscena(jeep->GetEscenario(), {1000, 130, carretera->GetAlturaEn(1000, 130)}, carretera);
    auto* escucha = new ComporEscucha;
    guardia->PonCompor(escucha);
    peaton->IniciaCambioPostura(FST_ANDANDO);

    ruedas->SetVelocidadAngular(GradosVehiculo(4.0));
    ruedas->GiraHacia(0);
    const PosMundo meta = Punto(1380, 120);
    bool enMarcha = false;

    std::ostringstream recorrido;
    int32_t primerAviso = -1, tickPaso = -1;
    for (int32_t t = 0; t < 260; ++t) {
        escena.Tick();
        if (!enMarcha && ruedas->GetEstadoMovimiento() == MOV_TERMINADO) {
            ruedas->IrA(&meta, 5.7f, 0);
            enMarcha = true;
        }
        if (escucha->nuevo && peaton->GetEstadoMotor() != MOV_EN_CURSO) {
            if (primerAviso < 0) primerAviso = t;
            peaton->IrAPosicion(&escucha->destino, 6.0f, 0x1);
        }
        escucha->nuevo = false;
        const Vector3D& j = jeep->GetPosicion();
        const Vector3D& g = guardia->GetPosicion();
        if (tickPaso < 0 && j.x > g.x + 60.0f) tickPaso = t;
        char linea[200];
        std::snprintf(linea, sizeof linea,
                      "%d jeep %.2f %.2f ang %.2f | guard %.2f %.2f st %d | warned %d touched %d\n", t, j.x, j.y,
                      jeep->GetAngulo() * 360.0 / 4294967296.0, g.x, g.y, peaton->GetEstadoMotor(), escucha->avisos,
                      escucha->contactos);
        recorrido << linea;
    }
    EXPECT_GE(primerAviso, 0) << "the guard was warned\n" << recorrido.str();
    EXPECT_GE(tickPaso, 0) << "the jeep passed the guard";
    EXPECT_GT(tickPaso, primerAviso);
    // The guard ran to the side of the jeep's way it was sent to.
    EXPECT_GT(guardia->GetPosicion().y, 150.0f);
    EXPECT_EQ(ruedas->GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_LT(std::hypot(jeep->GetPosicion().x - 1380.0f, jeep->GetPosicion().y - 120.0f), 8.0f);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Mundo", "atropello_demo.txt"));
}

}  // namespace
