#include "base/ListaEnArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/EnlaceLista.h"

namespace {

struct Entidad : Referenciable {
    int id = 0;
};

// A node value that holds a tracked reference, as the seen-object lists and the posted stimuli
// do.
struct Visto {
    Enlace<Entidad> objeto;
    int32_t valor = 0;
};

std::vector<int32_t> Valores(ListaEnArray<int32_t>& lista)
{
    std::vector<int32_t> v;
    for (int32_t n = lista.GetPrimero(); n != ListaEnArray<int32_t>::FIN; n = lista.GetSiguiente(n))
        v.push_back(lista.Get(n));
    return v;
}

TEST(ListaEnArray, CountsAndCapacitiesIncludeTheTwoHeadsAndGrowByTheStep)
{
    ListaEnArray<int32_t> lista;
    ASSERT_TRUE(lista.Crea(6, 4));
    EXPECT_EQ(lista.GetCapacidad(), 8);
    EXPECT_EQ(lista.GetNumNodos(), 2);
    for (int32_t i = 1; i <= 6; ++i) ASSERT_NE(lista.Anade(i), ListaEnArray<int32_t>::FIN);
    EXPECT_EQ(lista.GetCapacidadElementos(), 6);
    // The seventh append grows the array to 10 elements, 12 nodes with the heads.
    ASSERT_NE(lista.Anade(7), ListaEnArray<int32_t>::FIN);
    EXPECT_EQ(lista.GetCapacidadElementos(), 10);
    EXPECT_EQ(lista.GetCapacidad(), 12);
    EXPECT_EQ(lista.GetNumNodos(), 9);
    for (int32_t i = 8; i <= 10; ++i) ASSERT_NE(lista.Anade(i), ListaEnArray<int32_t>::FIN);
    EXPECT_EQ(lista.GetCapacidad(), 12);
    EXPECT_EQ(Valores(lista), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(ListaEnArray, AListWithoutAGrowthStepRefusesTheAppendPastItsCapacity)
{
    ListaEnArray<int32_t> lista;
    ASSERT_TRUE(lista.Crea(2, 0));
    lista.Anade(1);
    lista.Anade(2);
    EXPECT_EQ(lista.Anade(3), ListaEnArray<int32_t>::FIN);
    EXPECT_EQ(Valores(lista), (std::vector<int32_t>{1, 2}));
    ListaEnArray<int32_t> noCreada;
    EXPECT_EQ(noCreada.Anade(1), ListaEnArray<int32_t>::FIN);
    EXPECT_FALSE(noCreada.Crea(-1, 4));
}

TEST(ListaEnArray, RemovingDuringAWalkGoesOnWithTheNextAndReusesTheNode)
{
    ListaEnArray<int32_t> lista;
    ASSERT_TRUE(lista.Crea(4, 2));
    for (int32_t i = 1; i <= 5; ++i) lista.Anade(i);
    std::vector<int32_t> vistos;
    {
        ListaEnArray<int32_t>::Iterador it;
        it.Inicia(lista);
        EXPECT_EQ(lista.GetNumIteradores(), 1);
        while (!it.IsFin()) {
            vistos.push_back(it.Actual());
            if (it.Actual() % 2 == 0) {
                it.QuitaActual();
            } else {
                it.Siguiente();
            }
        }
    }
    EXPECT_EQ(lista.GetNumIteradores(), 0);
    EXPECT_EQ(vistos, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Valores(lista), (std::vector<int32_t>{1, 3, 5}));
    // The freed nodes take the next appends without growing.
    const int32_t capacidad = lista.GetCapacidad();
    lista.Anade(6);
    lista.Anade(7);
    EXPECT_EQ(lista.GetCapacidad(), capacidad);
    EXPECT_EQ(Valores(lista), (std::vector<int32_t>{1, 3, 5, 6, 7}));
}

TEST(ListaEnArray, AnAppendThatGrowsTheArrayUnderAWalkKeepsTheWalkInPlace)
{
    ListaEnArray<int32_t> lista;
    ASSERT_TRUE(lista.Crea(2, 1));
    lista.Anade(1);
    lista.Anade(2);
    ListaEnArray<int32_t>::Iterador it;
    it.Inicia(lista);
    lista.Anade(3);  // grows
    std::vector<int32_t> vistos;
    for (; !it.IsFin(); it.Siguiente()) vistos.push_back(it.Actual());
    EXPECT_EQ(vistos, (std::vector<int32_t>{1, 2, 3}));
}

// Growth copies the nodes into a new array and frees the old one. The references in the copies
// must be the ones in the targets' rings: destroying a target afterwards walks its ring, which
// would touch the freed array (AddressSanitizer reports it) if the old nodes had been copied
// byte for byte.
TEST(ListaEnArray, GrowingKeepsEveryTrackedReferenceValid)
{
    auto a = std::make_unique<Entidad>();
    auto b = std::make_unique<Entidad>();
    ListaEnArray<Visto> lista;
    ASSERT_TRUE(lista.Crea(2, 2));
    for (int32_t i = 0; i < 7; ++i) {
        Visto v;
        v.objeto.Enlaza(i % 2 == 0 ? a.get() : b.get());
        v.valor = i;
        ASSERT_NE(lista.Anade(v), ListaEnArray<Visto>::FIN);
    }
    EXPECT_EQ(lista.GetCapacidadElementos(), 8);  // grown three times
    int32_t i = 0;
    for (int32_t n = lista.GetPrimero(); n != ListaEnArray<Visto>::FIN; n = lista.GetSiguiente(n), ++i) {
        EXPECT_EQ(lista.Get(n).valor, i);
        EXPECT_EQ(lista.Get(n).objeto.Get(), i % 2 == 0 ? a.get() : b.get());
    }
    a.reset();
    for (int32_t n = lista.GetPrimero(); n != ListaEnArray<Visto>::FIN; n = lista.GetSiguiente(n)) {
        EXPECT_EQ(lista.Get(n).objeto.Get(), lista.Get(n).valor % 2 == 0 ? nullptr : b.get());
    }
    // Removing an element releases its reference: the target's ring no longer holds it.
    lista.Quita(lista.GetUltimo());
    lista.Libera();
    b.reset();
}

}  // namespace
