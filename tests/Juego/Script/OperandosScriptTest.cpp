// Operand expressions: the five forms and their type checks, list elements wrapping and clamped,
// unary and binary operators, query calls through a stand-in function table (each call keeping
// its own result), and assignment to variables and list elements.
#include <gtest/gtest.h>

#include <strings.h>

#include <cstring>
#include <memory>
#include <string>

#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/OperandosScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/VariablesScript.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace {

// Two functions: "GetDificultad" (a number, its one argument optional, 7 by default) gives its
// argument; "Eco" (a number, one required number) gives its argument too.
class FuncionesPrueba : public FuncionesScript {
public:
    FuncionesPrueba()
    {
        dificultad.numOperandos = 1;
        dificultad.numOpcionales = 1;
        dificultad.tipos[0] = TDS_NUMERO;
        dificultad.porDefecto = "( 7 )";
        eco.numOperandos = 1;
        eco.tipos[0] = TDS_NUMERO;
        anteriores = GetFuncionesScript();
        PonFuncionesScript(this);
    }
    ~FuncionesPrueba() override { PonFuncionesScript(anteriores); }
    int32_t Busca(const char* nombre) override
    {
        if (strcasecmp(nombre, "GetDificultad") == 0) return 0;
        if (strcasecmp(nombre, "Eco") == 0) return 1;
        return -1;
    }
    int32_t GetTipoResultado(int32_t) override { return TDS_NUMERO; }
    const AridadScript* GetAridad(int32_t id) override { return id == 0 ? &dificultad : id == 1 ? &eco : nullptr; }
    int32_t Evalua(int32_t, ListaOperandos& argumentos, VariablesScript* variables, ValorScript& resultado) override
    {
        ++llamadas;
        const ValorScript* a = argumentos.GetValor(0, variables);
        if (a == nullptr) return 1;
        resultado.Asigna(*a);
        return 0;
    }
    AridadScript dificultad, eco;
    int32_t llamadas = 0;
    FuncionesScript* anteriores = nullptr;
};

// A block with a number n = 3, a boolean b = false, a list of three numbers (10 20 30), an
// empty list and an index i = 2.
struct Bloque {
    Bloque()
    {
        EXPECT_EQ(variables.AnadeDeclaracionesTexto(
                      "( TDS_NUMERO n TDS_BOOL b TDS_NUMERO{} lista TDS_NUMERO{} vacia TDS_NUMERO i )"),
                  0);
        static_cast<DatoNumero*>(variables.GetValor(0)->GetEscalar())->valor = 3;
        static_cast<DatoNumero*>(variables.GetValor(4)->GetEscalar())->valor = 2;
        FicheroDatosTexto f;
        EXPECT_EQ(f.LeeTexto("( 10 20 30 )", nullptr), 0);
        EXPECT_EQ(variables.GetValor(2)->GetLista()->Lee(f.GetRaiz(), {}, {}), 0);
    }
    VariablesScript variables;
};

struct Leida {
    Leida(const char* texto, int32_t tipo, Bloque& bloque)
    {
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto;
        resultado = expresion.Lee(fichero.GetRaiz(), tipo, &bloque.variables, ContextoScript{"prueba", "grupo", 4}, {});
    }
    FicheroDatosTexto fichero;
    ExpresionScript expresion;
    int32_t resultado = -1;
};

std::string Texto(const ValorScript* v)
{
    if (v == nullptr) return "(null)";
    char buffer[64];
    v->ATexto(buffer, sizeof buffer);
    return buffer;
}

TEST(OperandosScript, FormsAndKindsAsATable)
{
    FuncionesPrueba funciones;
    Bloque bloque;
    const struct {
        const char* texto;
        int32_t tipo;
        int32_t resultado;
        int32_t forma;
        const char* valor;
    } kCasos[] = {
        {"$n", TDS_NUMERO, 0, ExpresionScript::FORMA_VARIABLE, "3"},
        {"$N", TDS_NUMERO, 0, ExpresionScript::FORMA_VARIABLE, "3"},
        {"$n", TDS_BOOL, 1, 0, ""},
        {"$nada", TDS_NUMERO, 1, 0, ""},
        {"$ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", TDS_NUMERO, 1, 0, ""},
        {"( $n == 3 )", TDS_BOOL, 0, ExpresionScript::FORMA_OPERADOR, "TRUE"},
        {"( $n == 3 )", TDS_NUMERO, 1, 0, ""},
        {"( $n > ( TDS_NUMERO 5 ) )", TDS_BOOL, 0, ExpresionScript::FORMA_OPERADOR, "FALSE"},
        {"( ! $b )", TDS_BOOL, 0, ExpresionScript::FORMA_OPERADOR, "TRUE"},
        {"( ? $n )", TDS_BOOL, 0, ExpresionScript::FORMA_OPERADOR, "TRUE"},
        {"( $b ! $b )", TDS_BOOL, 1, 0, ""},
        {"( ! $b $b )", TDS_BOOL, 1, 0, ""},
        {"( $b == 3 )", TDS_BOOL, 1, 0, ""},
        {"( ( $n < 5 ) && ( ! $b ) )", TDS_BOOL, 0, ExpresionScript::FORMA_OPERADOR, "TRUE"},
        {"( $lista { 4 } )", TDS_NUMERO, 0, ExpresionScript::FORMA_ELEMENTO, "20"},
        {"( $lista {{ 4 }} )", TDS_NUMERO, 0, ExpresionScript::FORMA_ELEMENTO, "30"},
        {"( $lista {{ 4 } )", TDS_NUMERO, 0, ExpresionScript::FORMA_ELEMENTO, "20"},
        {"( $lista {{ -1 }} )", TDS_NUMERO, 0, ExpresionScript::FORMA_ELEMENTO, "30"},
        {"( $lista { $i } )", TDS_NUMERO, 0, ExpresionScript::FORMA_ELEMENTO, "30"},
        {"( $vacia { 0 } )", TDS_NUMERO, 0, ExpresionScript::FORMA_ELEMENTO, "(null)"},
        {"( $lista { 1 } )", TDS_CADENA, 1, 0, ""},
        {"( $n { 1 } )", TDS_NUMERO, 1, 0, ""},
        {"( $nada { 1 } )", TDS_NUMERO, 1, 0, ""},
        {"( $lista { uno } )", TDS_NUMERO, 0, ExpresionScript::FORMA_ELEMENTO, "10"},
        {"( %GetDificultad ( 0 ) )", TDS_NUMERO, 0, ExpresionScript::FORMA_FUNCION, "0"},
        {"( %getdificultad ( ) )", TDS_NUMERO, 0, ExpresionScript::FORMA_FUNCION, "7"},
        {"( %GetDificultad ( 0 ) )", TDS_ANGULO, 1, 0, ""},
        {"( %GetDificultad ( 0 1 ) )", TDS_NUMERO, 1, 0, ""},
        {"( %Eco ( ) )", TDS_NUMERO, 1, 0, ""},
        {"( %Eco ( $b ) )", TDS_NUMERO, 1, 0, ""},
        {"( %Eco 5 )", TDS_NUMERO, 1, 0, ""},
        {"( %Nada ( ) )", TDS_NUMERO, 1, 0, ""},
        {"( %Eco ( $n ) )", TDS_CUALQUIERA, 0, ExpresionScript::FORMA_FUNCION, "3"},
        {"5", TDS_NUMERO, 0, ExpresionScript::FORMA_LITERAL, "5"},
        {"( TDS_CADENA 5 )", TDS_CUALQUIERA, 0, ExpresionScript::FORMA_LITERAL, "5"},
        {"( 1 2 )", TDS_LISTA_NUMERO, 0, ExpresionScript::FORMA_LITERAL, "1 2 "},
        {"cinco", TDS_CUALQUIERA, 1, 0, ""},
        {"cinco", TDS_INDEFINIDO, 1, 0, ""},
    };
    for (const auto& c : kCasos) {
        Leida l(c.texto, c.tipo, bloque);
        EXPECT_EQ(l.resultado, c.resultado) << c.texto << " as " << GetNombreTipo(c.tipo);
        if (c.resultado != 0) continue;
        EXPECT_EQ(l.expresion.GetForma(), c.forma) << c.texto;
        EXPECT_EQ(Texto(l.expresion.Evalua(&bloque.variables)), c.valor) << c.texto;
    }
}

TEST(OperandosScript, BracesChooseWrappingOrStoppingAtTheLast)
{
    Bloque bloque;
    const struct {
        const char* texto;
        bool circular;
    } kCasos[] = {
        {"( $lista { 4 } )", true},
        {"( $lista {{ 4 }} )", false},
        {"( $lista { 4 }} )", true},
        {"( $lista {{ 4 } )", true},
    };
    for (const auto& c : kCasos) {
        Leida l(c.texto, TDS_NUMERO, bloque);
        ASSERT_EQ(l.resultado, 0) << c.texto;
        EXPECT_EQ(l.expresion.IsCircular(), c.circular) << c.texto;
    }
}

TEST(OperandosScript, AWrongKindFailsWithAMessageNamingTheScriptAndLine)
{
    Bloque bloque;
    Leida l("$n", TDS_BOOL, bloque);
    EXPECT_EQ(l.resultado, 1);
    const std::string mensaje = GetUltimoDiagnosticoScript();
    EXPECT_NE(mensaje.find("ERR: "), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("prueba"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("Linea: 4"), std::string::npos) << mensaje;
}

TEST(OperandosScript, TwoCallsInOneExpressionKeepTheirOwnResults)
{
    FuncionesPrueba funciones;
    Bloque bloque;
    Leida iguales("( ( %Eco ( 1 ) ) == ( %Eco ( 2 ) ) )", TDS_BOOL, bloque);
    ASSERT_EQ(iguales.resultado, 0);
    EXPECT_EQ(Texto(iguales.expresion.Evalua(&bloque.variables)), "FALSE");
    Leida menor("( ( %Eco ( 1 ) ) < ( %Eco ( 2 ) ) )", TDS_BOOL, bloque);
    ASSERT_EQ(menor.resultado, 0);
    EXPECT_EQ(Texto(menor.expresion.Evalua(&bloque.variables)), "TRUE");
    // Parsing evaluated nothing; each evaluation calls both.
    EXPECT_EQ(funciones.llamadas, 4);
}

TEST(OperandosScript, WithoutTheFunctionTableACallDoesNotCompileAndIsAbsentAtRunTime)
{
    Bloque bloque;
    auto funciones = std::make_unique<FuncionesPrueba>();
    Leida llamada("( %Eco ( 4 ) )", TDS_NUMERO, bloque);
    ASSERT_EQ(llamada.resultado, 0);
    funciones.reset();
    EXPECT_EQ(llamada.expresion.Evalua(&bloque.variables), nullptr);
    EXPECT_EQ(Leida("( %Eco ( 4 ) )", TDS_NUMERO, bloque).resultado, 1);
}

TEST(OperandosScript, VariablesNeedABlockAtRunTime)
{
    Bloque bloque;
    Leida variable("$n", TDS_NUMERO, bloque);
    Leida elemento("( $lista { 1 } )", TDS_NUMERO, bloque);
    EXPECT_EQ(variable.expresion.Evalua(nullptr), nullptr);
    EXPECT_EQ(elemento.expresion.Evalua(nullptr), nullptr);
}

TEST(OperandosScript, AssigningToAListElementWritesTheEvaluatedIndex)
{
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("99", nullptr), 0);
    ValorScript nueve;
    nueve.SetTipo(TDS_NUMERO);
    nueve.GetEscalar()->Lee(f.GetRaiz(), {}, {});
    const struct {
        int32_t i;
        const char* lista;
    } kCasos[] = {
        {2, "10 20 99 "}, {0, "99 20 30 "}, {3, "10 20 30 99 "}, {5, "10 20 30 "}, {-1, "10 20 30 "},
    };
    for (const auto& c : kCasos) {
        Bloque bloque;
        static_cast<DatoNumero*>(bloque.variables.GetValor(4)->GetEscalar())->valor = c.i;
        Leida l("( $lista { $i } )", TDS_NUMERO, bloque);
        ASSERT_EQ(l.resultado, 0);
        l.expresion.Asigna(nueve, &bloque.variables);
        EXPECT_EQ(Texto(bloque.variables.GetValor(2)), c.lista) << c.i;
    }
    Bloque bloque;
    Leida variable("$n", TDS_NUMERO, bloque);
    variable.expresion.Asigna(nueve, &bloque.variables);
    EXPECT_EQ(Texto(bloque.variables.GetValor(0)), "99");
    // A literal is not assigned to.
    Leida literal("4", TDS_NUMERO, bloque);
    literal.expresion.Asigna(nueve, &bloque.variables);
    EXPECT_EQ(Texto(literal.expresion.Evalua(&bloque.variables)), "4");
}

}  // namespace
