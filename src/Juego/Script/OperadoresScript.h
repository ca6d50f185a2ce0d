// The ten operators of script expressions. An expression group of two items is a unary form
// (operator, operand), one of three items a binary form (left, operator, right). Operator words
// are matched ignoring case; the result of every operator is a boolean.
#pragma once

#include <cstdint>

class NodoDatos;

enum CodigoOperadorScript : int32_t {
    OP_Y = 0,  // "&&"
    OP_O = 1,  // "||"
    OP_NO = 2,  // "!"
    OP_CIERTO = 3,  // "?"
    OP_IGUAL = 4,  // "=="
    OP_MENOR = 5,  // "<"
    OP_MAYOR = 6,  // ">"
    OP_DISTINTO = 7,  // "!="
    OP_MAYOR_IGUAL = 8,  // ">="
    OP_MENOR_IGUAL = 9,  // "<="
    NUM_OPERADORES_SCRIPT = 10,
};

struct OperadorScript {
    int32_t id;
    int32_t numOperandos;
    const char* texto;
};

class OperadoresScript {
public:
    // Puts entry i of the table at id i; only the first call does anything.
    static void Ordena();
    // The id of the operator word, case ignored; -1 when none.
    static int32_t GetId(const char* texto);
    // Reads the node's word (at most 32 characters) as an operator: stores its id (-1 when none)
    // and answers 0 when it is one taking `operandos` operands, else 1.
    static int32_t Lee(const NodoDatos* nodo, int32_t& id, int32_t operandos);
    // Whether the node is a single word naming an operator.
    static bool IsOperador(const NodoDatos* nodo);
    // The entry of an id (after `Ordena`), or null.
    static const OperadorScript* GetOperador(int32_t id);
};
