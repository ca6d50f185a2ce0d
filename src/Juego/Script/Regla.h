// A mission rule: a name, conditions joined by AND or OR, the operations that run when the rule
// holds, the operations that run on every tick on which it does not ("OPERACIONES_CUANDO_NO_SE_
// CUMPLE") and a mode: once only ("SOLOLAPRIMERAVEZ") or every time it holds.
//
//   REGLAS = { { NOMBRE = "PUENTE" TIPOANDOR = "OR" CUANDOEJECUTAR = "SOLOLAPRIMERAVEZ"
//                CONDICIONES = { { CondEvento { EVENTO = "PUEN" } } }
//                OPERACIONES = { { OperLanzaEvento { EVENTO = "FIN1" } } } } }
//
// The mission logic owns the rules (`ReglasMision`): it reads them with the mission, starts them
// on its first tick, evaluates each on every tick in list order, passes them every mission event,
// death and move into or out of a container, links them again after a saved game is read and
// frees them with the mission. A rule that could not be read whole (a condition or operation
// whose class is unknown or whose reader failed, no conditions, no operations) stays in the list
// but is never evaluated, started or told anything.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Registros/RegistroClases.h"
#include "Juego/Script/Cond.h"
#include "Juego/Script/Oper.h"

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;

// The registries rules make their conditions and operations with, by class name, when they read
// them and when a saved game is loaded: `RegistroCond` and `RegistroOper`, unless others are
// handed over (null puts those back). Handed-over tables must outlive every rule they made.
void PonRegistrosRegla(const RegistroClases<Cond>* condiciones, const RegistroClases<Oper>* operaciones);
const RegistroClases<Cond>& GetRegistroCondRegla();
const RegistroClases<Oper>& GetRegistroOperRegla();

class Regla {
public:
    static constexpr int32_t TAM_NOMBRE = 32;
    static constexpr int32_t TIPO_OR = 0;
    static constexpr int32_t TIPO_AND = 1;

    Regla();
    ~Regla();
    Regla(const Regla&) = delete;
    Regla& operator=(const Regla&) = delete;

    // Reads one child of "REGLAS". The rule ends read in every case (`cargada`); it is active
    // only when it has conditions and operations and every element was made and read. 0, or 1
    // when it is inactive.
    int32_t Lee(const NodoDatos* nodo);
    // First tick: every condition, then every operation, resolves its names.
    void Inicia();
    // One evaluation: every condition checked, then `Decide`.
    void Actualiza();
    // Counts the met conditions and runs the operations (the rule holds) or the else-operations
    // (it does not). A once-only rule that holds leaves the active state for good.
    void Decide();
    // A mission event, to every condition that wants events.
    void RecibeEvento(int32_t codigo, int32_t parametro);
    void NotificaMuerte(Bicho* bicho);
    void NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor);
    void NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor);
    // After a saved game is read: every condition, then every operation, resolves its names.
    void Termina();
    // Every element destroyed; `cargada` cleared.
    void Libera();
    // The rule's fields, then its three element arrays, each element as its class name and its
    // block. A load that fails leaves the rule freed. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsActiva() const { return cargada != 0 && activa != 0; }
    const char* GetNombre() const { return nombre; }
    uint32_t GetVecesEjecutada() const { return vecesEjecutada; }
    const std::vector<std::unique_ptr<Cond>>& GetCondiciones() const { return condiciones; }
    const std::vector<std::unique_ptr<Oper>>& GetOperaciones() const { return operaciones; }
    const std::vector<std::unique_ptr<Oper>>& GetOperacionesNo() const { return operacionesNo; }

    uint8_t cargada = 0;
    uint8_t soloUnaVez = 0;  // "CUANDOEJECUTAR" "SOLOLAPRIMERAVEZ"
    uint8_t activa = 0;
    int32_t tipoAndOr = TIPO_AND;  // "TIPOANDOR"
    uint32_t numCumplidas = 0;  // conditions met at the last decision
    uint32_t vecesEjecutada = 0;
    char nombre[TAM_NOMBRE] = {};  // "NOMBRE"

private:
    int32_t LeeCondiciones(const NodoDatos* lista);
    int32_t LeeOperaciones(const NodoDatos* lista, std::vector<std::unique_ptr<Oper>>& destino, bool leer);
    template <class Base>
    static int32_t GrabaCargaElementos(int32_t direccion, uint32_t cuenta, std::vector<std::unique_ptr<Base>>& lista,
                                       const RegistroClases<Base>& registro, FlujoGrabaCarga* flujo);

    std::vector<std::unique_ptr<Cond>> condiciones;  // "CONDICIONES", in file order
    std::vector<std::unique_ptr<Oper>> operaciones;  // "OPERACIONES"
    std::vector<std::unique_ptr<Oper>> operacionesNo;  // "OPERACIONES_CUANDO_NO_SE_CUMPLE"
};
