// What the demo mission still skips in the game: the world section's steps whose readers are not
// built and the world tick's steps that no part acts on yet. The parts are installed as the game's
// start-up installs them; each later part of the game shortens these lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Mapa/MallaEscenarios.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Percepcion/TiposChusma.h"
#include "Juego/Percepcion/VistaCompartida.h"
#include "Juego/Registros/Registros.h"

namespace {

using namespace prueba_mision;

class PasosOmitidos : public EntornoMision {
protected:
    void SetUp() override
    {
        InicializaRegistrosClases();
        EntornoMision::SetUp();
    }
};

TEST_F(PasosOmitidos, TheDemoMissionSkipsTheseLoadStepsAndTickSteps)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    // Every load step has its reader.
    EXPECT_TRUE(g_Mundo->GetPasosOmitidos().empty());
    // The crowd types and the shared vision, no longer skipped, were set up by the load.
    EXPECT_TRUE(TiposChusma::IsListo());
    EXPECT_TRUE(VistaCompartida::IsInicializada());
    std::vector<int32_t> tick;
    for (int32_t paso = 0; paso < NUM_PASOS_TICK; ++paso)
        if (!GetActorTickMundo(PasoTick(paso))) tick.push_back(paso);
    // Every tick step has its actor too.
    EXPECT_EQ(tick, std::vector<int32_t>{});
}

}  // namespace
