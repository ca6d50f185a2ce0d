// Blocks of named, typed script variables. A member script's template block holds its
// parameters, its implicit variables and its declared ones; each running script works on a copy.
// Blocks are chained: a script's block has its group's block as parent, so a script sees its own
// variables first and then its group's, all through one index that runs along the chain (own
// variables 0 to count - 1, then the parent's, and so on up).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Script/ValoresScript.h"

class FlujoGrabaCarga;
class NodoDatos;

struct VariableScript {
    char nombre[TAM_NOMBRE_VALOR] = {};
    ValorScript valor;
};

class VariablesScript {
public:
    VariablesScript() = default;
    VariablesScript(const VariablesScript&) = delete;
    VariablesScript& operator=(const VariablesScript&) = delete;

    // No variables, the parent set, valid.
    void Inicializa(VariablesScript* padreBloque);
    // Replaces the variables by the declarations of the node itself (`directo`) or of its child
    // "VARIABLES". Without a list: 1 when `obligatorio`, else 0. Valid afterwards either way.
    int32_t Lee(const NodoDatos* nodo, bool directo, VariablesScript* padreBloque, bool obligatorio);
    // Appends the declarations of a list of pairs (type name, variable name). An odd count adds
    // nothing; a pair whose type gives no value, or whose name is empty or longer than 31
    // characters, stops there with the pairs before it kept. 0, or 1 on failure.
    int32_t AnadeDeclaraciones(const NodoDatos* lista);
    // The same from a data text.
    int32_t AnadeDeclaracionesTexto(const char* texto);
    // Replaces the variables by one per template variable, of the same name and type, holding
    // the type's initial value; the parent becomes the template's. 0, or 1 when one cannot be made.
    int32_t Copia(const VariablesScript& plantilla);

    // The chain index of a name (case ignored), own variables first; -1 when none.
    int32_t BuscaIndice(const char* nombre) const;
    // By chain index; null or -1 outside the chain.
    VariableScript* GetVariable(int32_t indice) const;
    int32_t GetTipo(int32_t indice) const;
    int32_t GetTipoPorNombre(const char* nombre) const;
    ValorScript* GetValor(int32_t indice) const;

    // The variable's `Asigna` (same type only).
    void Asigna(int32_t indice, const ValorScript& valor);
    // Sets element `posicion` of a list variable (appends at the count).
    void AsignaElemento(int32_t indice, const ValorScript& valor, int32_t posicion);
    ValorScript* GetElemento(int32_t indice, int32_t posicion, bool circular) const;
    void Suma(int32_t indice, const ValorScript& valor);
    void SumaEntero(int32_t indice, int32_t n);
    // "INF: " with the text and the variable's printed value, to the diagnostic sink.
    void Traza(int32_t indice, const ValorScript* texto) const;

    // Each own variable's value behind a presence word. The caller saves the valid byte and the
    // count first, and before a load rebuilds the block from its template with `Copia`; a load
    // clears the parent (the caller links it again). 0 or 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // When valid, every own variable's `Resuelve`; the first failure.
    int32_t Resuelve();
    void Libera() { tabla.clear(); }

    bool IsValido() const { return valido; }
    int32_t GetCuenta() const { return static_cast<int32_t>(tabla.size()); }
    VariablesScript* GetPadre() const { return padre; }
    void SetPadre(VariablesScript* bloque) { padre = bloque; }

private:
    bool valido = false;
    std::vector<std::unique_ptr<VariableScript>> tabla;
    VariablesScript* padre = nullptr;
};
