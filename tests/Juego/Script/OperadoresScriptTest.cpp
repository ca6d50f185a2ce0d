// The operator table of script expressions: every operator by its word, case ignored, with its
// id and operand count, and the words that name none.
#include "Juego/Script/OperadoresScript.h"

#include <gtest/gtest.h>

#include <string>

#include "data/FicheroDatos.h"

namespace {

TEST(OperadoresScript, EveryWordItsIdAndOperands)
{
    OperadoresScript::Ordena();
    OperadoresScript::Ordena();  // a second call changes nothing
    struct Caso {
        const char* texto;
        int32_t id, operandos;
    };
    const Caso casos[] = {{"&&", OP_Y, 2},          {"||", OP_O, 2},        {"!", OP_NO, 1},
                          {"?", OP_CIERTO, 1},      {"==", OP_IGUAL, 2},    {"<", OP_MENOR, 2},
                          {">", OP_MAYOR, 2},       {"!=", OP_DISTINTO, 2}, {">=", OP_MAYOR_IGUAL, 2},
                          {"<=", OP_MENOR_IGUAL, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(OperadoresScript::GetId(c.texto), c.id);
        ASSERT_NE(OperadoresScript::GetOperador(c.id), nullptr);
        EXPECT_EQ(OperadoresScript::GetOperador(c.id)->numOperandos, c.operandos);
        FicheroDatosTexto palabra;
        ASSERT_EQ(palabra.LeeTexto(c.texto, nullptr), 0);
        int32_t id = -5;
        EXPECT_EQ(OperadoresScript::Lee(palabra.GetRaiz(), id, c.operandos), 0);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(OperadoresScript::Lee(palabra.GetRaiz(), id, 3 - c.operandos), 1) << "wrong operand count";
        EXPECT_EQ(id, c.id);
        EXPECT_TRUE(OperadoresScript::IsOperador(palabra.GetRaiz()));
    }
    for (const char* ninguno : {"AND", "OR", "NOT", "=", "&", "", "<>", "=>"}) {
        EXPECT_EQ(OperadoresScript::GetId(ninguno), -1) << ninguno;
    }
    EXPECT_EQ(OperadoresScript::GetId(nullptr), -1);
    EXPECT_EQ(OperadoresScript::GetOperador(NUM_OPERADORES_SCRIPT), nullptr);
    // A word longer than 32 characters is read as no operator.
    FicheroDatosTexto largo;
    ASSERT_EQ(largo.LeeTexto(std::string(40, 'A').c_str(), nullptr), 0);
    int32_t id = 0;
    EXPECT_EQ(OperadoresScript::Lee(largo.GetRaiz(), id, 2), 1);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(OperadoresScript::Lee(nullptr, id, 2), 1);
}

}  // namespace
