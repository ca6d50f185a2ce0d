// A named group of scripted characters of a mission: its members, the member scripts they can run,
// a group script of group orders that directs them, its own variables, a public state word that
// conditions and other groups read, and a queue of launches that member scripts ask for. The
// group talks to its members only through entity events (93 report link, 94 launch, 97 end).
//
// Public state word: bit 0 TODOS_MIEMBROS_MUERTOS (kept only when FLAGS_ESTADO_PUBLICO lists
// it); bit 12 + i the i-th name of FLAGS_CONFIGURABLES_EP (at most 19).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Script/BloquesScript.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/ListaMiembros.h"
#include "Juego/Script/ScriptDeGrupo.h"

class Bicho;
class CondicionGrupo;
class CriterioSeleccion;
class DefScript;
class FlujoGrabaCarga;
class ListaGruposScript;
class NodoDatos;
class VariablesScript;

class GrupoScript {
public:
    static constexpr int32_t MAX_MANEJADORES = 10;
    static constexpr int32_t MAX_FLAGS_CONFIGURABLES = 19;
    static constexpr uint32_t PRIMER_FLAG_CONFIGURABLE = 4096;
    enum TipoEspera : int32_t { SIN_ESPERA = -1, ESPERA_TIEMPO = 0, ESPERA_INFINITA = 1, ESPERA_CONDICION = 2 };

    GrupoScript();
    ~GrupoScript();
    GrupoScript(const GrupoScript&) = delete;
    GrupoScript& operator=(const GrupoScript&) = delete;

    // First phase: name, configurable flags, variables (parented to `variablesMundo`).
    int32_t LeeNombre(const NodoDatos* nodo, int32_t indice, VariablesScript* variablesMundo);
    // Second phase (fase 0 at mission load, 1 when rebuilt before a saved game is loaded into it).
    int32_t LeeResto(const NodoDatos* nodo, int32_t fase, ListaGruposScript* lista);
    void Libera();
    void Actualiza();
    // Queues the launch; the new count, or -1 when the group failed.
    int32_t EncolaPeticion(PeticionEncolada&& peticion);
    int32_t BuscaScript(const char* nombre) const;
    DefScript* GetScriptPorNombre(const char* nombre) const;
    DefScript* GetScript(int32_t indice) const;
    int32_t GetIndiceScript(const DefScript* script) const;
    uint32_t GetFlagConfigurable(const char* nombre) const;
    bool ContieneBicho(const Bicho* bicho) const { return miembros.ContieneBicho(bicho); }
    bool ContieneMiembro(const MiembroScript& m) const { return miembros.Contiene(m); }
    void AnadeMiembro(Bicho* bicho);
    void QuitaMiembro(Bicho* bicho);
    RegistroMiembro* MiembroMasCercano(const MiembroScript& m) const;
    void NotificaEvento(uint32_t evento);
    void RegistraEventos();
    void Comprueba();
    // The group's own state after the leading fields the list saves (`GrabaCargaCabecera`):
    // its variables, its members and its group script's stack. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // The leading fields, the queued launches and the handlers, as the group list saves them.
    int32_t GrabaCargaCabecera(int32_t direccion, FlujoGrabaCarga* flujo);

    void ActivaEstadoPublico(uint32_t bits) { estadoPublico |= bits; }
    const char* GetNombre() const { return nombre; }
    int32_t GetIndice() const { return indiceGrupo; }
    int32_t GetNumScripts() const { return static_cast<int32_t>(scripts.size()); }
    uint32_t GetEstadoPublico() const { return estadoPublico; }
    bool IsInicializado() const { return inicializado; }
    bool IsFallido() const { return fallido; }
    bool IsEsperando() const { return esperando; }
    bool IsFinScript() const { return finScript; }
    int32_t GetIndiceOrden() const { return indiceOrden; }
    int32_t GetTipoEspera() const { return tipoEspera; }
    int32_t GetTicksEspera() const { return ticksEspera; }
    int32_t GetNumManejadores() const { return numManejadores; }
    int32_t GetNumPeticiones() const { return static_cast<int32_t>(peticiones.size()); }
    GrupoScript* GetGrupoAsesino() const { return grupoAsesino; }
    ListaMiembros& GetMiembros() { return miembros; }
    const ListaMiembros& GetMiembros() const { return miembros; }
    ScriptDeGrupo& GetScriptDeGrupo() { return scriptDeGrupo; }
    VariablesScript* GetVariables() const { return variables.get(); }

private:
    struct Manejador {
        int32_t orden = -1;
        bool quitado = false;
        CondicionGrupo* condicion = nullptr;
    };
    void EjecutaOrden(int32_t i);
    bool LanzaEnMiembros(int32_t indiceScript, CriterioSeleccion* criterio, int32_t idOrden, bool aTodaCosta);
    bool LanzaEnMiembro(RegistroMiembro& m, const DefScript* script, const ValorScript* parametros, int32_t id,
                        bool mantener, bool aTodaCosta);
    void CompruebaManejadores();

    bool inicializado = false;
    bool nombreLeido = false;
    bool arrancado = false;
    bool esperando = false;
    bool finScript = false;
    bool fallido = false;
    bool ordenEnCurso = false;
    bool reengancharMiembros = false;
    char nombre[TAM_NOMBRE_SCRIPT] = " ";
    int32_t indiceOrden = 0;
    int32_t numManejadores = 0;
    int32_t indiceGrupo = -1;
    int32_t ticksEspera = 0;
    int32_t contadorDisparosMata = 0;
    uint32_t estadoPublico = 0;
    uint32_t flagsAutomaticos = 0;
    int32_t tipoEspera = SIN_ESPERA;
    std::vector<PeticionEncolada> peticiones;
    std::vector<PeticionEncolada> peticionesNuevas;  // asked while the queue was walked
    int32_t recorridosPeticiones = 0;
    ListaMiembros miembros;
    ScriptDeGrupo scriptDeGrupo;
    std::vector<std::unique_ptr<DefScript>> scripts;
    GrupoScript* grupoAsesino = nullptr;
    CondicionGrupo* condicionEspera = nullptr;
    Manejador manejadores[MAX_MANEJADORES];
    std::vector<std::array<char, TAM_NOMBRE_SCRIPT>> flagsConfigurables;
    std::unique_ptr<VariablesScript> variables;
};
