// The demo commando (AguaPrueba.h) with explosives of the test: world items made by the item
// maker, given a kind and kind data here and a behaviour that records the events it is sent, and
// the explosive actions bound to him. Animations are stepped through the behaviour's player.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AULanzarGranada.h"
#include "Juego/Personajes/ServiciosPersonajes.h"

namespace prueba {

// Records every event with the thrown-item record of event 129.
class ExplosivoAnotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* datos) override
    {
        eventos.push_back(codigo);
        if (codigo == AULanzarGranada::EVENTO_LANZADO && datos != nullptr)
            lanzamiento = *static_cast<const DatosLanzamiento*>(datos);
        if (codigo == EVENTO_BOTE_HUMO && datos != nullptr) bote = *static_cast<const ParametrosBoteHumo*>(datos);
        origenes.push_back(static_cast<Bicho*>(datos));
    }
    int32_t Cuenta(int32_t codigo) const { return int32_t(std::count(eventos.begin(), eventos.end(), codigo)); }
    std::vector<int32_t> eventos;
    std::vector<Bicho*> origenes;  // the datum of each event, as a bicho
    DatosLanzamiento lanzamiento;
    ParametrosBoteHumo bote;
};

// Smoke canisters get a recording behaviour, so that they enter the world.
class BotesAnotados : public ServiciosEfectosMundo {
public:
    Compor* CreaComporBoteHumo() override { return new ExplosivoAnotado; }
    int32_t InicializaComporBoteHumo(Compor*) override { return 0; }
    void DestruyeCompor(Compor* c) override { delete c; }
};

// The inset views asked for, with the camera each looks with; the scenes shown apart.
class VistasPedidas : public ServiciosPersonajes {
public:
    int32_t PideVistaPosicion(Bicho*, const PosMundo& pos, int32_t) override
    {
        vistas.push_back(pos);
        angulos.emplace_back();
        return int32_t(vistas.size());
    }
    int32_t PideVistaPosicionOrientada(Bicho* b, const PosMundo& pos, int32_t tipo, const AngulosVista& a) override
    {
        const int32_t id = PideVistaPosicion(b, pos, tipo);
        angulos.back() = a;
        return id;
    }
    bool IsEscenarioConPeticiones(int32_t escenario) override { return aparte.count(escenario) != 0; }
    std::vector<PosMundo> vistas;
    std::vector<AngulosVista> angulos;
    std::set<int32_t> aparte;
};

// Kind data of the test's items; they outlive the world that deletes the items.
inline int32_t s_datosExplosivos[32][48];

class ExplosivosDemo : public AguaDemo {
protected:
    void SetUp() override
    {
        AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        portados = comando->GetObjetosPortados();
        ASSERT_NE(portados, nullptr);
        // The demo's own smoke bomb, grenades and Molotov cocktail leave his hands: he carries only the
        // explosives a test gives him.
        for (int32_t tipo : {OBJ_BOMBA_HUMO, OBJ_GRANADA, OBJ_MOLOTOV})
            while (Bicho* b = portados->BuscaPorTipo(tipo, nullptr)) ASSERT_EQ(portados->QuitaSinRestaurar(b), 0);
        ASSERT_NE(comando->GetEstadoLogico(), nullptr);
        PonServiciosPersonajes(&vistas);
        // The game's effects services stay to free what the world made with them (its lamps).
        efectosJuego = &GetServiciosEfectosMundo();
        PonServiciosEfectosMundo(&botes);
    }
    void TearDown() override
    {
        PonServiciosPersonajes(nullptr);
        PonServiciosEfectosMundo(efectosJuego);
        if (compor != nullptr) compor->accionActual = nullptr;
        AguaDemo::TearDown();
    }
    // A new action of that class, owned by the behaviour.
    template <class A>
    A* Accion()
    {
        auto* a = new A;
        EXPECT_EQ(a->Configura(nullptr), 0);
        EXPECT_EQ(a->Engancha(comando, compor), 0);
        compor->acciones.Anade(a);
        return a;
    }
    // A world item of a kind with its first data word, carried by the commando unless said.
    Bicho* Objeto(int32_t tipo, int32_t palabra0, bool llevado = true, ExplosivoAnotado** anotado = nullptr)
    {
        Bicho* b = CreaGranadaMacro(1);
        EXPECT_NE(b, nullptr);
        if (b == nullptr) return nullptr;
        EXPECT_LT(usados, 32);
        int32_t* d = s_datosExplosivos[usados++ % 32];
        std::fill(d, d + 48, 0);
        d[0] = palabra0;
        b->SetTipoCompor(tipo, d, 48 * sizeof(int32_t));
        auto* a = new ExplosivoAnotado;
        b->PonCompor(a);
        if (anotado != nullptr) *anotado = a;
        if (llevado) EXPECT_EQ(portados->Anade(b), 0);
        return b;
    }
    static ExplosivoAnotado* Anotado(Bicho* b) { return dynamic_cast<ExplosivoAnotado*>(b->GetCompor()); }
    // One tick of the action and of the animation player, in the behaviour's order.
    void Tick(AccionUsuario* a)
    {
        a->Paso();
        compor->PasoReproductor(false);
    }
    // The world's bichos, its pending list changes applied.
    std::set<Bicho*> Bichos()
    {
        escena.GetMundo().AplicaOperacionesListas();
        std::set<Bicho*> todos;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&escena.GetMundo().Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
            todos.insert(it.Actual());
        it.Termina();
        return todos;
    }
    // The bichos the world gained since `antes`.
    std::vector<Bicho*> Nuevos(const std::set<Bicho*>& antes)
    {
        std::vector<Bicho*> nuevos;
        for (Bicho* b : Bichos())
            if (antes.count(b) == 0) nuevos.push_back(b);
        return nuevos;
    }

    void PonLogico(int32_t estado) { comando->GetEstadoLogico()->SetEstado(estado, nullptr); }
    bool Llevado(const Bicho* b) const { return b->GetPortador() == comando; }

    ObjetosPortados* portados = nullptr;
    VistasPedidas vistas;
    ServiciosEfectosMundo* efectosJuego = nullptr;
    BotesAnotados botes;
    int32_t usados = 0;
};

}  // namespace prueba
