// The soldier under a member script: a group of the test's own launches scripts on him (event 94)
// and he carries the commands out, those that take effect at once in the same tick, those that
// take time as command kinds stepped each tick. Saved and loaded in the middle of a script, he goes
// on with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "ScriptSoldadoPrueba.h"
#include "base/AngulosBinarios.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

constexpr const char* SOLDADO = ".ANIMACION AleFus.ani .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ] .MUERTE [ ]";

const char* const kGrupo = R"([ .LISTA_GRUPOS ( [ .NOMBRE PRUEBA .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_INFINITO ) ]
  .SCRIPTS (
    [ .NOMBRE Cuatro .ORDENES ( ! DEJA_DE_ESCANEAR ! PONTE_A_ESCANEAR ! SET_INVISIBLE
                                ! TELEPORT ( 300 250 0 EXTERIOR ) ! ESPERAR_TIEMPO 5 ) ]
    [ .NOMBRE VentanaAbajo .ORDENES ( ! SET_ESTADO_LOGICO VENTANA_ABAJO ! ESPERAR_INFINITO ) ]
    [ .NOMBRE VentanaLateral .ORDENES ( ! SET_ESTADO_LOGICO VENTANA_LATERAL ! ESPERAR_INFINITO ) ]
    [ .NOMBRE VigilandoVentana .ORDENES ( ! SET_ESTADO_LOGICO VIGILANDO_VENTANA ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Normal .ORDENES ( ! SET_ESTADO_LOGICO NORMAL ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Agachado .ORDENES ( ! SET_ESTADO_LOGICO AGACHADO ! ESPERAR_INFINITO ) ]
    [ .NOMBRE AnimDesconocida .ORDENES ( ! PON_ANIMSECUENCIA NO_EXISTE_ESTA ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Desconocido .ORDENES ( ! QUITA_VARIACION_ANDAR ! ESPERAR_INFINITO ) ]
    [ .NOMBRE SinFin .ORDENES ( ! ESPERAR_TIEMPO -1 ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Tres .ORDENES ( ! ESPERAR_TIEMPO 3 ) ]
    [ .NOMBRE Bucle .ORDENES ( ! : L ! PONTE_A_ESCANEAR ! DEJA_DE_ESCANEAR ! GOTO L ) ]
    [ .NOMBRE Fantasma .ORDENES ( ! SE_FANTASMA ! SE_FANTASMA ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Ataque .ORDENES ( ! ESPERAR_INFINITO ! ESPERAR_TIEMPO 7 ! ESPERAR_INFINITO ) ]
    [ .NOMBRE Visible .ORDENES ( ! NOSEAS_FANTASMA ! NOSEAS_FANTASMA ! ESPERAR_INFINITO ) ]
    [ .NOMBRE AlOeste .ORDENES ( ! SET_ANGULO 0 Oeste ! ESPERAR_INFINITO ) ]
  ) ] ) ])";

// Records the events its bicho is handed.
class ComporOyente : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

class ComandosSoldadoTest : public prueba_ia::MundoSoldadoScript {
protected:
    void SetUp() override
    {
        CargaGrupo(kGrupo);
        ASSERT_EQ(textoParametros.LeeTexto("[ .DATOS_POR_NOMBRE ( ( TICKS_MIRANDO_DISTRAIDO INT 5 ) ) ]", nullptr), 0);
        parametros.LeeDe(*textoParametros.GetRaiz());
        fuente.SetNombre("Fuente");
        fuente.SetEscenario(0);
        fuente.PonPosicion({400.0f, 200.0f, 0.0f});
        fuente.SetPoligono(escenas.Suelo(0));
        fuente.PonCompor(oyente);
        oyente->SetDueno(&fuente);
    }
    size_t Rechazos() const { return size_t(std::count(oyente->eventos.begin(), oyente->eventos.end(), 87)); }
    // Ticks until the activity is over, at most `maximo`; how many it took.
    static int32_t HastaFin(ComporAlemanScript& s, int32_t actividad, int32_t maximo)
    {
        int32_t n = 0;
        while (s.GetBloque().estado == SOLDADO_ACTIVIDAD && s.GetBloque().actividad == actividad && n < maximo) {
            s.Actualiza();
            ++n;
        }
        return n;
    }

    FicheroDatosTexto textoParametros;
    ComporOyente* oyente = new ComporOyente;
    Bicho fuente;
};

TEST_F(ComandosSoldadoTest, CommandsThatTakeEffectAtOnceRunInTheSameTickUpToTheFirstThatTakesTime)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    ASSERT_EQ(s.GetBloque().estado, SOLDADO_PUESTO);
    soldado.PonEstado(PALABRA_CRIATURA_2, 0x2);
    Lanza(s, "Cuatro");
    EXPECT_EQ(Comando(s), 35) << "the wait is the command the script stands at";
    EXPECT_EQ(s.GetBloque().estado, SOLDADO_COMANDO);
    EXPECT_EQ(s.GetBloque().tipoComando, 2);
    EXPECT_EQ(s.ticksEspera, 5);
    EXPECT_EQ(s.escaneando, 1);
    EXPECT_FALSE(soldado.IsEstado(PALABRA_CRIATURA_2, 0x2)) << "made invisible";
    EXPECT_FLOAT_EQ(soldado.GetPosicion().x, 300.0f) << "moved at once";
    EXPECT_FLOAT_EQ(soldado.GetPosicion().y, 250.0f);
    // The wait counts down and the script ends: the soldier holds his post again.
    Ticks(s, 5);
    EXPECT_EQ(s.GetBloque().estado, SOLDADO_COMANDO);
    Ticks(s, 1);
    EXPECT_FALSE(s.IsScriptEnCurso());
    EXPECT_EQ(s.GetBloque().estado, SOLDADO_PUESTO);
}

TEST_F(ComandosSoldadoTest, TurningToACreatureDueWestIsHalfATurn)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    // Owned by the world once it is in it.
    auto* oeste = new Bicho;
    oeste->SetNombre("Oeste");
    oeste->SetEscenario(0);
    oeste->PonPosicion({soldado.GetPosicion().x - 50.0f, soldado.GetPosicion().y, 0.0f});
    oeste->SetPoligono(escenas.Suelo(0));
    ASSERT_TRUE(mundo.AnadeBicho(oeste));
    // The scripts' names are looked up once the world holds its creatures.
    lista.Revincula();
    Lanza(s, "AlOeste");
    EXPECT_EQ(static_cast<uint32_t>(s.args.anguloPendiente), ANGULO_180);
}

TEST_F(ComandosSoldadoTest, PosturesAtAWindowAreSkippedAndTheSamePostureContinues)
{
    struct Caso {
        const char* script;
        int32_t comando;  // where the script stands after the launch
        int32_t tipo;
    } const casos[] = {
        {"VentanaAbajo", 36, 2},     {"VentanaLateral", 36, 2},
        {"VigilandoVentana", 36, 2}, {"Normal", 36, 2},  // already standing: nothing to change
        {"Agachado", 43, 8},  // a real change: the movement manager changes the posture
    };
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.script);
        Lanza(s, c.script);
        EXPECT_EQ(Comando(s), c.comando);
        EXPECT_EQ(s.GetBloque().tipoComando, c.tipo);
        s.RecibeEvento(EVENTO_FIN_SCRIPT, nullptr);
        EXPECT_FALSE(s.IsScriptEnCurso());
    }
}

TEST_F(ComandosSoldadoTest, AnUnknownAnimationContinuesAndAnUnknownCommandWaitsOneTick)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Lanza(s, "AnimDesconocida");
    EXPECT_EQ(Comando(s), 36) << "skipped at once";
    s.RecibeEvento(EVENTO_FIN_SCRIPT, nullptr);

    Lanza(s, "Desconocido");
    EXPECT_EQ(Comando(s), 77);
    EXPECT_EQ(s.GetBloque().tipoComando, 2);
    EXPECT_EQ(s.ticksEspera, 1);
    EXPECT_EQ(s.animacionEspera, -1);
    Ticks(s, 1);
    EXPECT_EQ(Comando(s), 77);
    Ticks(s, 1);
    EXPECT_EQ(Comando(s), 36) << "then the script goes on";
}

TEST_F(ComandosSoldadoTest, AWaitOfMinusOneNeverEndsByItself)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Lanza(s, "SinFin");
    EXPECT_EQ(s.esperaInfinita, 1);
    Ticks(s, 500);
    EXPECT_EQ(Comando(s), 35);
    EXPECT_EQ(s.GetBloque().estado, SOLDADO_COMANDO);
}

TEST_F(ComandosSoldadoTest, AScriptLoopingOverCommandsThatContinueStopsAtTheBudgetEachTick)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    Lanza(s, "Bucle");
    // No stack overflow, no hang: the soldier waits for the next tick with the script running.
    EXPECT_TRUE(s.IsScriptEnCurso());
    EXPECT_EQ(s.GetBloque().estado, SOLDADO_COMANDO);
    EXPECT_EQ(s.GetBloque().tipoComando, 0);
    Ticks(s, 1);
    EXPECT_TRUE(s.IsScriptEnCurso()) << "the next tick takes the loop up again";
    EXPECT_EQ(s.GetBloque().tipoComando, 0);
}

TEST_F(ComandosSoldadoTest, TheGroupSeesTheScriptStateAndEndsIt)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    EstadoMiembroScript* informe = nullptr;
    s.RecibeEvento(EVENTO_ESTADO_MIEMBRO, &informe);
    ASSERT_EQ(informe, &s.cursorScript);
    Lanza(s, "Tres");
    EXPECT_EQ(informe->programaActual, grupo->GetScriptPorNombre("Tres"));
    ConsultaMiembroScript consulta;
    consulta.argumento = &consulta;
    s.RecibeEvento(EVENTO_CONSULTA_MIEMBRO, &consulta);
    EXPECT_TRUE(consulta.afirmativo) << "running a command";
    EXPECT_EQ(consulta.argumento, &consulta) << "the query's argument is left alone";
    s.RecibeEvento(EVENTO_FIN_SCRIPT, nullptr);
    EXPECT_EQ(informe->programaActual, nullptr);
    EXPECT_EQ(informe->programaTerminado, grupo->GetScriptPorNombre("Tres"));
    EXPECT_EQ(s.GetBloque().estado, SOLDADO_PUESTO);
}

TEST_F(ComandosSoldadoTest, AGhostLeavesTheWorldListsAndComesBack)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    const uint16_t listas = soldado.GetBitsListas();
    Lanza(s, "Fantasma");
    EXPECT_EQ(Comando(s), 36) << "twice a ghost is once";
    EXPECT_TRUE(s.flags & SOLDADO_FANTASMA);
    EXPECT_TRUE(soldado.IsEstado(PALABRA_CRIATURA, 0x4000000));
    EXPECT_EQ(s.listasAntesDeFantasma, listas);
    // A ghost does not tick; the group's next launch brings him back.
    Lanza(s, "Visible");
    EXPECT_EQ(Comando(s), 36);
    EXPECT_FALSE(s.flags & SOLDADO_FANTASMA);
    EXPECT_FALSE(soldado.IsEstado(PALABRA_CRIATURA, 0x4000000));
    EXPECT_EQ(soldado.GetBitsListas(), listas);
}

TEST_F(ComandosSoldadoTest, ASoldierSavedInTheMiddleOfAWaitGoesOnWithItAfterLoading)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    s.dosisVeneno = 2;
    Lanza(s, "Cuatro");
    Ticks(s, 2);
    auto graba = [&](int32_t d, FlujoGrabaCarga* f) { return s.Serializa(d, f); };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(graba);
    ComporAlemanScript cargado;
    auto carga = [&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); };
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(carga, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargado.dosisVeneno, 2) << "the third dose still kills";
    ASSERT_NE(cargado.GetEjecutorScript(), nullptr);
    EXPECT_EQ(Comando(cargado), 35);
    EXPECT_EQ(cargado.ticksEspera, s.ticksEspera);
    EXPECT_EQ(cargado.cursorScript.programaActual, grupo->GetScriptPorNombre("Cuatro"));
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }), bytes)
        << "the loaded soldier saves the same block";
    // Cuts of the block are refused.
    for (size_t corte : {bytes.size() - 1, bytes.size() - 40, bytes.size() / 2}) {
        ComporAlemanScript otro;
        auto cargaOtro = [&](int32_t d, FlujoGrabaCarga* f) { return otro.Serializa(d, f); };
        EXPECT_NE(CargaDeMemoria(cargaOtro, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(corte))), 0)
            << corte;
    }
}

TEST_F(ComandosSoldadoTest, AnAttackEndsByTheScriptOrByTheReturnToNormal)
{
    struct Caso {
        const char* nombre;
        bool volver;
        bool otroEscenario;
        int32_t comando;  // where the script stands once the attack is over
    } const casos[] = {
        {"back to the script", true, false, 35},
        {"the return to normal takes the same command up again", false, false, 36},
        {"a target in another scenario: the script goes on at once", false, true, 35},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        Lanza(s, "Ataque");
        fuente.SetPoligono(c.otroEscenario ? nullptr : escenas.Suelo(0));
        s.IniciaAtaque(&fuente, c.volver);
        if (!c.otroEscenario) {
            EXPECT_EQ(s.GetBloque().actividad, 2);
            EXPECT_EQ(s.GetBloque().faseActividad, 20) << "turning to the target";
            // The cone gives the target up (it cannot turn a body without a motor here).
            s.GetConoVision()->Detiene();
            EXPECT_EQ(HastaFin(s, 2, 200), 2) << "the cone takes the change at its own update";
        }
        EXPECT_EQ(s.GetBloque().estado, SOLDADO_COMANDO);
        EXPECT_EQ(Comando(s), c.comando);
    }
}

TEST_F(ComandosSoldadoTest, ADistractionDuringAnAttackIsRefused)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    s.RecibeEvento(96, &fuente);
    ASSERT_EQ(s.GetBloque().actividad, 2);
    s.RecibeEvento(85, &fuente);
    EXPECT_EQ(Rechazos(), 1u);
    EXPECT_EQ(s.GetBloque().actividad, 2);
}

TEST_F(ComandosSoldadoTest, RepeatedDistractionsKeepTheSoldierWatchingOneTickAtATime)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    s.RecibeEvento(85, &fuente);
    ASSERT_EQ(s.GetBloque().actividad, 3);
    for (int32_t i = 0; i < 12; ++i) {
        s.RecibeEvento(85, &fuente);
        s.Actualiza();
        ASSERT_EQ(s.GetBloque().actividad, 3) << i;
    }
    EXPECT_EQ(Rechazos(), 0u);
    s.Actualiza();
    EXPECT_EQ(s.GetBloque().estado, SOLDADO_PUESTO) << "the events stopped: back at the next tick";
    EXPECT_EQ(Rechazos(), 1u) << "the end tells the source";
}

TEST_F(ComandosSoldadoTest, APointToLookAtOrToWalkToWatchesTheFullTimeAfterwards)
{
    struct Caso {
        int32_t evento;
        int32_t fase;  // just after the request
    } const casos[] = {{91, 2}, {90, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.evento);
        ComporAlemanScript& s = CreaSoldado(SOLDADO);
        s.RecibeEvento(85, &fuente);
        ASSERT_EQ(s.GetBloque().actividad, 3);
        PosicionObjetivo punto{{300.0f, 260.0f, 0.0f}, escenas.Suelo(0)};
        s.RecibeEvento(c.evento, &punto);
        s.Actualiza();
        EXPECT_EQ(s.args.faseDistraccion, c.fase);
        // Looking: 5 ticks; walking: the walk's end, then 5 ticks.
        const int32_t ticks = HastaFin(s, 3, 100);
        EXPECT_EQ(ticks, c.evento == 91 ? 5 : 6);
    }
}

TEST_F(ComandosSoldadoTest, AnEnemySourceTurnsTheDistractionIntoTheAttack)
{
    ComporAlemanScript& s = CreaSoldado(SOLDADO);
    s.RecibeEvento(85, &fuente);
    ASSERT_EQ(s.GetBloque().actividad, 3);
    fuente.PonEstado(PALABRA_CRIATURA, 0x2);
    s.Actualiza();
    EXPECT_GE(Rechazos(), 1u);
    // The firearm attack takes over.
    EXPECT_EQ(s.GetBloque().actividad, 1);
}

}  // namespace
