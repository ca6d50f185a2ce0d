#include "Juego/Script/VariablesScript.h"

#include <strings.h>

#include <cstring>

#include "Juego/Script/ListasValoresScript.h"
#include "data/FicheroDatos.h"
#include "Juego/Script/ServiciosScript.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// A chain longer than this is a loop of parents, never a real script's blocks.
constexpr int32_t MAX_ESLABONES = 64;

const char* Palabra(const NodoDatos* nodo) { return nodo != nullptr ? nodo->ValorTexto() : nullptr; }

}  // namespace

void VariablesScript::Inicializa(VariablesScript* padreBloque)
{
    Libera();
    padre = padreBloque;
    valido = true;
}

int32_t VariablesScript::Lee(const NodoDatos* nodo, bool directo, VariablesScript* padreBloque, bool obligatorio)
{
    Inicializa(padreBloque);
    const NodoDatos* lista = nodo == nullptr ? nullptr : directo ? nodo : nodo->GetHijo("VARIABLES");
    if (lista == nullptr) return obligatorio ? 1 : 0;
    return AnadeDeclaraciones(lista);
}

int32_t VariablesScript::AnadeDeclaraciones(const NodoDatos* lista)
{
    if (lista == nullptr) return 1;
    const int32_t n = lista->GetNumHijos();
    if (n % 2 != 0) {
        DiagnosticoScript("ERR: a variable list needs pairs of type and name (%d items)\n", n);
        return 1;
    }
    for (int32_t i = 0; i < n; i += 2) {
        const char* tipo = Palabra(lista->GetHijoIndice(i));
        const char* nombre = Palabra(lista->GetHijoIndice(i + 1));
        auto variable = std::make_unique<VariableScript>();
        if (nombre == nullptr || nombre[0] == '\0' || std::strlen(nombre) >= sizeof variable->nombre ||
            variable->valor.SetTipoPorNombre(tipo) != 0 || variable->valor.GetTipo() == TDS_INDEFINIDO) {
            DiagnosticoScript("ERR: bad variable declaration %s %s\n", tipo != nullptr ? tipo : "(none)",
                              nombre != nullptr ? nombre : "(none)");
            return 1;
        }
        std::strcpy(variable->nombre, nombre);
        tabla.push_back(std::move(variable));
    }
    return 0;
}

int32_t VariablesScript::AnadeDeclaracionesTexto(const char* texto)
{
    FicheroDatosTexto fichero;
    if (texto == nullptr || fichero.LeeTexto(texto, nullptr) != 0) return 1;
    return AnadeDeclaraciones(fichero.GetRaiz());
}

int32_t VariablesScript::Copia(const VariablesScript& plantilla)
{
    if (&plantilla == this) return 0;
    Libera();
    padre = plantilla.padre;
    valido = true;
    for (const auto& origen : plantilla.tabla) {
        auto variable = std::make_unique<VariableScript>();
        std::memcpy(variable->nombre, origen->nombre, sizeof variable->nombre);
        if (variable->valor.SetTipo(origen->valor.GetTipo()) != 0) return 1;
        tabla.push_back(std::move(variable));
    }
    return 0;
}

int32_t VariablesScript::BuscaIndice(const char* nombre) const
{
    if (nombre == nullptr) return -1;
    int32_t base = 0;
    const VariablesScript* bloque = this;
    for (int32_t eslabon = 0; bloque != nullptr && eslabon < MAX_ESLABONES; ++eslabon) {
        for (size_t i = 0; i < bloque->tabla.size(); ++i)
            if (strcasecmp(bloque->tabla[i]->nombre, nombre) == 0) return base + static_cast<int32_t>(i);
        base += bloque->GetCuenta();
        bloque = bloque->padre;
    }
    return -1;
}

VariableScript* VariablesScript::GetVariable(int32_t indice) const
{
    const VariablesScript* bloque = this;
    for (int32_t eslabon = 0; bloque != nullptr && indice >= 0 && eslabon < MAX_ESLABONES; ++eslabon) {
        if (indice < bloque->GetCuenta()) return bloque->tabla[static_cast<size_t>(indice)].get();
        indice -= bloque->GetCuenta();
        bloque = bloque->padre;
    }
    return nullptr;
}

int32_t VariablesScript::GetTipo(int32_t indice) const
{
    const VariableScript* v = GetVariable(indice);
    return v != nullptr ? v->valor.GetTipo() : TDS_INDEFINIDO;
}

int32_t VariablesScript::GetTipoPorNombre(const char* nombre) const { return GetTipo(BuscaIndice(nombre)); }

ValorScript* VariablesScript::GetValor(int32_t indice) const
{
    VariableScript* v = GetVariable(indice);
    return v != nullptr ? &v->valor : nullptr;
}

void VariablesScript::Asigna(int32_t indice, const ValorScript& valor)
{
    if (ValorScript* v = GetValor(indice)) v->Asigna(valor);
}

void VariablesScript::AsignaElemento(int32_t indice, const ValorScript& valor, int32_t posicion)
{
    ValorScript* v = GetValor(indice);
    if (v != nullptr && v->GetLista() != nullptr) v->GetLista()->AsignaElemento(valor, posicion);
}

ValorScript* VariablesScript::GetElemento(int32_t indice, int32_t posicion, bool circular) const
{
    ValorScript* v = GetValor(indice);
    return v != nullptr && v->GetLista() != nullptr ? v->GetLista()->GetElemento(posicion, circular) : nullptr;
}

void VariablesScript::Suma(int32_t indice, const ValorScript& valor)
{
    if (ValorScript* v = GetValor(indice)) v->Suma(valor);
}

void VariablesScript::SumaEntero(int32_t indice, int32_t n)
{
    if (ValorScript* v = GetValor(indice)) v->SumaEntero(n);
}

void VariablesScript::Traza(int32_t indice, const ValorScript* texto) const
{
    const ValorScript* v = GetValor(indice);
    if (v == nullptr) return;
    char etiqueta[64] = "";
    char valor[256] = "";
    if (texto != nullptr) texto->ATexto(etiqueta, sizeof etiqueta);
    v->ATexto(valor, sizeof valor);
    DiagnosticoScript("INF: %s %s\n", etiqueta, valor);
}

int32_t VariablesScript::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) padre = nullptr;
    for (const auto& variable : tabla) {
        int32_t presente = 1;
        if (GrabaCargaValor(direccion, &presente, flujo)) return 1;
        if (presente == 0) continue;
        // A loaded value keeps its variable's type: the compiled script relies on it.
        const int32_t tipo = variable->valor.GetTipo();
        if (variable->valor.Serializa(direccion, flujo) || variable->valor.GetTipo() != tipo) {
            if (!direccion) variable->valor.SetTipo(tipo);
            return 1;
        }
    }
    return 0;
}

int32_t VariablesScript::Resuelve()
{
    if (!valido) return 0;
    for (const auto& variable : tabla)
        if (variable->valor.Resuelve() != 0) return 1;
    return 0;
}
