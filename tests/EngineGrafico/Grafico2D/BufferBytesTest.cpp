#include "EngineGrafico/Grafico2D/Bits.h"
#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "EngineGrafico/Grafico2D/ConjuntoTeclas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

TEST(BufferBytes, LeeCadenasYBloquesHastaElFinal)
{
    uint8_t bloque[5] = {'a', 'b', 0, 'c', 'd'};
    BufferBytes b;
    ASSERT_EQ(b.Asigna(5, bloque, BufferBytes::COPIA), 0);
    const uint8_t* p = b.Lee(0);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(p), "ab");
    EXPECT_EQ(b.GetCursor(), 3u);
    p = b.Lee(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::memcmp(p, "cd", 2), 0);
    EXPECT_EQ(b.GetCursor(), 5u);
    EXPECT_EQ(b.Lee(0), b.GetDatos() + 5);
    EXPECT_EQ(b.GetCursor(), 5u);
    EXPECT_FALSE(b.IsError());
}

TEST(BufferBytes, NuncaLeeNiEscribeMasAllaDelTamano)
{
    uint8_t sinCero[4] = {'x', 'y', 'z', 'w'};
    BufferBytes b;
    b.Asigna(4, sinCero, BufferBytes::PRESTADO);
    EXPECT_EQ(b.Lee(0), nullptr);  // a string without terminator
    EXPECT_TRUE(b.IsError());
    EXPECT_EQ(b.GetCursor(), 0u);
    EXPECT_NE(b.Lee(3), nullptr);
    EXPECT_EQ(b.Lee(2), nullptr);
    EXPECT_EQ(b.GetCursor(), 3u);
    EXPECT_EQ(b.Lee(0xFFFFFFFFu), nullptr);  // no wrap-around of the cursor

    BufferBytes w;
    w.Asigna(6, nullptr, BufferBytes::RESERVA);
    EXPECT_EQ(w.Escribe("abc", 0), 4u);
    EXPECT_EQ(w.Escribe("abc", 0), 4u);  // 8 bytes would not fit: nothing written
    EXPECT_TRUE(w.IsError());
    EXPECT_EQ(w.GetLongitud(), 4u);
    EXPECT_EQ(w.Escribe("de", 2), 6u);
    EXPECT_EQ(w.Lee(1), nullptr);  // the cursor is at the size
}

TEST(BufferBytes, EscribeYAsignaReinician)
{
    BufferBytes b;
    ASSERT_EQ(b.Asigna(16, nullptr, BufferBytes::RESERVA), 0);
    EXPECT_EQ(b.GetLongitud(), 0u);
    EXPECT_EQ(b.Escribe("abc", 0), 4u);
    EXPECT_EQ(b.GetLongitud(), 4u);
    EXPECT_STREQ(reinterpret_cast<const char*>(b.GetDatos()), "abc");
    uint8_t otro[2] = {1, 2};
    b.Asigna(2, otro, BufferBytes::COPIA);
    EXPECT_EQ(b.GetCursor(), 0u);
    EXPECT_EQ(b.GetLongitud(), 2u);
}

TEST(BufferBytes, UnBufferQueCreceGuardaTodoLoEscrito)
{
    BufferBytes b;
    ASSERT_EQ(b.Asigna(4, nullptr, BufferBytes::RESERVA), 0);
    b.SetCrece(true);
    char largo[40] = {};
    for (int i = 0; i < 39; ++i) largo[i] = char('a' + i % 26);
    EXPECT_EQ(b.Escribe("xy", 2), 2u);
    EXPECT_EQ(b.Escribe(largo, 0), 42u);
    EXPECT_FALSE(b.IsError());
    EXPECT_GE(b.GetTamano(), 42u);
    EXPECT_EQ(b.GetLongitud(), 42u);
    EXPECT_EQ(std::memcmp(b.GetDatos(), "xy", 2), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(b.GetDatos() + 2), largo);

    // A borrowed block never grows, nor does a buffer after the next `Asigna`.
    uint8_t prestado[2] = {};
    BufferBytes p;
    p.Asigna(2, prestado, BufferBytes::PRESTADO);
    p.SetCrece(true);
    EXPECT_EQ(p.Escribe("abc", 3), 0u);
    EXPECT_TRUE(p.IsError());
    b.Asigna(2, nullptr, BufferBytes::RESERVA);
    EXPECT_EQ(b.Escribe("abc", 3), 0u);
    EXPECT_TRUE(b.IsError());
}

TEST(BufferBytes, PropiedadDelBloque)
{
    uint8_t prestado[3] = {1, 2, 3};
    {
        BufferBytes b;
        EXPECT_EQ(b.Asigna(3, prestado, BufferBytes::PRESTADO), 0);
        EXPECT_FALSE(b.IsPropio());
        // A taken block is freed by the next Asigna and by the destructor (the sanitizer checks
        // both: a leak or a double free fails the run).
        auto* tomado = static_cast<uint8_t*>(std::malloc(8));
        EXPECT_EQ(b.Asigna(8, tomado, BufferBytes::TOMA), 0);
        EXPECT_TRUE(b.IsPropio());
        auto* tomado2 = static_cast<uint8_t*>(std::malloc(8));
        b.Asigna(8, tomado2, BufferBytes::TOMA);
    }
    EXPECT_EQ(prestado[2], 3);  // the borrowed block is untouched
    BufferBytes b;
    EXPECT_EQ(b.Asigna(3, nullptr, BufferBytes::TOMA), 1);
    EXPECT_EQ(b.Asigna(3, nullptr, BufferBytes::PRESTADO), 1);
    EXPECT_EQ(b.Asigna(3, prestado, 7), 1);
    EXPECT_EQ(b.Lee(1), nullptr);
}

TEST(ConjuntoTeclas, TeclasDeLaTabla)
{
    ConjuntoTeclas c;
    EXPECT_FALSE(c.IsCreado());
    EXPECT_EQ(c.Crea(), 0);
    EXPECT_TRUE(c.IsCreado());
    EXPECT_EQ(c.GetNumTeclas(), 18);
    EXPECT_EQ(c.GetTecla(0), 0x26);
    EXPECT_EQ(c.GetTecla(17), 0x09);
    c.SetTecla(0x09, 1);
    EXPECT_EQ(c.GetBits(), 1u << 18);
    EXPECT_TRUE(c.IsPulsada(0x09));
    EXPECT_FALSE(c.IsPulsada('A'));
    c.SetTecla('A', 1);  // not in the table: nothing changes
    EXPECT_EQ(c.GetBits(), 1u << 18);
    c.SetTecla(0x09, 0);
    EXPECT_EQ(c.GetBits(), 0u);

    ConjuntoTeclas otro;
    otro.SetBits(0x6);
    c.Copia(otro);
    EXPECT_TRUE(c.IsPulsada(0x26));  // Up
    EXPECT_TRUE(c.IsPulsada(0x28));  // Down
    EXPECT_TRUE(c.IsCreado());
    c.Vacia();
    EXPECT_FALSE(c.IsPulsada(0x26));
    c.Libera();
    EXPECT_FALSE(c.IsCreado());
}

TEST(Bits, PrimerBitYCuentaBits)
{
    EXPECT_EQ(PrimerBit(0xF800), 11);
    EXPECT_EQ(CuentaBits(0xF800), 5);
    EXPECT_EQ(PrimerBit(0), 32);
    EXPECT_EQ(CuentaBits(0), 0);
    EXPECT_EQ(PrimerBit(0x80000000u), 31);
    EXPECT_EQ(CuentaBits(0xFFFFFFFFu), 32);
}
