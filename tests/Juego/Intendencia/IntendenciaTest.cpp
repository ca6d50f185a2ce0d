// The mission logic: its reading in section order, the skipped parts, the first tick and the tick,
// notifications and their order, noises, interludes, the developer's end event and its saved form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/LogicasMision.h"
#include "Juego/Mundo/GestorRuidos.h"

namespace {

using namespace prueba_intendencia;

TEST(Intendencia, AnEmptySectionLoadsWithEveryPartEmpty)
{
    IntendenciaLeida l("[ ]");
    ASSERT_EQ(l.resultado, 0);
    Intendencia& i = l.intendencia;
    EXPECT_TRUE(i.IsCargada());
    EXPECT_EQ(i.GetFlags()->GetNumFlags(), 0);
    EXPECT_EQ(i.GetVariables()->GetNumVariables(), 0);
    EXPECT_EQ(i.GetReglas()->GetNumReglas(), 0);
    EXPECT_EQ(i.GetListas()->GetNumListas(), 0);
    EXPECT_EQ(i.GetInfo()->GetNumItems(), 0);
    EXPECT_EQ(i.GetEventos()->GetNumEspeciales(), 0);
    EXPECT_EQ(i.GetZonas()->GetNumZonas(), 0);
    EXPECT_TRUE(i.GetInterludios().empty());
    EXPECT_FALSE(i.HayEventoFinal());
    EXPECT_EQ(i.GetEventoFinal(), Codigo("----"));
    EXPECT_FALSE(i.IsAlarmaAlVerAliado());
    // Nothing is skipped, and without "LOCAL" the mission-type object is the base one, which
    // reads nothing and stays unconfigured.
    EXPECT_TRUE(i.GetPartesOmitidas().empty());
    ASSERT_NE(i.GetLogica(), nullptr);
    EXPECT_EQ(i.GetLogica()->GetTipo(), LOGICA_NINGUNA);
    EXPECT_FALSE(i.GetLogica()->IsConfigurada());
    // An unread mission event fires: no special event limits it.
    EXPECT_TRUE(i.LanzaEvento(Codigo("ABCD")));
}

TEST(Intendencia, TheMissionTypeCodeIsLookedUpWithoutCase)
{
    // "tk" in lower case is the invasion's type 8; an unknown code makes the base object, and
    // neither fails the reading.
    const struct {
        const char* seccion;
        int32_t tipo;
        bool configurada;
    } casos[] = {
        {"[ .LOCAL [ .MISION tk ] ]", LOGICA_QZ, true},
        {"[ .LOCAL [ .MISION sb_nocturna ] ]", LOGICA_SB_NOCTURNA, true},
        {"[ .LOCAL [ .MISION NINGUNA ] ]", LOGICA_NINGUNA, false},
        {"[ .LOCAL [ .MISION ZZ ] ]", LOGICA_NINGUNA, false},
    };
    for (const auto& c : casos) {
        IntendenciaLeida l(c.seccion);
        ASSERT_EQ(l.resultado, 0) << c.seccion;
        ASSERT_NE(l.intendencia.GetLogica(), nullptr) << c.seccion;
        EXPECT_EQ(l.intendencia.GetLogica()->GetTipo(), c.tipo) << c.seccion;
        EXPECT_EQ(l.intendencia.GetLogica()->IsConfigurada(), c.configurada) << c.seccion;
    }
}

TEST(Intendencia, EverySectionIsReadByAPartThatIsBuilt)
{
    IntendenciaLeida l("[ .MODODEMO [ ] .FINMISION [ ] .ALARMAS [ ] .REACTS ( ) .LOCAL [ .MISION NINGUNA ] "
                       ".BANCORUTAS [ .RUTAS ( [ .NOMBRE R1 ] ) ] .SCORE ( ) ]");
    ASSERT_EQ(l.resultado, 0);
    EXPECT_TRUE(l.intendencia.GetPartesOmitidas().empty());
    EXPECT_EQ(l.intendencia.GetRutas().BuscaRuta("R1"), nullptr);
}

TEST(Intendencia, TheDevelopersEndEventNeedsExactlyFourLetters)
{
    const struct {
        const char* texto;
        bool hay;
        uint32_t codigo;
    } casos[] = {{"ABCDE", false, Codigo("----")}, {"ABCD", true, Codigo("ABCD")}, {"ABC", false, Codigo("----")}};
    for (const auto& c : casos) {
        IntendenciaLeida l(std::string("[ .EVENTO_CHEAT_FINAL ") + c.texto + " ]");
        ASSERT_EQ(l.resultado, 0) << c.texto;
        EXPECT_EQ(l.intendencia.HayEventoFinal(), c.hay) << c.texto;
        EXPECT_EQ(l.intendencia.GetEventoFinal(), c.codigo) << c.texto;
    }
    IntendenciaLeida alarma("[ .DAR_ALARMA_AL_VER_ALIADO 1 ]");
    EXPECT_TRUE(alarma.intendencia.IsAlarmaAlVerAliado());
}

TEST(Intendencia, TheFirstFailingPartStopsTheReading)
{
    PartesPrueba partes;
    const struct {
        const char* caso;
        const char* seccion;
    } casos[] = {
        {"end-of-mission rules with eleven abort pairs",
         "[ .FINMISION [ .OBJETIVOS_ESPECIALES [ .FLAGS_ABORTADOS ( A IT01 B IT01 C IT01 D IT01 E IT01 F IT01 G IT01 "
         "H IT01 I IT01 J IT01 K IT01 ) ] ] .INFOJUG [ .PISTAS ( [ .NOMBRE P ] ) ] ]"},
        {"an item without a name", "[ .INFOJUG [ .PISTAS ( [ .VISINI 1 ] ) ] ]"},
        {"a map zone without a name", "[ .ZONAS ( [ ] ) ]"},
        {"\"LOCAL\" without \"MISION\"", "[ .LOCAL [ ] ]"},
        {"a last special event without \"EVENTO\"", "[ .EVENTOS [ .ESPECIALES ( [ .EVENTO A ] [ ] ) ] ]"},
        {"an interlude without \"ESCENARIO\"", "[ .EVENTOS_INTERLUDIO ( [ .EVENTO A ] ) ]"},
        {"an interlude file outside the data folder",
         "[ .EVENTOS_INTERLUDIO ( [ .EVENTO A .ESCENARIO EXTERIOR .FICHERO_INTERLUDIO \"../FUERA.TXT\" ] ) ]"},
        {"an interlude file longer than its record", "[ .EVENTOS_INTERLUDIO ( [ .EVENTO A .ESCENARIO EXTERIOR "
                                                     ".FICHERO_INTERLUDIO UN_NOMBRE_DE_TREINTA_LETRAS.TXT ] ) ]"},
        {"an initial sector change in an unknown scenario",
         "[ .CAMBIOS_INICIALES_SECTORES ( ( ( 1 1 0 NINGUNO ) ACTIVAR TRANSITABLE ) ) ]"},
    };
    for (const auto& c : casos) {
        partes.registro.clear();
        IntendenciaLeida l(c.seccion);
        EXPECT_NE(l.resultado, 0) << c.caso;
        EXPECT_FALSE(l.intendencia.IsCargada()) << c.caso;
        // Not loaded: every entry is neutral.
        EXPECT_FALSE(l.intendencia.LanzaEvento(Codigo("ABCD"))) << c.caso;
        EXPECT_EQ(l.intendencia.EncolaEventoBicho(Codigo("ABCD"), nullptr), 1) << c.caso;
        EXPECT_EQ(l.intendencia.GetIndiceInterruptor("X"), -1) << c.caso;
    }
    // The reading stopped at the end-of-mission rules: the player information was not read.
    partes.registro.clear();
    IntendenciaLeida l(casos[0].seccion);
    EXPECT_EQ(partes.registro, Registro{});
    EXPECT_EQ(l.intendencia.GetInfo()->GetNumItems(), 0);
}

TEST(Intendencia, FirstTickStepsThenTickStepsInTheirOrder)
{
    IntendenciaLeida l("[ .LOCAL [ .MISION VERSUS ] ]");
    ASSERT_EQ(l.resultado, 0);
    auto* versus = dynamic_cast<LogicaVersus*>(l.intendencia.GetLogica());
    ASSERT_NE(versus, nullptr);
    l.intendencia.Actualiza();
    EXPECT_TRUE(l.intendencia.IsPrimerTickHecho());
    // The first tick filled the two sides' lists, then the tick found both empty.
    EXPECT_EQ(versus->llenas, 1);
    EXPECT_EQ(versus->situacion, 10);
    EXPECT_EQ(l.intendencia.GetEstadisticas()->GetTicks(), 1u);
    // A member added now stays: the first-tick step does not run again.
    Bicho b;
    versus->alemanes.AnadeBicho(&b);
    versus->situacion = 0;
    l.intendencia.Actualiza();
    EXPECT_EQ(versus->alemanes.GetNumMiembros(), 1);
    EXPECT_EQ(versus->situacion, 11);
    EXPECT_EQ(l.intendencia.GetEstadisticas()->GetTicks(), 2u);
}

TEST(Intendencia, ADeathNoticeReachesItsListenersInOrder)
{
    prueba_regla::RegistrosPrueba registros;
    PartesPrueba partes;
    IntendenciaLeida l("[ .LISTAS_BICHOS ( [ .NOMBRE l .BICHOS ( Uno ) ] ) "
                       ".REGLAS ( [ .CONDICIONES ( ( CondPrueba [ ] ) ) .OPERACIONES ( ( OperPrueba [ ] ) ) ] ) "
                       ".LOCAL [ .MISION VERSUS ] ]");
    ASSERT_EQ(l.resultado, 0);
    Bicho b;
    b.SetNombre("Uno");
    ListaBichos* lista = l.intendencia.GetListas()->GetLista(0);
    lista->AnadeBicho(&b);
    ASSERT_EQ(lista->cuentaVivos, 2);
    auto* versus = dynamic_cast<LogicaVersus*>(l.intendencia.GetLogica());
    ASSERT_NE(versus, nullptr);
    versus->aliados.AnadeBicho(&b);
    partes.registro.clear();
    l.intendencia.NotificaMuerteBicho(&b);
    // The rules (their conditions), the end-of-mission rules, the statistics, the mission-type
    // object, then the character lists.
    EXPECT_EQ(partes.registro, (Registro{"muerte"}));
    EXPECT_EQ(versus->aliados.cuentaVivos, 0);
    EXPECT_EQ(lista->cuentaVivos, 1);
    partes.registro.clear();
    // The mission-type object's answers are passed on: this type takes no objects and no world
    // events.
    EXPECT_FALSE(l.intendencia.NotificaObjetoMetido(&b, &b));
    l.intendencia.NotificaObjetoSacado(&b, &b);
    l.intendencia.NotificaImpacto(&b, &b, nullptr);
    EXPECT_FALSE(l.intendencia.NotificaEvento(nullptr, nullptr));
    EXPECT_EQ(partes.registro, (Registro{"metido", "sacado"}));
}

TEST(Intendencia, TheStatisticsCountersActEvenWhenNotLoaded)
{
    PartesPrueba partes;
    IntendenciaLeida l("[ .FINMISION [ .OBJETIVOS_ESPECIALES [ .FLAGS_ABORTADOS ( A IT01 B IT01 C IT01 D IT01 E IT01 "
                       "F IT01 G IT01 H IT01 I IT01 J IT01 K IT01 ) ] ] ]");
    ASSERT_FALSE(l.intendencia.IsCargada());
    l.intendencia.CuentaVisto();
    l.intendencia.CuentaCarga();
    l.intendencia.CuentaCarga();
    l.intendencia.NotificaImpacto(nullptr, nullptr, nullptr);
    const EstadisticasMision* e = l.intendencia.GetEstadisticas();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetVecesVisto(), 1u);
    EXPECT_EQ(e->GetNumCargas(), 2);
}

TEST(Intendencia, TwoInterludesOfOneEventLaunchOnlyTheFirst)
{
    IntendenciaLeida l("[ .EVENTOS_INTERLUDIO ( [ .EVENTO PUEN .ESCENARIO EXTERIOR .FICHERO_INTERLUDIO UNO.TXT ] "
                       "[ .EVENTO PUEN .ESCENARIO EXTERIOR .FICHERO_INTERLUDIO DOS.TXT ] "
                       "[ .EVENTO VADO .ESCENARIO EXTERIOR .FICHERO_INTERLUDIO TRES.TXT .POS_VENTANA ( 10 20 ) "
                       ".CAMARA 2 .ZOOM 1.5 ] ) ]");
    ASSERT_EQ(l.resultado, 0);
    const auto& in = l.intendencia.GetInterludios();
    ASSERT_EQ(in.size(), 3u);
    EXPECT_STREQ(in[2].fichero, "TRES.TXT");
    EXPECT_EQ(in[2].posVentana[1], 20);
    EXPECT_EQ(in[2].camara, 2);
    EXPECT_FLOAT_EQ(in[2].zoom, 1.5f);
    EXPECT_EQ(in[2].escenario, -1);  // no world: the scenario is unknown
}

TEST(Intendencia, TheInterfaceSwitchesRegisterNamesWhateverTheirCase)
{
    IntendenciaLeida l("[ ]");
    Intendencia& i = l.intendencia;
    EXPECT_EQ(i.GetIndiceInterruptor("A"), 0);
    EXPECT_EQ(i.GetIndiceInterruptor("B"), 1);
    EXPECT_EQ(i.GetIndiceInterruptor("a"), 0);
    EXPECT_EQ(i.GetInterruptores()->GetNumBytes(), 2);
    EXPECT_EQ(i.GetIndiceInterruptor(nullptr), -1);
    i.GetInterruptores()->Set(1, 7);
    EXPECT_EQ(i.GetInterruptor(1), 7);
    EXPECT_EQ(i.GetInterruptor(5), 0);
}

// ---- The saved form ---------------------------------------------------------------------------------

const char* const SECCION_COMPLETA = R"([
  .FLAGS ( F1 F2 )
  .VARIABLES ( [ .VAR N .TIPO INT .VALOR 4 ] [ .VAR T .TIPO STR .VALOR HOLA ] [ .VAR X .TIPO OTRO ] )
  .INFOJUG [ .OBJETIVOS ( [ .NOMBRE O1 .EVCON CONS ] ) .SECUENCIAS ( [ .NOMBRE S .EVENTO SEC1 .ACCIONES ( ( VISUALIZAR O1 ) ) ] ) ]
  .LISTAS_BICHOS ( [ .NOMBRE lista .BICHOS ( Uno Dos ) ] [ .NOMBRE alemanes .ESPECIAL TODOS_LOS_ALEMANES ] )
  .REGLAS ( [ .NOMBRE R .CONDICIONES ( ( CondEvento [ ] ) ) .OPERACIONES ( ( OperLanzaEvento [ ] ) ) ] )
  .EVENTOS [ .ESPECIALES ( [ .EVENTO UNA .REPETIR 0 ] [ .EVENTO CIEN .TIEMPO_NO_REPETIR 100 ] ) ]
  .EVENTOS_INTERLUDIO ( [ .EVENTO INTE .ESCENARIO EXTERIOR .FICHERO_INTERLUDIO INTER.TXT ] )
  .GESTOR_CHICHINABOS [ .FLAG_TODOS_CONSEGUIDOS F2 ]
  .EVENTO_CHEAT_FINAL FIN1
  .DAR_ALARMA_AL_VER_ALIADO 1
])";

TEST(IntendenciaGraba, ASavedMissionLogicLoadsToTheSameBytesAndState)
{
    PartesPrueba partes;
    IntendenciaLeida l(SECCION_COMPLETA);
    ASSERT_EQ(l.resultado, 0);
    Intendencia& i = l.intendencia;
    i.Actualiza();
    i.LanzaEvento(Codigo("CIEN"));
    i.LanzaEvento(Codigo("CONS"));
    i.GetFlags()->SetFlag("F1", 1);
    i.GetIndiceInterruptor("CUENTA");
    Bicho b;
    b.SetNombre("Uno");
    i.EncolaEventoBicho(Codigo("ABCD"), &b);
    const std::vector<uint8_t> bytes = Graba(i);
    Intendencia copia;
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(Graba(copia), bytes);
    EXPECT_TRUE(copia.IsCargada());
    EXPECT_TRUE(copia.IsPrimerTickHecho());
    EXPECT_TRUE(copia.IsAlarmaAlVerAliado());
    EXPECT_EQ(copia.GetEventoFinal(), Codigo("FIN1"));
    EXPECT_EQ(copia.GetFlags()->GetValor(0), 1);
    EXPECT_EQ(copia.GetInfo()->GetItem(0)->conseguido, 1);
    EXPECT_EQ(copia.GetEventos()->GetEspecial(1)->temporizador, 100);
    EXPECT_EQ(copia.GetEventos()->GetNumSuscripciones(), 1);
    EXPECT_EQ(copia.GetIndiceInterruptor("cuenta"), 0);
    EXPECT_EQ(copia.GetInterludios().size(), 1u);
    EXPECT_EQ(copia.GetReglas()->GetNumReglas(), 1);
    ASSERT_NE(copia.GetLogica(), nullptr);
    EXPECT_EQ(copia.GetLogica()->GetTipo(), LOGICA_NINGUNA);
}

TEST(IntendenciaGraba, EveryCutOfTheSaveFailsAndLeavesItUnloaded)
{
    PartesPrueba partes;
    IntendenciaLeida l(SECCION_COMPLETA);
    const std::vector<uint8_t> bytes = Graba(l.intendencia);
    for (size_t n = 0; n < bytes.size(); ++n) {
        Intendencia corta;
        EXPECT_EQ(Carga(corta, bytes, n), 1) << n;
        EXPECT_FALSE(corta.IsCargada()) << n;
        EXPECT_FALSE(corta.LanzaEvento(1)) << n;
    }
}

TEST(IntendenciaGraba, OnlyAMissionLogicNeverLoadedHasNoMissionTypeObject)
{
    // A mission logic that was read saves its base object and loads it back.
    IntendenciaLeida l("[ ]");
    const std::vector<uint8_t> bytes = Graba(l.intendencia);
    Intendencia copia;
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    ASSERT_NE(copia.GetLogica(), nullptr);
    EXPECT_EQ(copia.GetLogica()->GetTipo(), LOGICA_NINGUNA);
    // One never read saves none, and loads without one.
    Intendencia vacia;
    const std::vector<uint8_t> sin = Graba(vacia);
    Intendencia otra;
    EXPECT_EQ(Carga(otra, sin, sin.size()), 0);
    EXPECT_EQ(otra.GetLogica(), nullptr);
}

}  // namespace
