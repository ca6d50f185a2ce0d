// A member script of a script group, read once from the mission and compiled at once into a
// program of instructions. The program is shared by every executor that runs it and does not
// change during play; each executor works on its own copy of the script's variables.
//
// The instructions come from "ORDENES", a flat sequence of tokens where "!" opens each
// instruction: its keyword, then its operands (words or parenthesised groups). Keywords, their
// operand kinds and their defaults come from the command table; control structures (IF, FOR,
// WHILE_DO, DO) nest at most 10 deep each; labels are lines ": name".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Script/BloquesScript.h"

class CriterioSeleccion;
class DatoEtiqueta;
class ExpresionScript;
class NodoDatos;
class ValorScript;
class VariablesScript;
struct DescriptorInstruccion;

// The group a script belongs to, as far as reading it needs: its name (for messages), its index
// (for the group flags it names) and its variables (the parent of the script's).
struct GrupoDeScript {
    const char* nombre = "";
    int32_t indice = -1;
    VariablesScript* variables = nullptr;
};

// One operand of an instruction: a literal value (a simple script, and the defaults) or an
// expression evaluated against the running member's variables; and the text it was read from.
struct OperandoScript {
    OperandoScript();
    ~OperandoScript();
    OperandoScript(OperandoScript&&) noexcept;
    OperandoScript& operator=(OperandoScript&&) noexcept;
    std::unique_ptr<ValorScript> literal;
    std::unique_ptr<ExpresionScript> expresion;
    std::string texto;
    // The label this operand holds as a literal; null otherwise.
    DatoEtiqueta* GetEtiqueta() const;
};

struct InstruccionScript {
    const DescriptorInstruccion* comando = nullptr;
    std::vector<OperandoScript> operandos;
};

class DefScript {
public:
    // The five structures the compiler nests, each at most this deep.
    static constexpr int32_t MAX_ANIDAMIENTO = 10;
    static constexpr const char* ETIQUETA_NULA = "_ETIQUETA_NULA_";
    // The variables every non-simple script has after its parameters.
    static constexpr const char* VARIABLES_IMPLICITAS =
        "( TDS_MIEMBRO Yo TDS_NUMERO EsteScript TDS_NUMERO MiGrupo TDS_POSPREDEF PosRecontinuar TDS_ETIQUETA "
        "EtiqRecontinuar )";

    DefScript();
    ~DefScript();
    DefScript(const DefScript&) = delete;
    DefScript& operator=(const DefScript&) = delete;

    // Reads and compiles one definition (a previous one is released first): 0, or 1 with the
    // first failure's message (`GetError`), which names the script and the line.
    int32_t Lee(const GrupoDeScript& grupo, const NodoDatos* nodo, int32_t indice);
    void Libera();

    // The next instruction to run strictly after i (`desde` false) or from i itself: structural
    // lines are stepped over and control flow is followed; it stops at a general instruction, a
    // member command or FIN.
    int32_t SiguienteComando(int32_t i, VariablesScript* variables, bool desde = false) const;
    // The target of control-flow instruction i.
    int32_t EvaluaFlujo(int32_t i, VariablesScript* variables) const;
    // Operand n of instruction i: the literal, or the expression evaluated; null when n is out of
    // range or the expression gives nothing.
    ValorScript* GetOperando(int32_t i, int32_t n, VariablesScript* variables) const;
    // The first label line of that name (case ignored); -1 when none.
    int32_t BuscaEtiqueta(const char* nombre) const;
    bool IsFin(int32_t i) const;
    bool IsReanudable(int32_t i) const;
    // Every operand looks its named references up again; the first failure.
    int32_t Resuelve();
    // The compiled program, one instruction a line: its index, keyword and operands, each label
    // with its target.
    std::string Listado() const;

    bool IsCompilado() const { return compilado; }
    bool IsSimple() const { return simple; }
    const char* GetNombre() const { return nombre; }
    int32_t GetNumInstrucciones() const { return static_cast<int32_t>(instrucciones.size()); }
    int32_t GetIndice() const { return indice; }
    int32_t GetNumParametros() const { return numParametros; }
    uint32_t GetFlagsReactividad() const { return flagsReactividad; }
    uint32_t GetFlagsGrupoMuerte() const { return flagsGrupoMuerte; }
    const InstruccionScript* GetInstruccion(int32_t i) const;
    VariablesScript* GetVariables() const { return variables.get(); }
    const GrupoDeScript& GetGrupo() const { return grupo; }
    // Which members may run the script ("CRISELBI"); null when the definition names none.
    CriterioSeleccion* GetCriterio() const { return criterio.get(); }
    const std::string& GetError() const { return error; }

private:
    struct Compilacion;
    int32_t Falla(int32_t linea, const char* motivo, const std::string& detalle);
    int32_t CompilaOrdenes(const NodoDatos* ordenes);
    int32_t CompilaLinea(Compilacion& c, const NodoDatos* ordenes, int32_t primero, int32_t cuenta, int32_t i);
    int32_t LeeOperando(const NodoDatos* nodo, int32_t tipo, int32_t n, const DescriptorInstruccion& d, int32_t linea,
                        OperandoScript& salida);
    int32_t CompilaEstructura(Compilacion& c, int32_t i, const NodoDatos* ordenes, int32_t primero, int32_t cuenta);
    int32_t ResuelveEtiquetas();
    DatoEtiqueta* Etiqueta(int32_t i, int32_t n) const;
    const char* TextoOperando(int32_t i, int32_t n) const;

    bool compilado = false;
    bool simple = false;
    char nombre[TAM_NOMBRE_SCRIPT] = " ";
    int32_t indice = 0;
    int32_t numParametros = 0;
    uint32_t flagsReactividad = 0;
    uint32_t flagsGrupoMuerte = 0;
    GrupoDeScript grupo;
    std::vector<InstruccionScript> instrucciones;
    std::unique_ptr<CriterioSeleccion> criterio;
    std::unique_ptr<VariablesScript> variables;
    std::string error;
};
