#include "Juego/Script/OperandosScript.h"

#include <cstring>
#include <unordered_map>

#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/OperadoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "base/RegistroCaras.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace {

FuncionesScript* s_funciones = nullptr;

bool Lleno() { return s_funciones != nullptr; }
const AltaGrupoCara alta{"FuncionesScript", "query functions of the scripts", "scripting", &Lleno};

const char* Palabra(const NodoDatos* nodo) { return nodo != nullptr ? nodo->ValorTexto() : nullptr; }

bool EmpiezaPor(const char* palabra, char c) { return palabra != nullptr && palabra[0] == c; }

// ( $name { i } ): four items, a variable word, then an opening brace word.
bool IsFormaElemento(const NodoDatos* nodo)
{
    if (nodo == nullptr || nodo->GetNumHijos() != 4) return false;
    const char* abre = Palabra(nodo->GetHijoIndice(1));
    return EmpiezaPor(Palabra(nodo->GetHijoIndice(0)), '$') && abre != nullptr &&
           (std::strcmp(abre, "{") == 0 || std::strcmp(abre, "{{") == 0);
}

// ( %Name arguments ): two items, the first a function word.
bool IsFormaFuncion(const NodoDatos* nodo)
{
    return nodo != nullptr && nodo->GetNumHijos() == 2 && EmpiezaPor(Palabra(nodo->GetHijoIndice(0)), '%');
}

// ( op a ) or ( a op b ).
bool IsFormaOperador(const NodoDatos* nodo)
{
    if (nodo == nullptr) return false;
    const int32_t n = nodo->GetNumHijos();
    return (n == 2 && OperadoresScript::IsOperador(nodo->GetHijoIndice(0))) ||
           (n == 3 && OperadoresScript::IsOperador(nodo->GetHijoIndice(1)));
}

// A variable word's name: the word is taken as at most 31 characters, so the name has at most 30;
// a longer word is refused rather than cut into another name.
bool NombreVariable(const char* palabra, const char*& nombre)
{
    if (!EmpiezaPor(palabra, '$') || std::strlen(palabra) >= static_cast<size_t>(TAM_NOMBRE_VALOR)) return false;
    nombre = palabra + 1;
    return true;
}

}  // namespace

FuncionesScript* GetFuncionesScript() { return s_funciones; }
void PonFuncionesScript(FuncionesScript* funciones) { s_funciones = funciones; }

// ---- ExpresionScript ----

ExpresionScript::ExpresionScript() = default;
ExpresionScript::~ExpresionScript() = default;

int32_t ExpresionScript::InfiereTipo(const NodoDatos* nodo, const VariablesScript* variables)
{
    if (nodo == nullptr) return TDS_INDEFINIDO;
    const char* palabra = Palabra(nodo);
    if (EmpiezaPor(palabra, '$')) {
        const char* nombre = nullptr;
        if (variables == nullptr || !NombreVariable(palabra, nombre)) return TDS_INDEFINIDO;
        return variables->GetTipoPorNombre(nombre);
    }
    if (IsFormaElemento(nodo)) {
        const char* nombre = nullptr;
        if (variables == nullptr || !NombreVariable(Palabra(nodo->GetHijoIndice(0)), nombre)) return TDS_INDEFINIDO;
        return ListaValoresScript::GetTipoElemento(variables->GetTipoPorNombre(nombre));
    }
    if (IsFormaFuncion(nodo)) {
        FuncionesScript* f = GetFuncionesScript();
        const int32_t id = f != nullptr ? f->Busca(Palabra(nodo->GetHijoIndice(0)) + 1) : -1;
        return id >= 0 ? f->GetTipoResultado(id) : TDS_INDEFINIDO;
    }
    if (IsFormaOperador(nodo)) return TDS_BOOL;
    if (nodo->GetNumHijos() == 2) return GetCodigoTipo(Palabra(nodo->GetHijoIndice(0)));
    return TDS_INDEFINIDO;
}

int32_t ExpresionScript::Lee(const NodoDatos* nodo, int32_t tipoEsperado, const VariablesScript* variables,
                             const ContextoScript& contexto, const PalabrasBool& palabras)
{
    if (tipoEsperado == TDS_CUALQUIERA) {
        tipoEsperado = InfiereTipo(nodo, variables);
        if (tipoEsperado == TDS_INDEFINIDO) {
            TrazaErrorScript(contexto, "the type of the operand cannot be told", Palabra(nodo));
            return 1;
        }
    }
    const char* palabra = Palabra(nodo);
    if (EmpiezaPor(palabra, '$')) return LeeVariable(palabra, tipoEsperado, variables, contexto);
    if (IsFormaElemento(nodo)) return LeeElemento(nodo, tipoEsperado, variables, contexto);
    if (IsFormaFuncion(nodo)) return LeeFuncion(nodo, tipoEsperado, variables, contexto);
    if (IsFormaOperador(nodo)) return LeeOperador(nodo, tipoEsperado, variables, contexto);
    return LeeLiteral(nodo, tipoEsperado, contexto, palabras);
}

int32_t ExpresionScript::LeeVariable(const char* palabra, int32_t tipoEsperado, const VariablesScript* variables,
                                     const ContextoScript& contexto)
{
    const char* nombre = nullptr;
    if (!NombreVariable(palabra, nombre)) {
        TrazaErrorScript(contexto, "a variable name longer than 30 characters", palabra);
        return 1;
    }
    const int32_t i = variables != nullptr ? variables->BuscaIndice(nombre) : -1;
    if (i < 0) {
        TrazaErrorScript(contexto, "no variable of that name", palabra);
        return 1;
    }
    if (variables->GetTipo(i) != tipoEsperado) {
        TrazaErrorScript(contexto, "the variable is not of the operand's type", palabra);
        return 1;
    }
    forma = FORMA_VARIABLE;
    tipo = tipoEsperado;
    variable = i;
    return 0;
}

int32_t ExpresionScript::LeeElemento(const NodoDatos* nodo, int32_t tipoEsperado, const VariablesScript* variables,
                                     const ContextoScript& contexto)
{
    const char* palabra = Palabra(nodo->GetHijoIndice(0));
    const char* nombre = nullptr;
    const int32_t i = variables != nullptr && NombreVariable(palabra, nombre) ? variables->BuscaIndice(nombre) : -1;
    if (i < 0) {
        TrazaErrorScript(contexto, "no list variable of that name", palabra);
        return 1;
    }
    if (ListaValoresScript::GetTipoElemento(variables->GetTipo(i)) != tipoEsperado) {
        TrazaErrorScript(contexto, "the list's elements are not of the operand's type", palabra);
        return 1;
    }
    auto leido = std::make_unique<ExpresionScript>();
    if (leido->Lee(nodo->GetHijoIndice(2), TDS_NUMERO, variables, contexto, {}) != 0) return 1;
    const char* abre = Palabra(nodo->GetHijoIndice(1));
    const char* cierra = Palabra(nodo->GetHijoIndice(3));
    forma = FORMA_ELEMENTO;
    tipo = tipoEsperado;
    variable = i;
    indiceFijo = nodo->GetHijoIndice(1)->ValorInt();
    indice = std::move(leido);
    circular = !(std::strcmp(abre, "{{") == 0 && cierra != nullptr && std::strcmp(cierra, "}}") == 0);
    return 0;
}

int32_t ExpresionScript::LeeFuncion(const NodoDatos* nodo, int32_t tipoEsperado, const VariablesScript* variables,
                                    const ContextoScript& contexto)
{
    const char* palabra = Palabra(nodo->GetHijoIndice(0));
    FuncionesScript* f = GetFuncionesScript();
    const int32_t id = f != nullptr ? f->Busca(palabra + 1) : -1;
    const AridadScript* registro = id >= 0 ? f->GetAridad(id) : nullptr;
    if (registro == nullptr) {
        TrazaErrorScript(contexto, "no query function of that name", palabra);
        return 1;
    }
    const int32_t tipoResultado = f->GetTipoResultado(id);
    if (tipoResultado != tipoEsperado) {
        TrazaErrorScript(contexto, "the function's result is not of the operand's type", palabra);
        return 1;
    }
    const NodoDatos* grupo = nodo->GetHijoIndice(1);
    if (Palabra(grupo) != nullptr) {
        TrazaErrorScript(contexto, "a function's arguments go in parentheses", palabra);
        return 1;
    }
    auto leidos = std::make_unique<ListaOperandos>();
    if (leidos->Lee(grupo, 0, grupo->GetNumHijos(), *registro, variables, contexto) != 0) return 1;
    if (resultadoFuncion.SetTipo(tipoResultado) != 0) return 1;
    forma = FORMA_FUNCION;
    tipo = tipoResultado;
    funcion = id;
    argumentos = std::move(leidos);
    return 0;
}

int32_t ExpresionScript::LeeOperador(const NodoDatos* nodo, int32_t tipoEsperado, const VariablesScript* variables,
                                     const ContextoScript& contexto)
{
    if (tipoEsperado != TDS_BOOL) {
        TrazaErrorScript(contexto, "an operator gives a boolean, not the operand's type", "");
        return 1;
    }
    const bool unario = nodo->GetNumHijos() == 2;
    auto op = std::make_unique<ExpresionOperador>();
    if (OperadoresScript::Lee(nodo->GetHijoIndice(unario ? 0 : 1), op->operador, unario ? 1 : 2) != 0) {
        TrazaErrorScript(contexto, "the operator takes another number of operands",
                         Palabra(nodo->GetHijoIndice(unario ? 0 : 1)));
        return 1;
    }
    op->izquierda = std::make_unique<ExpresionScript>();
    if (op->izquierda->Lee(nodo->GetHijoIndice(unario ? 1 : 0), TDS_CUALQUIERA, variables, contexto, {}) != 0) return 1;
    if (!unario) {
        // The right side takes the left side's type: the type its value has when evaluated.
        op->derecha = std::make_unique<ExpresionScript>();
        if (op->derecha->Lee(nodo->GetHijoIndice(2), op->izquierda->GetTipo(), variables, contexto, {}) != 0) return 1;
    }
    if (op->resultado.SetTipo(TDS_BOOL) != 0) return 1;
    forma = FORMA_OPERADOR;
    tipo = TDS_BOOL;
    operador = std::move(op);
    return 0;
}

int32_t ExpresionScript::LeeLiteral(const NodoDatos* nodo, int32_t tipoEsperado, const ContextoScript& contexto,
                                    const PalabrasBool& palabras)
{
    if (tipoEsperado < 0 || literal.SetTipo(tipoEsperado) != 0 || literal.GetTipo() != tipoEsperado) {
        TrazaErrorScript(contexto, "an operand of no type", GetNombreTipo(tipoEsperado));
        return 1;
    }
    const int32_t resultado = literal.GetLista() != nullptr ? literal.GetLista()->Lee(nodo, contexto, palabras)
                                                            : literal.GetEscalar()->Lee(nodo, contexto, palabras);
    if (resultado != 0) {
        literal.Libera();
        return 1;
    }
    forma = FORMA_LITERAL;
    tipo = tipoEsperado;
    return 0;
}

ValorScript* ExpresionScript::Evalua(VariablesScript* variables)
{
    switch (forma) {
    case FORMA_LITERAL: return &literal;
    case FORMA_VARIABLE: return variables != nullptr ? variables->GetValor(variable) : nullptr;
    case FORMA_ELEMENTO: {
        if (variables == nullptr) return nullptr;
        const ValorScript* i = indice->Evalua(variables);
        const int32_t posicion =
            i != nullptr && i->GetTipo() == TDS_NUMERO ? static_cast<const DatoNumero*>(i->GetEscalar())->valor : 0;
        return variables->GetElemento(variable, posicion, circular);
    }
    case FORMA_FUNCION: {
        FuncionesScript* f = GetFuncionesScript();
        if (f == nullptr || resultadoFuncion.SetTipo(tipo) != 0) return nullptr;
        return f->Evalua(funcion, *argumentos, variables, resultadoFuncion) == 0 ? &resultadoFuncion : nullptr;
    }
    case FORMA_OPERADOR: {
        ExpresionOperador& op = *operador;
        op.resultado.SetTipo(TDS_BOOL);
        const ValorScript* izquierda = op.izquierda->Evalua(variables);
        const ValorScript* derecha = op.derecha != nullptr ? op.derecha->Evalua(variables) : nullptr;
        op.resultado.Opera(izquierda, op.operador, derecha);
        return &op.resultado;
    }
    default: return nullptr;
    }
}

void ExpresionScript::Asigna(const ValorScript& valor, VariablesScript* variables)
{
    if (variables == nullptr) return;
    if (forma == FORMA_VARIABLE) {
        variables->Asigna(variable, valor);
    } else if (forma == FORMA_ELEMENTO) {
        const ValorScript* i = indice->Evalua(variables);
        if (i == nullptr || i->GetTipo() != TDS_NUMERO) return;
        variables->AsignaElemento(variable, valor, static_cast<const DatoNumero*>(i->GetEscalar())->valor);
    }
}

int32_t ExpresionScript::Resuelve()
{
    switch (forma) {
    case FORMA_LITERAL: return literal.Resuelve();
    case FORMA_FUNCION: return argumentos->Resuelve();
    case FORMA_OPERADOR:
        if (operador->izquierda->Resuelve() != 0) return 1;
        return operador->derecha != nullptr ? operador->derecha->Resuelve() : 0;
    default: return 0;
    }
}

const NodoDatos* ArbolTextoFijo(const char* texto)
{
    thread_local std::unordered_map<const char*, std::unique_ptr<FicheroDatosTexto>> leidos;
    if (texto == nullptr) return nullptr;
    std::unique_ptr<FicheroDatosTexto>& f = leidos[texto];
    if (!f) {
        f = std::make_unique<FicheroDatosTexto>();
        if (f->LeeTexto(texto, nullptr) != 0) f->Cierra();
    }
    return f->GetRaiz();
}

// ---- ListaOperandos ----

int32_t ListaOperandos::Lee(const NodoDatos* grupo, int32_t primero, int32_t cuenta, const AridadScript& registro,
                            const VariablesScript* variables, const ContextoScript& contexto)
{
    operandos.clear();
    aridad = registro;
    const int32_t n = registro.numOperandos;
    const int32_t m = registro.numOpcionales;
    if (grupo == nullptr) cuenta = 0;
    if (n < 0 || n > MAX_OPERANDOS_SCRIPT || m < 0 || m > n || !registro.IsAdmitida(cuenta)) {
        TrazaErrorScript(contexto, cuenta > n ? "too many operands" : "too few operands", "");
        return 1;
    }
    const NodoDatos* listaDefectos = nullptr;
    if (cuenta < n) {
        if (registro.porDefecto == nullptr || (listaDefectos = ArbolTextoFijo(registro.porDefecto)) == nullptr ||
            listaDefectos->GetNumHijos() < m) {
            TrazaErrorScript(contexto, "the operands' defaults do not read", registro.porDefecto);
            return 1;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* item =
            i < cuenta ? grupo->GetHijoIndice(primero + i) : listaDefectos->GetHijoIndice(i - (n - m));
        auto operando = std::make_unique<ExpresionScript>();
        if (item == nullptr ||
            operando->Lee(item, registro.tipos[i], variables, contexto, registro.palabrasBool[i]) != 0) {
            operandos.clear();
            return 1;
        }
        operandos.push_back(std::move(operando));
    }
    return 0;
}

ExpresionScript* ListaOperandos::GetOperando(int32_t n) const
{
    return n >= 0 && n < GetCuenta() ? operandos[static_cast<size_t>(n)].get() : nullptr;
}

ValorScript* ListaOperandos::GetValor(int32_t n, VariablesScript* variables)
{
    ExpresionScript* e = GetOperando(n);
    return e != nullptr ? e->Evalua(variables) : nullptr;
}

int32_t ListaOperandos::Resuelve()
{
    for (const auto& e : operandos)
        if (e->Resuelve() != 0) return 1;
    return 0;
}
