// The soldier's stimulus record and its containers: the ordered queue walked and changed through
// its iterators, the posted-stimuli array and the pending participations; every copy of a
// stimulus reads an empty target once that target is destroyed.
#include "Juego/IA/ColaEstimulos.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"

namespace {

Estimulo DeTipo(int32_t tipo)
{
    Estimulo e;
    e.tipo = tipo;
    return e;
}

std::vector<int32_t> Tipos(ColaEstimulos& cola)
{
    std::vector<int32_t> tipos;
    IteradorCola it;
    for (it.Inicia(cola, false); !it.IsFin(); it.Siguiente()) tipos.push_back(it.Actual()->tipo);
    return tipos;
}

// The senses keep the queue in descending priority by inserting each stimulus before the first
// one of lower priority; here the kind is its own priority.
void InsertaOrdenado(ColaEstimulos& cola, const Estimulo& e)
{
    IteradorCola it;
    for (it.Inicia(cola, false); !it.IsFin() && it.Actual()->tipo >= e.tipo; it.Siguiente()) {}
    it.InsertaAntes(e);
}

TEST(ColaEstimulos, AppendIsRefusedWhileAnIteratorIsAttached)
{
    ColaEstimulos cola;
    ASSERT_TRUE(cola.AnadeAlFinal(DeTipo(3)));
    {
        IteradorCola it;
        it.Inicia(cola, false);
        EXPECT_EQ(cola.GetNumIteradores(), 1u);
        EXPECT_FALSE(cola.AnadeAlFinal(DeTipo(4)));
        EXPECT_EQ(cola.GetNumElementos(), 1u);
        // Inserting through the iterator is how the walk changes the queue.
        EXPECT_TRUE(it.InsertaAntes(DeTipo(5)));
        it.Termina();
        EXPECT_EQ(cola.GetNumIteradores(), 0u);
    }
    EXPECT_TRUE(cola.AnadeAlFinal(DeTipo(4)));
    EXPECT_EQ(Tipos(cola), (std::vector<int32_t>{5, 3, 4}));
}

TEST(ColaEstimulos, OrderedInsertsFrontAndRemovals)
{
    ColaEstimulos cola;
    for (int32_t tipo : {7, 2, 9, 2, 5}) InsertaOrdenado(cola, DeTipo(tipo));
    EXPECT_EQ(Tipos(cola), (std::vector<int32_t>{9, 7, 5, 2, 2}));

    Estimulo frente;
    ASSERT_TRUE(cola.CopiaFrente(frente));
    EXPECT_EQ(frente.tipo, 9);
    EXPECT_EQ(cola.GetNumElementos(), 5u);
    ASSERT_TRUE(cola.ExtraeFrente(&frente));
    EXPECT_EQ(frente.tipo, 9);
    ASSERT_TRUE(cola.ExtraeFrente(nullptr));
    EXPECT_EQ(Tipos(cola), (std::vector<int32_t>{5, 2, 2}));
    cola.Vacia();
    EXPECT_TRUE(cola.IsVacia());
    EXPECT_FALSE(cola.CopiaFrente(frente));
    EXPECT_FALSE(cola.ExtraeFrente(&frente));
}

TEST(ColaEstimulos, RemovingTheCurrentNodeGoesOnWithTheOneThatFollowed)
{
    struct Caso {
        bool haciaAtras;
        std::vector<int32_t> vistos;
        std::vector<int32_t> quedan;
    } casos[] = {
        {false, {1, 2, 3, 4, 5}, {1, 3, 5}},
        {true, {5, 4, 3, 2, 1}, {1, 3, 5}},
    };
    for (const Caso& c : casos) {
        ColaEstimulos cola;
        for (int32_t tipo : {1, 2, 3, 4, 5}) cola.AnadeAlFinal(DeTipo(tipo));
        std::vector<int32_t> vistos;
        IteradorCola it;
        it.Inicia(cola, c.haciaAtras);
        while (!it.IsFin()) {
            vistos.push_back(it.Actual()->tipo);
            if (it.Actual()->tipo % 2 == 0) {
                it.QuitaActual();
            } else {
                it.Siguiente();
            }
        }
        it.Termina();
        EXPECT_EQ(vistos, c.vistos) << c.haciaAtras;
        EXPECT_EQ(Tipos(cola), c.quedan) << c.haciaAtras;
        EXPECT_EQ(cola.GetNumElementos(), 3u) << c.haciaAtras;
    }
}

TEST(ColaEstimulos, InsertBeforeFollowsTheWalkDirection)
{
    struct Caso {
        bool haciaAtras;
        int32_t pasos;  // steps taken before inserting 9
        std::vector<int32_t> queda;
    } casos[] = {
        {false, 0, {9, 1, 2, 3}}, {false, 2, {1, 2, 9, 3}},
        {false, 3, {1, 2, 3, 9}},  // past the end: at the back
        {true, 0, {1, 2, 3, 9}},  {true, 1, {1, 2, 9, 3}},
        {true, 3, {9, 1, 2, 3}},  // past the end going backwards: at the front
    };
    for (const Caso& c : casos) {
        ColaEstimulos cola;
        for (int32_t tipo : {1, 2, 3}) cola.AnadeAlFinal(DeTipo(tipo));
        IteradorCola it;
        it.Inicia(cola, c.haciaAtras);
        for (int32_t i = 0; i < c.pasos; ++i) it.Siguiente();
        const Estimulo* antes = it.Actual();
        ASSERT_TRUE(it.InsertaAntes(DeTipo(9)));
        EXPECT_EQ(it.Actual(), antes) << "the current node stays current";
        it.Termina();
        EXPECT_EQ(Tipos(cola), c.queda) << c.haciaAtras << " " << c.pasos;
    }
}

// The senses keep a candidate and queue copies of it; a destroyed target (the seen bicho, the
// object, the noise's source, the remembered object) must read null in every one of them.
TEST(Estimulo, ADestroyedTargetEmptiesEveryCopy)
{
    auto visto = std::make_unique<Bicho>();
    auto objeto = std::make_unique<Bicho>();
    auto otro = std::make_unique<Bicho>();
    Estimulo candidato;
    candidato.tipo = 4;
    candidato.objetivo.SetBicho(visto.get());
    candidato.SetObjeto(objeto.get());
    candidato.SetOtro(otro.get());
    candidato.ruido.fuente.Enlaza(visto.get());
    candidato.recuerdo.objeto.Enlaza(objeto.get());

    ColaEstimulos cola;
    ASSERT_TRUE(cola.AnadeAlFinal(candidato));
    ASSERT_TRUE(cola.AnadeAlFinal(candidato));
    Estimulo asignado;
    asignado.AsignaB(candidato);
    ArrayEstimulos posteados;
    ASSERT_TRUE(posteados.Crea(1, 1));
    ASSERT_TRUE(posteados.Anade(candidato));
    ASSERT_TRUE(posteados.Anade(candidato));  // grows the array

    std::vector<const Estimulo*> copias = {&candidato, &asignado, posteados.GetPrimero()};
    IteradorCola it;
    it.Inicia(cola, false);
    copias.push_back(it.Actual());
    it.Siguiente();
    copias.push_back(it.Actual());
    it.Termina();
    for (const Estimulo* e : copias) {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->objetivo.GetBicho(), visto.get());
        EXPECT_EQ(e->GetObjeto(), objeto.get());
    }

    visto.reset();
    objeto.reset();
    for (const Estimulo* e : copias) {
        EXPECT_EQ(e->objetivo.GetBicho(), nullptr);
        EXPECT_TRUE(e->objetivo.IsVacia());
        EXPECT_EQ(e->GetObjeto(), nullptr);
        EXPECT_EQ(e->ruido.fuente.Get(), nullptr);
        EXPECT_EQ(e->recuerdo.objeto.Get(), nullptr);
        EXPECT_EQ(e->GetOtro(), otro.get());
        EXPECT_EQ(e->tipo, 4);
    }
    // Removing the oldest posted stimulus leaves the other, still linked to the live target.
    ASSERT_TRUE(posteados.Quita());
    ASSERT_NE(posteados.GetPrimero(), nullptr);
    EXPECT_EQ(posteados.GetPrimero()->GetOtro(), otro.get());
    EXPECT_TRUE(posteados.Quita());
    EXPECT_FALSE(posteados.Quita());
}

TEST(Estimulo, ClearingAndSelfAssignmentKeepOrReleaseTheReferences)
{
    auto b = std::make_unique<Bicho>();
    Estimulo e;
    e.tipo = 25;
    e.SetObjeto(b.get());
    e.ruido.fuente.Enlaza(b.get());
    e.ruido.codigo = 0x41424344;
    e.AsignaB(e);
    EXPECT_EQ(e.GetObjeto(), b.get());
    e.LimpiaRuido();
    EXPECT_EQ(e.ruido.fuente.Get(), nullptr);
    EXPECT_EQ(e.ruido.codigo, 0u);
    EXPECT_EQ(e.GetObjeto(), b.get());
    e.Limpia();
    EXPECT_EQ(e.tipo, 0);
    EXPECT_EQ(e.GetObjeto(), nullptr);
    b.reset();  // nothing of the record is left in its ring
}

TEST(ListaPendientes, AppendRefusedWhileWalkedAndRemovalByPair)
{
    ListaPendientes lista;
    EXPECT_TRUE(lista.Anade(1, 0));
    EXPECT_TRUE(lista.Anade(2, 1));
    lista.AnadeIterador();
    EXPECT_FALSE(lista.Anade(3, 0));
    lista.QuitaIterador();
    EXPECT_TRUE(lista.Anade(3, 2));
    EXPECT_TRUE(lista.Quita(2, 1));
    EXPECT_FALSE(lista.Quita(2, 1));
    std::vector<int32_t> entradas;
    for (const ListaPendientes::Nodo* n = lista.GetPrimero(); n != nullptr; n = lista.GetSiguiente(n))
        entradas.push_back(n->entrada);
    EXPECT_EQ(entradas, (std::vector<int32_t>{1, 3}));
    lista.Vacia();
    EXPECT_EQ(lista.GetNumElementos(), 0u);
    EXPECT_EQ(lista.GetPrimero(), nullptr);
}

}  // namespace
