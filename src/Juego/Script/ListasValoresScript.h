// List values of the member-script language: ordered lists of values of one element type (codes
// 11 to 20; `TDS_MULTITIPO{}` lets each element keep its own type). Variables, operands and
// query arguments can be lists, and expressions read or write single elements.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Script/ValoresScript.h"

class ListaValoresScript {
public:
    ListaValoresScript() = default;
    ListaValoresScript(const ListaValoresScript&) = delete;
    ListaValoresScript& operator=(const ListaValoresScript&) = delete;
    ~ListaValoresScript();

    // The element code of a list code (-1 for `TDS_MULTITIPO{}`, whose elements keep their own);
    // -1 for a code outside 11 to 20.
    static int32_t GetTipoElemento(int32_t codigoLista);

    // Frees the elements and takes the type: 0, or 1 for a code outside 11 to 20 (the type is
    // then unset, -1).
    int32_t SetTipo(int32_t codigo);
    int32_t GetTipo() const { return tipo; }
    // Appends one element per item of the node, each a literal of the element type (a
    // `TDS_MULTITIPO{}` element must be written with its type, ( TDS_NUMERO 5 )). Stops at the
    // first element that does not read: 1, the elements before it kept.
    int32_t Lee(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras);
    // The elements become copies of the other's, in order; the type stays.
    void Asigna(const ListaValoresScript& otro);
    // At the element count: a copy is appended; below it: that element's `Asigna`; above it or
    // below 0: nothing.
    void AsignaElemento(const ValorScript& valor, int32_t posicion);
    // Circular: the position modulo the count (taken as unsigned); otherwise positions at or past
    // the last (a negative one among them) give the last. Null for an empty list.
    ValorScript* GetElemento(int32_t posicion, bool circular) const;
    int32_t GetCuenta() const { return static_cast<int32_t>(elementos.size()); }
    // Each element's text followed by a blank, cut to the buffer; the length written.
    int32_t ATexto(char* buffer, int32_t tam) const;
    // "INF: " with the text and the elements' texts, to the diagnostic sink.
    void Traza(const char* texto) const;
    // Every element's `Resuelve`; the first failure.
    int32_t Resuelve();
    // Saves (1) or loads (0): the type code, the count and each element behind a presence word.
    // A load checks the code and the count against the bytes left before it builds anything; a
    // failed load leaves the list empty. 0 or 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    void Libera() { elementos.clear(); }

private:
    int32_t tipo = TDS_INDEFINIDO;
    std::vector<std::unique_ptr<ValorScript>> elementos;
};
