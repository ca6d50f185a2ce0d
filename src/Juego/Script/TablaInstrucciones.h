// The command table of the member-script language: the 80 keywords, each with its category, its
// flags and its operand kinds, and the 52 typed variants of the six commands whose operand kinds
// depend on the type of their first operand (SETVAR, ADDVAR, GLOGVAR, IF, WHILE_DO, WHILE). The
// compiler reads every line against it; the executor and the members dispatch on the id.
#pragma once

#include <cstdint>

#include "Juego/Script/ValoresScript.h"

constexpr int32_t MAX_OPERANDOS_SCRIPT = 9;
constexpr int32_t NUM_INSTRUCCIONES_SCRIPT = 80;

// The operand record a command row or a query-function row gives the operand parser: operand
// count, how many of the last operands may be left out, each operand's kind (a type code, -2 for
// any), the defaults of the optional ones as one parenthesised data text, and each operand's
// boolean words.
struct AridadScript {
    int32_t numOperandos = 0;
    int32_t numOpcionales = 0;
    int32_t tipos[MAX_OPERANDOS_SCRIPT] = {};
    const char* porDefecto = nullptr;
    PalabrasBool palabrasBool[MAX_OPERANDOS_SCRIPT] = {};

    // Whether a line may give `tokens` operands: count - optional <= tokens <= count.
    bool IsAdmitida(int32_t tokens) const { return tokens <= numOperandos && tokens >= numOperandos - numOpcionales; }
};

enum CategoriaInstruccion : int32_t {
    CAT_ESTRUCTURA = 0,  // a structural line, skipped at run time
    CAT_CONTROL = 1,  // control flow, evaluated by the program
    CAT_GENERAL = 2,  // a general instruction, run by the executor
    CAT_MIEMBRO = 3,  // a member command, carried out by the member's behaviour
};

// Command ids the compiler and the executor name.
enum IdInstruccion : int32_t {
    INS_GOTO = 0,
    INS_ETIQUETA = 1,
    INS_COMENTARIO = 2,
    INS_IF = 3,
    INS_ELSE = 4,
    INS_ENDIF = 5,
    INS_FOR = 6,
    INS_NEXT = 7,
    INS_WHILE_DO = 8,
    INS_END_WHILE_DO = 9,
    INS_DO = 10,
    INS_WHILE = 11,
    INS_FIN = 12,
    INS_SETVAR = 13,
    INS_ADDVAR = 14,
    INS_GLOGVAR = 15,
    INS_PRIMER_COMANDO_MIEMBRO = 35,
};

struct DescriptorInstruccion {
    int32_t id = -1;
    const char* palabra = "";
    int32_t categoria = CAT_ESTRUCTURA;
    bool conExpresion = false;  // E: replaced at compile time by the variant of operand 0's type
    bool primeroVariable = false;  // V: operand 0 names the variable the command writes
    bool reejecutar = false;  // R: run again when a nested script returns to it
    bool estructura = false;  // S: the compiler's structure step runs for the line
    AridadScript aridad;
};

class TablaInstrucciones {
public:
    // Puts row i at command id i; only the first call does anything.
    static void Ordena();
    // The row of a keyword, case ignored (the last matching row); null when none.
    static const DescriptorInstruccion* Busca(const char* palabra);
    // The row of a command id 0 to 79 (after `Ordena`); null for another id.
    static const DescriptorInstruccion* GetInstruccion(int32_t id);
    // The first typed variant of the command whose operand 0 has that type and whose operand
    // count admits `tokens` operands; null when none.
    static const DescriptorInstruccion* BuscaVariante(int32_t id, int32_t tipoOperando0, int32_t tokens);
    // The variants in their search order.
    static int32_t GetNumVariantes();
    static const DescriptorInstruccion* GetVariante(int32_t indice);
};

// The keyword of ids 0 to 79; "INDEFINIDA" for -1; "DESCONOCIDA " for any other id.
const char* GetNombreInstruccion(int32_t id);
