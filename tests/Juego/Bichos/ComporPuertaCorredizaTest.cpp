// The sliding door: what its configuration refuses and reads, then on the demo mission's sliding
// gate in the snow: its moves, reversal, refusals (a shut door asked to shut, an occupied sector,
// electricity), linked leaves, holding a sector door, marking its facades, and its saved block.
#include "Juego/Bichos/ComporPuertaCorrediza.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporPuertaSector.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

struct Leida {
    FicheroDatosTexto fichero;
    ComporPuertaCorrediza compor;
    int32_t resultado = 1;
    explicit Leida(const std::string& texto)
    {
        if (fichero.LeeTexto(texto.c_str(), nullptr) == 0) resultado = compor.Inicializa(fichero.GetRaiz());
    }
};

TEST(ComporPuertaCorrediza, ConfigurationNeedsAPositiveMoveAndAScenario)
{
    struct Caso {
        const char* nombre;
        const char* texto;
        int32_t resultado;
    };
    const Caso casos[] = {
        {"complete", "[ .VEL_REC 10 .ESCENARIO EXTERIOR ]", 0},
        {"no move ticks", "[ .ESCENARIO EXTERIOR ]", 1},
        {"zero move ticks", "[ .VEL_REC 0 .ESCENARIO EXTERIOR ]", 1},
        {"negative move ticks", "[ .VEL_REC -3 .ESCENARIO EXTERIOR ]", 1},
        {"no scenario", "[ .VEL_REC 10 ]", 1},
    };
    for (const Caso& c : casos) {
        Leida l(c.texto);
        EXPECT_EQ(l.resultado, c.resultado) << c.nombre;
        EXPECT_EQ(l.compor.IsInicializado(), c.resultado == 0) << c.nombre;
    }
}

// The demo mission's sliding gate, open at the start, and a fresh door bound to its owner for
// the cases whose keys the gate does not carry.
class PuertaCorredizaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        puerta = escena.GetMundo().BuscaBicho("PortonCorredizo");
        ASSERT_NE(puerta, nullptr);
        compor = dynamic_cast<ComporPuertaCorrediza*>(puerta->GetCompor());
        ASSERT_NE(compor, nullptr);
        sector = puerta->GetPoligono();
        ASSERT_NE(sector, nullptr);
    }
    void TearDown() override
    {
        if (otra != nullptr) {
            otra->QuitaDuenoBase();
            delete otra;
        }
        if (compor != nullptr) compor->PublicaTipo();
    }
    // The mission's door table gives the gate these flags, and the gate enters the world again.
    void ConFlags(const char* flags)
    {
        const std::string texto = std::string("( [ .TOKEN PortonCorredizo .FLAGS ( ") + flags + " ) ] )";
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(texto.c_str(), nullptr), 0);
        ListaPuertas* lista = escena.GetMundo().Gestores().GetModificacionesDatos().get();
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->LeePuertas(f.GetRaiz()), 0);
        compor->PostActualiza();
    }
    // A fresh door on the gate's owner, configured by the text.
    ComporPuertaCorrediza& Otra(const std::string& texto)
    {
        FicheroDatosTexto f;
        EXPECT_EQ(f.LeeTexto(texto.c_str(), nullptr), 0);
        otra = new ComporPuertaCorrediza;
        EXPECT_EQ(otra->Inicializa(f.GetRaiz()), 0);
        EXPECT_EQ(otra->SetDueno(puerta), 0);
        otra->PostActualiza();
        return *otra;
    }
    bool Pide(ComporPuertaCorrediza& c, int32_t evento)
    {
        uint8_t movida = 0;
        c.RecibeEvento(evento, &movida);
        return movida != 0;
    }
    static void Ticks(ComporPuertaCorrediza& c, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) c.Actualiza();
    }
    bool IsTransitable() const { return (sector->flags & POLIGONO_TRANSITABLE) != 0; }

    escena_demo::EscenaDemo escena;
    Bicho* puerta = nullptr;
    ComporPuertaCorrediza* compor = nullptr;
    ComporPuertaCorrediza* otra = nullptr;
    PoligonoMapa* sector = nullptr;
};

TEST_F(PuertaCorredizaDemo, StartsOpenOnItsOwnSnowCell)
{
    EXPECT_EQ(puerta->GetTipoCompor(), TIPO_COMPOR_PUERTA_CORREDIZA);
    EXPECT_EQ(puerta->GetDatosTipo(), &compor->GetHoja());
    EXPECT_TRUE(compor->IsAbierta());
    EXPECT_FALSE(compor->IsMoviendo());
    ASSERT_EQ(compor->GetHoja().debajo.size(), size_t(1));
    EXPECT_EQ(compor->GetHoja().debajo[0], sector);
    EXPECT_TRUE(IsTransitable());
    // Each leaf stands a full move (half of A to B) away from where it stands shut.
    EXPECT_NEAR(compor->GetPosicionHoja(0).x, 2960.0f, 0.01f);
    EXPECT_NEAR(compor->GetPosicionHoja(1).x, 3040.0f, 0.01f);
    ASSERT_NE(compor->GetHoja().volumenes[1], nullptr);
    EXPECT_EQ(compor->GetHoja().volumenes[0]->flags, 1u);
}

// Requests and ticks on the gate: where it ends, whether each request moved it, and whether its
// cell is walkable.
TEST_F(PuertaCorredizaDemo, SlidesReversesAndRefusesRequestsThatDoNotFit)
{
    const int32_t n = compor->GetTicksMovimiento();
    ASSERT_EQ(n, 20);
    enum Paso { ABRE, CIERRA, TICK };
    struct Caso {
        const char* nombre;
        std::vector<std::pair<Paso, int32_t>> pasos;
        std::vector<bool> movidas;
        bool abierta, moviendo, transitable;
        int32_t restantes;
    };
    const Caso casos[] = {
        {"an open gate asked to open", {{ABRE, 0}}, {false}, true, false, true, 0},
        {"shutting, the cell still walkable", {{CIERRA, 0}, {TICK, 19}}, {true}, false, true, true, 1},
        {"shut after its move", {{CIERRA, 0}, {TICK, 20}}, {true}, false, false, false, 0},
        {"a shut gate asked to shut", {{CIERRA, 0}, {TICK, 20}, {CIERRA, 0}}, {true, false}, false, false, false, 0},
        {"reopened: the cell is free at once",
         {{CIERRA, 0}, {TICK, 20}, {ABRE, 0}},
         {true, true},
         true,
         true,
         true,
         20},
        // A request against the move turns back from where the leaves stand.
        {"reversed after 5 ticks", {{CIERRA, 0}, {TICK, 5}, {ABRE, 0}}, {true, true}, true, true, true, 5},
        {"reversed and open again", {{CIERRA, 0}, {TICK, 5}, {ABRE, 0}, {TICK, 5}}, {true, true}, true, false, true, 0},
    };
    for (const Caso& c : casos) {
        // Back to open and still.
        Ticks(*compor, n);
        if (!compor->IsAbierta()) compor->Mueve(true);
        Ticks(*compor, n);
        ASSERT_TRUE(compor->IsAbierta() && !compor->IsMoviendo() && IsTransitable()) << c.nombre;
        std::vector<bool> movidas;
        for (const auto& [paso, ticks] : c.pasos) {
            if (paso == TICK)
                Ticks(*compor, ticks);
            else
                movidas.push_back(Pide(*compor, paso == ABRE ? ComporPuertaCorrediza::EVENTO_ABRE
                                                             : ComporPuertaCorrediza::EVENTO_CIERRA));
        }
        EXPECT_EQ(movidas, c.movidas) << c.nombre;
        EXPECT_EQ(compor->IsAbierta(), c.abierta) << c.nombre;
        EXPECT_EQ(compor->IsMoviendo(), c.moviendo) << c.nombre;
        EXPECT_EQ(IsTransitable(), c.transitable) << c.nombre;
        EXPECT_EQ(compor->GetTicksRestantes(), c.restantes) << c.nombre;
        EXPECT_EQ(sector->flags & POLIGONO_PROX_INTRANSITABLE,
                  c.moviendo && !c.abierta ? POLIGONO_PROX_INTRANSITABLE : 0u)
            << c.nombre;
    }
}

TEST_F(PuertaCorredizaDemo, ASectorSomeoneStandsOnRefusesTheMove)
{
    sector->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    EXPECT_FALSE(Pide(*compor, ComporPuertaCorrediza::EVENTO_CIERRA));
    EXPECT_TRUE(compor->IsAbierta());
    EXPECT_FALSE(compor->IsMoviendo());
    sector->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    EXPECT_TRUE(Pide(*compor, ComporPuertaCorrediza::EVENTO_CIERRA));
}

TEST_F(PuertaCorredizaDemo, AnElectrifiedGateSparksAndMovesOnlyWithThePowerOff)
{
    ConFlags("ELECTRIFICABLE ELECTRIFICADA");
    EXPECT_EQ(compor->GetHoja().electrificada, 1);
    const std::vector<ComporPuertaCorrediza::Chispa>& chispas = compor->GetChispas();
    ASSERT_EQ(chispas.size(), size_t(ComporPuertaCorrediza::NUM_CHISPAS));
    const int32_t t = chispas[0].ticksEncendida;
    EXPECT_GE(t, 75);
    EXPECT_LE(t, 250);
    for (int32_t i = 0; i < ComporPuertaCorrediza::NUM_CHISPAS; ++i) {
        EXPECT_EQ(chispas[i].emisor, i);
        EXPECT_EQ(chispas[i].ticksEncendida, t);
        EXPECT_EQ(chispas[i].ticks, t + 2 * i);
    }
    EXPECT_FALSE(Pide(*compor, ComporPuertaCorrediza::EVENTO_CIERRA));
    // The first emitter toggles when its time runs out, and again 3 ticks later.
    Ticks(*compor, t);
    EXPECT_EQ(chispas[0].ticks, t);
    EXPECT_EQ(chispas[0].encendida, 1);
    Ticks(*compor, t);
    EXPECT_EQ(chispas[0].encendida, 0);
    EXPECT_EQ(chispas[0].ticks, ComporPuertaCorrediza::TICKS_APAGADA);

    compor->RecibeEvento(ComporPuertaCorrediza::EVENTO_SIN_CORRIENTE, nullptr);
    EXPECT_EQ(compor->GetHoja().electrificada, 0);
    EXPECT_TRUE(Pide(*compor, ComporPuertaCorrediza::EVENTO_CIERRA));
    compor->RecibeEvento(ComporPuertaCorrediza::EVENTO_CON_CORRIENTE, nullptr);
    EXPECT_FALSE(Pide(*compor, ComporPuertaCorrediza::EVENTO_ABRE));
}

// The steps of the first move, in units of a tick's share of the travel, along A to B.
TEST_F(PuertaCorredizaDemo, LinkedLeavesSlideTheSameWay)
{
    struct Caso {
        const char* nombre;
        const char* claves;
        float pasoA, pasoB;
    };
    const Caso casos[] = {
        {"apart", ".DOBLE 1", -1.0f, 1.0f},
        {"linked, toward A", ".DOBLE 1 .ENGANCHADAS 1", -1.0f, -2.0f},
        {"linked, toward B: A twice as fast", ".DOBLE 1 .ENGANCHADAS 1 .MOVER_HACIA_B 1", 2.0f, 1.0f},
        {"toward B asks for linked leaves", ".DOBLE 1 .MOVER_HACIA_B 1", -1.0f, 1.0f},
    };
    for (const Caso& c : casos) {
        ComporPuertaCorrediza& p =
            Otra(std::string("[ .PUNTO_A ( 2980 200 0 ) .PUNTO_B ( 3020 200 0 ) .VEL_REC 10 .ESCENARIO EXTERIOR ") +
                 c.claves + " ]");
        ASSERT_TRUE(p.Mueve(true)) << c.nombre;
        // 40 between A and B, halved for two leaves: 2 a tick.
        EXPECT_FLOAT_EQ(p.GetPaso(0).x, 2.0f * c.pasoA) << c.nombre;
        EXPECT_FLOAT_EQ(p.GetPaso(1).x, 2.0f * c.pasoB) << c.nombre;
        const float desdeB = p.GetPosicionHoja(1).x;
        Ticks(p, 10);
        EXPECT_FALSE(p.IsMoviendo()) << c.nombre;
        EXPECT_NEAR(p.GetPosicionHoja(1).x - desdeB, 20.0f * c.pasoB, 0.01f) << c.nombre;
        otra->QuitaDuenoBase();
        delete otra;
        otra = nullptr;
    }
    // Linked leaves run on parallel tracks, B beside A.
    ComporPuertaCorrediza& p =
        Otra("[ .PUNTO_A ( 2980 200 0 ) .PUNTO_B ( 3020 200 0 ) .VEL_REC 10 .ESCENARIO EXTERIOR .GROSOR 2 .DOBLE 1 "
             ".ENGANCHADAS 1 ]");
    EXPECT_NEAR(std::fabs(p.GetPunto(1).y - 200.0f), 4.1f, 0.01f);
}

TEST_F(PuertaCorredizaDemo, WhileOpenItHoldsItsSectorDoorShut)
{
    Bicho* sectorPuerta = escena.GetMundo().BuscaBicho("PuertaSector");
    ASSERT_NE(sectorPuerta, nullptr);
    const auto* hojaSector = static_cast<const HojaPuertaSector*>(sectorPuerta->GetDatosTipo());
    ASSERT_NE(hojaSector, nullptr);
    ASSERT_EQ(hojaSector->retenida, 0);
    ComporPuertaCorrediza& p = Otra("[ .PUNTO_A ( 2980 200 0 ) .PUNTO_B ( 3020 200 0 ) .VEL_REC 4 .ESCENARIO EXTERIOR "
                                    ".PUERTA_ASOCIADA PuertaSector ]");
    EXPECT_EQ(hojaSector->retenida, 0);
    ASSERT_TRUE(p.Mueve(true));
    EXPECT_EQ(hojaSector->retenida, 1);
    Ticks(p, 4);
    ASSERT_TRUE(p.Mueve(false));
    EXPECT_EQ(hojaSector->retenida, 1);
    Ticks(p, 4);
    EXPECT_EQ(hojaSector->retenida, 0);
}

TEST_F(PuertaCorredizaDemo, ShutItMarksItsFacades)
{
    DescripcionFachada* fachada = escena.GetMundo().BuscaDescripcionFachada(1);
    ASSERT_NE(fachada, nullptr);
    const uint32_t antes = fachada->flags;
    ComporPuertaCorrediza& p =
        Otra("[ .PUNTO_A ( 2980 200 0 ) .PUNTO_B ( 3020 200 0 ) .VEL_REC 2 .ESCENARIO EXTERIOR .FACHADAS ( 1 ) ]");
    EXPECT_EQ(p.GetFachadas(), std::vector<int32_t>{1});
    EXPECT_NE(fachada->flags & 0x10000u, 0u);
    ASSERT_TRUE(p.Mueve(true));
    EXPECT_EQ(fachada->flags & 0x10000u, 0u);
    Ticks(p, 2);
    ASSERT_TRUE(p.Mueve(false));
    EXPECT_EQ(fachada->flags & 0x10000u, 0u);
    Ticks(p, 2);
    EXPECT_NE(fachada->flags & 0x10000u, 0u);
    fachada->flags = antes;
}

// Open, moving and shut: each saved block loads to the same bytes, and every shorter block fails
// and leaves the door released.
TEST_F(PuertaCorredizaDemo, SavedInEveryStateLoadsToTheSameBytes)
{
    const auto graba = [](ComporPuertaCorrediza& p) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p.Serializa(d, f); });
    };
    struct Caso {
        const char* nombre;
        int32_t evento;
        int32_t ticks;
    };
    const Caso casos[] = {
        {"open", 0, 0},
        {"shutting", ComporPuertaCorrediza::EVENTO_CIERRA, 7},
        {"shut", 0, 13},
    };
    // The world's references (the owner, the sectors) as a saved game keeps them.
    GanchoGrabaMundo gancho(escena.GetMundo());
    GanchoGrabaMundo::Instalado instalado(gancho);
    for (const Caso& c : casos) {
        if (c.evento != 0) compor->RecibeEvento(c.evento, nullptr);
        Ticks(*compor, c.ticks);
        const std::vector<uint8_t> bytes = graba(*compor);
        {
            ComporPuertaCorrediza cargada;
            bool todo = false;
            ASSERT_EQ(
                CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes, &todo), 0)
                << c.nombre;
            EXPECT_TRUE(todo) << c.nombre;
            EXPECT_EQ(cargada.IsAbierta(), compor->IsAbierta()) << c.nombre;
            EXPECT_EQ(cargada.IsMoviendo(), compor->IsMoviendo()) << c.nombre;
            EXPECT_EQ(cargada.GetTicksRestantes(), compor->GetTicksRestantes()) << c.nombre;
            EXPECT_EQ(cargada.GetHoja().debajo, compor->GetHoja().debajo) << c.nombre;
            EXPECT_EQ(graba(cargada), bytes) << c.nombre;
            cargada.QuitaDuenoBase();
        }
        for (size_t n : {size_t(0), size_t(5), bytes.size() / 2, bytes.size() - 1}) {
            ComporPuertaCorrediza corta;
            const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, parte), 0)
                << c.nombre << " " << n;
            EXPECT_FALSE(corta.IsInicializado()) << c.nombre << " " << n;
        }
        // The loaded copy took the owner's kind data: the gate gives it its own again.
        compor->PublicaTipo();
    }
    EXPECT_FALSE(compor->IsAbierta());
    EXPECT_FALSE(compor->IsMoviendo());
}

}  // namespace
