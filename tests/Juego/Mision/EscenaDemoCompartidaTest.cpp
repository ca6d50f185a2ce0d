// The shared demo scene of the test suites when the demo data cannot be mounted: each test of such
// a suite fails with the reason instead of reaching a mission that was never made.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "comun/EscenaDemoCompartida.h"

namespace {

class EscenaSinDatos : public prueba::EscenaDemoCompartidaEn<0> {
public:
    void TestBody() override {}
    // A suite's scene loaded from a folder without the demo data, then one test's set-up.
    static void PreparaSinDatos()
    {
        s_escena = new escena_demo::EscenaDemo;
        (void)s_escena->Carga("/no/such/folder/", 0);
        EscenaSinDatos prueba;
        prueba.SetUp();
        delete s_escena;
        s_escena = nullptr;
    }
};

TEST(EscenaDemoSinDatos, EachTestFailsWithTheReasonInsteadOfReachingAMissingMission)
{
    EXPECT_FATAL_FAILURE(EscenaSinDatos::PreparaSinDatos(), "the demo scene is not loaded: ");
}

}  // namespace
