// Items made while the demo mission runs: the makers read their texts with the running mission's
// macro set, which the mission keeps after its load.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"

namespace {

using escena_demo::EscenaDemo;

TEST(ObjetosMisionDemo, ItemsAreMadeAfterTheMissionHasLoaded)
{
    EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    ASSERT_NE(escena.GetMision().GetMacros(), nullptr);
    escena.Tick();
    Bicho* botiquin = CreaBotiquinMacro();
    ASSERT_NE(botiquin, nullptr);
    EXPECT_EQ(escena.GetMundo().BuscaBicho(botiquin->GetNombre()), botiquin);
    Bicho* granada = CreaGranadaMacro(1);
    ASSERT_NE(granada, nullptr);
    EXPECT_STRNE(granada->GetNombre(), botiquin->GetNombre());
}

}  // namespace
