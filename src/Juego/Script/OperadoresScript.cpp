#include "Juego/Script/OperadoresScript.h"

#include <strings.h>

#include <cstring>
#include <utility>

#include "data/NodoDatos.h"

namespace {

// Stored out of id order: `Ordena` puts each entry at its id before the scripts are read.
OperadorScript s_tabla[NUM_OPERADORES_SCRIPT] = {
    {OP_IGUAL, 2, "=="},       {OP_Y, 2, "&&"},           {OP_NO, 1, "!"},    {OP_O, 2, "||"},
    {OP_CIERTO, 1, "?"},       {OP_DISTINTO, 2, "!="},    {OP_MENOR, 2, "<"}, {OP_MAYOR, 2, ">"},
    {OP_MENOR_IGUAL, 2, "<="}, {OP_MAYOR_IGUAL, 2, ">="},
};
bool s_ordenada = false;

}  // namespace

void OperadoresScript::Ordena()
{
    if (s_ordenada) return;
    s_ordenada = true;
    for (int32_t i = 0; i < NUM_OPERADORES_SCRIPT; ++i)
        for (int32_t j = i + 1; j < NUM_OPERADORES_SCRIPT; ++j)
            if (s_tabla[j].id == i) std::swap(s_tabla[i], s_tabla[j]);
}

int32_t OperadoresScript::GetId(const char* texto)
{
    if (texto == nullptr) return -1;
    for (const OperadorScript& o : s_tabla)
        if (strcasecmp(o.texto, texto) == 0) return o.id;
    return -1;
}

int32_t OperadoresScript::Lee(const NodoDatos* nodo, int32_t& id, int32_t operandos)
{
    id = -1;
    const char* texto = nodo != nullptr ? nodo->ValorTexto() : nullptr;
    // A word longer than 32 characters names no operator.
    if (texto == nullptr || std::strlen(texto) > 32) return 1;
    id = GetId(texto);
    const OperadorScript* o = GetOperador(id);
    return o != nullptr && o->numOperandos == operandos ? 0 : 1;
}

bool OperadoresScript::IsOperador(const NodoDatos* nodo)
{
    if (nodo == nullptr || nodo->GetNumHijos() > 0) return false;
    return GetId(nodo->ValorTexto()) >= 0;
}

const OperadorScript* OperadoresScript::GetOperador(int32_t id)
{
    for (const OperadorScript& o : s_tabla)
        if (o.id == id) return &o;
    return nullptr;
}
