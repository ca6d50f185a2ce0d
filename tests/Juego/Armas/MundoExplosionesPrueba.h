#pragma once
// A world over one small scene for the explosion tests: a floor from x = 0 to 300 (y 0 to 100)
// crossed at x = 100..110 by a strip of a chosen height (0 none, 10 a low step, 100 a wall), real
// bichos with cylinder volumes, spying behaviours and motors, and the spying face of the parts
// around. The world is `g_Mundo` for the life of the fixture.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "EfectosEspia.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mundo/Mundo.h"
#include "../Geometria/EscenaPrueba.h"
#include "Juego/Mision/InstalacionJuego.h"

class PruebaExplosiones : public ::testing::Test {
protected:
    PruebaExplosiones()
    {
        mundo = std::make_unique<Mundo>();
        mundo->SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(mundo.get());
    }
    ~PruebaExplosiones() override
    {
        // The behaviours and volumes are the fixture's, lent to the bichos.
        for (auto& b : bichos) {
            b->SueltaCompor();
            b->SueltaVolumenColision();
        }
        InstalacionJuego::PublicaMundo(nullptr);
        mundo.reset();
    }

    // The scene with a strip of that height between the blast and its targets.
    void PonEscena(float alturaFranja)
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 100, 100, 0);
        prueba::Caja(malla, 100, 0, 110, 100, alturaFranja);
        prueba::Caja(malla, 110, 0, 300, 100, 0);
        auto lista = prueba::CargaEscena(malla.Termina("EXPLOSIONES", {}));
        ASSERT_TRUE(lista);
        PonPropio(mundo->Gestores().GetGeometrias(), lista.release());
    }
    // Scene 0 gets a scenario of that name, as a mission's data names it.
    void NombraEscena(const char* nombre)
    {
        auto* lista = new ListaEscenarios;
        PonPropio(mundo->Gestores().GetEscenarios(), lista);
        lista->SetGeometrias(mundo->Gestores().GetGeometrias().get());
        auto escenario = std::make_unique<Escenario>();
        escenario->indice = 0;
        escenario->nombre = nombre;
        escenario->definido = 1;
        escenario->lista = lista;
        lista->escenarios.push_back(std::move(escenario));
        lista->numEscenarios = 1;
    }
    PoligonoMapa* Suelo(float x, float y)
    {
        GeometriaEscenario* g = mundo->GetGeometriaEscenario(0);
        return g ? g->GetPoligonoBajoPunto(x, y, 1.0f) : nullptr;
    }

    // A bicho of scene 0 standing at (x, y) with a cylinder of that radius, a spying behaviour and
    // motor, in CHOC.
    Bicho* NuevoBicho(float x, float y, float radio = 10.0f, bool enChoc = true)
    {
        auto& b = bichos.emplace_back(std::make_unique<Bicho>());
        b->SetEscenario(0);
        b->PonPosicion({x, y, 0.0f});
        b->SetPoligono(Suelo(x, y));
        auto& v = volumenes.emplace_back(std::make_unique<Cilindro>());
        v->SetCilindro(50.0f, radio);
        b->SetVolumenColision(v.get());
        b->PonCompor(&compors.emplace_back());
        b->SetMotor(reinterpret_cast<Motor*>(&motores.emplace_back()));
        if (enChoc) mundo->Listas().GetListaChoc().GetElementos().Anade(b.get());
        return b.get();
    }
    ComporEspia& Compor(Bicho* b) { return *static_cast<ComporEspia*>(b->GetCompor()); }
    MotorEspia& MotorDe(Bicho* b) { return *reinterpret_cast<MotorEspia*>(b->GetMotor()); }

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) mundo->ActualizaExplosiones();
    }

    // Declared before the world, so that they outlive it.
    std::deque<ComporEspia> compors;
    std::deque<MotorEspia> motores;
    std::deque<std::unique_ptr<Cilindro>> volumenes;
    std::deque<std::unique_ptr<Bicho>> bichos;
    EfectosEspia efectos;
    std::unique_ptr<Mundo> mundo;
};
