// Fuzz target: the mission's script groups as the world reads them, the text of a "GRUPOS_SCRIPT"
// section (or of the file "FILE_GRUPOS_SCRIPT" names), through the world's group list: the world
// variables, each group's name, flags, variables and member list, each member script compiled from
// its ORDENES and the group script. The compiled programs are then listed and each is walked a few
// steps as an executor would, on its own copy of the variables, query functions evaluated in its
// conditions. No world is mounted: names of scenarios, positions and bichos are found nowhere.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Juego/Registros/Registros.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/TablaFunciones.h"
#include "Juego/Script/VariablesScript.h"
#include "data/FicheroDatos.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InicializaRegistrosClases();
    PonFuncionesScript(&GetTablaFunciones());
    PonServiciosScript(&GetServiciosGruposScript());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 18)) return 0;
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0) return 0;
    ListaGruposScript lista;
    if (lista.Carga(fichero.GetRaiz()) != 0) {
        if (!lista.IsFallida() || lista.GetNumGrupos() != 0) __builtin_trap();
        return 0;
    }
    lista.Listado();
    for (int32_t g = 0; g < lista.GetNumGrupos(); ++g)
        for (int32_t s = 0; s < lista.GetGrupo(g)->GetNumScripts(); ++s) {
            const DefScript* def = lista.GetGrupo(g)->GetScript(s);
            if (!def->IsCompilado()) __builtin_trap();
            VariablesScript variables;
            if (def->GetVariables() != nullptr && variables.Copia(*def->GetVariables()) != 0) continue;
            VariablesScript* v = def->GetVariables() != nullptr ? &variables : nullptr;
            int32_t i = def->SiguienteComando(0, v, true);
            for (int paso = 0; paso < 64 && !def->IsFin(i); ++paso) {
                if (i < 0 || i >= def->GetNumInstrucciones()) __builtin_trap();
                i = def->SiguienteComando(i, v);
            }
        }
    return 0;
}
