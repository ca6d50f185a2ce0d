// The demo world's invasion map: read with the mission (both passes, the waiting position found
// in the bank, names of bichos the demo lacks leaving their edges plain), rested by the world's
// tick, walked, and kept by the world's save into a fresh world with a walker's record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/RutasVehiculosMision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/MI_Mapa.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoDemoGuardado.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

using escena_demo::EscenaDemo;

class MapaInvasionDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        InicializaRegistrosClases();
        mapa = escena.GetMundo().Gestores().GetMapaInvasion().get();
        ASSERT_NE(mapa, nullptr);
    }
    void TearDown() override { InstalacionJuego::PublicaMundo(&escena.GetMundo()); }

    EscenaDemo escena;
    MI_Mapa* mapa = nullptr;
};

TEST_F(MapaInvasionDemo, IsReadWithTheMissionAndRestedByTheTick)
{
    EXPECT_TRUE(mapa->IsCargado());
    EXPECT_EQ(mapa->GetNumNodos(), 12u);
    EXPECT_EQ(mapa->GetNumAristas(), 11u);
    for (uint32_t i = 0; i < mapa->GetNumNodos(); ++i) EXPECT_NE(mapa->GetNodo(i)->poligono, nullptr) << i;
    EXPECT_EQ(GetMapaInvasionMundoEnCurso(), mapa);
    const AristaMapa* vado = mapa->BuscaArista("VADO");
    ASSERT_NE(vado, nullptr);
    EXPECT_EQ(vado->GetTipoPaso(), TIPO_PASO_POSICIONES);
    ASSERT_EQ(vado->GetNumPosiciones(), 1u);
    EXPECT_EQ(vado->GetPosicion(0), escena.GetMundo().Gestores().GetBancoPosiciones()->BuscaPosicion("VADO_SUR"));
    // The door and the fence are not in the demo yet.
    EXPECT_EQ(mapa->BuscaArista("ENTRADA")->GetTipoPaso(), TIPO_PASO_PLANO);
    EXPECT_EQ(mapa->BuscaArista("ALAMBRADA")->GetTipoPaso(), TIPO_PASO_PLANO);
    // The posts' invaders' gap has its fence, a bicho whose behaviour is not built yet: the edge
    // reads as a fence all the same.
    const AristaMapa* hueco = mapa->BuscaArista("HUECO");
    ASSERT_NE(hueco, nullptr);
    EXPECT_EQ(hueco->GetTipoPaso(), TIPO_PASO_ALAMBRADA);
    EXPECT_EQ(hueco->GetObjeto(), escena.GetMundo().BuscaBicho("AlambradaHueco"));

    mapa->BuscaArista("PUENTE")->ContadorAlMaximo();
    for (int32_t i = 0; i < 3; ++i) escena.Tick();
    EXPECT_EQ(mapa->BuscaArista("PUENTE")->GetContador(), CONTADOR_ARISTA_MAXIMO - 3);
}

TEST_F(MapaInvasionDemo, AWalkerGoesRoundTheDemoMap)
{
    RecorridoMapa r;
    ASSERT_EQ(r.Inicia(mapa, "GARITA"), 0);
    std::vector<int32_t> tipos;
    for (int32_t i = 0; i < 7; ++i) {
        PasoRecorrido p;
        r.Avanza(p);
        tipos.push_back(p.tipo);
        EXPECT_NE(p.poligono, nullptr);
    }
    // Along the road, over the bridge, to the door, in and back out, back to the bridge's south
    // end, then towards the fence: the edges not yet used before those just used.
    EXPECT_EQ(tipos, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.GetAristaActual(), mapa->BuscaArista("ORILLA"));
}

TEST_F(MapaInvasionDemo, TheWorldsSaveKeepsTheEdgesAndAWalkerFindsThemAgain)
{
    RecorridoMapa r;
    ASSERT_EQ(r.Inicia(mapa, "GARITA"), 0);
    PasoRecorrido p;
    for (int32_t i = 0; i < 3; ++i) r.Avanza(p);
    mapa->BloqueaArista("RIBERA");
    escena.Tick();
    const std::vector<uint8_t> registro =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return r.GrabaCargaRegistro(d, f); });
    Mundo& m = escena.GetMundo();
    const std::vector<uint8_t> bytes = GrabaMundo(m);

    SeccionMundoDemo mision;
    ASSERT_TRUE(mision.Lee());
    Mundo fresco;
    // The pools made anew, as a saved game's load makes them before its world.
    ASSERT_EQ(CreaPoolsNavegacionMision(), 0);
    ASSERT_EQ(InstalacionJuego::Instancia().PreparaMundo(fresco), 0);
    InstalacionJuego::PublicaMundo(&fresco);
    FlujoLecturaMemoria f;
    f.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_TRUE(fresco.LlamaConNodo(mision.Get(), 0, &f));
    MI_Mapa* otro = fresco.Gestores().GetMapaInvasion().get();
    ASSERT_NE(otro, nullptr);
    ASSERT_EQ(otro->GetNumAristas(), mapa->GetNumAristas());
    for (uint32_t i = 0; i < mapa->GetNumAristas(); ++i) {
        EXPECT_EQ(otro->GetArista(i)->GetContador(), mapa->GetArista(i)->GetContador()) << i;
        EXPECT_EQ(otro->GetArista(i)->GetTipoPaso(), mapa->GetArista(i)->GetTipoPaso()) << i;
    }
    EXPECT_TRUE(otro->BuscaArista("RIBERA")->IsBloqueada());
    EXPECT_EQ(otro->BuscaArista("VADO")->GetPosicion(0),
              fresco.Gestores().GetBancoPosiciones()->BuscaPosicion("VADO_SUR"));

    // The walker's record is read against the running world's map.
    RecorridoMapa cargado;
    ASSERT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* fl) { return cargado.GrabaCargaRegistro(d, fl); }, registro), 0);
    EXPECT_TRUE(cargado.IsIniciado());
    EXPECT_EQ(cargado.GetGrafo(), otro);
    EXPECT_EQ(cargado.GetAristaActual(), otro->BuscaArista(r.GetAristaActual()->GetId()));
    EXPECT_EQ(cargado.GetDireccionActual(), r.GetDireccionActual());
    EXPECT_EQ(GrabaMundo(fresco), bytes);
    fresco.Libera();
}

}  // namespace
