// The patrolling soldier's behaviour: its definition, its first tick, its watcher commands, the
// events it passes to its patrol, and its saved block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MundoPatrullaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Percepcion/Vista.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

const char* const kRutas =
    " .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO ORILLA .RUTAS ("
    "   [ .NOMBRE ORILLA .TIPO PINGPONG .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 100 100 0 ) .ESC EXTERIOR ] ) ) ] ) ] ]";

class ComporPatrulleroTest : public prueba_patrulla::MundoPatrulla {
protected:
    std::unique_ptr<ComporPatrullero> LeeCompor(const std::string& claves, int32_t* resultado = nullptr)
    {
        auto fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0) << claves;
        auto c = std::make_unique<ComporPatrullero>();
        const int32_t r = c->Inicializa(fichero->GetRaiz());
        if (resultado != nullptr) *resultado = r;
        ficheros.push_back(std::move(fichero));
        return c;
    }
    EntePatrulla& Escuadra() { return Lee(".TOKEN P .XYZ ( 100 100 0 )" + std::string(kRutas)); }

    GanchoGrabaMundo gancho{mundo};
    GanchoGrabaMundo::Instalado instalado{gancho};
};

std::vector<uint8_t> Bloque(ComporPatrullero& c)
{
    FlujoEscrituraMemoria escritura(1024, 1024);
    EXPECT_EQ(c.Serializa(1, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

int32_t Carga(ComporPatrullero& c, const std::vector<uint8_t>& b)
{
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(b.data(), uint32_t(b.size()));
    return c.Serializa(0, &lectura);
}

TEST_F(ComporPatrulleroTest, WithoutAShooterTheSoldierIsUnconfiguredYetReady)
{
    struct Caso {
        const char* claves;
        bool configurado;
    };
    const Caso casos[] = {
        {".VIGILADOR [ ] .MUERTE [ .QUIERO_CADAVERES 1 ] .GESTOR_MOVIMIENTO [ ]", false},
        {".VIGILADOR [ ] .MUERTE [ .QUIERO_CADAVERES 1 ] .DISPARADOR [ ] .GESTOR_MOVIMIENTO [ ]", true},
    };
    GeneradorAleatorio esperado;
    esperado.Siembra("PATRULLERO");
    for (const Caso& c : casos) {
        int32_t r = 0;
        auto compor = LeeCompor(c.claves, &r);
        EXPECT_EQ(r == 0, c.configurado) << c.claves;
        EXPECT_EQ(compor->IsInicializado(), c.configurado) << c.claves;
        // Whatever the result: ready for orders, the first tick pending, the times, the seed.
        EXPECT_EQ(compor->GetEstado(), PATRULLERO_LISTO);
        EXPECT_TRUE(compor->GetFlags() & PATRULLERO_PRIMER_TICK);
        EXPECT_EQ(compor->tiempoAtontado, 250);
        EXPECT_EQ(compor->tiempoAtontadoFacil, 500);
        EXPECT_EQ(compor->tiempoEmpujado, 50);
        EXPECT_TRUE(compor->GetGenerador().IsSembrado());
        EXPECT_EQ(compor->GetGenerador().GetEstado(), esperado.GetEstado());
    }
}

TEST_F(ComporPatrulleroTest, AnUnconfiguredSaveReadsNothingMore)
{
    auto compor = LeeCompor(".VIGILADOR [ ] .MUERTE [ .QUIERO_CADAVERES 1 ] .GESTOR_MOVIMIENTO [ ]");
    ASSERT_FALSE(compor->IsInicializado());
    const std::vector<uint8_t> bytes = Bloque(*compor);
    ASSERT_EQ(bytes, std::vector<uint8_t>{0});
    ComporPatrullero leido;
    leido.estado = 12;
    EXPECT_EQ(Carga(leido, {0, 0xAB, 0xCD}), 0);
    EXPECT_FALSE(leido.IsInicializado());
    EXPECT_EQ(leido.GetEstado(), PATRULLERO_NADA);
    EXPECT_EQ(leido.GetFlags(), 0u);
}

TEST_F(ComporPatrulleroTest, TheFirstTickSetsTheSoldierUp)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero* c = p.GetComporPatrullero(1);
    Bicho* b = p.GetSoldado(1);
    ASSERT_NE(c, nullptr);
    c->Actualiza();
    EXPECT_FALSE(c->GetFlags() & PATRULLERO_PRIMER_TICK);
    EXPECT_TRUE(b->IsEstado(PALABRA_CRIATURA, 0x8));
    EXPECT_EQ(b->GetVista()->mascaraObjetivos & 0x80ADBC6u, 0x80ADBC6u);
    EXPECT_EQ(b->GetVista()->mascaraObjetivos >> 32 & 0x760u, 0x760u);
    // The patrol's state gives the action mask (state 0: 0; state 42, the first step of its
    // route: 14).
    EXPECT_EQ(b->GetEstado(PALABRA_COMPOR_1), 0u);
    p.Actualiza();
    c->Actualiza();
    EXPECT_EQ(p.GetEstado(), 42);
    EXPECT_EQ(b->GetEstado(PALABRA_COMPOR_1), 14u);
    // Its published status words: bit 0 always.
    EXPECT_EQ(static_cast<uint32_t*>(b->GetDatosTipo()), c->GetPalabrasPublicas());
    EXPECT_TRUE(*c->GetPalabrasPublicas() & 1u);
}

TEST_F(ComporPatrulleroTest, AForcedMoveKeepsTheWatcherStill)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero* c = p.GetComporPatrullero(1);
    c->Actualiza();
    for (bool forzado : {true, false}) {
        c->GetConoVision()->IniciaBarridoAmplio(2);
        struct {
            int32_t estado;
            uint32_t desvioMirada;
            int32_t cuentaBarridos;
        } antes{c->GetConoVision()->estado, c->GetConoVision()->desvioMirada, c->GetConoVision()->cuentaBarridos};
        if (forzado)
            c->flags |= PATRULLERO_MOVIMIENTO_FORZADO;
        else
            c->flags &= ~PATRULLERO_MOVIMIENTO_FORZADO;
        for (int32_t t = 0; t < 5; ++t) c->Actualiza();
        const bool quieto = c->GetConoVision()->estado == antes.estado &&
                            c->GetConoVision()->desvioMirada == antes.desvioMirada &&
                            c->GetConoVision()->cuentaBarridos == antes.cuentaBarridos;
        EXPECT_EQ(quieto, forzado);
    }
}

TEST_F(ComporPatrulleroTest, InItsOwnStatesTheSoldierKeepsEventsFromThePatrol)
{
    EntePatrulla& p = Escuadra();
    p.Actualiza();
    ComporPatrullero* c = p.GetComporPatrullero(1);
    Bicho* seguido = p.GetSoldado(0);
    for (int32_t estado : {35, 45, 46, 47, 48, 49, 50, 51}) {
        c->estado = estado;
        p.GetCola().CierraTick();
        const int32_t antes = p.GetCola().GetNumEstimulos();
        // Event 85 makes a stimulus of kind 51 in the patrol's queue.
        c->RecibeEvento(85, seguido);
        const bool reenviado = p.GetCola().GetNumEstimulos() > antes;
        EXPECT_EQ(reenviado, estado < 46 || estado > 50) << estado;
        // The target flags are cleared each tick outside states 46 to 50 only.
        c->flags |= PATRULLERO_ORDEN_OBJETIVO;
        c->Actualiza();
        EXPECT_EQ((c->GetFlags() & PATRULLERO_ORDEN_OBJETIVO) != 0, estado >= 46 && estado <= 50) << estado;
    }
}

TEST_F(ComporPatrulleroTest, OrdersEqualToTheRunningOneAreRefused)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero* c = p.GetComporPatrullero(1);
    const OrdenSoldado orden(ORDEN_IR, PosMundo{10.0f, 20.0f, 0.0f, nullptr});
    EXPECT_TRUE(c->ProcesaOrden(orden));
    EXPECT_FALSE(c->ProcesaOrden(orden));
    EXPECT_EQ(c->GetOrden().GetTipo(), uint32_t(ORDEN_IR));
    // A target order marks itself for the patrol until the soldier's next tick.
    ReferenciaObjetivo ref;
    ref.SetBicho(p.GetSargento());
    EXPECT_TRUE(c->ProcesaOrden(OrdenSoldado(ORDEN_PERSECUCION, ref)));
    EXPECT_TRUE(c->GetFlags() & PATRULLERO_ORDEN_OBJETIVO);
    EXPECT_TRUE(c->GetFlags() & PATRULLERO_OBJETIVO_NUEVO);
    EXPECT_EQ(c->GetBichoObjetivo(), p.GetSargento());
}

TEST_F(ComporPatrulleroTest, SavedAndLoadedTheSoldierSavesTheSameBytes)
{
    EntePatrulla& p = Escuadra();
    p.Actualiza();
    ComporPatrullero* c = p.GetComporPatrullero(1);
    c->Actualiza();
    c->ProcesaOrden(OrdenSoldado(ORDEN_IR, PosMundo{10.0f, 20.0f, 0.0f, nullptr}));
    const std::vector<uint8_t> bytes = Bloque(*c);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(std::memcmp(&bytes[bytes.size() - 4], "CPAT", 4), 0);
    // The loaded soldier takes its path tool's slot of the pool back, as in a fresh world.
    ASSERT_EQ(CreaPoolPathTools(64), 0);
    ComporPatrullero leido;
    ASSERT_EQ(Carga(leido, bytes), 0);
    EXPECT_EQ(leido.GetEstado(), c->GetEstado());
    EXPECT_EQ(leido.GetOrden().GetTipo(), uint32_t(ORDEN_IR));
    EXPECT_EQ(Bloque(leido), bytes);
    leido.QuitaDuenoBase();
    // A state outside the table, a visitor count too large and a broken closing tag fail it.
    const size_t estado = 1 + 4 + std::strlen("P_0_0") + 1 + 4 + 8;
    struct Caso {
        const char* que;
        size_t desplazamiento;
        uint32_t valor;
    };
    const Caso casos[] = {
        {"a state outside 0..50", estado, 51},
        {"a negative state", estado, 0xFFFFFFFFu},
        {"a broken closing tag", bytes.size() - 4, 0x41414141u},
    };
    for (const Caso& k : casos) {
        ASSERT_EQ(CreaPoolPathTools(64), 0);
        std::vector<uint8_t> malos = bytes;
        std::memcpy(&malos[k.desplazamiento], &k.valor, 4);
        ComporPatrullero malo;
        EXPECT_NE(Carga(malo, malos), 0) << k.que;
        EXPECT_FALSE(malo.IsInicializado()) << k.que;
    }
}

}  // namespace
