// The demo mission loaded once for a whole test suite (loading it takes most of a test's time), on
// normal difficulty or the one a suite names, and published as the running world before each
// test. A suite derives from it and reaches the scene through `s_escena`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "Juego/Mision/InstalacionJuego.h"
#include "comun/EscenaDemo.h"

namespace prueba {

template <int32_t dificultad>
class EscenaDemoCompartidaEn : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_escena = new escena_demo::EscenaDemo;
        ASSERT_EQ(s_escena->Carga(BRDL_DIR_DEMO, dificultad), "");
    }
    static void TearDownTestSuite()
    {
        delete s_escena;
        s_escena = nullptr;
    }
    // A scene that did not load fails each test with its reason, rather than reach a mission
    // that was never made.
    void SetUp() override
    {
        ASSERT_TRUE(s_escena != nullptr && s_escena->IsCargada())
            << "the demo scene is not loaded: " << (s_escena != nullptr ? s_escena->GetError() : "none was made");
        InstalacionJuego::PublicaMundo(&s_escena->GetMundo());
    }

    inline static escena_demo::EscenaDemo* s_escena = nullptr;
};

class EscenaDemoCompartida : public EscenaDemoCompartidaEn<2> {};

}  // namespace prueba
