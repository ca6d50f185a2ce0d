#pragma once
// A world of two empty scenes with one floor polygon in each, so that bichos and positions can
// be put in the same scene or in different ones; and scenery dummies put in place by hand, that
// tracked references can point at.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasDummy.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace prueba_escenas {

// A scenery dummy put in place by hand (its owner, place, floor and heading set directly), and the
// angle of the window it stands at.
struct DummyFalso : Dummy {
    DummyFalso() { inicializado = 1; }
    uint32_t anguloVentana = 0;
};
inline Dummy* D(DummyFalso* d) { return d; }

class DummiesFalsos : public ConsultasDummy {
public:
    DummiesFalsos() { PonConsultasDummy(this); }
    ~DummiesFalsos() override { PonConsultasDummy(nullptr); }
    uint32_t GetAnguloVentana(const Dummy* d) override
    {
        const auto* f = dynamic_cast<const DummyFalso*>(d);
        return f != nullptr ? f->anguloVentana : 0;
    }
};

// Over any fixture base: a test that needs more set up (files, animators) puts the two scenes over
// that fixture.
template <class Base>
struct EscenasSobre : Base {
    Mundo mundo;
    Mundo* antes = g_Mundo;
    PoligonoMapa suelo[2];
    DummiesFalsos dummies;
    EscenasSobre()
    {
        auto lista = std::make_unique<ListaGeometriasEscenario>();
        EXPECT_EQ(lista->Asigna(2, nullptr), 0);
        for (int32_t i = 0; i < 2; ++i) suelo[i].Inicializa(0, lista->GetGeometria(i), 0);
        PonPropio(mundo.Gestores().GetGeometrias(), lista.release());
        InstalacionJuego::PublicaMundo(&mundo);
    }
    ~EscenasSobre() override { InstalacionJuego::PublicaMundo(antes); }
    void Pon(Bicho& b, int32_t escena, Vector3D p, uint32_t angulo = 0)
    {
        b.PonPosicion(p);
        b.SetPoligono(&suelo[escena]);
        b.SetAngulo(angulo);
    }
};

using Escenas = EscenasSobre<::testing::Test>;

}  // namespace prueba_escenas
