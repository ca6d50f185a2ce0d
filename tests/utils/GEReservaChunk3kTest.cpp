#include <gtest/gtest.h>

#include "data/Configuracion.h"
#include "utils/GEReservaChunk3k.h"

namespace {

TEST(GEReservaChunk3k, DaLosBloquesEnOrdenDelArea)
{
    GEReservaChunk3k reserva;
    EXPECT_EQ(reserva.Toma(), nullptr);  // not created
    ASSERT_TRUE(reserva.Crea(3));
    auto* a = static_cast<uint8_t*>(reserva.Toma());
    auto* b = static_cast<uint8_t*>(reserva.Toma());
    auto* c = static_cast<uint8_t*>(reserva.Toma());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(b - a, GEReservaBloques::TAM_BLOQUE);
    EXPECT_EQ(c - b, GEReservaBloques::TAM_BLOQUE);
    EXPECT_EQ(reserva.Toma(), nullptr);  // exhausted
    a[0] = 1;
    c[GEReservaBloques::TAM_BLOQUE - 1] = 2;  // the whole block is usable

    reserva.Devuelve(b);
    EXPECT_EQ(reserva.Toma(), b);  // last given back, first taken
    reserva.Devuelve(b);
    reserva.Libera();
    EXPECT_EQ(reserva.Toma(), nullptr);
    EXPECT_FALSE(reserva.Crea(0));
}

TEST(GEReservaChunk3k, IgnoraBloquesAjenosRepetidosOConLaPilaLlena)
{
    GEReservaChunk3k reserva;
    ASSERT_TRUE(reserva.Crea(2));
    uint8_t ajeno[GEReservaBloques::TAM_BLOQUE];
    reserva.Devuelve(ajeno);  // full stack: ignored
    void* a = reserva.Toma();
    reserva.Devuelve(ajeno);  // not of this pool
    reserva.Devuelve(static_cast<uint8_t*>(a) + 1);  // not a block start
    EXPECT_EQ(reserva.GetLibres(), 1u);
    reserva.Devuelve(a);
    reserva.Devuelve(a);  // already free
    EXPECT_EQ(reserva.GetLibres(), 2u);
    EXPECT_NE(reserva.Toma(), reserva.Toma());
}

TEST(GEReservaChunk3k, ElAccesoGlobalCreaLaReservaConMegacache)
{
    Configuracion opciones;
    opciones.PonDefectos();
    opciones.megaCache = 4;
    Configuracion* anteriores = g_Configuracion;
    g_Configuracion = &opciones;
    GEReservaChunk3k& global = GetReservaChunk3k();
    EXPECT_TRUE(global.IsCreada());
    EXPECT_EQ(global.GetCapacidad(), 4u);
    EXPECT_EQ(&GetReservaChunk3k(), &global);
    global.Libera();
    g_Configuracion = anteriores;
}

TEST(GEReservaChunk3k, LaLiberacionDelProgramaDevuelveLaReservaSinCrearla)
{
    Configuracion opciones;
    opciones.PonDefectos();
    opciones.megaCache = 2;
    Configuracion* anteriores = g_Configuracion;
    g_Configuracion = &opciones;
    GEReservaChunk3k& global = GetReservaChunk3k();
    ASSERT_TRUE(global.IsCreada());
    LiberaReservaChunk3k();
    EXPECT_FALSE(global.IsCreada());
    LiberaReservaChunk3k();  // nothing held: nothing made
    EXPECT_FALSE(global.IsCreada());
    EXPECT_TRUE(GetReservaChunk3k().IsCreada());  // the next use makes it again
    LiberaReservaChunk3k();
    g_Configuracion = anteriores;
}

}  // namespace
