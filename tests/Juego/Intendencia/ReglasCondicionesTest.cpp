// The conditions of mission rules read and tested against the mission logic's tables and the
// world's characters: dead characters and lists, events and event lists, player information,
// flags, characters carrying kinds of objects, the readers that leave their rule inactive, and the
// saved state of the event conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReglasPrueba.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Script/Condiciones.h"

namespace {

using namespace prueba_reglas;

TEST_F(ReglasDelMundo, DeadCharactersAndListsAsATable)
{
    const char* const lista = ".LISTAS_BICHOS ( [ .NOMBRE L .BICHOS ( A B C D E ) ] ) ";
    const struct {
        const char* caso;
        std::string condicion;
        int32_t muertos;  // the first members dead
        int32_t amordazados;  // the next members gagged
        int32_t miembros;  // 4 or 5: the list is read as the first members
        uint8_t esperado;
    } casos[] = {
        {"all of four by default: three dead is not enough", "CondBichosMuertos [ .BICHOS L4 ]", 3, 0, 4, 0},
        {"all of four by default: four dead", "CondBichosMuertos [ .BICHOS L4 ]", 4, 0, 4, 1},
        {"50 per cent of five: the whole part of 2.5 is 2", "CondBichosMuertos [ .BICHOS L .PORCENTAJE 50 ]", 2, 0, 5,
         1},
        {"50 per cent of five: one dead", "CondBichosMuertos [ .BICHOS L .PORCENTAJE 50 ]", 1, 0, 5, 0},
        {"a count of 2", "CondBichosMuertos [ .BICHOS L .CANTIDAD 2 ]", 2, 0, 5, 1},
        {"a gagged member counts as dead when asked",
         "CondBichosMuertos [ .BICHOS L .CANTIDAD 3 .INCAPACITADOS_SON_MUERTOS 1 ]", 2, 1, 5, 1},
        {"a gagged member lives otherwise", "CondBichosMuertos [ .BICHOS L .CANTIDAD 3 ]", 2, 1, 5, 0},
        {"one character dead", "CondBichoMuerto [ .BICHO a ]", 1, 0, 5, 1},
        {"one character gagged is alive by default", "CondBichoMuerto [ .BICHO A ]", 0, 1, 5, 0},
        {"one character gagged counts as dead when asked", "CondBichoMuerto [ .BICHO A .AMORDAZADO_ES_MUERTO 1 ]", 0, 1,
         5, 1},
        {"a character the world does not have is not dead", "CondBichoMuerto [ .BICHO NADIE ]", 0, 0, 5, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const char* nombres[] = {"A", "B", "C", "D", "E"};
        std::vector<Bicho*> bichos;
        for (const char* n : nombres) bichos.push_back(Nuevo(n));
        const std::string listas = c.miembros == 4 ? ".LISTAS_BICHOS ( [ .NOMBRE L4 .BICHOS ( A B C D ) ] ) " : lista;
        Lee(listas + ".REGLAS ( " + ReglaSobre(c.condicion) + " )");
        ASSERT_TRUE(ReglaActiva());
        EXPECT_EQ(Tick(), 0);
        for (int32_t i = 0; i < c.muertos; ++i) bichos[size_t(i)]->PonEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO);
        for (int32_t i = c.muertos; i < c.muertos + c.amordazados; ++i)
            bichos[size_t(i)]->PonEstado(PALABRA_CRIATURA, CRIATURA_AMORDAZADO);
        EXPECT_EQ(Tick(), c.esperado);
        logica.reset();
        mundo.Libera();
        mundo.SetEntidades(&EntidadesMundo::Instancia());
    }
}

TEST_F(ReglasDelMundo, EventConditionsAsATable)
{
    // Each step: the events raised before the tick, then the flag after it.
    struct Paso {
        std::vector<const char*> eventos;
        uint8_t cumple;
    };
    const struct {
        const char* caso;
        std::string condicion;
        std::vector<Paso> pasos;
    } casos[] = {
        {"a minimum of 3: met at the check after the third arrival, and it stays met",
         "CondEvento [ .EVENTO EVAA .NUM_MINIMO 3 .VARCONT CUENTA ]",
         {{{"EVAA"}, 0}, {{"EVAA", "OTRO"}, 0}, {{}, 0}, {{"EVAA"}, 1}, {{}, 1}, {{}, 1}}},
        {"\"siempre\": once the minimum is reached, met on each check after an arrival only",
         "CondEvento [ .EVENTO EVAA .NUM_MINIMO 2 .CUANDOCOMPROBAR siempre ]",
         {{{"EVAA"}, 0}, {{"EVAA"}, 1}, {{}, 0}, {{"EVAA"}, 1}, {{}, 0}}},
        {"every event of the list needed: met after the last missing one, and after each later one",
         "CondListaEventos [ .EVENTOS ( EVAA EVBB ) .NECESARIOS_TODOS 1 ]",
         {{{"EVAA"}, 0}, {{}, 0}, {{"EVBB"}, 1}, {{}, 0}, {{"EVAA"}, 1}, {{"OTRO"}, 0}}},
        {"any event of the list: met on the check after it",
         "CondListaEventos [ .EVENTOS ( EVAA EVBB ) ]",
         {{{"EVBB"}, 1}, {{}, 0}, {{"OTRO"}, 0}}},
        {"no list: never met", "CondListaEventos [ ]", {{{"EVAA"}, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Lee(".VARIABLES ( [ .VAR CUENTA .TIPO INT .VALOR 0 ] ) .REGLAS ( " + ReglaSobre(c.condicion) + " )");
        ASSERT_TRUE(ReglaActiva());
        int32_t paso = 0;
        for (const Paso& p : c.pasos) {
            SCOPED_TRACE(paso++);
            for (const char* e : p.eventos) Lanza(e);
            EXPECT_EQ(Tick(), p.cumple);
        }
    }
    // The counter variable holds the arrivals as they come.
    Lee(".VARIABLES ( [ .VAR CUENTA .TIPO INT .VALOR 0 ] ) .REGLAS ( " +
        ReglaSobre("CondEvento [ .EVENTO EVAA .NUM_MINIMO 3 .VARCONT cuenta ]") + " )");
    for (int32_t n = 1; n <= 3; ++n) {
        Lanza("EVAA");
        EXPECT_EQ(Logica().GetVariables()->GetVariable(0)->entero, n);
    }
}

TEST_F(ReglasDelMundo, PlayerInformationAndFlagsAsATable)
{
    const char* const info = ".INFOJUG [ .OBJETIVOS ( [ .NOMBRE OB1 ] [ .NOMBRE OB2 .VISINI 1 ] ) ] ";
    const struct {
        const char* caso;
        std::string condicion;
        uint8_t esperado;
    } casos[] = {
        {"an item not achieved", "CondInfoJug [ .INFOJUG OB1 .ESTADO CONSEGUIDO ]", 0},
        {"an item not achieved, asked as such", "CondInfoJug [ .INFOJUG ob1 .ESTADO no_conseguido ]", 1},
        {"an item not found counts as not achieved", "CondInfoJug [ .INFOJUG NADA .ESTADO NO_CONSEGUIDO ]", 1},
        {"an item not found is not achieved", "CondInfoJug [ .INFOJUG NADA .ESTADO CONSEGUIDO ]", 0},
        {"an item not found is not visible", "CondInfoJug [ .INFOJUG NADA .ESTADO VISIBLE ]", 0},
        {"a visible item", "CondInfoJug [ .INFOJUG OB2 .ESTADO VISIBLE ]", 1},
        {"another state", "CondInfoJug [ .INFOJUG OB2 .ESTADO OCULTO ]", 0},
        {"a flag that is clear, wanted set", "CondFlagIntendencia [ .NOMBREFLAG OTRO ]", 0},
        {"a flag that is clear, wanted clear", "CondFlagIntendencia [ .NOMBREFLAG OTRO .VALORQUEMEACTIVA 0 ]", 1},
        {"a negated test", "CondFlagIntendencia [ .NOMBREFLAG OTRO .NEGADA 1 ]", 1},
        {"no end of the mission: not aborted", "CondMisionNoAbortada [ ]", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Lee(std::string(info) + ".REGLAS ( " + ReglaSobre(c.condicion) + " )");
        ASSERT_TRUE(ReglaActiva());
        EXPECT_EQ(Tick(), c.esperado);
    }
}

// Readers that leave the rule inactive, beside readers of the same classes that do not.
TEST_F(ReglasDelMundo, ReadersThatFailLeaveTheRuleInactive)
{
    const char* const tablas = ".LISTAS_BICHOS ( [ .NOMBRE L .BICHOS ( A ) ] ) ";
    const struct {
        std::string condicion;
        bool activa;
    } casos[] = {
        {"CondBichosMuertos [ .BICHOS NINGUNA ]", false},
        {"CondBichosMuertos [ .BICHOS L .CANTIDAD 1 .PORCENTAJE 10 ]", false},
        {"CondBichosMuertos [ .BICHOS L .CANTIDAD 1 ]", true},
        {"CondFlagIntendencia [ .NOMBREFLAG NINGUNO ]", false},
        {"CondFlagIntendencia [ .NOMBREFLAG si ]", false},  // flags are named with their case
        {"CondZonaConSoldados [ .ZONA NINGUNA ]", false},
        {"CondBichoEnZona [ .BICHO A ]", false},
        {"CondBichosEnZona [ .BICHOS L .ZONA NINGUNA ]", false},
        {"CondEvento [ .EVENTO EVAA .NUM_MINIMO 0 ]", false},
        {"CondEvento [ .EVENTO EVAA .VARCONT NINGUNA ]", true},
        {"CondBichosEnBichos [ .BICHOS NINGUNA .BICHO_CONTENEDOR A ]", false},
        {"CondBichosEnBichos [ .BICHO NADIE .BICHO_CONTENEDOR NADIE ]", true},
        {"CondTipoBichoEnBichos [ .BICHOS L .TIPO_BICHO NINGUNO ]", false},
        {"CondTipoBichoEnBichos [ .BICHOS L ]", false},
        {"CondBichosVivosGS [ .CANTIDAD 0 ]", false},
        {"CondLineaVisibilidad [ .ESC NINGUNO .POS1 ( 0 0 0 ) .POS2 ( 1 1 0 ) ]", false},
        {"CondInfoJug [ .INFOJUG NADA ]", true},
        {"CondNoExiste [ ]", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicion);
        Nuevo("A");
        Lee(std::string(tablas) + ".REGLAS ( " + ReglaSobre(c.condicion) + " )");
        EXPECT_EQ(ReglaActiva(), c.activa);
        logica.reset();
        mundo.Libera();
        mundo.SetEntidades(&EntidadesMundo::Instancia());
    }
}

TEST_F(ReglasDelMundo, AScriptGroupThatIsNotFoundGivesFalse)
{
    Lee(".REGLAS ( " + ReglaSobre("CondBichosVivosGS [ .GRUPO_SCRIPT NINGUNO .CANTIDAD 0 ]") + " )");
    ASSERT_TRUE(ReglaActiva());
    EXPECT_EQ(Tick(), 0);
    const auto* c = static_cast<const CondBichosVivosGS*>(Logica().GetReglas()->GetRegla(0)->GetCondiciones()[0].get());
    EXPECT_EQ(c->grupoScript, -1);
}

// A list that must all carry an object of a kind: one member's new object asks for a recount at
// the next check rather than deciding at once; taking it out asks for another.
TEST_F(ReglasDelMundo, ObjectsOfAKindPutIntoAListAskForARecount)
{
    Bicho* a = Nuevo("A");
    Bicho* b = Nuevo("B");
    Bicho* objeto = Nuevo("LLAVE", "NEUTRAL");
    objeto->SetTipoCompor(GetCodigoPorNombre("TPB_CUCHILLO"), nullptr);
    ASSERT_NE(objeto->GetTipoCompor(), CODIGO_TIPO_DESCONOCIDO);
    Lee(".LISTAS_BICHOS ( [ .NOMBRE L .BICHOS ( A B ) ] ) .REGLAS ( " +
        ReglaSobre("CondTipoBichoEnBichos [ .BICHOS L .TIPO_BICHO TPB_CUCHILLO .NECESARIO_TODOS 1 ]") + " )");
    ASSERT_TRUE(ReglaActiva());
    EXPECT_EQ(Tick(), 0);
    auto* c = static_cast<CondTipoBichoEnBichos*>(Logica().GetReglas()->GetRegla(0)->GetCondiciones()[0].get());
    Logica().NotificaObjetoMetido(objeto, a);
    EXPECT_EQ(c->revisionPendiente, 1);
    EXPECT_EQ(c->resultadoGuardado, 0);
    // A has no object of the kind in fact: the recount finds the list short of it.
    EXPECT_EQ(Tick(), 0);
    EXPECT_EQ(c->revisionPendiente, 0);
    // Without every member needed, the same notice decides at once.
    Lee(".LISTAS_BICHOS ( [ .NOMBRE L .BICHOS ( A B ) ] ) .REGLAS ( " +
        ReglaSobre("CondTipoBichoEnBichos [ .BICHOS L .TIPO_BICHO TPB_CUCHILLO ]") + " )");
    EXPECT_EQ(Tick(), 0);
    Logica().NotificaObjetoMetido(objeto, b);
    EXPECT_EQ(Tick(), 1);
    // Another kind, or a container outside the list, changes nothing.
    Logica().NotificaObjetoSacado(a, b);
    EXPECT_EQ(Tick(), 1);
    Logica().NotificaObjetoSacado(objeto, objeto);
    EXPECT_EQ(Tick(), 1);
    Logica().NotificaObjetoSacado(objeto, b);
    EXPECT_EQ(Tick(), 0);
}

TEST_F(ReglasDelMundo, ACharacterHeldByAContainer)
{
    Bicho* a = Nuevo("A");
    Bicho* camion = Nuevo("CAMION");
    Lee(".LISTAS_BICHOS ( [ .NOMBRE L .BICHOS ( A ) ] [ .NOMBRE V .BICHOS ( CAMION ) ] ) .REGLAS ( " +
        ReglaSobre("CondBichosEnBichos [ .BICHO A .BICHO_CONTENEDOR CAMION ]") + " " +
        "[ .CONDICIONES ( ( CondBichosEnBichos [ .BICHOS L .BICHOS_CONTENEDORES V .NECESARIO_TODOS 1 ] ) ) "
        ".OPERACIONES ( ( OperCambiaFlagIntendencia [ .NOMBREFLAG OTRO ] ) ) "
        ".OPERACIONES_CUANDO_NO_SE_CUMPLE ( ( OperCambiaFlagIntendencia [ .NOMBREFLAG OTRO .SETALVALOR 0 ] ) ) ] )");
    EXPECT_EQ(Tick(), 0);
    EXPECT_EQ(Flag("OTRO"), 0);
    a->SetVehiculo(camion);
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(Flag("OTRO"), 1);
    a->SetVehiculo(nullptr);
}

// The event conditions keep their counts and marks through a save; a count the bytes do not back
// is refused.
TEST_F(ReglasDelMundo, EventConditionsKeepTheirStateThroughASave)
{
    Lee(".REGLAS ( " + ReglaSobre("CondEvento [ .EVENTO EVAA .NUM_MINIMO 2 ]") + " " +
        ReglaSobre("CondListaEventos [ .EVENTOS ( EVAA EVBB ) .NECESARIOS_TODOS 1 ]") + " )");
    Tick();
    Lanza("EVAA");
    const std::vector<uint8_t> bloque = prueba_intendencia::Graba(*Logica().GetReglas());
    ReglasMision leidas(&Logica());
    ASSERT_EQ(prueba_intendencia::Carga(leidas, bloque, bloque.size()), 0);
    const auto* evento = static_cast<const CondEvento*>(leidas.GetRegla(0)->GetCondiciones()[0].get());
    EXPECT_EQ(evento->recibidos, 1);
    EXPECT_EQ(evento->recibidoEnComprobacion, 1);
    EXPECT_EQ(evento->soloHastaPrimerTrue, 1);
    const auto* lista = static_cast<const CondListaEventos*>(leidas.GetRegla(1)->GetCondiciones()[0].get());
    EXPECT_EQ(lista->recibidos, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(lista->eventos.size(), 2u);
    // Every prefix of the block is refused.
    for (size_t n = 0; n < bloque.size(); n += 7) {
        ReglasMision corta(&Logica());
        EXPECT_NE(prueba_intendencia::Carga(corta, bloque, n), 0) << n;
    }
}

}  // namespace
