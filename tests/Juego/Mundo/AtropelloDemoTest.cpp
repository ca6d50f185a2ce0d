// End to end over the demo mission, with the world's own tick: the jeep, set on the east-west road
// east of the guard post, drives west along it at the guard walking his round by the road. The
// world's contact pass places the jeep's front warning zone ahead of it and warns the guard with
// the point to run to; his own behaviour answers the warning and runs him there (going to a
// point), goes back to his round there, and the jeep passes him without running him over (its 4 a
// tick is too slow for that). Per tick the jeep's and the guard's positions, the guard's state and
// whether he stands; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/DatosSoldado.h"
#include "Juego/Motores/MotorRuedas.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/ControlAtropello.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

TEST(AtropelloDemo, TheJeepWarnsTheGuardWhoRunsAsideByHimselfAndTheJeepPassesHim)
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
    auto* soldado = dynamic_cast<ComporAlemanScript*>(guardia->GetCompor());
    ASSERT_NE(ruedas, nullptr);
    ASSERT_NE(ruedas->GetAvisoAtropello(), nullptr);
    ASSERT_NE(soldado, nullptr) << "the guard keeps his own behaviour";

    // The jeep on the road east of the guard post, facing west, then driven west along it.
    GeometriaEscenario* exterior = jeep->GetPoligono()->geometria;
    PoligonoMapa* carretera = exterior->GetPoligonoEnPunto(1300, 470);
    ASSERT_NE(carretera, nullptr);
    jeep->SetPosicion({1300, 470, carretera->GetAlturaEn(1300, 470)}, carretera, ANGULO_180);
    const PosMundo meta{600, 470, carretera->GetAlturaEn(600, 470), exterior->GetPoligonoEnPunto(600, 470)};
    ASSERT_NE(meta.poligono, nullptr);
    ruedas->IrA(&meta, 4.0f, 0);

    std::ostringstream recorrido;
    int32_t aviso = -1, paso = -1, vuelta = -1;
    float apartado = 0.0f;
    bool siempreEnPie = true;
    for (int32_t t = 0; t < 240; ++t) {
        escena.Tick();
        const Vector3D& j = jeep->GetPosicion();
        const Vector3D& g = guardia->GetPosicion();
        const int32_t estado = soldado->GetBloque().estado;
        if (aviso < 0 && estado == SOLDADO_YENDO_A_PUNTO) aviso = t;
        if (paso < 0 && j.x < g.x) {
            paso = t;
            apartado = g.y - j.y;
        }
        if (aviso >= 0 && vuelta < 0 && estado == SOLDADO_PUESTO) vuelta = t;
        siempreEnPie = siempreEnPie && guardia->GetEstadoFisico() == FST_ANDANDO;
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d jeep %.2f %.2f | guard %.2f %.2f state %d fst %d\n", t, j.x, j.y, g.x,
                      g.y, estado, guardia->GetEstadoFisico());
        recorrido << linea;
    }
    ASSERT_GE(aviso, 0) << "the guard was never warned\n" << recorrido.str();
    ASSERT_GE(paso, 0) << "the jeep never passed the guard";
    EXPECT_LT(aviso, paso) << "warned only after the jeep had passed";
    EXPECT_GE(apartado, 30.0f) << "not aside from the jeep's way as it passed\n" << recorrido.str();
    EXPECT_TRUE(siempreEnPie) << "run over";
    EXPECT_GT(vuelta, aviso) << "never back on his round";
    EXPECT_EQ(soldado->GetBloque().estado, SOLDADO_PUESTO);
    EXPECT_EQ(ruedas->GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Mundo", "atropello_demo.txt"));
}

}  // namespace
