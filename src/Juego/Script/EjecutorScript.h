// The runner of one member script for one member of a script group: the compiled program, its own
// variables, the current instruction, the resume label and position, and up to ten scripts
// suspended by nested launches. It runs by itself every instruction that does not move the
// member's body (variables, flags, events, sounds, launches) and stops at each member command,
// which the owning behaviour carries out over as many ticks as it needs before it calls `Avanza`.
//
// Calling order for a behaviour: `Inicializa`, `SetMiembro` (or `SetMiembroEnte`); on the group's
// launch event `LanzaScript`; while not `IsTerminado`, read `GetTipoInstruccion` and the
// arguments, carry the command out and call `Avanza`; `ReiniciaPrograma` on an interruption and
// `Continua` afterwards; `FinalizaScript` when the member leaves its script; `Libera` at the end.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/MiembroScript.h"

class Bicho;
class DefScript;
class Ente;
class FlujoGrabaCarga;
class GrupoScript;
class PosicionNombrada;
class ValorScript;
class VariablesScript;

// A launch that a group sends with event 94; the executor sets `lanzado` when it takes it.
struct PeticionLanzamiento {
    const DefScript* programa = nullptr;
    GrupoScript* grupo = nullptr;
    const ValorScript* parametros = nullptr;  // a parameter list value, or null
    int32_t idScript = -1;  // the launching group order, or -1
    bool lanzado = false;
    bool mantenerAnterior = false;  // suspend the running script instead of ending it
    bool aTodaCosta = false;  // for the member behaviours; the executor does not read it
};

// A launch queued in a group by a member script, for the group's next tick.
struct PeticionEncolada {
    PeticionEncolada();
    ~PeticionEncolada();
    PeticionEncolada(PeticionEncolada&&) noexcept;
    PeticionEncolada& operator=(PeticionEncolada&&) noexcept;
    int32_t indiceScript = -1;
    MiembroScript miembro;
    bool mantenerAnterior = false;
    std::unique_ptr<ValorScript> parametros;
    // Field by field: the script index, the member's name and kind, the keep flag and the
    // parameter value. A load leaves the member unresolved. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
};

// A script reference saved by its group's name and its index in the group: a presence word, the
// group's presence word, the name's length with its zero and the name (at most 32 bytes), then
// the index. A load finds the group in the running world's list by name; 1 when the saved form
// is impossible or names a script that is not there.
int32_t GrabaCargaRefScript(int32_t direccion, const DefScript** script, FlujoGrabaCarga* flujo);

class EjecutorScript {
public:
    static constexpr int32_t MAX_MARCOS = 10;
    // General instructions one call runs at most before it stops with a message (a loop without
    // member command nor FIN); the next `Avanza` takes up the pending instruction.
    static constexpr int32_t MAX_INSTRUCCIONES_LLAMADA = 10000;

    EjecutorScript();
    ~EjecutorScript();
    EjecutorScript(const EjecutorScript&) = delete;
    EjecutorScript& operator=(const EjecutorScript&) = delete;

    int32_t Inicializa();
    void Libera();
    int32_t SetMiembro(Bicho* bicho);
    int32_t SetMiembroEnte(Ente* ente);
    MiembroScript* QuitaMiembro();

    EstadoMiembroScript* LanzaScript(PeticionLanzamiento& peticion, EstadoMiembroScript* informeSalida);
    EstadoMiembroScript* FinalizaScript(EstadoMiembroScript* informeSalida);
    void Avanza();
    void Continua();
    MiembroScript* ReiniciaPrograma();
    void GetInforme(EstadoMiembroScript* salida) const;
    // The command id at the current instruction; -1 without a script.
    int32_t GetTipoInstruccion() const;
    void ReiniciaVariables();

    // Arguments of the current instruction.
    ValorScript* GetArg(int32_t i) const;
    int32_t GetArgEntero(int32_t i) const;
    const char* GetArgTexto(int32_t i) const;
    int32_t GetArgNumero() const { return GetArgEntero(0); }
    bool IsArgBool() const { return GetArgEntero(0) != 0; }
    PosMundo GetArgPosicion() const;
    PosicionNombrada* GetArgPosPredef() const;
    const char* GetArgCadena() const { return GetArgTexto(0); }
    const char* GetArgCadena1() const { return GetArgTexto(1); }
    // IRAPOS / IRAPOSP: the target (a point, or the predefined position's place), the logical
    // state (-1 for the default), the run and the slow flags.
    void GetArgsMovimiento(PosMundo& destino, PosicionNombrada*& predef, int32_t& estado, bool& correr,
                           bool& lento) const;
    // Argument 0 as a member; its bicho (else null) and, for a bicho, its place.
    Bicho* GetArgBichoPos(PosMundo* posicion) const;
    void GetArgAnimacion(const char*& nombre, bool& mantener) const;
    uint32_t GetArgAngulo() const;
    int32_t GetArgModoEspecial() const;

    // Saved field by field with references by name; 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsInicializado() const { return inicializado; }
    bool IsTerminado() const { return terminado; }
    int32_t GetPc() const { return pc; }
    int32_t GetProfundidad() const { return profundidad; }
    int32_t GetEtiqRecontinuar() const { return etiqRecontinuar; }
    PosicionNombrada* GetPosRecontinuar() const { return posRecontinuar; }
    uint32_t GetFlagsReactividad() const { return flagsReactividad; }
    uint32_t GetEventoInterrupcion() const { return static_cast<uint32_t>(eventoInterrupcion); }
    const PosMundo& GetPosInterrupcion() const { return posInterrupcion; }
    uint32_t GetAnguloInterrupcion() const { return static_cast<uint32_t>(anguloInterrupcion); }
    Bicho* GetVehiculoInterrupcion() const { return vehiculoInterrupcion; }
    const DefScript* GetPrograma() const { return programa; }
    const MiembroScript& GetMiembro() const { return miembro; }
    VariablesScript* GetVariables() const { return variables.get(); }
    // General instructions run since the executor was made (for measurements).
    uint64_t GetInstruccionesEjecutadas() const { return ejecutadas; }

private:
    struct MarcoLlamada;
    void Ejecuta();
    void EjecutaGeneral(int32_t id);
    PosMundo GetArgPosicionN(int32_t i) const;
    void AnotaRecontinuar();
    void PonEtiqRecontinuar(int32_t etiqueta);
    void PonPosRecontinuar(PosicionNombrada* posicion);
    // At FIN: pops suspended scripts until one goes on; sets `terminado` when none is left.
    void TrataFin();
    void CreaVariablesEstandar();
    void LiberaMarcos();
    int32_t GrabaCargaVariables(int32_t direccion, VariablesScript& bloque, const DefScript* script,
                                FlujoGrabaCarga* flujo);

    bool inicializado = false;
    bool terminado = false;
    bool actualizaPosRecontinuar = true;
    bool actualizaEtiqTrasMover = true;
    bool actualizaEtiqPorOrden = true;
    bool pendiente = false;  // stopped by the budget at a general instruction still to run
    int32_t eventoInterrupcion = 0;
    uint32_t flagsReactividad = 0;
    int32_t anguloInterrupcion = 0;
    int32_t pc = -1;
    int32_t idScript = -1;
    int32_t profundidad = 0;
    int32_t indiceVarPos = -1;
    int32_t indiceVarEtiq = -1;
    int32_t etiqRecontinuar = -1;
    PosMundo posInterrupcion;
    PosicionNombrada* posRecontinuar = nullptr;
    Bicho* vehiculoInterrupcion = nullptr;
    const DefScript* programa = nullptr;
    MiembroScript miembro;
    EstadoMiembroScript informe;
    std::unique_ptr<VariablesScript> variables;
    std::unique_ptr<MarcoLlamada[]> marcos;
    uint64_t ejecutadas = 0;
};
