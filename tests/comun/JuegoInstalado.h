// The game's parts installed for the length of one test through the installer the program uses at
// start-up, and taken back after it. A stand-in for a part, or a face a test listens to, goes in
// through the installer's own slots before the installation (`SetServiciosAnimador`,
// `SetEntornoVisor`), never by swapping a hook by hand.
#pragma once

#include <gtest/gtest.h>

#include "Juego/Mision/InstalacionJuego.h"

namespace prueba {

class JuegoInstalado {
public:
    JuegoInstalado() { EXPECT_EQ(InstalacionJuego::Instancia().Instala(), 0); }
    ~JuegoInstalado() { InstalacionJuego::Instancia().Retira(); }
    JuegoInstalado(const JuegoInstalado&) = delete;
    JuegoInstalado& operator=(const JuegoInstalado&) = delete;
};

}  // namespace prueba
