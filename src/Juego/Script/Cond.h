// The base of the conditions of a mission rule. A rule holds a list of conditions, each created
// by class name through `RegistroCond` and read from the node that follows the name; the mission
// logic saves each as its class name followed by its `GrabaCarga`.
//
// Every condition shares the keys "CUANDOCOMPROBAR", "NEGADA" and "TICKSPARATRUE" and one
// checking schedule (`Evalua`): the class only writes the raw result of its test (`Comprueba`);
// the base inverts it, counts the checks with a true result, decides whether the condition is
// met and, with "SOLOHASTAPRIMERTRUE", latches it once met.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;

class Cond {
public:
    Cond() = default;
    Cond(const Cond&) = delete;
    Cond& operator=(const Cond&) = delete;
    // Clears the read flag; the class frees what it owns.
    virtual ~Cond();

    // A character died or was put out of action.
    virtual void NotificaMuerte(Bicho*) {}
    // An object entered, or left, a container.
    virtual void NotificaObjetoMetido(Bicho*, Bicho*) {}
    virtual void NotificaObjetoSacado(Bicho*, Bicho*) {}
    // The mission logic's first tick, and the end of the load of a saved game: names are
    // resolved to objects.
    virtual void Vincula() {}
    virtual void Revincula() {}
    // Saves (1) or loads (0): the read flag, the 13-byte common state, then the class's own
    // block. A load first clears the class's fields and the common state. 0 or 1.
    virtual int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // The class's own keys; the base reads nothing: 0.
    virtual int32_t LeeParametros(const NodoDatos*) { return 0; }
    // The class's test: writes `resultado`. The base leaves it false.
    virtual void Comprueba() {}
    // A mission event, delivered only while `QuiereEventos` answers true.
    virtual void RecibeEvento(int32_t, int32_t) {}
    virtual bool QuiereEventos() { return false; }

    // The base keys, then the class's (`LeeParametros`), whose answer is the answer: 0 marks the
    // condition read.
    int32_t Lee(const NodoDatos* nodo);
    // One check on the schedule of the base keys.
    void Evalua();
    // Passes a mission event to a condition that wants events and is not finished (met and
    // checked only until its first truth).
    void EntregaEvento(int32_t codigo, int32_t parametro);
    // Ticks needed back to 1; every other common field cleared. Used before a load.
    void ReiniciaEstado();
    bool IsInicializado() const { return inicializado != 0; }
    // Met, and no longer checked.
    bool IsTerminada() const { return cumplida != 0 && soloHastaPrimerTrue != 0; }

    uint8_t inicializado = 0;
    // "CUANDOCOMPROBAR" "SOLOHASTAPRIMERTRUE": once met it is no longer checked.
    uint8_t soloHastaPrimerTrue = 0;
    uint8_t negada = 0;  // "NEGADA"
    uint8_t cumplida = 0;  // the condition is met, read by the rule
    int32_t ticksParaTrue = 1;  // "TICKSPARATRUE"
    // Checks with a true result so far; a false check leaves it as it is.
    int32_t contador = 0;
    uint8_t resultado = 0;  // the raw result of the class's last test

protected:
    virtual void LimpiaCampos() {}
    virtual int32_t GrabaCargaPropios(int32_t, FlujoGrabaCarga*) { return 0; }

private:
    int32_t GrabaCargaTodo(int32_t direccion, FlujoGrabaCarga* flujo);
};
