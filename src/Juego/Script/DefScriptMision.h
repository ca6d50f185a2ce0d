// The member scripts of the mission's script groups, read and compiled when the mission's world is
// read (the world's script-group step, "GRUPOS_SCRIPT" or the file "FILE_GRUPOS_SCRIPT" names) and
// held for the mission as a listing: for each group of "LISTA_GRUPOS", its name, its variables
// (whose parent is the variables of the section itself), its member list and its compiled scripts.
// The groups that run them are the world's `ListaGruposScript`. A script that fails to compile is
// kept here with its message and is counted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Script/BloquesScript.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/ListaMiembros.h"

class VariablesScript;

class ProgramasMision : public LectorSeccionMundo {
public:
    struct Grupo {
        Grupo();
        ~Grupo();
        char nombre[TAM_NOMBRE_SCRIPT] = " ";
        std::unique_ptr<VariablesScript> variables;
        ListaMiembros miembros;
        std::vector<std::unique_ptr<DefScript>> scripts;
    };

    ProgramasMision();
    ~ProgramasMision() override;

    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
    // Replaces what is held by the section's groups; always 0.
    int32_t LeeSeccion(const NodoDatos* seccion);
    void Libera();

    int32_t GetNumGrupos() const { return static_cast<int32_t>(grupos.size()); }
    const Grupo* GetGrupo(int32_t i) const;
    // Scripts that did not compile, and groups whose variables or name did not read.
    int32_t GetNumFallos() const { return fallos; }
    // Every group's scripts: the group and script names, then the program, or the message of a
    // script that failed.
    std::string Listado() const;

private:
    std::unique_ptr<VariablesScript> variablesMundo;
    std::vector<std::unique_ptr<Grupo>> grupos;
    int32_t fallos = 0;
};

// The one the game installs for the world's script-group step.
ProgramasMision& GetProgramasMision();
