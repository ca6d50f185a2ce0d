// Which user action each order starts, the actions' names and their look-up, the bit tests of
// bit sets and the squared length of a vector.
#include "Juego/Ordenes/AccionesOrden.h"

#include <gtest/gtest.h>

#include <string>

#include "Juego/Ordenes/ConjuntoFlags.h"
#include "Juego/Ordenes/Orden.h"

namespace {

TEST(AccionesOrden, CasosDeLaTabla)
{
    struct Caso {
        int32_t tipo;
        int32_t accion;
    };
    const Caso casos[] = {
        {-1, 0},
        {NUM_TIPOS_ORDEN, 0},
        {V_NULO, 0},
        {V_APUNTA_A_DIRECCION, 0},
        {V_PASA_OBJETO, 0},
        {V_TELETRANSPORTATE_A_PUNTO, 0},
        {V_LANZA_EVENTO, 0},
        {V_VETE_A_PUNTO, 1},
        {V_AVANZA_SEGUN_PAD, 1},
        {V_ACUCHILLA, 2},
        {V_DISPARA_RIFLE_A_BICHO, 42},
        {V_DISPARA_PISTOLAS_A_DUMMY, 3},
        {V_ABRE_INVENTARIO, 22},
        {V_SAL_DE_FACHADA, 55},
        {V_TREPA_PARED_DESDE_AGUA, 55},
        {V_COGE_A_BRUNDO, 96},
        {V_SUELTA_A_BRUNDO, 96},
        {V_PONTE_VESTIDOMIRELDA, 78},
        {V_SET_AP_ARRODILLADO, 0},
        {V_SET_AP_TUMBADO, 83},
        {V_ABRE_CON_LLAVE, 99},
        {V_DESACTIVA_DETONADOR, 100},
    };
    for (const Caso& c : casos) EXPECT_EQ(GetAccionDeOrden(c.tipo), c.accion) << c.tipo;
}

// How many order types start each action: a slip in the table shows as a wrong count.
TEST(AccionesOrden, TiposPorAccion)
{
    const int32_t esperados[NUM_ACCIONES_USUARIO] = {
        33, 3, 1, 9, 12, 1, 3, 0, 2, 1, 3,  1, 0, 8, 4,  4,  7, 1, 9, 0, 1, 3,  4, 4, 2, 1,  8, 3,  9, 5, 9, 1, 1, 3,
        1,  2, 2, 1, 1,  1, 2, 4, 6, 5, 1,  2, 1, 3, 10, 2,  1, 1, 1, 3, 1, 15, 1, 4, 1, 0,  1, 12, 3, 1, 2, 1, 5, 1,
        1,  1, 5, 4, 1,  5, 1, 1, 3, 1, 16, 1, 1, 5, 1,  14, 1, 1, 1, 2, 2, 2,  1, 3, 1, 12, 1, 0,  2, 1, 1, 1, 1};
    int32_t cuenta[NUM_ACCIONES_USUARIO] = {};
    for (int32_t t = 0; t < NUM_TIPOS_ORDEN; ++t) {
        const int32_t a = GetAccionDeOrden(t);
        ASSERT_GE(a, 0);
        ASSERT_LT(a, NUM_ACCIONES_USUARIO);
        ++cuenta[a];
    }
    for (int32_t a = 0; a < NUM_ACCIONES_USUARIO; ++a) EXPECT_EQ(cuenta[a], esperados[a]) << GetNombreAccion(a);
}

TEST(AccionesOrden, NombresYBusquedaPorNombre)
{
    EXPECT_STREQ(GetNombreAccion(0), "");
    EXPECT_STREQ(GetNombreAccion(1), "AUGoTo");
    EXPECT_STREQ(GetNombreAccion(96), "AULlevarBrundo");
    EXPECT_STREQ(GetNombreAccion(100), "AUDesactivarDetonador");
    EXPECT_EQ(GetNombreAccion(-1), nullptr);
    EXPECT_EQ(GetNombreAccion(101), nullptr);
    for (int32_t a = 1; a < NUM_ACCIONES_USUARIO; ++a) {
        EXPECT_EQ(std::string(GetNombreAccion(a)).rfind("AU", 0), 0u) << a;
        EXPECT_EQ(GetAccionPorNombre(GetNombreAccion(a)), a);
    }
    EXPECT_EQ(GetAccionPorNombre("auapostarse"), 83);
    EXPECT_EQ(GetAccionPorNombre("AUNADA"), 0);
    EXPECT_EQ(GetAccionPorNombre(nullptr), 0);
}

TEST(Orden, UnaOrdenNuevaEstaACero)
{
    Orden o;
    EXPECT_EQ(o.tipo, V_NULO);
    EXPECT_EQ(o.correr, 0);
    EXPECT_EQ(o.jugador, 0);
    ASSERT_TRUE(o.SetTipo(V_ABRE_INVENTARIO));
    EXPECT_EQ(o.Get<ParametrosBicho>()->bicho, nullptr) << "the one type of its kind that may go without a bicho";
    ASSERT_TRUE(o.SetTipo(V_SAL_DE_FACHADA));
    EXPECT_TRUE(*o.Get<ParametrosMoverFachada>() == ParametrosMoverFachada{});
    EXPECT_EQ(o.correr, 0);
}

TEST(ConjuntoFlags, BitsPorPalabras)
{
    const uint32_t set[3] = {0x1u, 0x80000001u, 0x10u};
    struct Caso {
        uint32_t bit;
        bool encendido;
    };
    for (const Caso& c : {Caso{0, true}, Caso{1, false}, Caso{31, false}, Caso{32, true}, Caso{63, true},
                          Caso{62, false}, Caso{68, true}, Caso{64, false}}) {
        EXPECT_EQ(ConjuntoFlags::IsFlag(set, c.bit), c.encendido) << c.bit;
        EXPECT_EQ(ConjuntoFlags::IsFlagSimple(set, c.bit), c.encendido ? 1 : 0) << c.bit;
    }
}

TEST(ConjuntoFlags, ModuloCuadrado)
{
    const float a[3] = {3, 4, 0}, b[3] = {0, 0, 0}, c[3] = {-1, 2, -2};
    EXPECT_EQ(ModuloCuadrado(a), 25.0);
    EXPECT_EQ(ModuloCuadrado(b), 0.0);
    EXPECT_EQ(ModuloCuadrado(c), 9.0);
}

}  // namespace
