#include "base/CLista.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/CListaProtegida.h"
#include "base/CListaSimple.h"

namespace {

template <class T>
std::vector<T> Recorre(CListaDe<T>& lista, bool adelante)
{
    std::vector<T> v;
    CIteradorLista<T> it;
    for (it.Inicia(&lista, adelante); !it.IsFinal(); it.Avanza()) v.push_back(it.Actual());
    it.Termina();
    return v;
}

TEST(CLista, VaciaEsFinalEnAmbosSentidos)
{
    CLista<int> lista;
    for (bool adelante : {true, false}) {
        CIteradorLista<int> it;
        it.Inicia(&lista, adelante);
        EXPECT_TRUE(it.IsFinal());
        EXPECT_FALSE(it.BorraActual());
        it.Avanza();  // harmless at the end
        EXPECT_TRUE(it.IsFinal());
    }
    EXPECT_EQ(lista.GetIteradores(), 0);
}

TEST(CLista, AnadeAlFinalYRecorreEnAmbosSentidos)
{
    CLista<int> lista;
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(lista.Anade(i));
    EXPECT_EQ(lista.GetCuenta(), 4);
    EXPECT_EQ(Recorre(lista, true), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Recorre(lista, false), (std::vector<int>{4, 3, 2, 1}));
}

TEST(CLista, AnadeRechazadoMientrasHayUnIteradorAdjunto)
{
    CLista<int> lista;
    lista.Anade(1);
    CIteradorLista<int> it;
    it.Inicia(&lista, true);
    EXPECT_FALSE(lista.Anade(2));
    EXPECT_EQ(lista.GetCuenta(), 1);
    it.Termina();
    EXPECT_TRUE(lista.Anade(2));
    EXPECT_EQ(lista.GetCuenta(), 2);
}

// Emptying a list keeps the count of the iterators still attached: the list stays closed to new
// elements until they detach, and each detach gives back only its own count.
TEST(CLista, VaciarConservaLosIteradoresAdjuntos)
{
    CLista<int> lista;
    lista.Anade(1);
    CIteradorLista<int> a, b;
    a.Inicia(&lista, true);
    lista.Vacia();
    EXPECT_EQ(lista.GetIteradores(), 1);
    EXPECT_FALSE(lista.Anade(2));
    b.Inicia(&lista, true);
    a.Termina();
    EXPECT_EQ(lista.GetIteradores(), 1);
    EXPECT_FALSE(lista.Anade(2));  // b still walks it
    b.Termina();
    EXPECT_TRUE(lista.Anade(2));
    EXPECT_EQ(lista.GetCuenta(), 1);
}

TEST(CLista, ReiniciarElIteradorEnOtraListaSueltaLaPrimera)
{
    CLista<int> a, b;
    CIteradorLista<int> it;
    it.Inicia(&a, true);
    EXPECT_EQ(a.GetIteradores(), 1);
    it.Inicia(&b, false);
    EXPECT_EQ(a.GetIteradores(), 0);
    EXPECT_EQ(b.GetIteradores(), 1);
    EXPECT_TRUE(a.Anade(7));
    it.Termina();
    it.Termina();  // a second end changes nothing
    EXPECT_EQ(b.GetIteradores(), 0);
}

TEST(CLista, UnIteradorDestruidoSueltaSuLista)
{
    CLista<int> lista;
    {
        CIteradorLista<int> it;
        it.Inicia(&lista, true);
    }
    EXPECT_TRUE(lista.Anade(1));
}

struct CasoBorrado {
    bool adelante;
    int borrar;  // value to remove during the walk
    std::vector<int> queda;
};

TEST(CLista, BorraActualDuranteElRecorrido)
{
    const CasoBorrado casos[] = {
        {true, 1, {2, 3}}, {true, 2, {1, 3}}, {true, 3, {1, 2}}, {false, 1, {2, 3}}, {false, 3, {1, 2}},
    };
    for (const CasoBorrado& c : casos) {
        CLista<int> lista;
        for (int i = 1; i <= 3; ++i) lista.Anade(i);
        std::vector<int> vistos;
        CIteradorLista<int> it;
        for (it.Inicia(&lista, c.adelante); !it.IsFinal();) {
            vistos.push_back(it.Actual());
            if (it.Actual() == c.borrar)
                it.BorraActual();
            else
                it.Avanza();
        }
        it.Termina();
        EXPECT_EQ(vistos.size(), 3u) << "every element is seen once";
        EXPECT_EQ(lista.GetCuenta(), 2);
        EXPECT_EQ(Recorre(lista, true), c.queda);
    }
}

TEST(CLista, BorrarElUltimoDejaElIteradorAlFinalYLaListaVacia)
{
    CLista<int> lista;
    lista.Anade(5);
    CIteradorLista<int> it;
    it.Inicia(&lista, true);
    EXPECT_TRUE(it.BorraActual());
    EXPECT_TRUE(it.IsFinal());
    EXPECT_EQ(lista.GetCuenta(), 0);
    EXPECT_EQ(lista.GetPrimero(), lista.GetCabeza());
    it.Termina();
}

TEST(CLista, BuscaValorYQuitaNodo)
{
    CLista<int> lista;
    for (int v : {4, 8, 4}) lista.Anade(v);
    NodoAnillo* nodo = lista.BuscaValor(4);
    ASSERT_NE(nodo, nullptr);
    EXPECT_EQ(nodo, lista.GetPrimero());  // the first from the front
    EXPECT_EQ(lista.BuscaValor(9), nullptr);
    EXPECT_TRUE(lista.QuitaNodo(nodo));
    EXPECT_FALSE(lista.QuitaNodo(nullptr));
    EXPECT_EQ(Recorre(lista, true), (std::vector<int>{8, 4}));
}

TEST(CLista, LosNodosVuelvenAlPool)
{
    AseguraPoolNodos();
    CLista<int> lista;
    lista.Anade(1);
    NodoAnillo* nodo = lista.GetPrimero();
    EXPECT_TRUE(g_PoolNodosLista.Contiene(nodo));
    lista.Vacia();
    EXPECT_EQ(lista.GetCuenta(), 0);
    CLista<int> otra;
    otra.Anade(2);
    EXPECT_EQ(otra.GetPrimero(), nodo);  // the freed node is handed out first
}

TEST(CLista, VaciaLiberandoBorraLosValores)
{
    CLista<int*> lista;
    for (int i = 0; i < 3; ++i) lista.Anade(new int(i));
    lista.VaciaLiberando();  // LeakSanitizer would report the values otherwise
    EXPECT_EQ(lista.GetCuenta(), 0);
}

TEST(CLista, SobreviveALaLiberacionDelPoolDeNodos)
{
    CLista<int> lista;
    lista.Anade(1);
    lista.Anade(2);
    LiberaPools();  // the nodes are gone with their blocks
    EXPECT_EQ(lista.BuscaValor(1), nullptr);
    EXPECT_EQ(lista.GetCuenta(), 0);
    EXPECT_TRUE(lista.Anade(3));  // the node pool comes back on demand
    EXPECT_EQ(Recorre(lista, true), (std::vector<int>{3}));
}

TEST(CListaSimple, NodosDelMontonYMismaRegla)
{
    CListaSimple<const char*> lista;
    EXPECT_TRUE(lista.Anade("a"));
    EXPECT_FALSE(g_PoolNodosLista.Contiene(lista.GetPrimero()));
    CIteradorListaSimple<const char*> it;
    it.Inicia(&lista, true);
    EXPECT_FALSE(lista.Anade("b"));
    it.Termina();
    EXPECT_TRUE(lista.Anade("b"));
    EXPECT_EQ(lista.GetCuenta(), 2);
    lista.Vacia();
    EXPECT_EQ(lista.GetCuenta(), 0);
}

TEST(CListaProtegida, ElIteradorBloqueaLaListaYSuContador)
{
    CListaProtegida<int> protegida;
    protegida.lista.Anade(1);
    CIteradorListaProtegida<int> a, b;
    a.Inicia(&protegida, true);
    b.Inicia(&protegida, false);
    EXPECT_EQ(protegida.bloqueos, 2);
    EXPECT_EQ(protegida.lista.GetIteradores(), 2);
    EXPECT_FALSE(protegida.lista.Anade(2));
    EXPECT_EQ(a.iterador.Actual(), 1);
    a.Termina();
    b.Termina();
    EXPECT_FALSE(protegida.IsBloqueada());
    EXPECT_TRUE(protegida.lista.Anade(2));
}

}  // namespace
