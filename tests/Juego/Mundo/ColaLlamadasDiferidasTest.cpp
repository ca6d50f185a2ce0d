// The world's queue of deferred events: what is queued in one tick arrives at the next, in order;
// what is queued while the queue delivers arrives one tick later; a receiver that left the world
// gets nothing; and the world makes the queue, steps it in its tick and empties it when released.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Mundo/ColaLlamadasDiferidas.h"
#include "Juego/Mundo/Mundo.h"

namespace {

// A behaviour that records the events its bicho receives, and may queue one more while it
// receives one.
class Receptor : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        recibidos.emplace_back(codigo, parametro);
        if (codigo == reencola && cola != nullptr) aceptado = cola->Encola(otro, codigo + 1, nullptr);
    }
    std::vector<std::pair<int32_t, void*>> recibidos;
    ColaLlamadasDiferidas* cola = nullptr;
    Bicho* otro = nullptr;
    int32_t reencola = -1;
    bool aceptado = false;
};

struct Destinatario {
    Bicho bicho;
    Receptor* receptor = new Receptor;
    Destinatario() { bicho.PonCompor(receptor); }
};

using Eventos = std::vector<std::pair<int32_t, void*>>;

TEST(ColaLlamadasDiferidas, WhatIsQueuedArrivesAtTheNextDeliveryInOrder)
{
    ColaLlamadasDiferidas cola;
    Destinatario a, b;
    int32_t dato = 7;
    EXPECT_TRUE(cola.Encola(&a.bicho, 10, &dato));
    EXPECT_TRUE(cola.Encola(&b.bicho, 11, nullptr));
    EXPECT_TRUE(cola.Encola(&a.bicho, 12, nullptr));
    EXPECT_FALSE(cola.Encola(nullptr, 13, nullptr));
    EXPECT_EQ(cola.GetNumPendientes(), 3);
    EXPECT_TRUE(a.receptor->recibidos.empty()) << "nothing is delivered when it is queued";
    cola.Entrega();
    EXPECT_EQ(a.receptor->recibidos, (Eventos{{10, &dato}, {12, nullptr}}));
    EXPECT_EQ(b.receptor->recibidos, (Eventos{{11, nullptr}}));
    EXPECT_EQ(cola.GetNumPendientes(), 0);
    cola.Entrega();
    EXPECT_EQ(a.receptor->recibidos.size(), 2u) << "each event arrives once";
}

TEST(ColaLlamadasDiferidas, AnEventQueuedWhileDeliveringArrivesAtTheNextTick)
{
    ColaLlamadasDiferidas cola;
    Destinatario a, b;
    a.receptor->cola = &cola;
    a.receptor->otro = &b.bicho;
    a.receptor->reencola = 20;
    cola.Encola(&a.bicho, 20, nullptr);
    cola.Entrega();
    EXPECT_TRUE(a.receptor->aceptado) << "the collecting list takes it";
    EXPECT_TRUE(b.receptor->recibidos.empty()) << "not in the delivery that queued it";
    EXPECT_EQ(cola.GetNumPendientes(), 1);
    cola.Entrega();
    EXPECT_EQ(b.receptor->recibidos, (Eventos{{21, nullptr}}));
}

TEST(ColaLlamadasDiferidas, AReceiverThatLeftTheWorldGetsNothing)
{
    ColaLlamadasDiferidas cola;
    Destinatario queda;
    {
        auto ido = std::make_unique<Destinatario>();
        cola.Encola(&ido->bicho, 30, nullptr);
        cola.Encola(&queda.bicho, 31, nullptr);
    }
    cola.Entrega();
    EXPECT_EQ(queda.receptor->recibidos, (Eventos{{31, nullptr}}));
    cola.Encola(&queda.bicho, 32, nullptr);
    cola.Vacia();
    cola.Entrega();
    EXPECT_EQ(queda.receptor->recibidos.size(), 1u) << "emptied before it was delivered";
}

TEST(ColaLlamadasDiferidas, TheWorldStepsItsQueueAndKeepsItAfterARelease)
{
    Mundo mundo;
    ASSERT_TRUE(mundo.Gestores().GetLlamadasDiferidas()) << "made with the world";
    Destinatario a;
    mundo.Gestores().GetLlamadasDiferidas()->Encola(&a.bicho, 40, nullptr);
    mundo.Actualiza();
    EXPECT_EQ(a.receptor->recibidos, (Eventos{{40, nullptr}}));
    mundo.Libera();
    EXPECT_FALSE(mundo.Gestores().GetLlamadasDiferidas());
    mundo.PonValoresIniciales();
    EXPECT_TRUE(mundo.Gestores().GetLlamadasDiferidas()) << "a world used again has its queue again";
}

}  // namespace
