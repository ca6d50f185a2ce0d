// What the script conditions, operations and query functions ask of the running mission to find
// the things they name: characters by name (the running world answers), script groups by name,
// with their member lists and scripts (the mission's script groups hand this face over with
// `PonServiciosScript`; while none is given no group is found, the conditions and operations keep
// no group and the query functions answer "none").
#pragma once

#include <cstdint>

class Bicho;
class ListaMiembros;

class ServiciosScript {
public:
    virtual ~ServiciosScript() = default;
    // The index of the script group of that name, or -1.
    virtual int32_t BuscaGrupoScript(const char* nombre) = 0;
    // The public state word of the group of that index; 0 for none.
    virtual uint32_t GetEstadoPublicoGrupo(int32_t) { return 0; }
    // The bit of the group's configurable public flag of that name (case ignored); 0 for none.
    virtual uint32_t GetFlagConfigurableGrupo(int32_t, const char*) { return 0; }
    // How many groups the list holds; 0 for none.
    virtual int32_t GetNumGruposScript() { return 0; }
    // The member list of the group of that index; null for none.
    virtual ListaMiembros* GetMiembrosGrupoScript(int32_t) { return nullptr; }
    // The index of the member script of that name (case ignored) in the group of that index; -1
    // for no group or no script.
    virtual int32_t BuscaScriptGrupo(int32_t, const char*) { return -1; }
};

// The face in use, or null.
ServiciosScript* GetServiciosScript();
void PonServiciosScript(ServiciosScript* servicios);
// The running world's bicho of that name (case ignored); null without a world or a name.
Bicho* BuscaBichoScript(const char* nombre);
// Through the face: -1 while there is none.
int32_t BuscaGrupoScriptPorNombre(const char* nombre);
// Through the face: 0 while there is none.
uint32_t GetEstadoPublicoGrupoScript(int32_t grupo);
uint32_t GetFlagConfigurableGrupoScript(int32_t grupo, const char* nombre);
// Through the face: 0, null and -1 while there is none.
int32_t GetNumGruposScript();
ListaMiembros* GetMiembrosGrupoScript(int32_t grupo);
int32_t BuscaScriptGrupoScript(int32_t grupo, const char* nombre);

// The diagnostic sink of the script language: each line ("ERR: ...", "WAR: ...", "INF: ...") goes
// to the debug output and is kept as the last diagnostic, which callers may read back.
void DiagnosticoScript(const char* formato, ...);
const char* GetUltimoDiagnosticoScript();
