// The order record: what a player commands a character to do. Its type (0 to 347, an index into
// the order-type table) selects the kind of its parameters, and the record carries exactly the
// parameters of that kind, each with its own type: bichos, dummies, facades and edges as
// pointers to live world objects, positions as world positions, plain values as integers.
//
//   Orden orden;
//   orden.SetTipo(V_VETE_A_PUNTO);                 // an empty block of the type's kind
//   orden.Get<ParametrosPunto>()->pos = destino;
//
// A record is built by whoever gives the order and is valid while it is delivered; it is saved
// through `GrabaCargaOrden` (names and indices, never addresses).
#pragma once

#include <cstdint>
#include <variant>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Ordenes/TablaTiposOrden.h"

class Bicho;
class Cable;
struct CeldaMochila;
class DescripcionFachada;
class Dummy;
class TramoPoligono;

// One block per parameter kind, in the order of the kinds (the variant's index is the kind).
struct ParametrosNinguno {
    bool operator==(const ParametrosNinguno&) const = default;
};
struct ParametrosPunto {
    PosMundo pos;
    bool operator==(const ParametrosPunto&) const = default;
};
struct ParametrosBicho {
    Bicho* bicho = nullptr;  // null only for `V_ABRE_INVENTARIO`
    bool operator==(const ParametrosBicho&) const = default;
};
struct ParametrosDummy {
    Dummy* dummy = nullptr;
    bool operator==(const ParametrosDummy&) const = default;
};
struct ParametrosDireccion {
    int32_t valor = 0;
    bool operator==(const ParametrosDireccion&) const = default;
};
struct ParametrosValla {
    Bicho* valla = nullptr;
    uint8_t datoA = 0;
    PosMundo posA;
    uint8_t datoB = 0;
    PosMundo posB;
    bool operator==(const ParametrosValla&) const = default;
};
struct ParametrosDosValores {
    int32_t valor1 = 0;
    int32_t valor2 = 0;
    bool operator==(const ParametrosDosValores&) const = default;
};
struct ParametrosTeclas {
    uint8_t teclas[8] = {};
    bool operator==(const ParametrosTeclas&) const = default;
};
struct ParametrosPared {
    TramoPoligono* tramo = nullptr;
    PosMundo pos;
    bool operator==(const ParametrosPared&) const = default;
};
struct ParametrosFachada {
    DescripcionFachada* fachada = nullptr;
    PosMundo posA;
    PosMundo posB;
    bool operator==(const ParametrosFachada&) const = default;
};
struct ParametrosFachadaCable {
    PosMundo posA;
    PosMundo posB;
    DescripcionFachada* fachada = nullptr;
    Cable* cable = nullptr;
    bool operator==(const ParametrosFachadaCable&) const = default;
};
struct ParametrosFachadaValla {
    PosMundo posA;
    PosMundo posB;
    DescripcionFachada* fachada = nullptr;
    Bicho* valla = nullptr;
    bool operator==(const ParametrosFachadaValla&) const = default;
};
struct ParametrosDosPuntos {
    PosMundo posA;
    PosMundo posB;
    bool operator==(const ParametrosDosPuntos&) const = default;
};
struct ParametrosSoltarObjeto {
    Bicho* portador = nullptr;
    Bicho* objeto = nullptr;
    bool operator==(const ParametrosSoltarObjeto&) const = default;
};
struct ParametrosPasarObjeto {
    Bicho* receptor = nullptr;
    Bicho* dador = nullptr;
    Bicho* objeto = nullptr;
    int32_t columna = 0;  // target cell of the receiver's backpack
    int32_t fila = 0;
    uint8_t dato = 0;
    bool operator==(const ParametrosPasarObjeto&) const = default;
};
struct ParametrosColocarObjeto {
    Bicho* personaje = nullptr;
    Bicho* objeto = nullptr;
    int32_t columna = 0;  // target backpack cell
    int32_t fila = 0;
    uint8_t dato = 0;
    bool operator==(const ParametrosColocarObjeto&) const = default;
};
struct ParametrosMoverFachada {
    DescripcionFachada* fachada = nullptr;
    PosMundo pos;
    bool operator==(const ParametrosMoverFachada&) const = default;
};
struct ParametrosPregunta {
    int32_t valor = 0;
    bool operator==(const ParametrosPregunta&) const = default;
};
struct ParametrosDosBichos {
    Bicho* bichoA = nullptr;  // an item and its target, in either order
    Bicho* bichoB = nullptr;
    bool operator==(const ParametrosDosBichos&) const = default;
};
struct ParametrosCasillaMochila {
    CeldaMochila* celda = nullptr;  // the backpack cell that holds the item
    int32_t valor1 = 0;
    int32_t valor2 = 0;
    bool operator==(const ParametrosCasillaMochila&) const = default;
};
struct ParametrosTrampa {
    Bicho* objeto = nullptr;  // the carried item used
    Bicho* objetivo = nullptr;
    PosMundo pos;
    bool operator==(const ParametrosTrampa&) const = default;
};
struct ParametrosTresValores {
    int32_t valores[3] = {};
    bool operator==(const ParametrosTresValores&) const = default;
};
struct ParametrosEvento {
    int32_t valor = 0;  // the event handed to the mission logic
    bool operator==(const ParametrosEvento&) const = default;
};

using ParametrosOrden =
    std::variant<ParametrosNinguno, ParametrosPunto, ParametrosBicho, ParametrosDummy, ParametrosDireccion,
                 ParametrosValla, ParametrosDosValores, ParametrosTeclas, ParametrosPared, ParametrosFachada,
                 ParametrosFachadaCable, ParametrosFachadaValla, ParametrosDosPuntos, ParametrosSoltarObjeto,
                 ParametrosPasarObjeto, ParametrosColocarObjeto, ParametrosMoverFachada, ParametrosPregunta,
                 ParametrosDosBichos, ParametrosCasillaMochila, ParametrosTrampa, ParametrosTresValores,
                 ParametrosEvento>;
static_assert(std::variant_size_v<ParametrosOrden> == NUM_TIPOS_PARAMETROS);

struct Orden {
    int32_t tipo = V_NULO;
    // 1 when the order was given with a double click, asking the character to run.
    int32_t correr = 0;
    // The player who gave the order (0 outside a network game); never saved.
    int32_t jugador = 0;
    ParametrosOrden parametros;

    // Sets the type and an empty block of its kind (every field zero). False, and nothing
    // changed, for a type outside 0-347.
    bool SetTipo(int32_t nuevoTipo);
    // The kind of the block the record carries.
    int32_t GetTipoParametros() const { return static_cast<int32_t>(parametros.index()); }
    // The block, when the record carries one of that kind; else null.
    template <class P>
    P* Get()
    {
        return std::get_if<P>(&parametros);
    }
    template <class P>
    const P* Get() const
    {
        return std::get_if<P>(&parametros);
    }
};

// An empty block of a kind (every field zero); kinds outside 0-22 give an empty kind-0 block.
ParametrosOrden ParametrosVacios(int32_t tipoParametros);
