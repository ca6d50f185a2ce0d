// Selection criteria ("CRISELBI"): which members of a script group a script may run on, or which
// members a group order addresses. A criterion has a kind, test bits and a count; the kinds that
// need data (a creature, a member, an attitude, a script, a point, predefined positions) derive
// from the base. A script definition or a group order reads one; a member list applies it
// (`ListaMiembros::Selecciona`).
//
// The default criterion serves a group's "LANZAR_SCRIPT" order when neither the order nor the
// launched script names one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Script/MiembroScript.h"

class Bicho;
class NodoDatos;
class PosicionNombrada;

class CriterioSeleccion {
public:
    // The kinds, in the order of their words: "CUALQUIERA", "BICHO", "MIEMBRO", "CON_ACTITUD",
    // "CON_SCRIPT", "MAS_CERCANO_A_MI", "BICHO_MAS_CERCANO_A_POS", "OCUPA_POSPREDEF".
    static constexpr int32_t TIPO_SIN_FIJAR = -1, TIPO_CUALQUIERA = 0, TIPO_BICHO = 1, TIPO_MIEMBRO = 2,
                             TIPO_CON_ACTITUD = 3, TIPO_CON_SCRIPT = 4, TIPO_MAS_CERCANO_A_MI = 5,
                             TIPO_BICHO_MAS_CERCANO_A_POS = 6, TIPO_OCUPA_POSPREDEF = 7;
    static constexpr int32_t NUM_TIPOS = 8;

    // Test bits: only members whose script state is available ("DISPONIBLES"), only members running
    // no script ("SINSCRIPT"), only living members (set from the start; no word clears it), the
    // kind's test inverted ("INVERTIR"), and the selection filled up with idle members
    // ("O_SINSCRIPT").
    static constexpr uint32_t FLAG_DISPONIBLES = 1, FLAG_SINSCRIPT = 2, FLAG_SALTA_INACTIVOS = 4,
                              FLAG_INVERTIR = 0x40000000, FLAG_O_SINSCRIPT = 0x80000000;
    static constexpr int32_t CANTIDAD_TODOS = -1;

    CriterioSeleccion() = default;
    explicit CriterioSeleccion(int32_t tipo);
    virtual ~CriterioSeleccion() = default;
    // Looks the names the criterion holds up again (after a load): 0, or 1 when one is not found.
    // The kinds without names: 0, nothing changes.
    virtual int32_t Resuelve() { return 0; }

    // Reads a criterion: from the node's own items (`directo`, as a group order writes it) or from
    // its child "CRISELBI" (a script definition). No such child: 0 and no criterion. Items, words
    // compared ignoring case: the kind word; the kind's data item; "CANT" and a count or "TODOS";
    // "FLAGS" and a group of flag words. 0, or 1 with a message naming the script and the group;
    // the criterion read so far is handed back even then.
    static int32_t Lee(const NodoDatos* nodo, bool directo, std::unique_ptr<CriterioSeleccion>& criterio,
                       const char* script, const char* grupo);
    // The kind of a word (case ignored); -1 when none. The word of a kind; "DESCONOCIDO" otherwise.
    static int32_t GetTipoDePalabra(const char* palabra);
    static const char* GetPalabraTipo(int32_t tipo);
    // The flags a fresh criterion of the kind starts with.
    static uint32_t GetFlagsIniciales(int32_t tipo);

    int32_t Tipo = TIPO_SIN_FIJAR;
    uint32_t Flags = FLAG_SALTA_INACTIVOS;
    int32_t Cantidad = 1;
};

// "BICHO": the member holding that creature, found by name when resolved.
class CriterioBicho : public CriterioSeleccion {
public:
    CriterioBicho() : CriterioSeleccion(TIPO_BICHO) {}
    int32_t Resuelve() override;
    Bicho* bicho = nullptr;
    char nombre[TAM_NOMBRE_SCRIPT] = {};
};

// "MIEMBRO": the member holding that member's creature or entity.
class CriterioMiembro : public CriterioSeleccion {
public:
    CriterioMiembro() : CriterioSeleccion(TIPO_MIEMBRO) {}
    int32_t Resuelve() override { return miembro.Resuelve(); }
    MiembroScript miembro;
};

// "CON_ACTITUD": members whose last ended script has this identifier.
class CriterioConActitud : public CriterioSeleccion {
public:
    CriterioConActitud() : CriterioSeleccion(TIPO_CON_ACTITUD) {}
    int32_t actitud = -1;
};

// "CON_SCRIPT": members running the group's script of this name.
class CriterioConScript : public CriterioSeleccion {
public:
    CriterioConScript() : CriterioSeleccion(TIPO_CON_SCRIPT) {}
    char script[TAM_NOMBRE_SCRIPT] = {};
};

// "BICHO_MAS_CERCANO_A_POS": members nearest to a point of a scenario first.
class CriterioCercanoAPos : public CriterioSeleccion {
public:
    CriterioCercanoAPos() : CriterioSeleccion(TIPO_BICHO_MAS_CERCANO_A_POS) {}
    PosMundo posicion;
};

// "OCUPA_POSPREDEF": the occupant of the first of these positions that passes the test.
class CriterioPosPredef : public CriterioSeleccion {
public:
    CriterioPosPredef() : CriterioSeleccion(TIPO_OCUPA_POSPREDEF) {}
    std::vector<PosicionNombrada*> posiciones;
};

// The default criterion: kind -1 until the first script group is built, then 0; one member at
// most, skipping the dead and those out of action. It lives for the whole run.
extern CriterioSeleccion CriterioSeleccionDefecto;

// What every script group's constructor does to the default: an unset kind becomes "CUALQUIERA".
void AjustaCriterioDefectoAlCrearGrupo();

// The criterion a "LANZAR_SCRIPT" order launches with: the order's own, else the launched
// script's own, else the default.
CriterioSeleccion* CriterioLanzarScript(CriterioSeleccion* deOrden, CriterioSeleccion* deScript);
// The criterion of the second launch: only when the order had its own criterion, nobody was
// launched and its option "USAR_CRISELBI_SCRIPT_SINO" is on; then the script's own, else the
// default. Null when there is no second launch.
CriterioSeleccion* CriterioRelanzarScript(const CriterioSeleccion* deOrden, CriterioSeleccion* deScript,
                                          bool alguienLanzado, bool usarCriterioScriptSiNo);
