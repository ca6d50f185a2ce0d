#include <gtest/gtest.h>

#include <cstring>

#include "data/GEReservaLineal.h"

TEST(GEReservaLineal, CortaPiezasSeguidasYPasaAlSiguienteBloque)
{
    GEReservaLineal r;
    ASSERT_EQ(r.Inicializa(10, 10), 0);
    auto* a = static_cast<uint8_t*>(r.Reserva(60));
    auto* b = static_cast<uint8_t*>(r.Reserva(60));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(r.GetNumBloques(), 2);
    auto* c = static_cast<uint8_t*>(r.Reserva(40));
    EXPECT_EQ(c, b + 60) << "exactly the remaining bytes stay in the current block";
    std::memset(a, 1, 60);
    std::memset(b, 2, 100);  // the whole second block is ours to write
}

TEST(GEReservaLineal, ReiniciaReutilizaLosBloques)
{
    GEReservaLineal r;
    ASSERT_EQ(r.Inicializa(100, 1), 0);
    void* primero = r.Reserva(10);
    for (int i = 0; i < 7; ++i)  // past three blocks: the table grows by three
        ASSERT_NE(r.Reserva(100), nullptr);
    const int32_t bloques = r.GetNumBloques();
    EXPECT_EQ(bloques, 8);
    r.Reinicia();
    EXPECT_EQ(r.Reserva(10), primero);
    for (int i = 0; i < 7; ++i) r.Reserva(100);
    EXPECT_EQ(r.GetNumBloques(), bloques) << "no block is allocated while the old ones suffice";
}

TEST(GEReservaLineal, RechazaLoQueNoCabeEnUnBloque)
{
    GEReservaLineal r;
    EXPECT_EQ(r.Reserva(1), nullptr) << "not initialised";
    EXPECT_EQ(r.Inicializa(0, 5), 1);
    ASSERT_EQ(r.Inicializa(8, 4), 0);
    EXPECT_EQ(r.Reserva(33), nullptr);
    EXPECT_NE(r.Reserva(32), nullptr);
    r.Libera();
    EXPECT_FALSE(r.IsInicializado());
    EXPECT_EQ(r.Reserva(1), nullptr);
    r.Libera();  // harmless twice
}

TEST(GEReservaLineal, VaciaCadenaMotor)
{
    char texto[] = "hola";
    EXPECT_EQ(VaciaCadenaMotor(texto), texto);
    EXPECT_STREQ(texto, "");
}
