// Operand expressions of non-simple member scripts: every operand of an instruction and every
// argument of a query-function call is parsed once, when the script is compiled, and evaluated
// each time it is read. An expression is a literal, a variable ($name), an element of a list
// variable (( $name { i } ) wrapping around the list, ( $name {{ i }} ) stopping at its last
// element), a query-function call (( %Name ( arguments ) )) or, where a boolean is expected, an
// operator applied to other expressions (( ! a ), ( a == b )).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Script/TablaInstrucciones.h"
#include "Juego/Script/ValoresScript.h"

class ListaOperandos;
class NodoDatos;
class VariablesScript;

// The parsed tree of a constant text of the language's tables (operand defaults, the implicit
// variables), parsed once per thread and kept, since every script compiled reads the same few; the
// text is known by its address. Null when it does not parse.
const NodoDatos* ArbolTextoFijo(const char* texto);

// The query functions as the operands reach them: names, result types and argument records at
// compile time, and evaluation at run time. The function table is installed by the part that
// builds it; while none is, no function is known, so a call fails to compile.
class FuncionesScript {
public:
    virtual ~FuncionesScript() = default;
    // The id of a function name (case ignored); -1 when none.
    virtual int32_t Busca(const char* nombre) = 0;
    virtual int32_t GetTipoResultado(int32_t id) = 0;
    // The function's argument record; null for an unknown id.
    virtual const AridadScript* GetAridad(int32_t id) = 0;
    // Computes the call into `resultado`, already of the result type: 0, or 1 when it cannot
    // (the operand is then absent).
    virtual int32_t Evalua(int32_t id, ListaOperandos& argumentos, VariablesScript* variables,
                           ValorScript& resultado) = 0;
};
FuncionesScript* GetFuncionesScript();
void PonFuncionesScript(FuncionesScript* funciones);

class ExpresionOperador;

class ExpresionScript {
public:
    enum Forma : int32_t {
        FORMA_NINGUNA = -1,
        FORMA_LITERAL = 0,
        FORMA_VARIABLE = 1,
        FORMA_FUNCION = 2,
        FORMA_OPERADOR = 3,
        FORMA_ELEMENTO = 4,
    };

    ExpresionScript();
    ExpresionScript(const ExpresionScript&) = delete;
    ExpresionScript& operator=(const ExpresionScript&) = delete;
    ~ExpresionScript();

    // Parses the node as an expression of the expected type (-2: inferred from the node) with
    // the variables of `variables` (the script's template block, null for none). 0, or 1 with a
    // message naming the script and the line when the node is no expression of that type.
    int32_t Lee(const NodoDatos* nodo, int32_t tipoEsperado, const VariablesScript* variables,
                const ContextoScript& contexto, const PalabrasBool& palabras);
    // The value (owned by the expression, the variable block or a list): the literal, the
    // variable, the list element, the call's or the operator's result. Null when there is no
    // block for a variable or element, no element, or the call cannot be computed.
    ValorScript* Evalua(VariablesScript* variables);
    // A variable takes the value; a list element is written at the evaluated index (appended at
    // the element count). Other forms do nothing.
    void Asigna(const ValorScript& valor, VariablesScript* variables);
    // Looks the literals' references up again; 0, or the first failure.
    int32_t Resuelve();

    // The type the node would have as an expression: a variable's, a list element's element
    // type, a function's result type, a boolean for an operator form, the type named by a
    // ( TDS_xxx value ) group; -1 otherwise.
    static int32_t InfiereTipo(const NodoDatos* nodo, const VariablesScript* variables);

    int32_t GetForma() const { return forma; }
    int32_t GetTipo() const { return tipo; }
    int32_t GetVariable() const { return variable; }
    int32_t GetIndiceFijo() const { return indiceFijo; }
    bool IsCircular() const { return circular; }
    int32_t GetFuncion() const { return funcion; }
    const ValorScript& GetLiteral() const { return literal; }

private:
    int32_t LeeVariable(const char* palabra, int32_t tipoEsperado, const VariablesScript* variables,
                        const ContextoScript& contexto);
    int32_t LeeElemento(const NodoDatos* nodo, int32_t tipoEsperado, const VariablesScript* variables,
                        const ContextoScript& contexto);
    int32_t LeeFuncion(const NodoDatos* nodo, int32_t tipoEsperado, const VariablesScript* variables,
                       const ContextoScript& contexto);
    int32_t LeeOperador(const NodoDatos* nodo, int32_t tipoEsperado, const VariablesScript* variables,
                        const ContextoScript& contexto);
    int32_t LeeLiteral(const NodoDatos* nodo, int32_t tipoEsperado, const ContextoScript& contexto,
                       const PalabrasBool& palabras);

    int32_t forma = FORMA_NINGUNA;
    int32_t tipo = TDS_INDEFINIDO;
    ValorScript literal;
    int32_t variable = -1;
    int32_t indiceFijo = -1;
    std::unique_ptr<ExpresionScript> indice;
    bool circular = true;
    std::unique_ptr<ListaOperandos> argumentos;
    int32_t funcion = -1;
    // Each call keeps its own result, so two calls in one expression never overwrite each other.
    ValorScript resultadoFuncion;
    std::unique_ptr<ExpresionOperador> operador;
};

class ExpresionOperador {
public:
    std::unique_ptr<ExpresionScript> izquierda;
    std::unique_ptr<ExpresionScript> derecha;  // null for a unary operator
    int32_t operador = -1;
    ValorScript resultado;  // a boolean, reused at each evaluation
};

// The operands of one instruction or one call: the row's operand record and one expression per
// operand.
class ListaOperandos {
public:
    // Parses `cuenta` items of the group node from `primero` on against the record: more items
    // than operands, or fewer than the required ones, fail; missing trailing operands are read
    // from the record's defaults text; each is an expression of its kind with its boolean words.
    // 0, or 1 with a message.
    int32_t Lee(const NodoDatos* grupo, int32_t primero, int32_t cuenta, const AridadScript& registro,
                const VariablesScript* variables, const ContextoScript& contexto);
    // Operand n evaluated; null for n outside the operands.
    ValorScript* GetValor(int32_t n, VariablesScript* variables);
    ExpresionScript* GetOperando(int32_t n) const;
    int32_t GetCuenta() const { return static_cast<int32_t>(operandos.size()); }
    const AridadScript& GetAridad() const { return aridad; }
    int32_t Resuelve();

private:
    AridadScript aridad;
    std::vector<std::unique_ptr<ExpresionScript>> operandos;
};
