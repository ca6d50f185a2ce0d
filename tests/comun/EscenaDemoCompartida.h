// The demo mission loaded once for a whole test suite (loading it takes most of a test's time)
// and published as the running world before each test. A suite derives from it and reaches the
// scene through `s_escena`.
#pragma once

#include <gtest/gtest.h>

#include "Juego/Mision/InstalacionJuego.h"
#include "comun/EscenaDemo.h"

namespace prueba {

class EscenaDemoCompartida : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_escena = new escena_demo::EscenaDemo;
        ASSERT_EQ(s_escena->Carga(BRDL_DIR_DEMO, 2), "");
    }
    static void TearDownTestSuite()
    {
        delete s_escena;
        s_escena = nullptr;
    }
    void SetUp() override { InstalacionJuego::PublicaMundo(&s_escena->GetMundo()); }

    inline static escena_demo::EscenaDemo* s_escena = nullptr;
};

}  // namespace prueba
