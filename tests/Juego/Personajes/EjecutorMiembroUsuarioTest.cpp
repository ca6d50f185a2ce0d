// A player character under a member script: the demo commando is launched scripts of a group of
// the test's own and its runner carries the commands out through his behaviour, his movement
// manager and his animation player. Walks and posture changes are ended by hand.
#include <cstring>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AguaPrueba.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/EjecutorMiembroUsuario.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

const char* const kGrupo = R"([ .LISTA_GRUPOS ( [ .NOMBRE PRUEBA .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_INFINITO ) ]
  .SCRIPTS (
    [ .NOMBRE Tumbado .ORDENES ( ! IRAPOS ( 1500 900 0 EXTERIOR ) TUMBADO ! ESPERAR_TIEMPO 4 ) ]
    [ .NOMBRE Agachado .ORDENES ( ! IRAPOS ( 1500 900 0 EXTERIOR ) AGACHADO ! ESPERAR_TIEMPO 4 ) ]
    [ .NOMBRE Mismo .ORDENES ( ! SET_ESTADO_LOGICO NORMAL ! ESPERAR_TIEMPO 3 ) ]
    [ .NOMBRE Otro .ORDENES ( ! SET_ESTADO_LOGICO AGACHADO ! ESPERAR_TIEMPO 3 ) ]
    [ .NOMBRE Desconocida .ORDENES ( ! PON_ANIMSECUENCIA NO_EXISTE_ESTA ! ESPERAR_TIEMPO 3 ) ]
    [ .NOMBRE Repite .ORDENES ( ! PON_ANIMSECUENCIA FUMAR_MITAD MANTENER ! ESPERAR_TIEMPO 3 ) ]
    [ .NOMBRE Una .ORDENES ( ! PON_ANIMSECUENCIA FUMAR_MITAD ! ESPERAR_TIEMPO 3 ) ]
    [ .NOMBRE Fantasma .ORDENES ( ! SE_FANTASMA ! SE_FANTASMA ! ESPERAR_TIEMPO 1 ! NOSEAS_FANTASMA
                                  ! NOSEAS_FANTASMA ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Saltadas .ORDENES ( ! PARAPETARSE_ABAJO ! DISPARA_POS ( 1500 900 0 EXTERIOR ) ! ESPERAR_TIEMPO 2 ) ]
    [ .NOMBRE Control .ORDENES ( ! SET_NO_CONTROLABLE ! ESPERAR_TIEMPO 1 ! SET_CONTROLABLE ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Corto .ORDENES ( ! ESPERAR_TIEMPO 2 ) ]
  ) ] ) ])";

class EjecutorMiembroUsuarioTest : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        ASSERT_EQ(fichero.LeeTexto(kGrupo, nullptr), 0);
        ASSERT_EQ(lista.Carga(fichero.GetRaiz()), 0);
        grupo = lista.GetGrupo(0);
        ASSERT_NE(grupo, nullptr);
        runner = compor->GetEjecutorMiembro();
        ASSERT_NE(runner, nullptr) << "every player character has one";
    }
    // The script launched as the group launches it (event 94).
    void Lanza(const char* nombre)
    {
        PeticionLanzamiento p;
        p.programa = grupo->GetScriptPorNombre(nombre);
        ASSERT_NE(p.programa, nullptr) << nombre;
        comando->RecibeEvento(EVENTO_LANZA_SCRIPT, &p);
        EXPECT_TRUE(p.lanzado);
    }
    int32_t Comando() const { return runner->GetEjecutor()->GetTipoInstruccion(); }
    int32_t Logico() const { return comando->GetEstadoLogico()->GetEstado(); }

    FicheroDatosTexto fichero;
    ListaGruposScript lista;
    GrupoScript* grupo = nullptr;
    EjecutorMiembroUsuario* runner = nullptr;
};

TEST_F(EjecutorMiembroUsuarioTest, TheBehaviourHandsTheCharacterToTheScriptAndBack)
{
    EstadoMiembroScript* informe = nullptr;
    comando->RecibeEvento(EVENTO_ESTADO_MIEMBRO, &informe);
    ASSERT_EQ(informe, runner->GetInforme());
    EXPECT_TRUE(informe->disponible);
    Lanza("Corto");
    EXPECT_EQ(compor->GetModo(), MODO_SCRIPT);
    EXPECT_FALSE(informe->disponible) << "under script control";
    EXPECT_EQ(informe->programaActual, grupo->GetScriptPorNombre("Corto"));
    EXPECT_EQ(runner->GetActividad(), EjecutorMiembroUsuario::ACT_ESPERA);
    // Two ticks of waiting, then the script ends and the character is the player's again.
    for (int32_t tick = 0; tick < 3 && compor->GetModo() == MODO_SCRIPT; ++tick) compor->Actualiza();
    EXPECT_EQ(compor->GetModo(), MODO_NORMAL);
    EXPECT_TRUE(informe->disponible);
    // Event 97 takes a running script's character back at once.
    Lanza("Fantasma");
    comando->RecibeEvento(EVENTO_FIN_SCRIPT, nullptr);
    EXPECT_EQ(compor->GetModo(), MODO_NORMAL);
    EXPECT_FALSE(runner->IsActivo());
    EXPECT_TRUE(informe->disponible);
}

TEST_F(EjecutorMiembroUsuarioTest, AWalkTakesItsPostureFirstAndOnlyStandingOrCrouching)
{
    struct Caso {
        const char* script;
        int32_t postura;
    } const casos[] = {{"Tumbado", EL_NORMAL}, {"Agachado", EL_AGACHADO}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.script);
        Lanza(c.script);
        EXPECT_EQ(runner->GetActividad(), EjecutorMiembroUsuario::ACT_ESTADO_LOGICO);
        EXPECT_EQ(runner->GetEstadoLogico(), c.postura);
        EXPECT_EQ(runner->GetActividadSiguiente(), EjecutorMiembroUsuario::ACT_IR_A_PUNTO);
        TerminaMarcha(true);
        runner->Paso();
        EXPECT_EQ(runner->GetActividad(), EjecutorMiembroUsuario::ACT_IR_A_PUNTO) << "then the walk";
        EXPECT_EQ(runner->GetActividadSiguiente(), EjecutorMiembroUsuario::ACT_INACTIVO);
        EXPECT_EQ(compor->GetEstadoMovimiento(), GM_EN_CURSO);
        TerminaMarcha(true);
        runner->Paso();
        EXPECT_EQ(Comando(), 35) << "arrived: the next command";
        comando->RecibeEvento(EVENTO_FIN_SCRIPT, nullptr);
        compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
        comando->GetEstadoLogico()->SetEstado(EL_NORMAL, nullptr);
    }
    // A failed walk leaves the runner idle where the script is.
    Lanza("Tumbado");
    TerminaMarcha(true);
    runner->Paso();
    TerminaMarcha(false);
    runner->Paso();
    EXPECT_FALSE(runner->IsActivo());
    EXPECT_EQ(Comando(), 37) << "the script stays at its walk";
}

TEST_F(EjecutorMiembroUsuarioTest, ThePostureItAlreadyHasTakesNoTickBeyondTheNextStep)
{
    ASSERT_EQ(Logico(), EL_NORMAL);
    Lanza("Mismo");
    EXPECT_TRUE(runner->IsOrdenTerminada()) << "finished at once";
    EXPECT_EQ(runner->GetActividad(), EjecutorMiembroUsuario::ACT_ESPERA);
    runner->Paso();
    EXPECT_EQ(Comando(), 35) << "the next step takes the next command";
    EXPECT_FALSE(runner->IsOrdenTerminada());
    // Another posture is a change the movement manager carries out.
    Lanza("Otro");
    EXPECT_EQ(runner->GetActividad(), EjecutorMiembroUsuario::ACT_ESTADO_LOGICO);
    EXPECT_EQ(runner->GetEstadoLogico(), EL_AGACHADO);
    runner->Paso();
    EXPECT_EQ(Comando(), 43) << "waits for the change";
    TerminaMarcha(true);
    runner->Paso();
    EXPECT_EQ(Comando(), 35);
}

TEST_F(EjecutorMiembroUsuarioTest, AnUnknownAnimationIsSkippedAndTheKeepFlagRepeatsItUntilInterrupted)
{
    Lanza("Desconocida");
    EXPECT_TRUE(runner->IsOrdenTerminada());
    EXPECT_EQ(runner->GetAnimacion(), -1);
    runner->Paso();
    EXPECT_EQ(Comando(), 35);

    Lanza("Una");
    ASSERT_EQ(runner->GetActividad(), EjecutorMiembroUsuario::ACT_ANIMACION);
    EXPECT_FALSE(runner->IsMantenerAnimacion());
    for (int32_t tick = 0; tick < 2000 && Comando() == 53; ++tick) runner->Paso();
    EXPECT_EQ(Comando(), 35) << "played once, then the next command";

    Lanza("Repite");
    ASSERT_EQ(runner->GetActividad(), EjecutorMiembroUsuario::ACT_ANIMACION);
    EXPECT_TRUE(runner->IsMantenerAnimacion());
    for (int32_t tick = 0; tick < 2000; ++tick) runner->Paso();
    EXPECT_EQ(Comando(), 53) << "still playing";
    EXPECT_EQ(runner->GetActividad(), EjecutorMiembroUsuario::ACT_ANIMACION);
    comando->RecibeEvento(EVENTO_FIN_SCRIPT, nullptr);
    EXPECT_FALSE(runner->IsActivo()) << "interrupted";
}

TEST_F(EjecutorMiembroUsuarioTest, AGhostTwiceLeavesItsListsOnce)
{
    Mundo& mundo = escena.GetMundo();
    mundo.AplicaOperacionesListas();
    const uint16_t listas = comando->GetBitsListas();
    ASSERT_NE(listas, 0);
    Lanza("Fantasma");
    EXPECT_TRUE(runner->IsFantasma());
    EXPECT_EQ(runner->GetListasFantasma(), listas);
    runner->Paso();
    EXPECT_EQ(Comando(), 46) << "the second SE_FANTASMA";
    EXPECT_EQ(runner->GetListasFantasma(), listas) << "the lists it left are remembered once";
    runner->Paso();
    EXPECT_EQ(Comando(), 35);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(comando->GetBitsListas() & listas, 0) << "out of every list it was in";
    // Back again, twice: once, into the remembered lists.
    runner->Paso();
    EXPECT_EQ(Comando(), 47);
    EXPECT_FALSE(runner->IsFantasma());
    runner->Paso();
    runner->Paso();
    EXPECT_EQ(Comando(), 36);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(comando->GetBitsListas(), listas);
}

TEST_F(EjecutorMiembroUsuarioTest, UnsupportedCommandsAreSkippedAndControlComesBackAsItWas)
{
    Lanza("Saltadas");
    runner->Paso();
    runner->Paso();
    EXPECT_EQ(Comando(), 35) << "both skipped";
    ASSERT_TRUE(comando->IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
    Lanza("Control");
    EXPECT_FALSE(comando->IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
    runner->Paso();
    runner->Paso();
    EXPECT_EQ(Comando(), 78);
    EXPECT_TRUE(comando->IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
}

TEST_F(EjecutorMiembroUsuarioTest, TheRunnerSavesItsExecutor)
{
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return runner->GrabaCarga(d, f); });
    EjecutorMiembroUsuario leido;
    ASSERT_EQ(leido.Inicializa(), 0);
    bool todo = false;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.GrabaCarga(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(leido.GetInforme()->disponible);
    EjecutorMiembroUsuario vacio;
    EXPECT_EQ(vacio.GrabaCarga(GRABA, nullptr), 1) << "no executor";
}

// The runner's own state is saved after its executor: the activity read back is the one saved,
// and an activity outside the table refuses the load. (The whole-program run of the demo's won
// mission loads a game saved during the spy's entrance and sees it go on.)
TEST_F(EjecutorMiembroUsuarioTest, TheRunnersActivityIsSavedAndOneOutsideTheTableIsRefused)
{
    GanchoGrabaMundo gancho(*g_Mundo);
    GanchoGrabaMundo::Instalado puesto(gancho);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return runner->GrabaCarga(d, f); });
    const std::vector<uint8_t> ejecutor =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return runner->GetEjecutor()->GrabaCarga(d, f); });
    ASSERT_LT(ejecutor.size() + 8, bytes.size());
    struct Caso {
        int32_t actividad, siguiente;
        bool carga;
    } const casos[] = {{EjecutorMiembroUsuario::ACT_ESTADO_LOGICO, EjecutorMiembroUsuario::ACT_IR_A_PUNTO, true},
                       {EjecutorMiembroUsuario::ACT_ESPERA, 0, true},
                       {12, 0, false},
                       {-1, 0, false},
                       {EjecutorMiembroUsuario::ACT_ESPERA, 12, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.actividad);
        std::vector<uint8_t> datos = bytes;
        std::memcpy(&datos[ejecutor.size()], &c.actividad, sizeof c.actividad);
        std::memcpy(&datos[ejecutor.size() + 4], &c.siguiente, sizeof c.siguiente);
        EjecutorMiembroUsuario leido;
        ASSERT_EQ(leido.Inicializa(), 0);
        bool todo = false;
        const int32_t r =
            CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.GrabaCarga(d, f); }, datos, &todo);
        EXPECT_EQ(r == 0, c.carga);
        if (c.carga) {
            EXPECT_TRUE(todo);
            EXPECT_EQ(leido.GetActividad(), c.actividad);
            EXPECT_EQ(leido.GetActividadSiguiente(), c.siguiente);
        }
    }
}

}  // namespace
