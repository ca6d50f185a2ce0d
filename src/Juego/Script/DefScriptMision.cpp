#include "Juego/Script/DefScriptMision.h"

#include <cstring>

#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/VariablesScript.h"
#include "data/NodoDatos.h"

ProgramasMision::Grupo::Grupo() = default;
ProgramasMision::Grupo::~Grupo() = default;
ProgramasMision::ProgramasMision() = default;
ProgramasMision::~ProgramasMision() = default;

void ProgramasMision::Libera()
{
    grupos.clear();
    variablesMundo.reset();
    fallos = 0;
}

int32_t ProgramasMision::Lee(Mundo&, const NodoDatos* seccion) { return LeeSeccion(seccion); }

int32_t ProgramasMision::LeeSeccion(const NodoDatos* seccion)
{
    Libera();
    if (seccion == nullptr || seccion->GetHijo("DESACTIVAR_GRUPOS") != nullptr) return 0;
    variablesMundo = std::make_unique<VariablesScript>();
    if (variablesMundo->Lee(seccion, false, nullptr, false) != 0) {
        DiagnosticoScript("ERR: the script groups' own VARIABLES do not read\n");
        ++fallos;
    }
    const NodoDatos* lista = seccion->GetHijo("LISTA_GRUPOS");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    for (int32_t g = 0; g < n; ++g) {
        const NodoDatos* nodo = lista->GetHijoIndice(g);
        auto grupo = std::make_unique<Grupo>();
        const NodoDatos* nombre = nodo != nullptr ? nodo->GetHijo("NOMBRE") : nullptr;
        const char* texto = nombre != nullptr && nombre->ValorTexto() != nullptr ? nombre->ValorTexto() : nullptr;
        if (texto == nullptr || std::strlen(texto) >= TAM_NOMBRE_SCRIPT) {
            DiagnosticoScript("ERR: script group %d has no name of at most 31 characters\n", g);
            ++fallos;
            grupos.push_back(std::move(grupo));
            continue;
        }
        std::strcpy(grupo->nombre, texto);
        grupo->variables = std::make_unique<VariablesScript>();
        if (grupo->variables->Lee(nodo, false, variablesMundo.get(), false) != 0) {
            DiagnosticoScript("ERR: the VARIABLES of script group %s do not read\n", grupo->nombre);
            ++fallos;
        }
        grupo->miembros.Lee(nodo->GetHijo("MIEMBROS"));
        GrupoDeScript deScript;
        deScript.nombre = grupo->nombre;
        deScript.indice = g;
        deScript.variables = grupo->variables.get();
        const NodoDatos* scripts = nodo->GetHijo("SCRIPTS");
        const int32_t m = scripts != nullptr ? scripts->GetNumHijos() : 0;
        for (int32_t s = 0; s < m; ++s) {
            auto def = std::make_unique<DefScript>();
            if (def->Lee(deScript, scripts->GetHijoIndice(s), s) != 0) ++fallos;
            grupo->scripts.push_back(std::move(def));
        }
        grupos.push_back(std::move(grupo));
    }
    return 0;
}

const ProgramasMision::Grupo* ProgramasMision::GetGrupo(int32_t i) const
{
    return i >= 0 && i < GetNumGrupos() ? grupos[static_cast<size_t>(i)].get() : nullptr;
}

std::string ProgramasMision::Listado() const
{
    std::string s;
    for (const auto& g : grupos) {
        s += "GROUP ";
        s += g->nombre;
        s += " (" + std::to_string(g->miembros.GetCuenta()) + " members)\n";
        for (const auto& def : g->scripts) {
            s += "SCRIPT ";
            s += def->GetNombre();
            s += def->IsSimple() ? " simple" : "";
            s += "\n";
            s += def->IsCompilado() ? def->Listado() : def->GetError();
        }
    }
    return s;
}

ProgramasMision& GetProgramasMision()
{
    static ProgramasMision programas;
    return programas;
}
