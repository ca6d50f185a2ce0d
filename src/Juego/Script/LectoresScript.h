// The small vocabularies and readers the script language shares between its compiler, its group
// orders and its run time: group conditions, the names of a group's public flags, the reactivity
// flags of a member script, and readers of positions, logical states and names in script text.
// Readers answer 0, or 1 on a failure, after which their callers fail the whole definition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Comun/PosMundo.h"

class NodoDatos;
class Posicion;

// ---- Group conditions ----

// What a group order waits for: a mission event that came (kind 0), or a set of a group's public
// flags all raised (kind 1).
class CondicionGrupo {
public:
    static constexpr int32_t EVENTO = 0, FLAGS_GRUPO = 1;
    virtual ~CondicionGrupo() = default;
    virtual int32_t GetTipo() const = 0;
    virtual bool IsCumplida() const = 0;
};

// The event's four-character identifier; `disparado` is set by the group when the event comes to
// a pending handler and never cleared, and is not saved.
class CondicionEvento : public CondicionGrupo {
public:
    int32_t GetTipo() const override { return EVENTO; }
    bool IsCumplida() const override { return disparado; }
    uint32_t evento = 0;
    bool disparado = false;
};

// Every bit of the mask is set in the public state of the group of that index.
class CondicionFlagsGrupo : public CondicionGrupo {
public:
    int32_t GetTipo() const override { return FLAGS_GRUPO; }
    bool IsCumplida() const override;
    uint32_t mascara = 0;
    int32_t grupo = -1;
};

// The condition is the node itself (`directo`) or its child "CONDICION": ( EVENTO code ) or
// ( FLAGS_GRUPO group ( flag names ) ). A missing or empty condition, or another first word,
// gives no condition and 0. An event without its code, a group that is not found or a
// FLAGS_GRUPO with fewer than three items fails.
int32_t LeeCondicionGrupo(const NodoDatos* nodo, bool directo, std::unique_ptr<CondicionGrupo>& condicion,
                          const char* contexto);

// ---- Group public flags ----

constexpr uint32_t FLAG_TODOS_MIEMBROS_MUERTOS = 1;
// ORs the bits of the node's names into the mask: "TODOS_MIEMBROS_MUERTOS" is bit 0, any other
// name is one of the group's configurable flags. An unknown name fails, the others still count.
int32_t LeeFlagsGrupo(const NodoDatos* nodo, uint32_t& mascara, const char* contexto, int32_t grupo);
const char* GetNombreFlagGrupo(uint32_t bit);

// ---- Reactivity flags of a member script ----

// What a script without a valid "FLAGS_REACTIVIDAD" gets: seeing enemies, hearing sounds and
// attending distractions.
constexpr uint32_t FLAGS_REACTIVIDAD_DEFECTO = 1 | 2 | 16;

// ---- Positions, states and names ----

// The node itself (`directo`) or its child "POS": x y z and a scenario name. Four items or more
// fill the point with the floor under it in that scenario, and succeed only when both are found;
// fewer succeed when the position is not `obligatoria`. Without a node the position is the origin
// with no floor, failing only when `obligatoria`.
int32_t LeePosicionEscenario(const NodoDatos* nodo, bool directo, PosMundo& posicion, bool obligatoria);
// The node itself (`directo`) or its child "POSICIONES": one name, or a list of names of the
// mission's bank of positions. A name not in the bank fails and gives nothing.
int32_t LeePosicionesPredef(const NodoDatos* nodo, bool directo, std::vector<Posicion*>& posiciones);
// A logical state name of the node itself; unknown names fail with a diagnostic that names the
// script, group and line.
int32_t LeeEstadoLogicoScript(const NodoDatos* nodo, int32_t& estado, const char* script, const char* grupo,
                              int32_t linea);
// The node's text, at most 31 characters; an empty name without a node or text.
void LeeNombre32(const NodoDatos* nodo, char* nombre32);
// Whether child `indice` exists and its text equals `texto`, case ignored.
bool TieneHijoTexto(const NodoDatos* nodo, int32_t indice, const char* texto);

class VariablesScript;
// The value type an argument expression gives, without reading it: a variable's type ($name), a
// list element's type ($name { i }), a query call's result type, TDS_BOOL for an operator form,
// the type of a typed literal ( TDS_NUMERO 5 ); -1 otherwise (and for a variable without block).
int32_t GetTipoExpresion(const NodoDatos* nodo, const VariablesScript* variables);
