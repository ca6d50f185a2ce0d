// The script state a member's behaviour keeps and hands out with entity event 93 (the parameter is
// the address of an `EstadoMiembroScript*` the behaviour fills, or leaves null), as far as the
// member lists read it: whether the member takes scripts, which script ended last and which one
// runs now. The executor keeps the record up to date.
#pragma once

#include <cstdint>

class DefScript;

// The entity events between a script group and its members.
constexpr int32_t EVENTO_ESTADO_MIEMBRO = 93;
constexpr int32_t EVENTO_LANZA_SCRIPT = 94;
constexpr int32_t EVENTO_CONSULTA_MIEMBRO = 95;
constexpr int32_t EVENTO_FIN_SCRIPT = 97;

struct EstadoMiembroScript {
    bool disponible = false;
    int32_t idTerminado = -1;
    const DefScript* programaActual = nullptr;
    // The script that started last (-1 none), a word kept at -1, and the script that ended last.
    int32_t idLanzado = -1;
    int32_t reservado = -1;
    const DefScript* programaTerminado = nullptr;
};

// The parameter of event 95: the member's behaviour sets `afirmativo` when the argument concerns
// it.
struct ConsultaMiembroScript {
    const void* argumento = nullptr;
    bool afirmativo = false;
};
