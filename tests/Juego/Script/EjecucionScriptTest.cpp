// Running scripts: the executor's run loop, nested launches and resume labels; the group orders
// (waits, calls, handlers, flags); the world's group list; the event scripts and their camera;
// and the saved forms of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/ScriptsEventosDestruccion.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/TablaInstrucciones.h"
#include "Juego/Script/ValoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Bytes(const FlujoEscrituraMemoria& f)
{
    uint32_t n = 0;
    const uint8_t* d = f.GetDatos(n);
    return std::vector<uint8_t>(d, d + n);
}

// The running world as the scripts see it: the group list under test, and a record of what the
// event scripts and the group orders asked of it.
struct EntornoPrueba : EntornoScript {
    ListaGruposScript* lista = nullptr;
    uint32_t tick = 0;
    std::vector<std::string> registro;
    ListaGruposScript* GetGruposScript() override { return lista; }
    uint32_t GetTickMision() override { return tick; }
    void AplicaDestrozoLogico(uint32_t clave) override
    {
        registro.push_back("logico " + std::to_string(clave) + " @" + std::to_string(tick));
    }
    void FijaCamara(int32_t, const float pos[3], const float punto[3], int32_t, float) override
    {
        registro.push_back("camara " + std::to_string(int(punto[0] - pos[0])) + " " +
                           std::to_string(int(punto[1] - pos[1])));
    }
    void SetFormatoVisores(int32_t formato) override { registro.push_back("formato " + std::to_string(formato)); }
    void SetFlagIntendencia(const char* nombre) override { registro.push_back(std::string("flag ") + nombre); }
    void LanzaSonidoStream(const char* ruta, const char* volumen) override
    {
        registro.push_back(std::string("voz ") + ruta + " " + volumen);
    }
};

class EjecucionScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        TablaInstrucciones::Ordena();
        PonEntornoScript(&entorno);
        anterior = GetServiciosScript();
        PonServiciosScript(&GetServiciosGruposScript());
    }
    void TearDown() override
    {
        PonEntornoScript(nullptr);
        PonServiciosScript(anterior);
    }
    // A group list from its data text; the result of `Carga`.
    int32_t Carga(ListaGruposScript& lista, const std::string& texto)
    {
        ficheros.push_back(std::make_unique<FicheroDatosTexto>());
        EXPECT_EQ(ficheros.back()->LeeTexto(texto.c_str(), nullptr), 0) << texto;
        entorno.lista = &lista;
        return lista.Carga(ficheros.back()->GetRaiz());
    }
    // One group named G with the flags F1 to F3, the given member scripts and group orders.
    static std::string Grupo(const std::string& ordenes, const std::string& scripts = "")
    {
        return "[ .LISTA_GRUPOS ( [ .NOMBRE G .FLAGS_CONFIGURABLES_EP ( F1 F2 F3 ) .SCRIPTS ( " + scripts +
               " ) .SCRIPT_DE_GRUPO [ .ORDENES ( " + ordenes + " ) ] ] ) ]";
    }
    static uint32_t Flags(const GrupoScript& g) { return g.GetEstadoPublico() >> 12; }

    EntornoPrueba entorno;
    ServiciosScript* anterior = nullptr;
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficheros;
};

// ---- The executor ----------------------------------------------------------------------------------

const char* const kScripts = R"(
  [ .NOMBRE Solo .ORDENES ( ! GLOG hola ) ]
  [ .NOMBRE Dos .ORDENES ( ! ESPERAR_TIEMPO 5 ! GLOG x ! ESPERAR_INFINITO ) ]
  [ .NOMBRE Parapeto .ORDENES ( ! PARAPETARSE_ABAJO ! ESPERAR_INFINITO ) ]
  [ .NOMBRE Mapa .ORDENES ( ! SEGUIR_MAPA_INVASION a b ! ESPERAR_INFINITO ) ]
  [ .NOMBRE Corto .ORDENES ( ! ESPERAR_TIEMPO 3 ) ]
  [ .NOMBRE Bucle .ORDENES ( ! : L ! BREAKPOINT ! GOTO L ) ]
  [ .NOMBRE Etiquetas .ORDENES ( ! ESPERAR_TIEMPO 1 ! : R ! ESPERAR_TIEMPO 2 ! SET_ETIQ_RECONTINUAR R
                                 ! ESPERAR_TIEMPO 3 ! ESPERAR_TIEMPO 4 ) ]
  [ .NOMBRE Voces .ORDENES ( ! LANZA_WAV_STREAM "../FUERA.WAV" VOL ! LANZA_WAV_STREAM C:X.WAV VOL
                             ! LANZA_WAV_STREAM HOLA.WAV VOL ! LANZA_WAV_STREAM A.WAV V2 ratero
                             ! LANZA_WAV_STREAM B.WAV V3 TRIPULACION ! LANZA_WAV_STREAM C.WAV V4 Nadie
                             ! LANZA_WAV_STREAM "../D.WAV" V5 COMANDO ! ESPERAR_INFINITO ) ]
  [ .NOMBRE Cuenta .SIMPLE FALSE .PARAMETROS ( TDS_NUMERO a TDS_NUMERO b ) .VARIABLES ( TDS_NUMERO n )
    .ORDENES ( ! ADDVAR $n $a ! ADDVAR $n $b ! ESPERAR_INFINITO ) ]
)";

struct Lanzador {
    EjecutorScript ejecutor;
    EstadoMiembroScript informe;
    Lanzador() { ejecutor.Inicializa(); }
    void Lanza(const DefScript* s, bool mantener = false, const ValorScript* parametros = nullptr)
    {
        PeticionLanzamiento p;
        p.programa = s;
        p.mantenerAnterior = mantener;
        p.parametros = parametros;
        ejecutor.LanzaScript(p, &informe);
        EXPECT_TRUE(p.lanzado);
    }
};

// The running group list answers the queries of its groups, their members and their scripts (case
// ignored); an index or a name it does not hold answers none.
TEST_F(EjecucionScript, TheGroupListAnswersForItsGroupsMembersAndScripts)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo("! ESPERAR_INFINITO", kScripts)), 0);
    EXPECT_EQ(GetNumGruposScript(), 1);
    ASSERT_NE(lista.GetGrupo(0), nullptr);
    EXPECT_EQ(GetMiembrosGrupoScript(0), &lista.GetGrupo(0)->GetMiembros());
    EXPECT_EQ(GetMiembrosGrupoScript(1), nullptr);
    EXPECT_EQ(GetMiembrosGrupoScript(-1), nullptr);
    EXPECT_EQ(BuscaScriptGrupoScript(0, "dos"), 1);
    EXPECT_EQ(BuscaScriptGrupoScript(0, "Solo"), 0);
    EXPECT_EQ(BuscaScriptGrupoScript(0, "Ninguno"), -1);
    EXPECT_EQ(BuscaScriptGrupoScript(2, "Solo"), -1);
    entorno.lista = nullptr;
    EXPECT_EQ(GetNumGruposScript(), 0) << "no running list, no group";
}

TEST_F(EjecucionScript, TheRunLoopStopsAtMemberCommandsAndEndsAtFin)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo("! ESPERAR_INFINITO", kScripts)), 0);
    GrupoScript* g = lista.GetGrupo(0);
    // The command ids an owning behaviour sees after the launch and after each advance; -2 once
    // the script is over.
    struct Caso {
        const char* script;
        std::vector<int32_t> ids;
    } casos[] = {
        {"Solo", {-2}},  // a FIN reached at the launch ends the script there
        {"Dos", {35, 36, -2}},
        {"Corto", {35, -2}},
    };
    for (const Caso& c : casos) {
        Lanzador l;
        l.Lanza(g->GetScriptPorNombre(c.script));
        std::vector<int32_t> vistos;
        for (size_t k = 0; k < c.ids.size(); ++k) {
            vistos.push_back(l.ejecutor.IsTerminado() ? -2 : l.ejecutor.GetTipoInstruccion());
            l.ejecutor.Avanza();
        }
        EXPECT_EQ(vistos, c.ids) << c.script;
        EXPECT_TRUE(l.ejecutor.IsTerminado()) << c.script;
    }
}

TEST_F(EjecucionScript, ANestedScriptReturnsToTheCommandItSuspended)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo("! ESPERAR_INFINITO", kScripts)), 0);
    GrupoScript* g = lista.GetGrupo(0);
    // A command that runs again (PARAPETARSE_ABAJO) is taken up again; one that does not
    // (SEGUIR_MAPA_INVASION) is left for the next instruction.
    struct Caso {
        const char* script;
        int32_t tras;
    } casos[] = {{"Parapeto", 42}, {"Mapa", 36}};
    for (const Caso& c : casos) {
        Lanzador l;
        l.Lanza(g->GetScriptPorNombre(c.script));
        l.Lanza(g->GetScriptPorNombre("Corto"), true);
        EXPECT_EQ(l.ejecutor.GetProfundidad(), 1);
        EXPECT_EQ(l.ejecutor.GetTipoInstruccion(), 35);
        l.ejecutor.Avanza();
        EXPECT_EQ(l.ejecutor.GetProfundidad(), 0);
        EXPECT_FALSE(l.ejecutor.IsTerminado());
        EXPECT_EQ(l.ejecutor.GetTipoInstruccion(), c.tras) << c.script;
        EXPECT_STREQ(l.ejecutor.GetPrograma()->GetNombre(), c.script);
    }
    // Without the keep flag the running script is ended and replaced.
    Lanzador l;
    l.Lanza(g->GetScriptPorNombre("Parapeto"));
    l.Lanza(g->GetScriptPorNombre("Corto"));
    EXPECT_EQ(l.ejecutor.GetProfundidad(), 0);
    EXPECT_EQ(l.informe.programaTerminado, g->GetScriptPorNombre("Parapeto"));
}

TEST_F(EjecucionScript, ResumeLabelsFollowTheCommandsUntilOneIsSet)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo("! ESPERAR_INFINITO", kScripts)), 0);
    Lanzador l;
    l.Lanza(lista.GetGrupo(0)->GetScriptPorNombre("Etiquetas"));
    std::vector<int32_t> etiquetas{l.ejecutor.GetEtiqRecontinuar()};
    for (int k = 0; k < 3; ++k) {
        l.ejecutor.Avanza();
        etiquetas.push_back(l.ejecutor.GetEtiqRecontinuar());
    }
    // 0 and 2 follow the waits; the label set (the line of ": R", 1) then stays.
    EXPECT_EQ(etiquetas, (std::vector<int32_t>{0, 2, 1, 1}));
    l.ejecutor.Continua();
    EXPECT_EQ(l.ejecutor.GetPc(), 2);
}

TEST_F(EjecucionScript, ALoopWithoutCommandsStopsAtTheBudgetAndGoesOnLater)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo("! ESPERAR_INFINITO", kScripts)), 0);
    Lanzador l;
    l.Lanza(lista.GetGrupo(0)->GetScriptPorNombre("Bucle"));
    EXPECT_EQ(l.ejecutor.GetInstruccionesEjecutadas(), uint64_t(EjecutorScript::MAX_INSTRUCCIONES_LLAMADA));
    EXPECT_NE(std::string(GetUltimoDiagnosticoScript()).find("without a member command"), std::string::npos);
    l.ejecutor.Avanza();
    EXPECT_EQ(l.ejecutor.GetInstruccionesEjecutadas(), uint64_t(2 * EjecutorScript::MAX_INSTRUCCIONES_LLAMADA));
    EXPECT_FALSE(l.ejecutor.IsTerminado());
}

TEST_F(EjecucionScript, ParametersOfAnotherTypeOrBeyondTheCountAreIgnored)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo("! ESPERAR_INFINITO", kScripts)), 0);
    struct Caso {
        const char* parametros;
        int32_t n;
    } casos[] = {
        {"( ( TDS_NUMERO 2 ) ( TDS_NUMERO 3 ) )", 5},
        {"( ( TDS_NUMERO 2 ) ( TDS_CADENA x ) )", 2},
        {"( ( TDS_NUMERO 2 ) ( TDS_NUMERO 3 ) ( TDS_NUMERO 7 ) )", 5},
        {"( )", 0},
    };
    for (const Caso& c : casos) {
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(c.parametros, nullptr), 0);
        ValorScript parametros;
        parametros.SetTipo(TDS_LISTA_MULTITIPO);
        ContextoScript contexto;
        parametros.GetLista()->Lee(f.GetRaiz(), contexto, PalabrasBool{});
        Lanzador l;
        l.Lanza(lista.GetGrupo(0)->GetScriptPorNombre("Cuenta"), false, &parametros);
        VariablesScript* v = l.ejecutor.GetVariables();
        const ValorScript* n = v->GetValor(v->BuscaIndice("n"));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(static_cast<const DatoNumero*>(n->GetEscalar())->valor, c.n) << c.parametros;
    }
}

// A voice file is played from its character kind's folder ("-", the default, and an unknown kind
// have none) at the volume named; one that would leave the data folders is refused.
TEST_F(EjecucionScript, AVoiceFileComesFromItsKindsFolderAndStaysInTheDataFolders)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo("! ESPERAR_INFINITO", kScripts)), 0);
    Lanzador l;
    l.Lanza(lista.GetGrupo(0)->GetScriptPorNombre("Voces"));
    EXPECT_EQ(entorno.registro, (std::vector<std::string>{"voz HOLA.WAV VOL", "voz ESA\\LADRON\\A.WAV V2",
                                                          "voz ESA\\TRIPULACION\\B.WAV V3", "voz C.WAV V4"}));
}

TEST_F(EjecucionScript, TheExecutorSavesAndLoadsMidScript)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo("! ESPERAR_INFINITO", kScripts)), 0);
    GrupoScript* g = lista.GetGrupo(0);
    Lanzador l;
    l.Lanza(g->GetScriptPorNombre("Parapeto"));
    l.Lanza(g->GetScriptPorNombre("Dos"), true);
    FlujoEscrituraMemoria escritura(1024, 1024);
    ASSERT_EQ(l.ejecutor.GrabaCarga(GRABA, &escritura), 0);
    const std::vector<uint8_t> bytes = Bytes(escritura);
    EjecutorScript cargado;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(cargado.GrabaCarga(CARGA, &lectura), 0);
    EXPECT_EQ(cargado.GetProfundidad(), 1);
    EXPECT_EQ(cargado.GetTipoInstruccion(), 35);
    cargado.Avanza();
    cargado.Avanza();
    EXPECT_EQ(cargado.GetTipoInstruccion(), 42);  // back in the suspended script
    // Every shorter stream fails cleanly.
    for (size_t corte = 0; corte < bytes.size(); corte += 3) {
        EjecutorScript e;
        FlujoLecturaMemoria corta;
        corta.SetDatos(bytes.data(), uint32_t(corte));
        EXPECT_NE(e.GrabaCarga(CARGA, &corta), 0) << corte;
    }
}

// ---- Group orders and groups ----------------------------------------------------------------------

TEST_F(EjecucionScript, TimeWaitsEndAfterTheirTicksAndTheNextOrderRunsATickLater)
{
    // The tick (from 1) at which the order after ESPERAR_TIEMPO n has run.
    struct Caso {
        int ticks;
        int tick;
    } casos[] = {{0, 3}, {1, 3}, {2, 4}, {5, 7}};
    for (const Caso& c : casos) {
        ListaGruposScript lista;
        ASSERT_EQ(Carga(lista, Grupo("! ESPERAR_TIEMPO " + std::to_string(c.ticks) + " ! ACTIVA_FLAGS F1 ! FIN")), 0);
        int tick = 0;
        while (Flags(*lista.GetGrupo(0)) == 0 && tick < 20) {
            ++tick;
            lista.Actualiza();
        }
        EXPECT_EQ(tick, c.tick) << c.ticks;
    }
}

TEST_F(EjecucionScript, CallsHandlersAndReturns)
{
    // The flags (F1 = 1, F2 = 2, F3 = 4) after each tick; the event ALRM comes before tick 2.
    struct Caso {
        const char* ordenes;
        std::vector<uint32_t> flags;
    } casos[] = {
        // GOSUB returns to the order after it.
        {"! GOSUB S ! ACTIVA_FLAGS F2 ! FIN ! : S ! ACTIVA_FLAGS F1 ! RETURN", {3, 3, 3}},
        // A condition that does not hold falls through.
        {"! GOTO S ( FLAGS_GRUPO G ( F3 ) ) ! ACTIVA_FLAGS F2 ! FIN ! : S ! ACTIVA_FLAGS F1", {2, 2, 2}},
        // ON_GOSUB during a wait: its RETURN starts the wait again.
        {"! ON_GOSUB H ( EVENTO ALRM ) ! ESPERAR_TIEMPO 3 ! ACTIVA_FLAGS F2 ! FIN ! : H ! ACTIVA_FLAGS F1 ! RETURN",
         {0, 0, 1, 1, 1, 1, 3}},
        // Two handlers fire in one tick: the second, moved into the freed slot, wins.
        {"! ON_GOTO A ( EVENTO ALRM ) ! ON_GOTO B ( EVENTO ALRM ) ! ESPERAR_INFINITO ! : A ! ACTIVA_FLAGS F1 ! FIN "
         "! : B ! ACTIVA_FLAGS F2 ! FIN",
         {0, 0, 2}},
        // A removed handler never jumps.
        {"! ON_GOTO A ( EVENTO ALRM ) ! ELIMINA_ON_GOTOGOSUB a ! ESPERAR_INFINITO ! : A ! ACTIVA_FLAGS F1", {0, 0, 0}},
        // RETURN without a call and GOSUB past ten calls are refused and go on.
        {"! RETURN ! ACTIVA_FLAGS F1 ! FIN", {1}},
        {"! GOSUB S ! FIN ! : S ! ACTIVA_FLAGS F1 ! GOSUB S", {1, 1}},
    };
    for (const Caso& c : casos) {
        ListaGruposScript lista;
        ASSERT_EQ(Carga(lista, Grupo(c.ordenes)), 0) << c.ordenes;
        GrupoScript& g = *lista.GetGrupo(0);
        std::vector<uint32_t> vistos;
        for (size_t t = 0; t < c.flags.size(); ++t) {
            if (t == 1) g.NotificaEvento(CodigoCuatroLetras("ALRM"));
            lista.Actualiza();
            vistos.push_back(Flags(g));
        }
        EXPECT_EQ(vistos, c.flags) << c.ordenes;
    }
}

TEST_F(EjecucionScript, AnEleventhPendingHandlerIsRefused)
{
    std::string ordenes;
    for (int k = 0; k < 11; ++k) ordenes += "! ON_GOTO A ( EVENTO E" + std::to_string(k) + " ) ";
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo(ordenes + "! ESPERAR_INFINITO ! : A ! ACTIVA_FLAGS F1")), 0);
    lista.Actualiza();
    EXPECT_EQ(lista.GetGrupo(0)->GetNumManejadores(), GrupoScript::MAX_MANEJADORES);
    EXPECT_NE(std::string(GetUltimoDiagnosticoScript()).find("eleventh"), std::string::npos);
}

TEST_F(EjecucionScript, ReadingFailuresLeaveNoGroups)
{
    const std::string bien = "! ESPERAR_INFINITO";
    struct Caso {
        std::string texto;
        int32_t resultado;
    } casos[] = {
        {Grupo(bien), 0},
        {"[ .LISTA_GRUPOS ( [ .NOMBRE Guardias .SCRIPT_DE_GRUPO [ .ORDENES ( ! FIN ) ] ] [ .NOMBRE GUARDIAS "
         ".SCRIPT_DE_GRUPO [ .ORDENES ( ! FIN ) ] ] ) ]",
         1},
        {Grupo("! : A ! : a ! FIN"), 1},
        {Grupo("! GOTO Nada"), 1},
        {Grupo("! SALTA"), 1},
        {Grupo("! LANZAR_SCRIPT Nadie"), 1},
        {Grupo("! FINALIZAR_SCRIPT"), 1},
        {Grupo("! FINALIZAR_SCRIPT ( CUALQUIERA CANT TODOS ) ! FIN"), 0},
        {Grupo("! LANZAR_SCRIPT Solo ( CUALQUIERA ) ( USAR_CRISELBI_SCRIPT_SINO 1 ) ! FIN",
               "[ .NOMBRE Solo .ORDENES ( ! FIN ) ]"),
         0},
        {"[ .LISTA_GRUPOS ( [ .NOMBRE G ] ) ]", 1},
        {"[ .LISTA_GRUPOS ( [ .NOMBRE G .FLAGS_ESTADO_PUBLICO ( OTRO ) .SCRIPT_DE_GRUPO [ .ORDENES ( ! FIN ) ] ] ) ]",
         1},
        {"[ .DESACTIVAR_GRUPOS 1 .LISTA_GRUPOS ( [ .NOMBRE G ] ) ]", 0},
    };
    for (const Caso& c : casos) {
        ListaGruposScript lista;
        EXPECT_EQ(Carga(lista, c.texto), c.resultado) << c.texto;
        if (c.resultado != 0) EXPECT_EQ(lista.GetNumGrupos(), 0) << c.texto;
    }
}

TEST_F(EjecucionScript, EventVariablesTurnTrueWhenTheirEventFires)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista,
                    "[ .VARIABLES ( TDS_BOOL Alarma TDS_BOOL Otra ) .VAR_EVENTOS ( ( ALRM Alarma ) ( XXXX Nada ) ) "
                    ".LISTA_GRUPOS ( [ .NOMBRE G .SCRIPT_DE_GRUPO [ .ORDENES ( ! FIN ) ] ] ) ]"),
              0);
    auto valor = [&](const char* n) {
        VariablesScript* v = lista.GetVariables();
        return static_cast<const DatoBool*>(v->GetValor(v->BuscaIndice(n))->GetEscalar())->valor;
    };
    EXPECT_FALSE(valor("Alarma"));
    lista.NotificaEvento(CodigoCuatroLetras("OTRO"));
    EXPECT_FALSE(valor("Alarma"));
    lista.NotificaEvento(CodigoCuatroLetras("ALRM"));
    lista.NotificaEvento(CodigoCuatroLetras("OTRO"));
    EXPECT_TRUE(valor("Alarma"));
    EXPECT_FALSE(valor("Otra"));
}

TEST_F(EjecucionScript, ViewerAndMissionOrdersGoToTheGame)
{
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, Grupo("! SET_FORMATO_VISORES 2 ! SET_FLAG_INTENDENCIA PUERTA ! ESPERAR_INFINITO")), 0);
    lista.Actualiza();
    EXPECT_EQ(entorno.registro, (std::vector<std::string>{"formato 2", "flag PUERTA"}));
}

TEST_F(EjecucionScript, AGroupSavedMidWaitGoesOnAlikeAfterALoad)
{
    const std::string texto = Grupo(
        "! ON_GOTO A ( EVENTO ALRM ) ! ESPERAR_TIEMPO 4 ! ACTIVA_FLAGS F2 ! ESPERAR_INFINITO ! : A ! ACTIVA_FLAGS F1");
    ListaGruposScript original;
    ASSERT_EQ(Carga(original, texto), 0);
    original.Actualiza();
    original.Actualiza();
    FlujoEscrituraMemoria escritura(1024, 1024);
    ASSERT_EQ(original.GrabaCarga(GRABA, &escritura), 0);
    const std::vector<uint8_t> bytes = Bytes(escritura);

    ficheros.push_back(std::make_unique<FicheroDatosTexto>());
    ASSERT_EQ(ficheros.back()->LeeTexto(texto.c_str(), nullptr), 0);
    ListaGruposScript cargada;
    ASSERT_EQ(cargada.Lee(ficheros.back()->GetRaiz(), 1), 0);
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(cargada.GrabaCarga(CARGA, &lectura), 0);
    cargada.Revincula();
    for (ListaGruposScript* l : {&original, &cargada}) {
        entorno.lista = l;
        std::vector<uint32_t> flags;
        for (int t = 0; t < 6; ++t) {
            l->Actualiza();
            flags.push_back(Flags(*l->GetGrupo(0)));
        }
        EXPECT_EQ(flags, (std::vector<uint32_t>{0, 0, 0, 2, 2, 2}));
        EXPECT_EQ(l->GetGrupo(0)->GetNumManejadores(), 1);
    }
    for (size_t corte = 0; corte < bytes.size(); corte += 5) {
        ListaGruposScript l;
        ASSERT_EQ(l.Lee(ficheros.back()->GetRaiz(), 1), 0);
        FlujoLecturaMemoria corta;
        corta.SetDatos(bytes.data(), uint32_t(corte));
        EXPECT_NE(l.GrabaCarga(CARGA, &corta), 0) << corte;
    }
}

// ---- Event scripts ---------------------------------------------------------------------------------

struct EventosPrueba {
    FicheroDatosTexto f;
    ScriptsEventosDestruccion scripts;
    explicit EventosPrueba(const char* texto)
    {
        EXPECT_EQ(f.LeeTexto(texto, nullptr), 0);
        EXPECT_EQ(scripts.Lee(f.GetRaiz()->GetHijo("SCRIPTS")), 0);
    }
};

const char* const kEventos = R"([ .SCRIPTS (
  [ .FLI CAE1 .LISTA_EVENTOS ( [ .TIPO DESTRUCCION_LOGICA .TICK 0 .FLI A ]
                               [ .TIPO destruccion_logica .TICK 10 .FLI B ]
                               [ .TIPO NO_EXISTE .TICK 3 ]
                               [ .TIPO DESTRUCCION_LOGICA .TICK 25 .FLI C ] ) ]
  [ .FLI CAM1 .LISTA_EVENTOS ( [ .TIPO FIJAR_CAMARA .TICK 5 .DURACION 20 ] ) ]
  [ .FLI TEMB .LISTA_EVENTOS ( [ .TIPO FIJAR_CAMARA .TICK 0 .DURACION 3 .TEMBLEQUE 1 ] ) ]
  [ .FLI VACI ] ) ])";

TEST_F(EjecucionScript, EventScriptsRunTheirEntriesAtTheirTicksAndAreThenGone)
{
    EventosPrueba e(kEventos);
    EXPECT_EQ(e.scripts.GetNumScripts(), 3);
    e.scripts.LanzaScripts(CodigoCuatroLetras("CAE1"));
    for (entorno.tick = 1; entorno.tick <= 30; ++entorno.tick) e.scripts.Actualiza();
    const std::string a = std::to_string(CodigoCuatroLetras("A")), b = std::to_string(CodigoCuatroLetras("B")),
                      c = std::to_string(CodigoCuatroLetras("C"));
    EXPECT_EQ(entorno.registro,
              (std::vector<std::string>{"logico " + a + " @1", "logico " + b + " @11", "logico " + c + " @26"}));
    EXPECT_EQ(e.scripts.GetNumScripts(), 2);
    // Launching the key again finds nothing.
    e.scripts.LanzaScripts(CodigoCuatroLetras("CAE1"));
    e.scripts.Actualiza();
    EXPECT_EQ(entorno.registro.size(), 3u);
}

TEST_F(EjecucionScript, ACameraEntryRunsUntilItsDurationAndARestartSkipsWhatRan)
{
    EventosPrueba e(kEventos);
    e.scripts.LanzaScripts(CodigoCuatroLetras("CAM1"));
    for (int t = 0; t < 30; ++t) e.scripts.Actualiza();
    EXPECT_EQ(entorno.registro.size(), 11u);

    EventosPrueba r(kEventos);
    entorno.registro.clear();
    r.scripts.LanzaScripts(CodigoCuatroLetras("CAE1"));
    r.scripts.Actualiza();
    r.scripts.LanzaScripts(CodigoCuatroLetras("CAE1"));
    for (int t = 0; t < 30; ++t) r.scripts.Actualiza();
    EXPECT_EQ(entorno.registro.size(), 3u);  // the first entry once, then the two others
}

TEST_F(EjecucionScript, TheShakeTableIsSmallTheSameAtEveryReadingAndMovesTheCamera)
{
    EventosPrueba uno(kEventos), dos(kEventos);
    const int32_t* t = uno.scripts.GetTablaTembleque();
    for (int k = 0; k < ScriptsEventosDestruccion::TAM_TEMBLEQUE; ++k) {
        EXPECT_GE(t[k], -4);
        EXPECT_LE(t[k], 4);
        EXPECT_EQ(t[k], dos.scripts.GetTablaTembleque()[k]);
    }
    uno.scripts.LanzaScripts(CodigoCuatroLetras("TEMB"));
    std::vector<std::string> esperado;
    for (entorno.tick = 200; entorno.tick < 203; ++entorno.tick) {
        uno.scripts.Actualiza();
        esperado.push_back("camara " + std::to_string(t[(entorno.tick - 128) % 256]) + " " +
                           std::to_string(t[entorno.tick % 256]));
    }
    EXPECT_EQ(entorno.registro, esperado);
}

TEST_F(EjecucionScript, EventScriptsSavedMidRunGoOnAlike)
{
    EventosPrueba e(kEventos);
    e.scripts.LanzaScripts(CodigoCuatroLetras("CAE1"));
    for (int t = 0; t < 5; ++t) e.scripts.Actualiza();
    FlujoEscrituraMemoria escritura(1024, 1024);
    ASSERT_EQ(e.scripts.GrabaCarga(GRABA, &escritura), 0);
    const std::vector<uint8_t> bytes = Bytes(escritura);
    ScriptsEventosDestruccion cargados;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(cargados.GrabaCarga(CARGA, &lectura), 0);
    entorno.registro.clear();
    for (int t = 0; t < 30; ++t) cargados.Actualiza();
    EXPECT_EQ(entorno.registro.size(), 2u);
    EXPECT_EQ(cargados.GetNumScripts(), 2);
    for (size_t corte = 0; corte < bytes.size(); corte += 7) {
        ScriptsEventosDestruccion s;
        FlujoLecturaMemoria corta;
        corta.SetDatos(bytes.data(), uint32_t(corte));
        EXPECT_NE(s.GrabaCarga(CARGA, &corta), 0) << corte;
    }
}

}  // namespace

// BRDL_SEMILLAS_GRUPOS_SCRIPT=<folder> writes the seeds of the saved groups' fuzz target
// (fuzz/corpus/GuardadoGruposScript) from the definitions that target loads them into.
TEST_F(EjecucionScript, SeedsOfTheSavedGroupsTarget)
{
    const char* dir = std::getenv("BRDL_SEMILLAS_GRUPOS_SCRIPT");
    if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "no seed folder asked for";
    const char* const grupos = R"([ .VARIABLES ( TDS_BOOL Alarma ) .VAR_EVENTOS ( ( ALRM Alarma ) )
  .LISTA_GRUPOS ( [ .NOMBRE G .FLAGS_CONFIGURABLES_EP ( F1 F2 F3 )
    .SCRIPTS ( [ .NOMBRE Dos .ORDENES ( ! ESPERAR_TIEMPO 5 ! GLOG x ! ESPERAR_INFINITO ) ]
               [ .NOMBRE Parapeto .ORDENES ( ! PARAPETARSE_ABAJO ! ESPERAR_INFINITO ) ]
               [ .NOMBRE Cuenta .SIMPLE FALSE .PARAMETROS ( TDS_NUMERO a ) .VARIABLES ( TDS_NUMERO n )
                 .ORDENES ( ! ADDVAR $n $a ! ESPERAR_INFINITO ) ] )
    .SCRIPT_DE_GRUPO [ .ORDENES ( ! ON_GOSUB A ( EVENTO ALRM ) ! ESPERAR_TIEMPO 4 ! ACTIVA_FLAGS F2
                                  ! ESPERAR_CONDICION ( EVENTO ALRM ) ! : A ! ACTIVA_FLAGS F1 ! RETURN ) ] ] ) ])";
    const char* const eventos = R"(( [ .FLI CAE1 .LISTA_EVENTOS ( [ .TIPO DESTRUCCION_LOGICA .TICK 10 .FLI A ]
  [ .TIPO FIJAR_CAMARA .TICK 0 .DURACION 20 .TEMBLEQUE 1 ] ) ] ))";
    const std::filesystem::path carpeta(dir);
    std::filesystem::create_directories(carpeta);
    auto escribe = [&](const char* nombre, uint8_t tipo, const std::vector<uint8_t>& bytes) {
        std::ofstream f(carpeta / nombre, std::ios::binary);
        f.put(char(tipo));
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    ListaGruposScript lista;
    ASSERT_EQ(Carga(lista, grupos), 0);
    auto graba = [](auto& objeto) {
        FlujoEscrituraMemoria e(1024, 1024);
        EXPECT_EQ(objeto.GrabaCarga(GRABA, &e), 0);
        return Bytes(e);
    };
    escribe("grupos_inicio.bin", 0, graba(lista));
    lista.Actualiza();
    lista.Actualiza();
    lista.GetGrupo(0)->NotificaEvento(CodigoCuatroLetras("ALRM"));
    lista.Actualiza();
    escribe("grupos_manejador.bin", 0, graba(lista));
    Lanzador l;
    l.Lanza(lista.GetGrupo(0)->GetScriptPorNombre("Parapeto"));
    l.Lanza(lista.GetGrupo(0)->GetScriptPorNombre("Dos"), true);
    escribe("ejecutor_anidado.bin", 1, graba(l.ejecutor));
    Lanzador c;
    c.Lanza(lista.GetGrupo(0)->GetScriptPorNombre("Cuenta"));
    escribe("ejecutor_variables.bin", 1, graba(c.ejecutor));
    ficheros.push_back(std::make_unique<FicheroDatosTexto>());
    ASSERT_EQ(ficheros.back()->LeeTexto(eventos, nullptr), 0);
    ScriptsEventosDestruccion s;
    s.Lee(ficheros.back()->GetRaiz());
    s.LanzaScripts(CodigoCuatroLetras("CAE1"));
    for (int t = 0; t < 4; ++t) s.Actualiza();
    escribe("eventos_en_curso.bin", 2, graba(s));
}
