#include "base/CPoolMemoria.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(CPoolMemoria, SinInicializarNoDaElementos)
{
    CPoolMemoria pool;
    EXPECT_EQ(pool.Pide(), nullptr);
    EXPECT_FALSE(pool.Contiene(&pool));
    EXPECT_EQ(pool.LiberaTodo(), 0);
}

TEST(CPoolMemoria, RechazaTamanosInutilizables)
{
    CPoolMemoria pool;
    EXPECT_EQ(pool.Inicializa(0, 10), 1);
    EXPECT_EQ(pool.Inicializa(16, 0), 1);
    EXPECT_EQ(pool.Inicializa(1 << 20, 1 << 20), 1);  // block size overflows 32 bits
    EXPECT_FALSE(pool.IsInicializado());
}

TEST(CPoolMemoria, LlenarUnBloqueAbreOtroYLoLiberadoVuelvePrimero)
{
    CPoolMemoria pool;
    ASSERT_EQ(pool.Inicializa(24, 4000), 0);
    std::set<char*> vistos;
    char* anterior = nullptr;
    for (int i = 0; i < 4000; ++i) {
        char* e = static_cast<char*>(pool.Pide());
        ASSERT_NE(e, nullptr);
        if (anterior) {
            EXPECT_EQ(e, anterior + 24);  // carved in address order
        }
        anterior = e;
        vistos.insert(e);
    }
    EXPECT_EQ(vistos.size(), 4000u);
    EXPECT_EQ(pool.GetNumBloques(), 1);
    void* otro = pool.Pide();
    ASSERT_NE(otro, nullptr);
    EXPECT_EQ(pool.GetNumBloques(), 2);
    EXPECT_EQ(vistos.count(static_cast<char*>(otro)), 0u);

    void* uno = *vistos.begin();
    pool.Libera(uno);
    EXPECT_EQ(pool.Pide(), uno);
}

TEST(CPoolMemoria, LiberarNuloNoCambiaNada)
{
    CPoolMemoria pool;
    ASSERT_EQ(pool.Inicializa(8, 4), 0);
    void* a = pool.Pide();
    pool.Libera(nullptr);
    void* b = pool.Pide();
    EXPECT_EQ(static_cast<char*>(b), static_cast<char*>(a) + 8);
}

// The count of elements in use follows every hand-out and return, across blocks and compaction,
// and a released pool has none.
TEST(CPoolMemoria, CuentaLosElementosEnUso)
{
    CPoolMemoria pool;
    ASSERT_EQ(pool.Inicializa(16, 4), 0);
    std::vector<void*> elementos;
    for (int i = 0; i < 10; ++i) elementos.push_back(pool.Pide());
    EXPECT_EQ(pool.GetEnUso(), 10);
    for (int i = 0; i < 6; ++i) pool.Libera(elementos[i]);
    pool.Libera(nullptr);
    EXPECT_EQ(pool.GetEnUso(), 4);
    pool.Compacta();
    EXPECT_EQ(pool.GetEnUso(), 4);
    pool.Pide();
    EXPECT_EQ(pool.GetEnUso(), 5);
    pool.LiberaTodo();
    EXPECT_EQ(pool.GetEnUso(), 0);
}

TEST(CPoolMemoria, LosLiberadosVuelvenEnOrdenInverso)
{
    CPoolMemoria pool;
    ASSERT_EQ(pool.Inicializa(16, 10), 0);
    void* a = pool.Pide();
    void* b = pool.Pide();
    pool.Libera(a);
    pool.Libera(b);
    EXPECT_EQ(pool.Pide(), b);
    EXPECT_EQ(pool.Pide(), a);
}

TEST(CPoolMemoria, TamanoSeAlineaParaGuardarElEnlace)
{
    CPoolMemoria pool;
    ASSERT_EQ(pool.Inicializa(12, 3), 0);
    EXPECT_EQ(pool.GetTamElemento() % 8, 0);
    char* a = static_cast<char*>(pool.Pide());
    char* b = static_cast<char*>(pool.Pide());
    EXPECT_EQ(b - a, pool.GetTamElemento());
    pool.Libera(a);  // the link is written into an aligned slot (UBSan would object otherwise)
    EXPECT_EQ(pool.Pide(), a);
}

TEST(CPoolMemoria, BuscaBloqueYIndice)
{
    CPoolMemoria pool;
    ASSERT_EQ(pool.Inicializa(16, 4), 0);
    std::vector<char*> e;
    for (int i = 0; i < 5; ++i) e.push_back(static_cast<char*>(pool.Pide()));
    const CPoolMemoria::Bloque* b0 = pool.BuscaBloque(e[0]);
    ASSERT_NE(b0, nullptr);
    EXPECT_EQ(pool.BuscaBloque(e[3]), b0);
    EXPECT_EQ(pool.GetIndice(b0->inicio, e[3]), 3);
    EXPECT_EQ(pool.GetIndice(b0->inicio, e[3] + 5), 3);
    EXPECT_NE(pool.BuscaBloque(e[4]), b0);
    EXPECT_TRUE(pool.Contiene(e[4]));
    EXPECT_FALSE(pool.Contiene(b0->inicio + 64));  // one past the first block
    pool.LiberaTodo();
    EXPECT_FALSE(pool.Contiene(e[0]));
}

TEST(CPoolMemoria, CompactaConservaElPrimerBloqueAunqueEsteLibre)
{
    CPoolMemoria pool;
    ASSERT_EQ(pool.Inicializa(16, 4), 0);
    std::vector<void*> e;
    for (int i = 0; i < 4; ++i) e.push_back(pool.Pide());
    for (void* p : e) pool.Libera(p);
    pool.Compacta();
    EXPECT_EQ(pool.GetNumBloques(), 1);
    std::set<void*> otra;
    for (int i = 0; i < 4; ++i) otra.insert(pool.Pide());
    EXPECT_EQ(otra, std::set<void*>(e.begin(), e.end()));
    EXPECT_EQ(pool.GetNumBloques(), 1);
}

TEST(CPoolMemoria, CompactaDevuelveBloquesVaciosYGuardaLosLibresDeLosDemas)
{
    CPoolMemoria pool;
    ASSERT_EQ(pool.Inicializa(16, 4), 0);
    std::vector<void*> e;
    for (int i = 0; i < 12; ++i) e.push_back(pool.Pide());  // three full blocks
    ASSERT_EQ(pool.GetNumBloques(), 3);
    for (int i = 4; i < 8; ++i) pool.Libera(e[i]);  // the middle block entirely
    pool.Libera(e[0]);  // one element of the first block
    pool.Compacta();
    EXPECT_EQ(pool.GetNumBloques(), 2);
    EXPECT_FALSE(pool.Contiene(e[5]));
    EXPECT_TRUE(pool.Contiene(e[0]));
    EXPECT_TRUE(pool.Contiene(e[11]));
    EXPECT_EQ(pool.Pide(), e[0]);  // the one free element of a kept block is still free
    void* nuevo = pool.Pide();  // then a fresh block
    EXPECT_EQ(pool.GetNumBloques(), 3);
    EXPECT_NE(nuevo, nullptr);
}

TEST(CPoolMemoria, CompactaBloqueActualVacio)
{
    CPoolMemoria pool;
    ASSERT_EQ(pool.Inicializa(16, 4), 0);
    std::vector<void*> e;
    for (int i = 0; i < 6; ++i) e.push_back(pool.Pide());  // second block half carved
    pool.Libera(e[4]);
    pool.Libera(e[5]);
    pool.Compacta();
    EXPECT_EQ(pool.GetNumBloques(), 1);
    // The pool carves a new block rather than using the freed one.
    for (int i = 0; i < 4; ++i) EXPECT_NE(pool.Pide(), nullptr);
    EXPECT_EQ(pool.GetNumBloques(), 2);
}

TEST(Pools, InicializaYLiberaLosSiete)
{
    LiberaPools();
    EXPECT_EQ(InicializaPools(), 0);
    for (CPoolMemoria* p : {&g_PoolNodosLista, &g_PoolEventosMundo, &g_PoolReservado1, &g_PoolMotorPeatones,
                            &g_PoolEventosRuido, &g_PoolReservado2, &g_PoolReservado3})
        EXPECT_TRUE(p->IsInicializado());
    EXPECT_EQ(g_PoolNodosLista.GetElementosPorBloque(), 4000);
    CompactaPools();
    LiberaPools();
    EXPECT_FALSE(g_PoolNodosLista.IsInicializado());
    EXPECT_FALSE(g_PoolReservado3.IsInicializado());
}

}  // namespace
