// The command table: ids and names, the typed variants each type has, and lines read against
// their rows (defaults, boolean words, operand counts).
#include <gtest/gtest.h>

#include <string>

#include "Juego/Script/OperandosScript.h"
#include "Juego/Script/TablaInstrucciones.h"
#include "Juego/Script/VariablesScript.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace {

std::string Texto(const ValorScript* v)
{
    if (v == nullptr) return "(null)";
    char buffer[64];
    v->ATexto(buffer, sizeof buffer);
    return buffer;
}

TEST(TablaInstrucciones, RowsSitAtTheirIdsAndNamesAreFound)
{
    TablaInstrucciones::Ordena();
    for (int32_t id = 0; id < NUM_INSTRUCCIONES_SCRIPT; ++id) {
        const DescriptorInstruccion* f = TablaInstrucciones::GetInstruccion(id);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->id, id);
        EXPECT_EQ(TablaInstrucciones::Busca(f->palabra), f);
        // General instructions are 13 to 34, member commands 35 to 79.
        if (id >= 13) EXPECT_EQ(f->categoria, id < 35 ? CAT_GENERAL : CAT_MIEMBRO) << f->palabra;
    }
    EXPECT_EQ(TablaInstrucciones::Busca("esperar_tiempo")->id, 35);
    EXPECT_EQ(TablaInstrucciones::Busca("NADA"), nullptr);
    EXPECT_STREQ(GetNombreInstruccion(12), "FIN");
    EXPECT_STREQ(GetNombreInstruccion(-1), "INDEFINIDA");
    EXPECT_STREQ(GetNombreInstruccion(80), "DESCONOCIDA ");
    const DescriptorInstruccion* si = TablaInstrucciones::Busca("IF");
    EXPECT_TRUE(si->conExpresion && si->estructura);
    EXPECT_TRUE(TablaInstrucciones::Busca("FOR")->primeroVariable);
    EXPECT_TRUE(TablaInstrucciones::Busca("LANZA_EVENTO")->reejecutar);
    EXPECT_FALSE(TablaInstrucciones::Busca("ENGANCHA_POSICION")->reejecutar);
}

TEST(TablaInstrucciones, WhichTypesHaveAVariantOfEachExpressionCommand)
{
    EXPECT_EQ(TablaInstrucciones::GetNumVariantes(), 52);
    const auto tiene = [](int32_t id, int32_t tipo, int32_t tokens) {
        return TablaInstrucciones::BuscaVariante(id, tipo, tokens) != nullptr;
    };
    for (int32_t t = 0; t <= TDS_ULTIMA_LISTA; ++t) {
        EXPECT_TRUE(tiene(INS_SETVAR, t, 2)) << GetNombreTipo(t);
        const bool suma = t == TDS_CADENA || t == TDS_NUMERO || t == TDS_POSXYZESC;
        EXPECT_EQ(tiene(INS_ADDVAR, t, 2), suma) << GetNombreTipo(t);
        const bool condicion =
            t == TDS_BOOL || t == TDS_NUMERO || t == TDS_POSPREDEF || t == TDS_BICHO || t == TDS_MIEMBRO;
        for (int32_t id : {INS_IF, INS_WHILE_DO, INS_WHILE}) EXPECT_EQ(tiene(id, t, 1), condicion) << GetNombreTipo(t);
        const bool traza = t != TDS_FLAGSREACT && t < TDS_LISTA_BOOL;
        EXPECT_EQ(tiene(INS_GLOGVAR, t, 2), traza) << GetNombreTipo(t);
    }
    // Operand counts: IF takes its condition and up to four more; SETVAR exactly two.
    EXPECT_TRUE(tiene(INS_IF, TDS_BOOL, 5));
    EXPECT_FALSE(tiene(INS_IF, TDS_BOOL, 6));
    EXPECT_FALSE(tiene(INS_SETVAR, TDS_NUMERO, 1));
    const DescriptorInstruccion* v = TablaInstrucciones::BuscaVariante(INS_SETVAR, TDS_LISTA_MIEMBRO, 2);
    EXPECT_EQ(v->aridad.tipos[1], TDS_LISTA_MIEMBRO);
    EXPECT_TRUE(v->primeroVariable);
    EXPECT_FALSE(v->conExpresion);
}

// One line of a script read against its row, with the variables $pos (a position) and $m (a
// member).
struct LineaLeida {
    explicit LineaLeida(const char* texto)
    {
        EXPECT_EQ(variables.AnadeDeclaracionesTexto("( TDS_POSXYZESC pos TDS_MIEMBRO m )"), 0);
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto;
        const NodoDatos* linea = fichero.GetRaiz();
        const DescriptorInstruccion* fila = TablaInstrucciones::Busca(linea->GetHijoIndice(0)->ValorTexto());
        EXPECT_NE(fila, nullptr) << texto;
        if (fila != nullptr)
            resultado = operandos.Lee(linea, 1, linea->GetNumHijos() - 1, fila->aridad, &variables,
                                      ContextoScript{"prueba", "grupo", 3});
    }
    std::string Operando(int32_t n) { return Texto(operandos.GetValor(n, &variables)); }
    VariablesScript variables;
    FicheroDatosTexto fichero;
    ListaOperandos operandos;
    int32_t resultado = -1;
};

TEST(TablaInstrucciones, LinesReadAgainstTheirRowsAsATable)
{
    const struct {
        const char* caso;
        const char* linea;
        int32_t resultado;
        std::vector<std::string> operandos;
    } kCasos[] = {
        {"a wait without its second operand reads \"*\"", "( ESPERAR_TIEMPO 30 )", 0, {"30", "*"}},
        {"IRAPOS with only a position: normal, walking, not slow",
         "( IRAPOS $pos )",
         0,
         {"(  0.0   0.0   0.0 -1<SECTOR NULL>)", "NORMAL", "FALSE", "FALSE"}},
        {"IRAPOS running and slow",
         "( IRAPOS $pos TUMBADO corriendo SLOW )",
         0,
         {"(  0.0   0.0   0.0 -1<SECTOR NULL>)", "TUMBADO", "TRUE", "TRUE"}},
        {"IRAPOS: TRUE is not the running word", "( IRAPOS $pos NORMAL TRUE )", 1, {}},
        {"MANTENER_ANT keeps the previous script", "( LANZAR_SCRIPT 1 2 $m MANTENER_ANT )", 0, {"1", "2", "", "TRUE"}},
        {"TRUE is not MANTENER_ANT", "( LANZAR_SCRIPT 1 2 $m TRUE )", 1, {}},
        {"LANZAR_SCRIPT without the fourth operand",
         "( LANZAR_SCRIPT 1 2 Guardia )",
         0,
         {"1", "2", "Guardia", "FALSE"}},
        {"a comment of five words", "( // uno dos tres cuatro cinco )", 0, {"uno", "dos", "tres", "cuatro", "cinco"}},
        {"a comment of six words", "( // uno dos tres cuatro cinco seis )", 1, {}},
        {"an empty comment", "( // )", 0, {"_", "_", "_", "_", "_"}},
        {"too few operands", "( LANZAR_SCRIPT 1 2 )", 1, {}},
        {"a default number", "( VIGILA_ZONAPOSACT )", 0, {"-1"}},
        {"a custom animation with its seven defaults",
         "( PON_ANIM_COSTUMBRISTA 4 baile )",
         0,
         {"4", "baile", "1", "1", "*", "1", "1", "*", "*"}},
        {"an operand of the wrong kind", "( ESPERAR_TIEMPO $pos )", 1, {}},
        {"a label", "( GOTO Inicio )", 0, {"Inicio"}},
    };
    for (const auto& c : kCasos) {
        LineaLeida l(c.linea);
        EXPECT_EQ(l.resultado, c.resultado) << c.caso;
        if (c.resultado != 0) continue;
        ASSERT_EQ(l.operandos.GetCuenta(), static_cast<int32_t>(c.operandos.size())) << c.caso;
        for (size_t i = 0; i < c.operandos.size(); ++i)
            EXPECT_EQ(l.Operando(static_cast<int32_t>(i)), c.operandos[i]) << c.caso << " operand " << i;
    }
}

}  // namespace
