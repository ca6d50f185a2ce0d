// The demo world with pedestrian motors: its soldiers load with configured pedestrian motors that
// rest in EP_NORMAL with every capability of the demo figure's animation set, and the world saves,
// loads into a fresh world and saves the same bytes again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/RutasVehiculosMision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "base/CLista.h"
#include "comun/EscenaDemo.h"
#include "comun/MundoDemoGuardado.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"

namespace {

class MundoConPeatones : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        InicializaRegistrosClases();
    }
    escena_demo::EscenaDemo escena;
};

TEST_F(MundoConPeatones, TheSoldiersRestWithPedestrianMotors)
{
    Mundo& m = escena.GetMundo();
    for (const char* n : {"Comando", "Guardia1", "Guardia2", "Guardia3"}) {
        Bicho* b = m.BuscaBicho(n);
        ASSERT_NE(b, nullptr) << n;
        auto* peaton = dynamic_cast<MotorPeaton*>(b->GetMotor());
        ASSERT_NE(peaton, nullptr) << n;
        EXPECT_TRUE(peaton->IsConfigurado()) << n;
        EXPECT_EQ(peaton->GetEstadoPeaton(), EP_NORMAL) << n;
        EXPECT_EQ(peaton->GetCapacidades(), 0x6FFFu) << n;
        EXPECT_EQ(peaton->GetVariantesMuerte(), 3) << n;
        EXPECT_TRUE(peaton->IsConSigilo() && peaton->IsConNadoQuieto() && peaton->IsConNadoLento()) << n;
        EXPECT_EQ(peaton->GetVelAngularMax(), VEL_ANGULAR_MAX_GIRO_ANDAR) << n;
    }
}

// The building's door is an automatic transfer: stepping on its origin changes scenario; its
// destination, a polygon flagged like one that the list does not know, and any polygon without a
// running world do not.
TEST_F(MundoConPeatones, OnlyAKnownAutomaticTransferChangesScenario)
{
    ListaTransfers* lista = escena.GetMundo().Gestores().GetListaTransfers().get();
    ASSERT_NE(lista, nullptr);
    ASSERT_GT(lista->GetNumTransfers(), 0);
    CIteradorLista<Transfer*> it;
    it.Inicia(&lista->lista, true);
    const Transfer* t = it.Actual();
    it.Termina();
    ASSERT_TRUE(t->automatico & AUTOTRANSFER_PEATONES);
    EXPECT_TRUE(MotorPeaton::IsPoligonoCambioEscenario(t->poligonoOrigen));
    EXPECT_FALSE(MotorPeaton::IsPoligonoCambioEscenario(t->poligonoDestino));
    EXPECT_FALSE(MotorPeaton::IsPoligonoCambioEscenario(nullptr));
    PoligonoMapa suelto;
    suelto.flags = POLIGONO_AUTOTRANSFER_PEATONES;
    EXPECT_FALSE(MotorPeaton::IsPoligonoCambioEscenario(&suelto));
    InstalacionJuego::PublicaMundo(nullptr);
    EXPECT_FALSE(MotorPeaton::IsPoligonoCambioEscenario(t->poligonoOrigen));
    InstalacionJuego::PublicaMundo(&escena.GetMundo());
}

TEST_F(MundoConPeatones, TheWorldSavesLoadsAndSavesTheSameBytes)
{
    Mundo& m = escena.GetMundo();
    for (int32_t i = 0; i < 20; ++i) escena.Tick();
    const std::vector<uint8_t> bytes = GrabaMundo(m);
    SeccionMundoDemo mision;
    ASSERT_TRUE(mision.Lee());
    std::vector<uint8_t> otraVez;
    {
        Mundo fresco;
        // The pools made anew, as a saved game's load makes them before its world.
        ASSERT_EQ(CreaPoolsNavegacionMision(), 0);
        ASSERT_EQ(InstalacionJuego::Instancia().PreparaMundo(fresco), 0);
        InstalacionJuego::PublicaMundo(&fresco);
        FlujoLecturaMemoria f;
        f.SetDatos(bytes.data(), uint32_t(bytes.size()));
        EXPECT_TRUE(fresco.LlamaConNodo(mision.Get(), 0, &f));
        EXPECT_EQ(f.GetRestantes(), 0u);
        Bicho* comando = fresco.BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        EXPECT_NE(dynamic_cast<MotorPeaton*>(comando->GetMotor()), nullptr);
        otraVez = GrabaMundo(fresco);
        fresco.Libera();
        InstalacionJuego::PublicaMundo(&m);
    }
    EXPECT_EQ(otraVez, bytes);
}

}  // namespace
