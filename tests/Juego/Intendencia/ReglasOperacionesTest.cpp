// The operations of mission rules: flags and numbered flags, alarms, player information, events
// run as else-operations, characters replaced, the readers that leave their rule inactive (a sound
// file outside the data folders among them), and every class's block through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReglasPrueba.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Script/Operaciones.h"

namespace {

using namespace prueba_reglas;

// A rule that always holds (an event condition checked every tick with no minimum reached is
// false, so a negated one is true) running the operation.
std::string ReglaSiempre(const std::string& operacion)
{
    return "[ .CONDICIONES ( ( CondFlagIntendencia [ .NOMBREFLAG OTRO .VALORQUEMEACTIVA 0 ] ) ) .OPERACIONES ( ( " +
           operacion + " ) ) ]";
}

TEST_F(ReglasDelMundo, FlagOperationsAsATable)
{
    const struct {
        const char* caso;
        std::string operacion;
        uint8_t si;
        uint32_t numerados;
    } casos[] = {
        {"no value sets the flag", "OperCambiaFlagIntendencia [ .NOMBREFLAG SI ]", 1, 0},
        {"value 0 clears it", "OperCambiaFlagIntendencia [ .NOMBREFLAG SI .SETALVALOR 0 ]", 0, 0},
        {"value 2 sets it", "OperCambiaFlagIntendencia [ .NOMBREFLAG SI .SETALVALOR 2 ]", 1, 0},
        {"a numbered flag leaves the named ones", "OperCambiaFlagIntendencia [ .NOMBREFLAG SI .FLN 3 ]", 0, 1u << 3},
        {"numbered flags wrap at 32", "OperCambiaFlagIntendencia [ .FLN 33 ]", 0, 1u << 1},
        {"a flag not found changes nothing", "OperCambiaFlagIntendencia [ .NOMBREFLAG NINGUNO ]", 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        OperCambiaFlagIntendencia::s_flagsNumerados = 0;
        Lee(".REGLAS ( " + ReglaSiempre(c.operacion) + " )");
        ASSERT_TRUE(ReglaActiva());
        // "SI" starts set when the case clears it.
        if (c.si == 0 && c.numerados == 0 && c.operacion.find("SETALVALOR 0") != std::string::npos)
            Logica().GetFlags()->SetValor(0, 1);
        Tick();
        EXPECT_EQ(Flag("SI"), c.si);
        EXPECT_EQ(OperCambiaFlagIntendencia::s_flagsNumerados, c.numerados);
    }
    // A numbered flag loaded from a save still leaves the named flags alone.
    OperCambiaFlagIntendencia::s_flagsNumerados = 0;
    Lee(".REGLAS ( " + ReglaSiempre("OperCambiaFlagIntendencia [ .NOMBREFLAG SI .FLN 3 ]") + " )");
    const std::vector<uint8_t> bloque = prueba_intendencia::Graba(*Logica().GetReglas());
    ASSERT_EQ(prueba_intendencia::Carga(*Logica().GetReglas(), bloque, bloque.size()), 0);
    Tick();
    EXPECT_EQ(Flag("SI"), 0);
    EXPECT_EQ(OperCambiaFlagIntendencia::s_flagsNumerados, 1u << 3);
}

TEST_F(ReglasDelMundo, AlarmAndInformationOperationsAsATable)
{
    const char* const tablas = ".ALARMAS [ .LISTA_ALARMAS ( [ .NOMBRE SIRENA ] ) ] "
                               ".INFOJUG [ .OBJETIVOS ( [ .NOMBRE OB1 ] ) ] ";
    const struct {
        const char* caso;
        std::string operacion;
        int32_t estadoInicial;
        int32_t estado;
        int32_t restante;
        uint8_t conseguido, visible;
    } casos[] = {
        {"switching on with a time", "OperActivaAlarma [ .ALARMA sirena .TIEMPO 30 ]", Alarma::APAGADA, Alarma::SONANDO,
         29, 0, 0},
        {"switching on without a time sounds until stopped", "OperActivaAlarma [ .ALARMA SIRENA ]", Alarma::APAGADA,
         Alarma::SONANDO, 0, 0, 0},
        {"switching off starts the fade-out", "OperActivaAlarma [ .ALARMA SIRENA .ACTIVAR 0 ]", Alarma::SONANDO,
         Alarma::APAGANDOSE, 49, 0, 0},
        {"an alarm not found changes nothing", "OperActivaAlarma [ .ALARMA OTRA .ACTIVAR 0 ]", Alarma::SONANDO,
         Alarma::SONANDO, 0, 0, 0},
        {"achieved", "OperInfoJug [ .INFOJUG ob1 .ACCION conseguido ]", Alarma::APAGADA, Alarma::APAGADA, 0, 1, 0},
        {"shown", "OperInfoJug [ .INFOJUG OB1 .ACCION VISUALIZAR ]", Alarma::APAGADA, Alarma::APAGADA, 0, 0, 1},
        {"a zone action changes nothing", "OperInfoJug [ .INFOJUG OB1 .ACCION OCULTAR_ZONA ]", Alarma::APAGADA,
         Alarma::APAGADA, 0, 0, 0},
        {"an item not found changes nothing", "OperInfoJug [ .INFOJUG NADA .ACCION CONSEGUIDO ]", Alarma::APAGADA,
         Alarma::APAGADA, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Lee(std::string(tablas) + ".REGLAS ( " + ReglaSiempre(c.operacion) + " )");
        ASSERT_TRUE(ReglaActiva());
        Alarma& a = *Logica().GetAlarmas()->GetAlarma(0);
        if (c.estadoInicial == Alarma::SONANDO) a.Enciende();
        Tick();
        EXPECT_EQ(a.estado, c.estado);
        if (c.estado != Alarma::SONANDO || c.restante != 0) EXPECT_EQ(a.restante, c.restante);
        const InfoJugador::Item& item = *Logica().GetInfo()->GetItem(0);
        EXPECT_EQ(item.conseguido, c.conseguido);
        EXPECT_EQ(item.visible, c.visible);
    }
}

TEST_F(ReglasDelMundo, AnEventRaisedAsAnElseOperationFiresOnEveryTickTheRuleDoesNotHold)
{
    Lee(".REGLAS ( [ .CONDICIONES ( ( CondFlagIntendencia [ .NOMBREFLAG OTRO ] ) ) "
        ".OPERACIONES ( ( OperCambiaFlagIntendencia [ .NOMBREFLAG SI .SETALVALOR 0 ] ) ) "
        ".OPERACIONES_CUANDO_NO_SE_CUMPLE ( ( OperLanzaEvento [ .EVENTO EVNO ] ) ) ] " +
        ReglaSobre("CondEvento [ .EVENTO EVNO .CUANDOCOMPROBAR SIEMPRE ]") + " )");
    // The event is fired while the first rule is evaluated, so the second rule sees it at once.
    for (int32_t t = 0; t < 3; ++t) EXPECT_EQ(Tick(), 1) << t;
    Logica().GetFlags()->SetValor(Logica().GetFlags()->GetIndiceFlag("OTRO"), 1);
    EXPECT_EQ(Tick(), 0);
}

TEST_F(ReglasDelMundo, ReplacingACharacterSwapsPlacesVisibilityAndLists)
{
    Bicho* d = Nuevo("DESAPARECE");
    Bicho* a = Nuevo("APARECE");
    d->SetPosicion({100, 200, 0}, nullptr, 1000);
    a->SetPosicion({300, 400, 0}, nullptr, 2000);
    a->SetVisible(0);
    QuitaBichoListasMundo(a, LISTAS_TODAS);
    mundo.AplicaOperacionesListas();
    Lee(".REGLAS ( " + ReglaSiempre("OperSustituyeBicho [ .DESAPARECE desaparece .APARECE APARECE ]") + " )");
    Tick();
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(a->GetPosicion().x, 100.0f);
    EXPECT_EQ(a->GetPosicion().y, 200.0f);
    EXPECT_EQ(a->GetAngulo(), 1000u);
    EXPECT_EQ(d->GetPosicion().x, 300.0f);
    EXPECT_EQ(d->GetAngulo(), 2000u);
    EXPECT_NE(a->GetEstado(PALABRA_ENTIDAD) & ENTIDAD_COLOCADO, 0u);
    EXPECT_EQ(a->GetVisible(), 1);
    EXPECT_EQ(d->GetVisible(), 0);
    EXPECT_EQ(d->GetBitsListas(), 0);
    EXPECT_EQ(a->GetBitsListas(), LISTAS_TODAS);
}

TEST_F(ReglasDelMundo, OperationReadersThatFailLeaveTheRuleInactive)
{
    const struct {
        std::string operacion;
        bool activa;
    } casos[] = {
        {"OperActivaAlarma [ .ACTIVAR 1 ]", false},
        {"OperActivaAlarma [ .ALARMA NINGUNA ]", true},
        {"OperScriptDestrucciones [ ]", false},
        {"OperScriptDestrucciones [ .FLI DEST ]", true},
        {"OperNotificaBriefing [ ]", false},
        {"OperNotificaBriefing [ .MSG HOLA ]", true},
        {"OperSustituyeBicho [ .DESAPARECE A ]", false},
        {"OperHazNoPintablesBichosEnZona [ .ESC EXTERIOR ]", false},
        {"OperHazNoPintablesBichosEnZona [ .ESC EXTERIOR .ZONA VADO ]", true},
        {"OperTeletransporta [ .BICHO A .POS ( 1 2 ) ]", false},
        {"OperTeletransporta [ .POS ( 1 2 3 ) ]", false},
        {"OperTeletransporta [ .BICHO A .POS ( 1 2 3 EXTERIOR ) ]", true},
        {"OperLanzaSonido [ ]", false},
        {"OperLanzaSonido [ .FICHERO \"../../FUERA.WAV\" ]", false},
        {"OperLanzaSonido [ .FICHERO C:FUERA.WAV ]", false},
        {"OperLanzaSonido [ .FICHERO /FUERA.WAV ]", false},
        {"OperLanzaSonido [ .FICHERO UN_NOMBRE_DE_FICHERO_DEMASIADO_LARGO.WAV ]", false},
        {"OperLanzaSonido [ .FICHERO SONIDOS/SIRENA.WAV .VOLUMEN VOL_EFECTOS ]", true},
        {"OperMataBicho [ ]", true},
        {"OperInsEnInventario [ ]", true},
        {"OperNoExiste [ ]", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.operacion);
        Lee(".REGLAS ( " + ReglaSiempre(c.operacion) + " )");
        EXPECT_EQ(ReglaActiva(), c.activa);
    }
}

// Every operation's block through a save and back, and a sound file that would leave the data
// folders refused when it comes from a save.
TEST_F(ReglasDelMundo, EveryOperationThroughASave)
{
    Lee(".ALARMAS [ .LISTA_ALARMAS ( [ .NOMBRE SIRENA ] ) ] .INFOJUG [ .OBJETIVOS ( [ .NOMBRE OB1 ] ) ] "
        ".REGLAS ( [ .CONDICIONES ( ( CondMisionNoAbortada [ ] ) ) .OPERACIONES ( "
        "( OperCambiaFlagIntendencia [ .NOMBREFLAG OTRO .SETALVALOR 0 ] ) ( OperMataBicho [ .BICHO A ] ) "
        "( OperLanzaEvento [ .EVENTO EVAA ] ) ( OperActivaAlarma [ .ALARMA SIRENA .TIEMPO 7 .ACTIVAR 0 ] ) "
        "( OperInfoJug [ .INFOJUG OB1 .ACCION OCULTAR ] ) ( OperScriptDestrucciones [ .FLI DEST ] ) "
        "( OperNotificaBriefing [ .MSG \"Un texto\" ] ) ( OperInsEnInventario [ .BICHO A .BICHO_CONTENEDOR B ] ) "
        "( OperSustituyeBicho [ .DESAPARECE A .APARECE B ] ) ( OperLanzaSonido [ .FICHERO S.WAV ] ) "
        "( OperHazNoPintablesBichosEnZona [ .ESC E .ZONA Z ] ) "
        "( OperTeletransporta [ .BICHO A .POS ( 1 2 3 E ) .ANGULO 90 .HACER_INVISIBLE 1 ] ) ) ] )");
    ASSERT_TRUE(ReglaActiva());
    const std::vector<uint8_t> bloque = prueba_intendencia::Graba(*Logica().GetReglas());
    ReglasMision leidas(&Logica());
    ASSERT_EQ(prueba_intendencia::Carga(leidas, bloque, bloque.size()), 0);
    EXPECT_EQ(prueba_intendencia::Graba(leidas), bloque);
    const auto& ops = leidas.GetRegla(0)->GetOperaciones();
    ASSERT_EQ(ops.size(), 12u);
    for (const auto& o : ops) EXPECT_TRUE(o->IsInicializado());
    const auto* alarma = static_cast<const OperActivaAlarma*>(ops[3].get());
    EXPECT_EQ(alarma->activar, 0);
    EXPECT_EQ(alarma->tiempo, 7);
    EXPECT_EQ(alarma->alarma, 0);
    const auto* salto = static_cast<const OperTeletransporta*>(ops[11].get());
    EXPECT_EQ(salto->angulo, 1u << 30);
    EXPECT_EQ(salto->tieneEscenario, 1);
    EXPECT_STREQ(salto->escenario, "E");
    EXPECT_STREQ(static_cast<const OperNotificaBriefing*>(ops[6].get())->mensaje.get(), "Un texto");
    // The sound file's name, changed in the block to one that leaves the data folders.
    std::vector<uint8_t> malo = bloque;
    const std::string nombre = "S.WAV";
    auto it = std::search(malo.begin(), malo.end(), nombre.begin(), nombre.end());
    ASSERT_NE(it, malo.end());
    const std::string fuera = "../X";
    std::copy(fuera.begin(), fuera.end(), it);
    ReglasMision mala(&Logica());
    EXPECT_NE(prueba_intendencia::Carga(mala, malo, malo.size()), 0);
    // Every prefix is refused.
    for (size_t n = 0; n < bloque.size(); n += 5) {
        ReglasMision corta(&Logica());
        EXPECT_NE(prueba_intendencia::Carga(corta, bloque, n), 0) << n;
    }
}

}  // namespace
