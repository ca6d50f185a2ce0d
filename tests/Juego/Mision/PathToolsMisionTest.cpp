// The pool of path tools lives with the running mission: each mission, started or loaded, gets a
// new one, which holds only the tools of the mission's own characters (the demo's commando plans
// with one), and the end of the mission frees it.
#include <gtest/gtest.h>

#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Motores/PathTool.h"

namespace {

using namespace prueba_mision;

using PoolPathToolsMision = EntornoMision;

TEST_F(PoolPathToolsMision, CadaMisionEmpiezaConElPoolVacio)
{
    PathTool* tool = nullptr;
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    const int32_t propios = GetNumPathTools();
    // One per player character (four) and per soldier with a movement manager: the door guard, the
    // second guard, the bridge sentry, the interior sentry, the river patrol's three soldiers, the
    // lookout, the window watcher and the two invaders.
    EXPECT_EQ(propios, 15);
    ASSERT_EQ(CreaPathTool(&tool), 0);
    EXPECT_EQ(GetNumPathTools(), propios + 1);
    EXPECT_EQ(GetIndicePathTool(tool), propios);
    // The same mission started again: the pool is a new one; the old tool is no longer in it.
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    EXPECT_EQ(GetNumPathTools(), propios);
    EXPECT_EQ(GetIndicePathTool(tool), -1);
    LiberaPathTool(&tool);
    ASSERT_EQ(CreaPathTool(&tool), 0);
    EXPECT_EQ(GetIndicePathTool(tool), propios);
    LiberaPathTool(&tool);
    // Between missions there is no pool.
    mision.Descarga();
    EXPECT_EQ(CreaPathTool(&tool), 1);
    EXPECT_EQ(tool, nullptr);
}

}  // namespace
