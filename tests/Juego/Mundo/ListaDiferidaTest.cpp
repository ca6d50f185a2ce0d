// A deferred list changes only when it is applied, answers for its queued requests before that,
// and never loses a request because the list was being walked when it was applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Mundo/ListaDiferida.h"

namespace {

int objetos[4];
int* const A = &objetos[0];
int* const Bo = &objetos[1];

struct CasoSecuencia {
    const char* nombre;
    bool miembroAntes;
    std::string peticiones;  // 'a' add, 'q' remove, in order
    bool esperado;
};

TEST(ListaDiferida, LasPeticionesSeVenAntesDeAplicarseYLaListaCambiaSoloAlAplicar)
{
    const CasoSecuencia casos[] = {
        {"nada", false, "", false},
        {"anade", false, "a", true},
        {"anade_y_quita", false, "aq", false},
        {"quita_y_anade", true, "qa", true},
        {"quita", true, "q", false},
        {"quita_anade_quita", true, "qaq", false},
        {"quitar_lo_que_no_esta", false, "q", false},
    };
    for (const CasoSecuencia& c : casos) {
        SCOPED_TRACE(c.nombre);
        ListaDiferida<int*> lista;
        if (c.miembroAntes) {
            ASSERT_TRUE(lista.EncolaAnade(A));
            ASSERT_TRUE(lista.Aplica());
        }
        for (char p : c.peticiones) ASSERT_TRUE(p == 'a' ? lista.EncolaAnade(A) : lista.EncolaQuita(A));
        EXPECT_EQ(lista.EstaraEnLista(A), c.esperado);
        EXPECT_EQ(lista.GetElementos().Contiene(A), c.miembroAntes) << "nothing changes before the application";
        EXPECT_FALSE(lista.EstaraEnLista(Bo)) << "requests about one object say nothing of another";
        EXPECT_TRUE(lista.Aplica());
        EXPECT_EQ(lista.GetElementos().Contiene(A), c.esperado);
        EXPECT_TRUE(lista.pendientes.IsVacia());
        lista.Vacia();
    }
}

TEST(ListaDiferida, UnaAplicacionDuranteUnRecorridoGuardaLasPeticionesParaLaSiguiente)
{
    ListaDiferida<int*> lista;
    ASSERT_TRUE(lista.EncolaAnade(A));
    ASSERT_TRUE(lista.Aplica());
    {
        CIteradorListaProtegida<int*> recorrido;
        recorrido.Inicia(&lista, true);
        EXPECT_EQ(lista.GetRecorridos(), 1);
        ASSERT_TRUE(lista.EncolaQuita(A));
        ASSERT_TRUE(lista.EncolaAnade(Bo));
        EXPECT_FALSE(lista.Aplica()) << "a walk is open: the requests wait";
        EXPECT_EQ(lista.pendientes.GetCuenta(), 2);
        EXPECT_TRUE(lista.GetElementos().Contiene(A)) << "the walked node was not unlinked under the walk";
        EXPECT_EQ(recorrido.iterador.Actual(), A);
    }
    // The same with a plain iterator on the members.
    {
        CIteradorLista<int*> it;
        it.Inicia(&lista.GetElementos(), true);
        EXPECT_FALSE(lista.Aplica());
    }
    EXPECT_TRUE(lista.Aplica());
    EXPECT_TRUE(lista.GetElementos().Contiene(Bo)) << "the add was not lost";
    EXPECT_FALSE(lista.GetElementos().Contiene(A));
    lista.Vacia();
}

TEST(ListaDiferida, UnaColaQueSeEstaAplicandoRechazaPeticiones)
{
    ListaDiferida<int*> lista;
    ++lista.pendientes.bloqueo;
    EXPECT_FALSE(lista.EncolaAnade(A));
    EXPECT_EQ(lista.AnadeSiFalta(A), 1) << "a refused request is reported";
    EXPECT_EQ(lista.QuitaDiferido(A), 1);
    --lista.pendientes.bloqueo;
    EXPECT_EQ(lista.AnadeSiFalta(A), 0);
    EXPECT_EQ(lista.AnadeSiFalta(A), 1) << "it will already be a member";
    EXPECT_EQ(lista.pendientes.GetCuenta(), 1);
    EXPECT_EQ(lista.QuitaDiferido(A), 0);
    lista.Vacia();
}

TEST(ListaDiferida, UnVaciadoEncoladoVaciaLaListaEnSuTurno)
{
    ListaDiferida<int*> lista;
    ASSERT_TRUE(lista.EncolaAnade(A));
    ASSERT_TRUE(lista.EncolaVacia());
    ASSERT_TRUE(lista.EncolaAnade(Bo));
    EXPECT_TRUE(lista.Aplica());
    EXPECT_FALSE(lista.GetElementos().Contiene(A));
    EXPECT_TRUE(lista.GetElementos().Contiene(Bo));
    EXPECT_EQ(lista.GetElementos().GetCuenta(), 1);
    lista.Vacia();
}

}  // namespace
