// The world's list of the mission's script groups, read from "GRUPOS_SCRIPT" (or the file that
// "FILE_GRUPOS_SCRIPT" names): the groups in file order (the index is the group's index
// everywhere), the world script variables every group's variables hang from, and the
// "VAR_EVENTOS" pairs that turn a world variable true when their mission event fires.
//
//   LISTA_GRUPOS ( group ... )   DESACTIVAR_GRUPOS   VAR_EVENTOS ( ( ALRM Alarma ) ... )
//   VARIABLES ( TDS_BOOL Alarma ... )
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Bicho;
class FlujoGrabaCarga;
class GrupoScript;
class MiembroScript;
class NodoDatos;
class ServiciosScript;
class VariablesScript;

class ListaGruposScript {
public:
    ListaGruposScript();
    ~ListaGruposScript();
    ListaGruposScript(const ListaGruposScript&) = delete;
    ListaGruposScript& operator=(const ListaGruposScript&) = delete;

    // Reads (phase 0), checks and registers the groups' events; 0, or the failure (no groups).
    int32_t Carga(const NodoDatos* nodo);
    // fase 0 at mission load; 1 when the groups are rebuilt before a saved game is loaded.
    int32_t Lee(const NodoDatos* nodo, int32_t fase);
    void Revincula();
    void Actualiza();
    void NotificaEvento(uint32_t evento);
    GrupoScript* BuscaGrupo(const char* nombre, int32_t* indice) const;
    GrupoScript* GetGrupo(int32_t indice) const;
    GrupoScript* BuscaGrupoDeBicho(const Bicho* bicho, int32_t* indice) const;
    GrupoScript* BuscaGrupoDeMiembro(const MiembroScript& miembro, int32_t* indice) const;
    void MueveBicho(Bicho* bicho, const char* grupo);
    void TraspasaMiembros(const char* destino, const char* origen);
    // The world variables and every group's state, field by field; the groups themselves come
    // from the mission data read again with fase 1. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    void Libera();
    bool IsNombreRepetido() const;
    void RegistraEventos();
    // Every group's compiled scripts, as read: "GROUP name (n members)", then for each script
    // "SCRIPT name" (" simple" after a simple one) and its instruction listing.
    std::string Listado() const;

    int32_t GetNumGrupos() const { return numGrupos; }
    bool IsCargada() const { return cargada; }
    bool IsFallida() const { return fallida; }
    VariablesScript* GetVariables() const { return variables.get(); }

private:
    struct VarEvento {
        uint32_t evento = 0;
        int32_t variable = -1;
    };
    int32_t LeeVarEventos(const NodoDatos* nodo);
    int32_t Falla();

    bool cargada = false;
    bool fallida = false;
    int32_t numGrupos = 0;
    std::vector<std::unique_ptr<GrupoScript>> grupos;
    std::unique_ptr<VariablesScript> variables;
    std::vector<VarEvento> varEventos;
};

// The script language's view of the groups (`ServiciosScript`): the list being read, else the
// running world's list (`EntornoScript::GetGruposScript`).
ServiciosScript& GetServiciosGruposScript();
