#include <gtest/gtest.h>

#include <csignal>

#include "platform/Plataforma.h"

using namespace plataforma;

TEST(Senales, SigtermDaUnCierre)
{
    ASSERT_EQ(Inicia(OpcionesInicio{.headless = true}), 0);
    EXPECT_FALSE(SalidaSolicitadaPorSenal());
    PostSalida();
    std::raise(SIGTERM);
    EXPECT_TRUE(SalidaSolicitadaPorSenal());

    // The close comes first, once; the queue goes on as before.
    EventoPlataforma e;
    ASSERT_TRUE(SacaEvento(e));
    EXPECT_EQ(e.tipo, TipoEvento::Cierre);
    ASSERT_TRUE(SacaEvento(e));
    EXPECT_EQ(e.tipo, TipoEvento::Salida);
    EXPECT_FALSE(SacaEvento(e));
    std::raise(SIGINT);  // a second signal does not close twice
    EXPECT_FALSE(SacaEvento(e));
    EXPECT_TRUE(SalidaSolicitadaPorSenal());
    Termina();

    // A new run starts without the old request.
    ASSERT_EQ(Inicia(OpcionesInicio{.headless = true}), 0);
    EXPECT_FALSE(SalidaSolicitadaPorSenal());
    EXPECT_FALSE(SacaEvento(e));
    std::raise(SIGINT);
    ASSERT_TRUE(SacaEvento(e));
    EXPECT_EQ(e.tipo, TipoEvento::Cierre);
    Termina();
}
