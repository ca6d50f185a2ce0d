// The game's sound face over the world's physical sound manager, reached as every behaviour
// reaches it (the world's forwarders), and the explosions' and animators' sounds routed through
// it: what starts, where it is placed, what stops.
#include <gtest/gtest.h>

#include "AudioMisionPrueba.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/SonidosJuego.h"

using namespace prueba_audio;

namespace {

class SonidosJuego : public AudioMision {
protected:
    void SetUp() override
    {
        AudioMision::SetUp();
        Monta({{"PIST", 500}, {"TO01", 300}, {"RIOS", 1000}, {"AL01", 1000}, {"EXB1", 300}}, {});
        Mira(0);
        PonCaraSonidoFisico(&cara);
    }
    void TearDown() override
    {
        PonCaraSonidoFisico(nullptr);
        AudioMision::TearDown();
    }
    // The code of the static sound `accion` started; 0 when none started.
    template <class F>
    uint32_t Inicia(F accion)
    {
        const uint32_t antes = estaticos.GetSiguienteManejador();
        accion();
        return CodigoIniciado(antes);
    }

    CaraSonidoFisicoJuego cara;
};

TEST_F(SonidosJuego, LosReenviosDelMundoSuenanEnSuGestor)
{
    const Vector3D centro{320.0f, 240.0f, 0.0f};
    // One-shot sounds, at a point and not positional; a static one stopped by its key.
    EXPECT_EQ(Inicia([&] { EXPECT_NE(ReproduceSonidoNombrado(C("PIST"), centro, 0, "Comando", 1.0f), 0u); }),
              C("PIST"));
    uint32_t clave = 0;
    EXPECT_EQ(Inicia([&] { clave = ReproduceSonidoSimple(C("TO01"), 1.0f, 0.0f); }), C("TO01"));
    ASSERT_NE(clave, 0u);
    EXPECT_TRUE(estaticos.IsCodigoActivo(C("TO01")));
    ParaSonidoEstatico(clave);
    EXPECT_FALSE(estaticos.IsCodigoActivo(C("TO01")));
    // A kept sound at one point follows it, changes volume, scenario and pan, and stops.
    const int32_t h = ReproduceSonidoPosicional(C("AL01"), centro, 0, 1.0f);
    ASSERT_NE(h, 0);
    EXPECT_TRUE(IsSonidoMundoActivo(h));
    ActualizaSonido(h, {330.0f, 250.0f, 4.0f}, 0, 0.5f);
    const SonidoRegistrado* r = Gestor().BuscaRegistrado(h);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->posiciones[0], (std::array<float, 3>{330.0f, 250.0f, 4.0f}));
    EXPECT_EQ(r->volumenBase, 0.5f);
    SetParametroSonido(h, 0.25f);
    EXPECT_EQ(r->volumenBase, 0.25f);
    SetEscenarioVolumenPanSonido(h, 1, 0.75f, 0.0f);
    EXPECT_EQ(r->escenario, 1);
    ParaSonido(h);
    EXPECT_FALSE(IsSonidoMundoActivo(h));
    EXPECT_EQ(Gestor().BuscaRegistrado(h), nullptr);
    // A kept sound along several points holds every point; no points start nothing.
    const Vector3D puntos[] = {{300.0f, 240.0f, 0.0f}, {340.0f, 240.0f, 0.0f}, {380.0f, 240.0f, 2.0f}};
    const int32_t rio = ReproduceEnPuntosSimple(C("RIOS"), puntos, 3, 0, 1.0f);
    ASSERT_NE(rio, 0);
    const SonidoRegistrado* rr = Gestor().BuscaRegistrado(rio);
    ASSERT_NE(rr, nullptr);
    ASSERT_EQ(rr->numPosiciones, 3);
    EXPECT_EQ(rr->posiciones[2], (std::array<float, 3>{380.0f, 240.0f, 2.0f}));
    EXPECT_EQ(cara.ReproduceEnPuntos(&Gestor(), C("PIST"), nullptr, 2, 0, 1.0f, 0), 0);
    EXPECT_EQ(cara.ReproduceEnPuntos(&Gestor(), C("PIST"), puntos, 0, 0, 1.0f, 0), 0);
    // A preloaded code.
    EXPECT_EQ(PrecargaSonido(C("EXB1")), 0);
    EXPECT_TRUE(Gestor().IsPrecargado(C("EXB1")));
    // Without a manager nothing plays.
    EXPECT_EQ(cara.Reproduce(nullptr, C("PIST"), 0, 1.0f, 0.0f, 0), 0u);
    EXPECT_EQ(cara.PrecargaSonido(nullptr, C("PIST")), 1);
    EXPECT_FALSE(cara.IsRegistradoActivo(nullptr, rio));
}

TEST_F(SonidosJuego, ExplosionesYAnimadoresSuenanPorLosReenvios)
{
    const Vector3D centro{320.0f, 240.0f, 0.0f};
    // The grenade's named sound goes by its four letters.
    ServiciosEfectosJuego efectos;
    EXPECT_EQ(Inicia([&] { efectos.ReproduceSonidoNombrado("EXB1", centro, 0, "GRANADA", 1.0f); }), C("EXB1"));
    // An animation's sound mark plays its code at the point.
    ServiciosAnimadorMundo animadores;
    EXPECT_EQ(Inicia([&] { animadores.TocaSonido(C("PIST"), centro, 0, 1.0f); }), C("PIST"));
    // A logical sound without a noise manager makes no noise, so it plays nothing either.
    EXPECT_EQ(Inicia([&] { animadores.EmiteRuido(C("PIST"), centro, nullptr, nullptr, 1.0f); }), 0u);
    // With the world's noise manager: the animation's logical sound and the grenade's blast are
    // noise events there; a code the noise table lacks makes none.
    PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
    ASSERT_EQ(mundo.Gestores().GetGestorRuidos()->Inicializa(), 0);
    const CLista<Ruido*>& pendientes = mundo.Gestores().GetGestorRuidos()->pendientes;
    animadores.EmiteRuido(C("PIST"), centro, nullptr, nullptr, 1.0f);
    EXPECT_EQ(pendientes.GetCuenta(), 1);
    efectos.EmiteRuido("EXPL", centro, nullptr, nullptr);
    EXPECT_EQ(pendientes.GetCuenta(), 2);
    animadores.EmiteRuido(C("PASO"), centro, nullptr, nullptr, 1.0f);
    efectos.EmiteRuido("NADA", centro, nullptr, nullptr);
    EXPECT_EQ(pendientes.GetCuenta(), 2);
    mundo.Gestores().GetGestorRuidos().reset();
}

}  // namespace
