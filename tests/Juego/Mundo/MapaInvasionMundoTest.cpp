// The demo world's invasion map: read with the mission (both passes, the waiting position found
// in the bank, names of bichos the demo lacks leaving their edges plain), rested by the world's
// tick, walked, and kept by the world's save into a fresh world with a walker's record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Juego/Bichos/ComporPuerta.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/RutasVehiculosMision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EntornoMapaInvasion.h"
#include "Juego/Navegacion/MI_Mapa.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoDemoSoldados.h"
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
    // The door edge names the west door: walked in from the outside node it is that door, walked
    // back from the interior node it is its twin; each node stands on its own side's floor.
    const AristaMapa* entrada = mapa->BuscaArista("ENTRADA");
    ASSERT_NE(entrada, nullptr);
    Mundo& m = escena.GetMundo();
    ASSERT_NE(m.BuscaBicho("PuertaOeste"), nullptr);
    EXPECT_EQ(entrada->GetTipoPaso(), TIPO_PASO_TRANSFER);
    EXPECT_EQ(entrada->GetObjetoPaso(0), m.BuscaBicho("PuertaOeste"));
    EXPECT_EQ(entrada->GetObjetoPaso(1), m.BuscaBicho("PuertaOesteDentro"));
    EXPECT_EQ(entrada->GetNodoLejano(0), mapa->BuscaNodo("PUERTA_DENTRO"));
    EntornoMapaInvasion* entorno = mapa->GetEntorno();
    ASSERT_NE(entorno, nullptr);
    EXPECT_EQ(entorno->GetEscenarioPoligono(mapa->BuscaNodo("PUERTA_FUERA")->poligono),
              entorno->GetNumEscenario("EXTERIOR"));
    EXPECT_EQ(entorno->GetEscenarioPoligono(mapa->BuscaNodo("PUERTA_DENTRO")->poligono),
              entorno->GetNumEscenario("INTERIOR"));
    // The fence is not in the demo yet.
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
    std::vector<Bicho*> objetos;
    for (int32_t i = 0; i < 7; ++i) {
        PasoRecorrido p;
        r.Avanza(p);
        tipos.push_back(p.tipo);
        objetos.push_back(p.objeto);
        EXPECT_NE(p.poligono, nullptr);
    }
    // Along the road, over the bridge, to the door, in through the door and back out through its
    // twin, back to the bridge's south end, then towards the fence: the edges not yet used before
    // those just used.
    EXPECT_EQ(tipos, (std::vector<int32_t>{1, 1, 1, 2, 2, 1, 1}));
    Mundo& m = escena.GetMundo();
    EXPECT_EQ(objetos[3], m.BuscaBicho("PuertaOeste"));
    EXPECT_EQ(objetos[4], m.BuscaBicho("PuertaOesteDentro"));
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

// A soldier set on the map at the door's outside node, with the road back blocked, takes the door
// edge: he crosses "PuertaOeste", which starts to open for him (its twin with it), and ends in the
// interior.
class SoldadoPorLaPuerta : public prueba::MundoDemoSoldados {};

TEST_F(SoldadoPorLaPuerta, TheDoorEdgeTakesASoldierThroughTheWestDoor)
{
    MI_Mapa* mapa = M().Gestores().GetMapaInvasion().get();
    ASSERT_NE(mapa, nullptr);
    Bicho* b = M().BuscaBicho("Invasor1");
    Bicho* fuera = M().BuscaBicho("PuertaOeste");
    Bicho* dentro = M().BuscaBicho("PuertaOesteDentro");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(fuera, nullptr);
    ASSERT_NE(dentro, nullptr);
    auto* s = dynamic_cast<ComporAlemanScript*>(b->GetCompor());
    auto* puerta = dynamic_cast<ComporPuerta*>(fuera->GetCompor());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(puerta, nullptr);
    const NodoMapa* inicio = mapa->BuscaNodo("PUERTA_FUERA");
    ASSERT_NE(inicio, nullptr);
    b->SetPosicion(inicio->posicion, inicio->poligono, b->GetAngulo());
    mapa->BloqueaArista("CASAS");
    ASSERT_EQ(s->recorridoMapa.Inicia(mapa, "PUERTA_FUERA"), 0);
    s->recorridoMapa.Siguiente(s->ordenInvasion);
    ASSERT_EQ(s->ordenInvasion.tipo, PASO_RECORRIDO_TRANSFER);
    ASSERT_EQ(s->ordenInvasion.objeto, fuera);
    ASSERT_TRUE(s->IniciaInvasion(2));
    auto* gemela = dynamic_cast<ComporPuerta*>(dentro->GetCompor());
    ASSERT_NE(gemela, nullptr);
    bool abre = false;
    bool abreGemela = false;
    for (int32_t t = 0; t < 400 && b->GetEscenario() != dentro->GetEscenario(); ++t) {
        escena.Tick();
        abre = abre || puerta->GetEstado() != ComporPuerta::CERRADA;
        abreGemela = abreGemela || gemela->GetEstado() != ComporPuerta::CERRADA;
    }
    EXPECT_TRUE(abre);
    EXPECT_TRUE(abreGemela);
    EXPECT_EQ(b->GetEscenario(), dentro->GetEscenario()) << "in the interior";
}

}  // namespace
