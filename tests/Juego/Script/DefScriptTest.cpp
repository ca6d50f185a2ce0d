// Member script definitions: what a definition reads, how ORDENES compiles (keywords, operand
// counts and defaults, the three IF forms, nesting limits, loops, comments, labels), the flow the
// program gives an executor, and the failures with the script and line they name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Juego/Script/DefScript.h"
#include "Juego/Script/TablaInstrucciones.h"
#include "Juego/Script/ValoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "data/FicheroDatos.h"

namespace {

struct Compilado {
    FicheroDatosTexto fichero;
    DefScript def;
    int32_t resultado = -1;
};

// Compiles a definition written as data text; a non-simple one when `simple` is false.
std::unique_ptr<Compilado> Compila(const std::string& texto)
{
    auto c = std::make_unique<Compilado>();
    EXPECT_EQ(c->fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
    c->resultado = c->def.Lee(GrupoDeScript{"GRUPO", 0, nullptr}, c->fichero.GetRaiz(), 0);
    return c;
}

std::string NoSimple(const std::string& variables, const std::string& ordenes)
{
    return "[ .NOMBRE S .SIMPLE FALSE .VARIABLES ( " + variables + " ) .ORDENES ( " + ordenes + " ) ]";
}

std::string Repite(const std::string& trozo, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += trozo;
    return s;
}

// Runs the program as an executor would, without carrying anything out: the indices of the
// instructions it stops at (general instructions and member commands), until FIN or `maximo`.
std::vector<int32_t> Recorre(const DefScript& def, VariablesScript* vars, int maximo = 20)
{
    std::vector<int32_t> paradas;
    int32_t i = def.SiguienteComando(0, vars, true);
    while (!def.IsFin(i) && static_cast<int>(paradas.size()) < maximo) {
        paradas.push_back(i);
        i = def.SiguienteComando(i, vars);
    }
    return paradas;
}

int32_t Numero(VariablesScript& vars, const char* nombre)
{
    char texto[32];
    vars.GetValor(vars.BuscaIndice(nombre))->ATexto(texto, sizeof texto);
    return std::atoi(texto);
}

TEST(DefScript, SimpleNeedsAName)
{
    struct Caso {
        const char* texto;
        bool simple;
        const char* nombre;
    } casos[] = {
        {"[ .SIMPLE TRUE .ORDENES ( ) ]", false, " "},
        {"[ .NOMBRE A .ORDENES ( ) ]", true, "A"},
        {"[ .NOMBRE A .SIMPLE FALSE .ORDENES ( ) ]", false, "A"},
    };
    for (const Caso& c : casos) {
        auto r = Compila(c.texto);
        EXPECT_EQ(r->resultado, 0) << c.texto;
        EXPECT_EQ(r->def.IsSimple(), c.simple) << c.texto;
        EXPECT_STREQ(r->def.GetNombre(), c.nombre) << c.texto;
        EXPECT_EQ(r->def.GetVariables() != nullptr, !c.simple) << "only a non-simple script has variables";
    }
}

TEST(DefScript, LinesCompileOrFailAsATable)
{
    struct Caso {
        std::string texto;
        int32_t resultado;
        int32_t instrucciones;  // with FIN
    } casos[] = {
        {"[ .NOMBRE A .ORDENES ( ) ]", 0, 1},  // an empty ORDENES is FIN alone
        {"[ .NOMBRE A .ORDENES ( basura 3 ( x ) ! ESPERAR_INFINITO ) ]", 0, 2},  // tokens before the first "!"
        {"[ .NOMBRE A .ORDENES ( ! // uno dos tres cuatro cinco ) ]", 0, 2},
        {"[ .NOMBRE A .ORDENES ( ! // uno dos tres cuatro cinco seis ) ]", 1, 0},
        {"[ .NOMBRE A .ORDENES ( ! // ) ]", 0, 2},
        {"[ .NOMBRE A .ORDENES ( ! esperar_tiempo 30 ) ]", 0, 2},  // keywords ignore case
        {"[ .NOMBRE A .ORDENES ( ! LANZAR_SCRIPT 1 2 Yo MANTENER_ANT ) ]", 0, 2},
        {"[ .NOMBRE A .ORDENES ( ! LANZAR_SCRIPT 1 2 Yo TRUE ) ]", 1, 0},  // the true word is MANTENER_ANT
        {"[ .NOMBRE A .ORDENES ( ! ESPERAR_TIEMPO ) ]", 1, 0},
        {"[ .NOMBRE A .ORDENES ( ! SALTA ) ]", 1, 0},
        {"[ .NOMBRE A ]", 1, 0},  // no ORDENES
        {NoSimple("TDS_NUMERO n", "! SETVAR $n 3 ! ADDVAR $n 1 ! GLOGVAR $n valor"), 0, 4},
        {NoSimple("TDS_ANGULO a", "! ADDVAR $a 1"), 1, 0},  // no ADDVAR for angles
        {NoSimple("TDS_NUMERO n", "! IF $n ! ENDIF"), 0, 3},  // a number is a condition
        {NoSimple("TDS_ANGULO a", "! IF $a ! ENDIF"), 1, 0},  // an angle is not
        {NoSimple("TDS_NUMERO n", "! SET_ANGULO $n"), 1, 0},  // a number where an angle goes
        {NoSimple("", "! IF"), 1, 0},
    };
    for (const Caso& c : casos) {
        auto r = Compila(c.texto);
        EXPECT_EQ(r->resultado, c.resultado) << c.texto;
        EXPECT_EQ(r->def.IsCompilado(), c.resultado == 0) << c.texto;
        if (c.resultado == 0) {
            EXPECT_EQ(r->def.GetNumInstrucciones(), c.instrucciones) << c.texto;
            EXPECT_TRUE(r->def.IsFin(r->def.GetNumInstrucciones() - 1)) << c.texto;
        } else {
            EXPECT_NE(r->def.GetError().find("ERR: script "), std::string::npos) << r->def.GetError();
        }
    }
}

TEST(DefScript, MissingOperandsTakeTheCommandsDefaults)
{
    auto d = Compila("[ .NOMBRE A .ORDENES ( ! ESPERAR_TIEMPO 30 ! SET_INVISIBLE ) ]");
    ASSERT_EQ(d->resultado, 0) << d->def.GetError();
    char texto[32];
    d->def.GetOperando(0, 1, nullptr)->ATexto(texto, sizeof texto);
    EXPECT_STREQ(texto, "*");
    EXPECT_TRUE(d->def.GetOperando(1, 0, nullptr)->IsVerdadero()) << "SET_INVISIBLE defaults to TRUE";
    EXPECT_EQ(d->def.GetOperando(0, 2, nullptr), nullptr) << "no third operand";
    EXPECT_TRUE(d->def.IsReanudable(0));
    EXPECT_FALSE(d->def.IsReanudable(2)) << "FIN";
}

TEST(DefScript, TheThreeFormsOfIf)
{
    struct Caso {
        std::string ordenes;
        int32_t resultado;
    } casos[] = {
        {"! IF $b ! GLOG dentro", 1},  // the block form needs its ENDIF
        {"! IF $b ! GLOG dentro ! ENDIF", 0},
        {"! IF $b GOTO L ENDIF ! GLOG dentro ! : L", 0},  // complete on its line
        {"! IF $b GOTO L1 ELSE L2 ! : L1 ! : L2", 0},  // neither opens nor needs a block
        {"! IF $b GOTO L1 ELSE L2 ! : L1 ! : L2 ! ENDIF", 1},
        {"! IF $b GOTO L NOELSE ! ELSE ! ENDIF ! : L", 0},
        {"! IF $b goto L ENDIF ! : L", 1},  // keyword words keep their case
        {"! IF $b GOTO L endif ! : L", 1},
    };
    for (const Caso& c : casos) {
        auto r = Compila(NoSimple("TDS_BOOL b", c.ordenes));
        EXPECT_EQ(r->resultado, c.resultado) << c.ordenes << " " << r->def.GetError();
    }
}

TEST(DefScript, IfBranchesFollowTheCondition)
{
    struct Caso {
        std::string ordenes;
        std::vector<int32_t> siCierto, siFalso;
    } casos[] = {
        {"! IF $b ! GLOG dentro ! ENDIF ! GLOG fuera", {1, 3}, {3}},
        {"! IF $b ! GLOG si ! ELSE ! GLOG no ! ENDIF ! GLOG fuera", {1, 5}, {3, 5}},
        {"! IF $b GOTO L ENDIF ! GLOG falso ! : L ! GLOG fin", {3}, {1, 3}},
        {"! IF $b GOTO L1 ELSE L2 ! : L1 ! GLOG uno ! : L2 ! GLOG dos", {2, 4}, {4}},
        {"! IF $b GOTO L NOELSE ! ELSE ! GLOG no ! ENDIF ! : L ! GLOG si", {5}, {2, 5}},
    };
    for (const Caso& c : casos) {
        auto r = Compila(NoSimple("TDS_BOOL b", c.ordenes));
        ASSERT_EQ(r->resultado, 0) << c.ordenes << " " << r->def.GetError();
        VariablesScript vars;
        ASSERT_EQ(vars.Copia(*r->def.GetVariables()), 0);
        EXPECT_EQ(Recorre(r->def, &vars), c.siFalso) << c.ordenes;
        static_cast<DatoBool*>(vars.GetValor(vars.BuscaIndice("b"))->GetEscalar())->valor = true;
        EXPECT_EQ(Recorre(r->def, &vars), c.siCierto) << c.ordenes;
    }
}

TEST(DefScript, StructuresNestTenDeep)
{
    struct Caso {
        std::string abre, cierra;
    } casos[] = {
        {"! IF $b ", "! ENDIF "},
        {"! FOR $n 1 TO 2 ", "! NEXT "},
        {"! WHILE_DO $b ", "! END_WHILE_DO "},
        {"! DO ", "! WHILE $b "},
    };
    for (const Caso& c : casos) {
        for (int n : {10, 11}) {
            auto r = Compila(NoSimple("TDS_BOOL b TDS_NUMERO n", Repite(c.abre, n) + Repite(c.cierra, n)));
            EXPECT_EQ(r->resultado, n == 10 ? 0 : 1) << c.abre << n;
            if (n == 11) EXPECT_NE(r->def.GetError().find("line 11:"), std::string::npos) << r->def.GetError();
        }
    }
}

TEST(DefScript, ForRunsItsBodyForEachValueOrNotAtAll)
{
    struct Caso {
        const char* desde;
        const char* hasta;
        std::vector<int32_t> valores;
    } casos[] = {
        {"1", "3", {1, 2, 3}},
        {"5", "1", {}},
        {"2", "2", {2}},
    };
    for (const Caso& c : casos) {
        auto r = Compila(NoSimple("TDS_NUMERO i", std::string("! FOR $i ") + c.desde + " TO " + c.hasta +
                                                      " ! GLOG paso ! NEXT ! GLOG fin"));
        ASSERT_EQ(r->resultado, 0) << r->def.GetError();
        VariablesScript vars;
        ASSERT_EQ(vars.Copia(*r->def.GetVariables()), 0);
        std::vector<int32_t> valores;
        int32_t i = r->def.SiguienteComando(0, &vars, true);
        while (i == 1) {
            valores.push_back(Numero(vars, "i"));
            i = r->def.SiguienteComando(i, &vars);
        }
        EXPECT_EQ(valores, c.valores) << c.desde << " TO " << c.hasta;
        EXPECT_EQ(i, 3) << "past the NEXT";
    }
}

TEST(DefScript, WhileLoopsTestBeforeOrAfterTheirBody)
{
    auto r = Compila(NoSimple("TDS_BOOL b", "! WHILE_DO $b ! GLOG dentro ! END_WHILE_DO ! DO ! GLOG una ! WHILE $b"));
    ASSERT_EQ(r->resultado, 0) << r->def.GetError();
    VariablesScript vars;
    ASSERT_EQ(vars.Copia(*r->def.GetVariables()), 0);
    EXPECT_EQ(Recorre(r->def, &vars), (std::vector<int32_t>{4})) << "WHILE_DO skipped, DO's body once";
    static_cast<DatoBool*>(vars.GetValor(vars.BuscaIndice("b"))->GetEscalar())->valor = true;
    EXPECT_EQ(Recorre(r->def, &vars, 4), (std::vector<int32_t>{1, 1, 1, 1})) << "loops while true";
}

TEST(DefScript, LabelsMatchInAnyCaseButOnlyInTheirOwnScript)
{
    auto uno = Compila("[ .NOMBRE Uno .ORDENES ( ! GOTO fin ! GLOG salta ! : FIN ! ESPERAR_INFINITO ) ]");
    ASSERT_EQ(uno->resultado, 0) << uno->def.GetError();
    EXPECT_EQ(uno->def.BuscaEtiqueta("Fin"), 2);
    EXPECT_EQ(Recorre(uno->def, nullptr), (std::vector<int32_t>{3})) << "the label line is stepped over";
    EXPECT_EQ(uno->def.EvaluaFlujo(0, nullptr), 2);

    auto dos = Compila("[ .NOMBRE Dos .ORDENES ( ! GOTO Fin ! ESPERAR_INFINITO ) ]");
    EXPECT_EQ(dos->resultado, 1) << "the label is a line of another script";
    EXPECT_NE(dos->def.GetError().find("script Dos, line 1"), std::string::npos) << dos->def.GetError();

    struct Caso {
        const char* ordenes;
        const char* mensaje;
    } casos[] = {
        {"! : A ! : a", "a label named twice"},
        {"! : _ETIQUETA_NULA_", "a label line may not be named"},
        {"! GOTO _ETIQUETA_NULA_", nullptr},  // the null label needs no line
    };
    for (const Caso& c : casos) {
        auto r = Compila(std::string("[ .NOMBRE L .ORDENES ( ") + c.ordenes + " ) ]");
        EXPECT_EQ(r->resultado, c.mensaje ? 1 : 0) << c.ordenes;
        if (c.mensaje) EXPECT_NE(r->def.GetError().find(c.mensaje), std::string::npos) << r->def.GetError();
    }
}

TEST(DefScript, AFlowThatNeverReachesAnInstructionStopsAtFin)
{
    auto r = Compila("[ .NOMBRE A .ORDENES ( ! : A ! GOTO A ) ]");
    ASSERT_EQ(r->resultado, 0);
    EXPECT_TRUE(r->def.IsFin(r->def.SiguienteComando(0, nullptr, true)));
}

TEST(DefScript, ReactivityAndGroupFlags)
{
    struct Caso {
        const char* flags;
        uint32_t esperados;
    } casos[] = {
        {"", 19},
        {".FLAGS_REACTIVIDAD ( SALIR_DEL_SITIO )", 4 | 16},
        {".FLAGS_REACTIVIDAD ( SALIR_DEL_SITIO NADA atender_cadaveres )", 4 | 8 | 16},  // unknown names ignored
        {".FLAGS_REACTIVIDAD ( )", 16},
    };
    for (const Caso& c : casos) {
        auto r = Compila(std::string("[ .NOMBRE A ") + c.flags + " .ORDENES ( ) ]");
        ASSERT_EQ(r->resultado, 0) << c.flags;
        EXPECT_EQ(r->def.GetFlagsReactividad(), c.esperados) << c.flags;
    }
    auto m = Compila("[ .NOMBRE A .FLAGS_GRUPO_CUANDO_MIEMBRO_MUERE ( TODOS_MIEMBROS_MUERTOS ) .ORDENES ( ) ]");
    ASSERT_EQ(m->resultado, 0);
    EXPECT_EQ(m->def.GetFlagsGrupoMuerte(), 1u);
}

TEST(DefScript, ParametersAndImplicitVariables)
{
    auto r = Compila("[ .NOMBRE A .SIMPLE FALSE .PARAMETROS ( TDS_NUMERO p TDS_BICHO q ) .VARIABLES ( TDS_BOOL v ) "
                     ".ORDENES ( ! SETVAR $EsteScript $p ! SETVAR $EtiqRecontinuar Fin ! : Fin ) ]");
    ASSERT_EQ(r->resultado, 0) << r->def.GetError();
    EXPECT_EQ(r->def.GetNumParametros(), 2);
    const VariablesScript& v = *r->def.GetVariables();
    const char* nombres[] = {"p", "q", "Yo", "EsteScript", "MiGrupo", "PosRecontinuar", "EtiqRecontinuar", "v"};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(v.BuscaIndice(nombres[i]), i) << nombres[i];
    EXPECT_EQ(v.GetTipo(2), TDS_MIEMBRO);
}

}  // namespace
